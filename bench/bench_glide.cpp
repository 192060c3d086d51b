// Runs real glides on the X display and reports the step cadence and the CPU cost per glide.
#include "Core/Clock.h"
#include "Core/RandomSource.h"
#include "Engine/InputSynthesizer.h"
#include "Platform/UserActivity.h"
#include "Platform/x11/X11DisplayLayout.h"
#include "Platform/x11/X11EventSink.h"
#include "Platform/x11/XcbConnection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QCoroTask>

#include <algorithm>
#include <cstdio>
#include <ctime>

using namespace morvane;

namespace {

// Forwards every event to the wrapped sink and stamps the elapsed nanoseconds of each pointer
// move; main clears the stamps before each glide.
class TimedSink final : public EventSink
{
public:
    explicit TimedSink(EventSink &inner) : m_inner(inner) { clock.start(); }
    bool post(const SyntheticEvent &event) override
    {
        if (event.kind == SyntheticEvent::Kind::MouseMoved)
            stamps.append(clock.nsecsElapsed());
        return m_inner.post(event);
    }
    QElapsedTimer clock;
    QList<qint64> stamps;

private:
    EventSink &m_inner;
};

class NoActivity final : public UserActivity
{
public:
    void declare(const QString &) override {}
};

// Counts user and system CPU of all this process's threads.
double cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Expects an ascending, non-empty list and rounds p times the last index to the nearest rank: with
// 11 values, 0.99*10+0.5 = 10.4 gives index 10.
double percentile(QList<double> sorted, double p)
{
    const auto index = qsizetype(std::min<double>(double(sorted.size() - 1), p * double(sorted.size() - 1) + 0.5));
    return sorted[index];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int glides = argc > 1 ? QByteArray(argv[1]).toInt() : 30;

    auto x = XcbConnection::open();
    if (!x->isValid()) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    X11EventSink xSink(x);
    X11DisplayLayout layout(x);
    TimedSink sink(xSink);
    NoActivity activity;
    MersenneRandom random(1);
    SystemClock clock;
    InputSynthesizer synth(sink, layout, activity, random, clock);

    QList<double> gaps;
    double cpu = 0;
    int completed = 0;
    for (int i = 0; i < glides; ++i) {
        sink.stamps.clear();
        const double before = cpuSeconds();
        // waitFor runs an event loop until the glide's coroutine finishes, so the CPU measured
        // around it covers the whole glide.
        const bool ok = QCoro::waitFor(synth.naturalGlide(MovementRange::medium, true, std::nullopt));
        cpu += cpuSeconds() - before;
        completed += ok ? 1 : 0;
        // Gaps are taken only inside one glide, so the pause between glides never counts; each gap
        // is in milliseconds.
        for (qsizetype k = 1; k < sink.stamps.size(); ++k)
            gaps.append(double(sink.stamps[k] - sink.stamps[k - 1]) / 1e6);
    }
    std::sort(gaps.begin(), gaps.end());
    // A glide with n moves yields n-1 gaps, so gaps plus glides gives the move count when every
    // glide posted at least one move.
    std::printf("glides: %d (%d completed), pointer moves: %lld\n", glides, completed,
                static_cast<long long>(gaps.size() + glides));
    std::printf("time between posted moves: median %.2f ms, 99th percentile %.2f ms, max %.2f ms\n",
                percentile(gaps, 0.5), percentile(gaps, 0.99), gaps.last());
    std::printf("CPU time per glide: %.2f ms\n", cpu / glides * 1000);
    // The exit status is 1 if any glide reported failure.
    return completed == glides ? 0 : 1;
}
