#include "App/Application.h"
#include "App/TerminationSignals.h"
#include "Platform/linux/DisplayReachable.h"
#include "System/QuitRequest.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <cstdio>
#include <cstring>

using namespace morvane;

namespace {

constexpr const char *usage =
    "Usage: morvane [URL...]\n"
    "Keeps the computer awake and you shown as present; lives in the panel's tray.\n"
    "\n"
    "URLs (also accepted from a second start, which hands them to the running instance):\n"
    "  morvane://start              switch on without a time limit\n"
    "  morvane://start?min=30       switch on for 1 to 1440 minutes\n"
    "  morvane://start?until=17:30  switch on until a time of day\n"
    "  morvane://stop               switch off\n"
    "  morvane://toggle             switch on or off\n"
    "  morvane://open               show or hide the popover (useful without a tray)\n"
    "  morvane://settings           open the settings window\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n";

// Answers --help and --version before anything needs a display; -1 when neither was asked.
int answerInformationRequest(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            std::fputs(usage, stdout);
            return 0;
        }
        if (!std::strcmp(argv[i], "--version") || !std::strcmp(argv[i], "-v")) {
            std::printf("morvane %s\n", MORVANE_VERSION);
            return 0;
        }
    }
    return -1;
}

// The X display Qt would open: the -display argument, else DISPLAY.
QByteArray chosenDisplay(int argc, char *argv[])
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (!std::strcmp(argv[i], "-display") || !std::strcmp(argv[i], "--display"))
            return argv[i + 1];
    }
    return qgetenv("DISPLAY");
}

} // namespace

int main(int argc, char *argv[])
{
    if (const int answered = answerInformationRequest(argc, argv); answered >= 0)
        return answered;
    // Every desktop service here speaks X11, so Qt must too (through XWayland on Wayland).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // Without a display Qt aborts with advice that does not apply; say what is missing instead.
    if (qgetenv("QT_QPA_PLATFORM").startsWith("xcb")) {
        const QByteArray display = chosenDisplay(argc, argv);
        if (!displayReachable(display)) {
            std::fprintf(stderr,
                         "morvane: cannot open the X11 display \"%s\". Morvane needs an X11 display "
                         "(a Wayland session without XWayland is not supported).\n",
                         display.constData());
            return 1;
        }
    }

    // The windows' WM_CLASS names the desktop file's StartupWMClass, however the binary is called.
    if (!qEnvironmentVariableIsSet("RESOURCE_NAME"))
        qputenv("RESOURCE_NAME", "morvane");
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Morvane"));
    QApplication::setApplicationName(QStringLiteral("Morvane"));
    QApplication::setApplicationVersion(QStringLiteral(MORVANE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("app.morvane.Morvane"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("app.morvane.Morvane"),
                                                 QIcon(QStringLiteral(":/icons/app.morvane.Morvane.svg"))));
    Application::keepRunningWithoutWindows();
    QuitRequest::watch(app);

    // Lives until the process ends: the engine and the views, which the application object
    // tears down, use the desktop services it holds.
    auto *application = new Application(QApplication::arguments());
    AppDelegate *delegate = &application->delegate();
    TerminationSignals::install([application] { application->quit(); });
    TerminationSignals::onDisplayLost([delegate] { delegate->applicationWillTerminate(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, delegate, &AppDelegate::applicationWillTerminate);
    QTimer::singleShot(0, delegate, &AppDelegate::applicationDidFinishLaunching);
    return QApplication::exec();
}
