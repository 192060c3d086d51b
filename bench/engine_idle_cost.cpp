// What the engine costs while it sits beside everything else: CPU time per hour, wake-ups
// and memory while switched off, waiting for the user to go idle, and active (moving).
// Runs on the real desktop layer; start it through bench/engine-idle-cost.sh.
#include "Engine/JiggleEngine.h"

#include "ResidentMemory.h"

#include "Core/RandomSource.h"
#include "Model/ConfigStore.h"
#include "Model/StatsStore.h"
#include "Model/UserDefaults.h"
#include "Platform/linux/LinuxPlatform.h"
#include "support/SkippedTime.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

using namespace morvane;

namespace {

// Timer events delivered on the main thread: the wake-ups the engine asks for.
class TimerEventCounter final : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Timer)
            ++count;
        return false;
    }
    qint64 count = 0;
};

struct Sample
{
    double cpuSeconds = 0;
    long contextSwitches = 0;
    qint64 timerEvents = 0;
};

Sample sample(const TimerEventCounter &timers)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    Sample s;
    s.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    s.contextSwitches = usage.ru_nvcsw + usage.ru_nivcsw;
    s.timerEvents = timers.count;
    return s;
}

// Lets the event loop run for the given time.
void runFor(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    double seconds = 60;
    const QStringList args = app.arguments();
    if (const int i = args.indexOf(QStringLiteral("--seconds")); i > 0 && i + 1 < args.size())
        seconds = args.at(i + 1).toDouble();
    if (seconds <= 0) {
        std::fprintf(stderr, "usage: engine_idle_cost [--seconds N]\n");
        return 2;
    }

    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("Morvane.conf")));
    test::SkippedTime time;
    test::SkippedTime::SkippedClock clock(time);
    PlatformServices platform = createLinuxPlatform();
    platform.idleClock =
        std::make_unique<test::SkippedTime::SkippedIdleClock>(time, std::move(platform.idleClock));
    ConfigStore store(defaults);
    StatsStore stats(clock, defaults);
    MersenneRandom random;
    JiggleEngine engine(store, stats, platform, clock, random);

    TimerEventCounter timers;
    app.installEventFilter(&timers);

    std::printf("Engine cost per state, %.0f s each (factory settings: natural glide every ~60 s)\n", seconds);
    std::printf("%-9s %14s %14s %16s %9s %6s %10s\n", "state", "CPU s/hour", "timer ev./s", "ctx switches/s",
                "RSS MB", "moves", "vs. floor");

    // CPU s/hour of the floor row each state is compared with.
    QHash<QByteArray, double> floors;
    const auto measure = [&](const char *name, const std::function<void()> &enter,
                             const std::function<void()> &leave = {}, const char *floor = nullptr) {
        enter();
        runFor(1); // settle
        const Sample before = sample(timers);
        const qint64 movesBefore = stats.today().moves;
        QElapsedTimer wall;
        wall.start();
        runFor(seconds);
        const double elapsed = double(wall.nsecsElapsed()) / 1e9;
        const Sample after = sample(timers);
        const double cpuPerHour = (after.cpuSeconds - before.cpuSeconds) * 3600.0 / elapsed;
        floors.insert(name, cpuPerHour);
        const QByteArray ratio = floor && floors.value(floor) > 0
            ? QByteArray::number(cpuPerHour / floors.value(floor), 'f', 2) + "x (" + floor + ")"
            : QByteArray("-");
        std::printf("%-9s %14.3f %14.2f %16.2f %9.1f %6lld %10s\n", name, cpuPerHour,
                    double(after.timerEvents - before.timerEvents) / elapsed,
                    double(after.contextSwitches - before.contextSwitches) / elapsed, residentMegabytes(),
                    static_cast<long long>(stats.today().moves - movesBefore), ratio.constData());
        std::fflush(stdout);
        if (leave)
            leave();
    };

    // The floor: what the bare wake-ups of the engine's two timer rates cost on this machine.
    QTimer bare;
    bare.setTimerType(Qt::CoarseTimer);
    QObject::connect(&bare, &QTimer::timeout, [] {});
    for (const auto &[name, interval] : {std::pair{"timer 2s", 2000}, std::pair{"timer .5s", 500}})
        measure(name, [&, interval = interval] { bare.start(interval); }, [&] { bare.stop(); });

    measure("off", [&] { engine.launch(); }, {}, "timer 2s");
    measure("waiting", [&] {
        Config c = store.config();
        c.idleDelay = 900; // longer than the run: the user never counts as idle
        store.setConfig(c);
        engine.start(std::nullopt);
    }, {}, "timer .5s");
    measure("active", [&] {
        Config c = store.config();
        c.idleDelay = Config().idleDelay;
        store.setConfig(c);
        time.skip(3600); // the user has been away for an hour
    });
    engine.stop();
    return 0;
}
