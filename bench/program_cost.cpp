// What the whole program costs on a desktop, started as a user starts it:
// - at rest before the popover is first opened, against the floor of this stack (a bare tray
//   program with one coarse timer at the engine's rate), as CPU seconds per hour, their ratio,
//   and resident memory;
// - with the popover open and a session running, as a share of one core and resident memory,
//   with Qt Quick left to choose its renderer (QT_QUICK_BACKEND unset) on a software GL;
// - resident memory before and after a burst of asynchronous D-Bus Toggle calls once the
//   popover has been opened, while it is hidden and while it is open.
// Start it through bench/program-cost.sh, which gives it a private desktop.
#include "ChildProgram.h"
#include "CommandLineOption.h"
#include "EventLoopWait.h"
#include "FirstRunUser.h"
#include "ProcessCpu.h"
#include "ResidentMemory.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QSettings>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

const QString service = QStringLiteral("app.morvane.Morvane");
const QString path = QStringLiteral("/app/morvane/Morvane");

struct Cost
{
    double cpuPerHour = 0; // s
    double coreShare = 0;  // %
    double rss = 0;        // MB
};

Cost measure(qint64 pid, double seconds)
{
    const double before = processCpuSeconds(pid);
    QElapsedTimer wall;
    wall.start();
    runFor(seconds);
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    const double used = processCpuSeconds(pid) - before;
    return {used * 3600.0 / elapsed, used * 100.0 / elapsed, residentMegabytes(QString::number(pid))};
}

QDBusMessage call(const QString &interface, const QString &method, const QVariantList &arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().call(message, QDBus::Block, 10000);
}

QDBusMessage intent(const QString &method, const QVariantList &arguments = {})
{
    return call(QStringLiteral("app.morvane.Intents"), method, arguments);
}

void openPopover()
{
    call(QStringLiteral("org.freedesktop.Application"), QStringLiteral("Open"),
         {QStringList{QStringLiteral("morvane://open")}, QVariantMap()});
}

// Sends `count` Toggle calls without waiting between them, then waits for every answer.
void toggleBurst(int count)
{
    int answered = 0;
    for (int i = 0; i < count; ++i) {
        QDBusMessage message = QDBusMessage::createMethodCall(service, path, QStringLiteral("app.morvane.Intents"),
                                                              QStringLiteral("Toggle"));
        auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(message, 900000));
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [&answered](QDBusPendingCallWatcher *w) {
            ++answered;
            w->deleteLater();
        });
    }
    waitUntil([&] { return answered == count; }, 900);
}

QProcessEnvironment programEnvironment(bool forceSoftwareGL)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // As on a user's desktop: Qt Quick chooses its renderer itself.
    environment.remove(QStringLiteral("QT_QUICK_BACKEND"));
    if (forceSoftwareGL)
        environment.insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
    else
        environment.remove(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"));
    return environment;
}

bool waitForBusName()
{
    return waitUntil([] { return QDBusConnection::sessionBus().interface()->isServiceRegistered(service); }, 30);
}

constexpr double settle = 3; // s after each start or change, before measuring

struct Options
{
    QString program;
    QString floor;
    double seconds = 60;
    int toggles = 10000;
};

std::unique_ptr<ChildProgram> startMorvane(const Options &options, bool forceSoftwareGL)
{
    auto morvane = std::make_unique<ChildProgram>(options.program, QStringList(), programEnvironment(forceSoftwareGL));
    if (!waitForBusName())
        qFatal("Morvane did not take its bus name");
    return morvane;
}

void measureRest(const Options &options)
{
    std::printf("At rest, popover never opened, %.0f s each; floor: a bare tray program with one coarse timer\n",
                options.seconds);
    std::printf("%-22s %12s %12s %7s %9s %9s\n", "state", "CPU s/hour", "floor s/h", "ratio", "RSS MB",
                "floor MB");
    std::fflush(stdout);
    const auto floorCost = [&](int interval) {
        ChildProgram bare(options.floor, {QString::number(interval)}, QProcessEnvironment::systemEnvironment());
        runFor(settle);
        return measure(bare.pid(), options.seconds);
    };
    const Cost floorOff = floorCost(2000);
    const Cost floorOn = floorCost(500);
    const auto row = [](const char *name, const Cost &cost, const Cost &base) {
        std::printf("%-22s %12.3f %12.3f %6.2fx %9.1f %9.1f\n", name, cost.cpuPerHour, base.cpuPerHour,
                    cost.cpuPerHour / base.cpuPerHour, cost.rss, base.rss);
        std::fflush(stdout);
    };
    const auto morvane = startMorvane(options, true);
    runFor(settle);
    row("off (2 s tick)", measure(morvane->pid(), options.seconds), floorOff);
    intent(QStringLiteral("Start"), {0});
    runFor(settle);
    row("waiting (0.5 s tick)", measure(morvane->pid(), options.seconds), floorOn);
}

void measureOpenPopover(const Options &options)
{
    std::printf("\nPopover open, session running (waiting), %.0f s each; QT_QUICK_BACKEND unset\n",
                options.seconds);
    std::printf("%-34s %12s %9s\n", "GL", "% of a core", "RSS MB");
    for (const bool forced : {true, false}) {
        const auto morvane = startMorvane(options, forced);
        intent(QStringLiteral("Start"), {0});
        openPopover();
        runFor(settle);
        const Cost open = measure(morvane->pid(), options.seconds);
        std::printf("%-34s %12.2f %9.1f\n",
                    forced ? "LIBGL_ALWAYS_SOFTWARE=1" : "this display's own GL (probed)", open.coreShare,
                    open.rss);
        std::fflush(stdout);
    }
}

void measureToggles(const Options &options)
{
    std::printf("\n%d asynchronous D-Bus Toggle calls, each on a fresh start\n", options.toggles);
    std::printf("%-26s %14s %13s %9s\n", "popover", "RSS before MB", "RSS after MB", "seconds");
    // Another window, to take the focus: the popover closes as when the user clicks away.
    QWindow other;
    other.setGeometry(900, 600, 100, 100);
    for (const char *state : {"never opened", "opened once, now hidden", "open"}) {
        const auto morvane = startMorvane(options, true);
        if (QByteArray(state) != "never opened") {
            openPopover();
            runFor(settle);
        }
        if (QByteArray(state) == "opened once, now hidden") {
            other.show();
            other.requestActivate();
        }
        runFor(settle);
        const double before = residentMegabytes(QString::number(morvane->pid()));
        QElapsedTimer wall;
        wall.start();
        toggleBurst(options.toggles);
        const double took = double(wall.elapsed()) / 1000.0;
        runFor(settle);
        const double after = residentMegabytes(QString::number(morvane->pid()));
        std::printf("%-26s %14.1f %13.1f %9.1f\n", state, before, after, took);
        std::fflush(stdout);
        other.hide();
    }
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const auto option = [&](const char *name, const QString &fallback) {
        return commandLineOption(args, name, fallback);
    };
    Options options;
    options.program = option("--program", {});
    options.floor = option("--floor", {});
    options.seconds = option("--seconds", QStringLiteral("60")).toDouble();
    options.toggles = option("--toggles", QStringLiteral("10000")).toInt();
    const QStringList parts = option("--parts", QStringLiteral("rest,popover,toggles")).split(u',');
    if (options.program.isEmpty() || options.floor.isEmpty() || options.seconds <= 0 || options.toggles < 0) {
        std::fprintf(stderr, "usage: program_cost --program PATH --floor PATH [--seconds N] [--toggles N]"
                             " [--parts rest,popover,toggles]\n");
        return 2;
    }

    // Settings of a user who has been through the first run; the idle delay outlasts each
    // measurement, so a running session stays waiting and never moves the pointer.
    writeFirstRunUserSettings(QStringLiteral("{\"idleDelay\": %1}").arg(qint64(options.seconds * 4 + 600)));

    // A panel tray, as on a desktop: the icons dock and the popover closes when it loses focus.
    QProcess tray;
    tray.start(QStringLiteral("trayer"),
               {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"), QStringLiteral("right"),
                QStringLiteral("--widthtype"), QStringLiteral("pixel"), QStringLiteral("--width"),
                QStringLiteral("120"), QStringLiteral("--height"), QStringLiteral("28")});
    if (!tray.waitForStarted())
        qFatal("trayer is missing (scripts/install-deps.sh installs it)");
    runFor(1);

    if (parts.contains(QStringLiteral("rest")))
        measureRest(options);
    if (parts.contains(QStringLiteral("popover")))
        measureOpenPopover(options);
    if (parts.contains(QStringLiteral("toggles")))
        measureToggles(options);
    tray.terminate();
    tray.waitForFinished();
    return 0;
}
