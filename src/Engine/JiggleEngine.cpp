#include "Engine/JiggleEngine.h"

#include "Core/Clock.h"
#include "Core/Fmt.h"
#include "Core/RandomSource.h"
#include "Engine/InputSynthesizer.h"
#include "Engine/Rules.h"
#include "Model/ConfigStore.h"
#include "Model/SharedInstance.h"
#include "Model/StatsStore.h"
#include "Model/Zone.h"
#include "Platform/PlatformServices.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <qcoro/qcorotimer.h>

#include <algorithm>
#include <chrono>

namespace morvane {

namespace {

// Stand-ins for services a desktop does not offer, so the engine never has to ask.
class NoEventSink final : public EventSink
{
public:
    bool post(const SyntheticEvent &) override { return false; }
};

class NoDisplayLayout final : public DisplayLayout
{
public:
    QPointF pointerPosition() const override { return {}; }
    DisplayList displays() const override { return {}; }
    std::optional<DisplayInfo> displayContaining(QPointF) const override { return std::nullopt; }
    DisplayInfo mainDisplay() const override { return {}; }
};

class NoUserActivity final : public UserActivity
{
public:
    void declare(const QString &) override {}
};

EventSink &eventSinkOf(PlatformServices &platform)
{
    static NoEventSink none;
    return platform.eventSink ? *platform.eventSink : none;
}

DisplayLayout &displayLayoutOf(PlatformServices &platform)
{
    static NoDisplayLayout none;
    return platform.displayLayout ? *platform.displayLayout : none;
}

UserActivity &userActivityOf(PlatformServices &platform)
{
    static NoUserActivity none;
    return platform.userActivity ? *platform.userActivity : none;
}

constexpr int onInterval = 500;   // ms
constexpr int offInterval = 2000; // ms
constexpr double ownInputWindow = 0.3; // s after our own last event

} // namespace

std::optional<QString> JiggleEngine::StopReason::note() const
{
    switch (kind) {
    case user:
        return std::nullopt;
    case schedule:
        return tr("Zeitplan beendet – bis zum nächsten Mal.");
    case autoStop:
        return tr("Auto-Stopp erreicht.");
    case timer:
        return tr("Timer abgelaufen.");
    case focus:
        return tr("Arbeitsphase beendet.");
    case battery:
        return tr("Gestoppt: Akku bei %1.").arg(Fmt::percent(double(level) / 100.0));
    }
    return std::nullopt;
}

QString JiggleEngine::title(PauseReason reason)
{
    switch (reason) {
    case PauseReason::noPermission:
        return tr("XTest fehlt");
    case PauseReason::screenLocked:
    case PauseReason::systemAsleep:
        //: Status: vorübergehend angehalten
        return tr("Pausiert");
    case PauseReason::appCondition:
        return tr("Wartet auf App");
    }
    return {};
}

QString JiggleEngine::detail(PauseReason reason)
{
    switch (reason) {
    case PauseReason::noPermission:
        return tr("Der X-Server bietet die XTest-Erweiterung nicht an.");
    case PauseReason::screenLocked:
        return tr("Der Bildschirm ist gesperrt.");
    case PauseReason::systemAsleep:
        return tr("Der Computer schläft gerade.");
    case PauseReason::appCondition:
        return tr("Die App-Bedingung ist gerade nicht erfüllt.");
    }
    return {};
}

JiggleEngine::JiggleEngine(ConfigStore &store, StatsStore &stats, PlatformServices &platform,
                           Clock &clock, RandomSource &random, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_stats(stats)
    , m_platform(platform)
    , m_clock(clock)
    , m_random(random)
{
    m_isTrusted = platform.postingPermission ? platform.postingPermission->isGranted() : true;
    m_battery = platform.powerSource ? PowerInfo::battery(*platform.powerSource) : std::nullopt;
    m_lastUserActivity = clock.monotonic();
    m_synth = std::make_unique<InputSynthesizer>(eventSinkOf(platform), displayLayoutOf(platform),
                                                 userActivityOf(platform), random, clock);
    if (platform.displaySleepInhibitor)
        m_sleepGuard = std::make_unique<SleepGuard>(*platform.displaySleepInhibitor);
    m_lastTick = clock.monotonic();
    observeSystem();
}

JiggleEngine::~JiggleEngine() = default;

JiggleEngine &JiggleEngine::shared()
{
    return SharedInstance<JiggleEngine>::get();
}

// MARK: published state

void JiggleEngine::announce(void (JiggleEngine::*signal)())
{
    (this->*signal)();
    emit changed();
}

void JiggleEngine::setTrusted(bool trusted)
{
    m_isTrusted = trusted;
    announce(&JiggleEngine::isTrustedChanged);
}

void JiggleEngine::setPhase(Phase phase)
{
    if (phase == m_phase)
        return;
    m_phase = phase;
    announce(&JiggleEngine::phaseChanged);
}

void JiggleEngine::setSessionMoves(qint64 moves)
{
    m_sessionMoves = moves;
    announce(&JiggleEngine::sessionMovesChanged);
}

void JiggleEngine::setLastStopNote(std::optional<QString> note)
{
    m_lastStopNote = std::move(note);
    announce(&JiggleEngine::lastStopNoteChanged);
}

void JiggleEngine::setSessionDeadline(std::optional<QDateTime> deadline)
{
    m_sessionDeadline = std::move(deadline);
    announce(&JiggleEngine::sessionDeadlineChanged);
}

QVariant JiggleEngine::batteryValue() const
{
    if (!m_battery)
        return {};
    return QVariantMap{{QStringLiteral("level"), m_battery->level},
                       {QStringLiteral("onBattery"), m_battery->onBattery},
                       {QStringLiteral("isCharging"), m_battery->isCharging}};
}

QDateTime JiggleEngine::wallTimeOf(std::chrono::milliseconds reading) const
{
    return m_clock.now().addMSecs((reading - m_clock.monotonic()).count());
}

std::optional<QDateTime> JiggleEngine::nextMoveAt() const
{
    return m_nextMoveAt ? std::optional<QDateTime>(wallTimeOf(*m_nextMoveAt)) : std::nullopt;
}

QDateTime JiggleEngine::lastUserActivity() const
{
    return wallTimeOf(m_lastUserActivity);
}

QVariant JiggleEngine::sessionDeadlineValue() const
{
    return m_sessionDeadline ? QVariant(*m_sessionDeadline) : QVariant();
}

// MARK: system

void JiggleEngine::observeSystem()
{
    SessionSignals *session = m_platform.sessionSignals.get();
    if (!session)
        return;
    // Started behind a locked screen: no lock signal is coming, so take the state as it is.
    m_screenLocked = session->isScreenLocked();
    connect(session, &SessionSignals::screenLocked, this, [this] { m_screenLocked = true; });
    connect(session, &SessionSignals::screenUnlocked, this, [this] {
        m_screenLocked = false;
        m_lastUserActivity = m_clock.monotonic();
    });
    connect(session, &SessionSignals::willSleep, this, [this] { m_systemAsleep = true; });
    connect(session, &SessionSignals::didWake, this, [this] {
        m_systemAsleep = false;
        m_lastUserActivity = m_clock.monotonic();
    });
}

void JiggleEngine::configureTimer()
{
    if (m_timer) {
        // This may run inside the old timer's own timeout: let it go once that has returned.
        m_timer->stop();
        m_timer->disconnect(this);
        m_timer.release()->deleteLater();
    }
    auto timer = std::make_unique<QTimer>();
    timer->setTimerType(Qt::CoarseTimer);
    timer->setInterval(m_isEnabled ? onInterval : offInterval);
    connect(timer.get(), &QTimer::timeout, this, &JiggleEngine::tick);
    timer->start();
    m_timer = std::move(timer);
}

void JiggleEngine::refreshEnvironment()
{
    const bool trusted =
        m_platform.postingPermission ? m_platform.postingPermission->isGranted() : true;
    if (trusted != m_isTrusted)
        setTrusted(trusted);
    const auto battery =
        m_platform.powerSource ? PowerInfo::battery(*m_platform.powerSource) : std::nullopt;
    if (battery != m_battery) {
        m_battery = battery;
        announce(&JiggleEngine::batteryChanged);
    }
}

void JiggleEngine::trackUserActivity(std::chrono::milliseconds now)
{
    // A glide watches the pointer itself.
    if (m_synth->isAnimating() || !m_platform.idleClock)
        return;
    const auto idle = m_platform.idleClock->secondsSinceLastInput();
    if (!idle)
        return;
    const auto lastInput = now - span(*idle);
    const auto ownEvent = m_synth->lastSyntheticEvent();
    const bool afterOwnInput = !ownEvent || lastInput > *ownEvent + span(ownInputWindow);
    if (afterOwnInput && lastInput > m_lastUserActivity) {
        m_lastUserActivity = lastInput;
        if (m_isEnabled && m_phase.kind == PhaseKind::active)
            m_nextMoveAt.reset();
    }
}

std::optional<JiggleEngine::PauseReason> JiggleEngine::pauseReason(const Config &config) const
{
    return rules::pauseReason(config, {m_isTrusted, m_screenLocked, m_systemAsleep,
                                       m_platform.runningApplications.get()});
}

// MARK: tick

void JiggleEngine::tick()
{
    // The wall clock for times of day and deadlines, the monotonic one for spans.
    const QDateTime now = m_clock.now();
    const auto steadyNow = m_clock.monotonic();
    const Config config = m_store.config();

    if (++m_tickCount % 4 == 0)
        refreshEnvironment();
    trackUserActivity(steadyNow);

    double dt = double((steadyNow - m_lastTick).count()) / 1000.0;
    m_lastTick = steadyNow;

    if (!config.scheduleEnabled) {
        m_wasInScheduleWindow = false;
    } else {
        const bool inside = rules::scheduleWindowOpen(config, now);
        if (inside != m_wasInScheduleWindow) {
            setEnabled(inside, StopReason::schedule);
            m_wasInScheduleWindow = inside;
        }
    }

    // A long gap (sleep, a stalled loop) counts as one ordinary tick at most.
    if (!(dt > 0))
        dt = 0;
    dt = std::min(dt, 2.0);

    const auto finish = [&](Phase phase) {
        setPhase(phase);
        if ((phase.kind == PhaseKind::waiting || phase.kind == PhaseKind::active) && dt > 0)
            m_stats.addAwake(dt, now);
    };

    if (!m_isEnabled)
        return finish(Phase::off());
    if (m_sessionDeadline && now >= *m_sessionDeadline) {
        setEnabled(false, StopReason::timer);
        return finish(Phase::off());
    }
    if (const auto deadline = autoStopDeadline(); deadline && now >= *deadline) {
        setEnabled(false, StopReason::autoStop);
        return finish(Phase::off());
    }
    if (rules::batteryRuleApplies(config, m_battery)) {
        setEnabled(false, StopReason::batteryAt(m_battery->level));
        return finish(Phase::off());
    }
    if (const auto reason = pauseReason(config)) {
        m_nextMoveAt.reset();
        cancelActions();
        if (m_sleepGuard)
            m_sleepGuard->hold(false);
        return finish(Phase::paused(*reason));
    }
    if (m_sleepGuard)
        m_sleepGuard->hold(config.preventSleep);

    const double idle = double((steadyNow - m_lastUserActivity).count()) / 1000.0;
    if (!rules::idleLongEnough(config, idle)) {
        m_nextMoveAt.reset();
        return finish(Phase::waiting());
    }

    finish(Phase::active());
    const auto due = m_nextMoveAt.value_or(steadyNow);
    if (steadyNow >= due && !m_move) {
        perform(config);
        const double pause = nextInterval(double(config.interval), config.humanize, m_random);
        m_nextMoveAt = steadyNow + span(pause);
    } else if (!m_nextMoveAt) {
        m_nextMoveAt = due;
    }
}

// MARK: switch

void JiggleEngine::setEnabled(bool enabled, StopReason reason)
{
    if (enabled == m_isEnabled)
        return;
    m_isEnabled = enabled;
    announce(&JiggleEngine::isEnabledChanged);
    if (m_timer)
        configureTimer();
    m_nextMoveAt.reset();

    const QDateTime now = m_clock.now();
    if (enabled) {
        m_enabledSince = now;
        setSessionMoves(0);
        setLastStopNote(std::nullopt);
        m_stats.recordSession(now);
        if (m_platform.postingPermission && !m_platform.postingPermission->isGranted())
            m_platform.postingPermission->request();
    } else {
        m_enabledSince.reset();
        setSessionDeadline(std::nullopt);
        m_enabledByFocus = false;
        m_stats.flush();
        cancelActions();
        if (m_sleepGuard)
            m_sleepGuard->hold(false);
        setLastStopNote(reason.note());
    }
}

// MARK: derived dates

std::optional<QDateTime> JiggleEngine::autoStopDeadline() const
{
    if (!m_isEnabled || !m_enabledSince)
        return std::nullopt;
    return rules::autoStopDeadline(m_store.config(), *m_enabledSince);
}

std::optional<QDateTime> JiggleEngine::effectiveDeadline() const
{
    return rules::effectiveDeadline(m_sessionDeadline, autoStopDeadline());
}

std::optional<QDateTime> JiggleEngine::workdayEndToday() const
{
    return rules::workdayEndToday(m_store.config(), m_clock.now());
}

// MARK: commands

bool JiggleEngine::start(std::optional<double> durationSeconds)
{
    setEnabled(true, StopReason::user);
    if (durationSeconds)
        setSessionDeadline(m_clock.now().addMSecs(span(*durationSeconds).count()));
    else
        setSessionDeadline(std::nullopt);
    tick();
    return true;
}

bool JiggleEngine::start(const QDateTime &until)
{
    if (!until.isValid() || until <= m_clock.now())
        return false;
    setEnabled(true, StopReason::user);
    setSessionDeadline(until);
    tick();
    return true;
}

void JiggleEngine::stop()
{
    setEnabled(false, StopReason::user);
    tick();
}

void JiggleEngine::toggle()
{
    setEnabled(!m_isEnabled, StopReason::user);
    tick();
}

void JiggleEngine::launch()
{
    if (m_timer)
        return;
    if (m_store.config().activateOnLaunch)
        setEnabled(true, StopReason::user);
    configureTimer();
    tick();
}

void JiggleEngine::focusChanged(bool active)
{
    if (active) {
        if (m_isEnabled)
            return;
        setEnabled(true, StopReason::user);
        m_enabledByFocus = true;
        tick();
        return;
    }
    if (m_enabledByFocus)
        setEnabled(false, StopReason::focus);
    tick();
}

void JiggleEngine::releaseHeldInput()
{
    m_synth->releaseHeld();
}

// MARK: moves

void JiggleEngine::perform(const Config &config)
{
    const CancelToken move;
    m_move = move;
    runMove(QPointer<JiggleEngine>(this), move, config);
}

std::optional<QRectF> JiggleEngine::zoneRect(const Config &config) const
{
    if (!config.zoneEnabled || !config.zone)
        return std::nullopt;
    const auto display =
        ZoneGeometry::screen(displayLayoutOf(m_platform).displays(), config.zone->displayID);
    if (!display)
        return std::nullopt;
    return config.zone->rect(display->bounds);
}

// One move: the nudge or the glide, then clicks, scroll and key press, then counting it. Every
// step first checks that the move is still current; a cancelled click or key still releases
// its button.
QCoro::Task<> JiggleEngine::runMove(QPointer<JiggleEngine> self, CancelToken move, Config config)
{
    const auto current = [&] { return self && !move.isCancelled() && self->m_move == move; };

    bool completed = true;
    if (config.mode == MovementMode::silent) {
        self->m_synth->silentNudge();
        // The follow-up runs after the tick that started the move.
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    } else {
        completed = co_await self->m_synth->naturalGlide(config.range, config.humanize,
                                                         self->zoneRect(config), move);
    }
    if (!current())
        co_return;

    if (completed) {
        bool counted = self->m_isEnabled;
        if (counted && config.clickCount > 0)
            co_await self->m_synth->click(config.clickButton,
                                          std::min(config.clickCount, maxClicksPerMove), move);
        counted = counted && current() && self->m_isEnabled;
        if (counted) {
            self->m_synth->scroll(config.scroll, move);
            if (config.keyPressEnabled)
                co_await self->m_synth->press(config.keyPress, move);
            counted = current() && self->m_isEnabled;
        }
        if (counted) {
            self->setSessionMoves(self->m_sessionMoves + 1);
            self->m_stats.recordMove(self->m_clock.now());
        }
    } else {
        // The user took over: wait the full idle delay again.
        self->m_lastUserActivity = self->m_clock.monotonic();
        self->m_nextMoveAt.reset();
    }

    if (self && self->m_move == move)
        self->m_move.reset();
}

void JiggleEngine::cancelActions()
{
    // Wakes the glide or follow-up from its wait; a held button or key is still released.
    if (m_move) {
        m_move->cancel();
        m_move.reset();
    }
    // The pointer is free again now, not only once the glide has woken.
    m_synth->cancelAnimation();
}

std::chrono::milliseconds JiggleEngine::span(double seconds)
{
    constexpr double most = 1000.0 * 365.25 * 24 * 3600;
    if (!(seconds > 0))
        return std::chrono::milliseconds(0);
    return std::chrono::milliseconds(qRound64(std::min(seconds, most) * 1000.0));
}

double JiggleEngine::nextInterval(double base, bool humanize, RandomSource &random)
{
    if (!humanize)
        return base;
    double v = base * random.real(0.6, 1.4);
    if (random.real(0.0, 1.0) < 0.12)
        v += base * random.real(1.0, 2.0);
    return std::max(v, 1.0);
}

} // namespace morvane
