#include "App/AppDelegate.h"
#include "App/TerminationSignals.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

using namespace morvane;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Morvane"));
    QApplication::setApplicationName(QStringLiteral("Morvane"));
    QApplication::setApplicationVersion(QStringLiteral(MORVANE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("app.morvane.Morvane"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("app.morvane.Morvane"),
                                                 QIcon(QStringLiteral(":/icons/app.morvane.Morvane.svg"))));
    // A panel utility: closing its last window does not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    // Lives until the process ends: the engine and the views, which the application object
    // tears down, use the desktop services it holds.
    auto *delegate = new AppDelegate(QApplication::arguments());
    TerminationSignals::install([] { QCoreApplication::quit(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, delegate, &AppDelegate::applicationWillTerminate);
    QTimer::singleShot(0, delegate, &AppDelegate::applicationDidFinishLaunching);
    return QApplication::exec();
}
