#pragma once

#include "Core/Power.h"
#include "Engine/CancelToken.h"
#include "Model/Config.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QRectF>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <memory>
#include <optional>

class QTimer;

namespace morvane {

class Clock;
class ConfigStore;
class InputSynthesizer;
class RandomSource;
class StatsStore;
struct PlatformServices;

namespace test {
class EngineProbe;
}

// Decides at every tick whether the computer is kept awake: off, waiting for the user to go
// idle, active (moving), or paused by a rule. Owns the synthesiser and the sleep guard, feeds
// the statistics and leaves a note when a rule switched it off. Main thread only.
class JiggleEngine final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY isEnabledChanged)
    Q_PROPERTY(morvane::JiggleEngine::Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(morvane::JiggleEngine::PhaseKind phaseKind READ phaseKind NOTIFY phaseChanged)
    // Meaningful only while the phase is paused.
    Q_PROPERTY(morvane::JiggleEngine::PauseReason pauseReason READ pauseReason NOTIFY phaseChanged)
    Q_PROPERTY(bool isTrusted READ isTrusted WRITE setTrusted NOTIFY isTrustedChanged)
    // Null without a battery, else a map with level, onBattery and isCharging.
    Q_PROPERTY(QVariant battery READ batteryValue NOTIFY batteryChanged)
    Q_PROPERTY(qint64 sessionMoves READ sessionMoves NOTIFY sessionMovesChanged)
    // Empty while there is no note.
    Q_PROPERTY(QString lastStopNote READ lastStopNoteText NOTIFY lastStopNoteChanged)
    // Null while there is no session deadline, else a date.
    Q_PROPERTY(QVariant sessionDeadline READ sessionDeadlineValue NOTIFY sessionDeadlineChanged)

public:
    enum class PhaseKind { off, waiting, active, paused };
    Q_ENUM(PhaseKind)

    // In the order the tick tests them.
    enum class PauseReason { noPermission, screenLocked, systemAsleep, appCondition };
    Q_ENUM(PauseReason)

    struct Phase
    {
        PhaseKind kind = PhaseKind::off;
        PauseReason reason = PauseReason::noPermission; // only read while paused

        static Phase off() { return {}; }
        static Phase waiting() { return {PhaseKind::waiting}; }
        static Phase active() { return {PhaseKind::active}; }
        static Phase paused(PauseReason reason) { return {PhaseKind::paused, reason}; }

        bool isPaused() const { return kind == PhaseKind::paused; }
        bool operator==(const Phase &other) const
        {
            return kind == other.kind && (kind != PhaseKind::paused || reason == other.reason);
        }
    };

    // Why the engine was switched; picks the note left behind when it switches off.
    struct StopReason
    {
        enum Kind { user, schedule, autoStop, timer, focus, battery };

        StopReason(Kind kind = user, qint64 level = 0) : kind(kind), level(level) {}
        static StopReason batteryAt(qint64 level) { return {battery, level}; }

        Kind kind;
        qint64 level; // battery charge in percent, for `battery`

        // The localised note for a switch-off; none for the user's own.
        std::optional<QString> note() const;
        bool operator==(const StopReason &) const = default;
    };

    // Built once at start-up; creates no timer until launch(). The platform's services must
    // outlive the engine.
    JiggleEngine(ConfigStore &store, StatsStore &stats, PlatformServices &platform,
                 Clock &clock, RandomSource &random, QObject *parent = nullptr);
    ~JiggleEngine() override;

    // The program's engine, as the composition root registered it.
    static JiggleEngine &shared();

    static QString title(PauseReason reason);
    static QString detail(PauseReason reason);
    Q_INVOKABLE static QString pauseTitle(morvane::JiggleEngine::PauseReason reason) { return title(reason); }
    Q_INVOKABLE static QString pauseDetail(morvane::JiggleEngine::PauseReason reason) { return detail(reason); }

    bool isEnabled() const { return m_isEnabled; }
    Phase phase() const { return m_phase; }
    PhaseKind phaseKind() const { return m_phase.kind; }
    PauseReason pauseReason() const { return m_phase.reason; }
    bool isTrusted() const { return m_isTrusted; }
    // The permission as the interface last saw it; announced on every assignment.
    void setTrusted(bool trusted);
    std::optional<BatteryStatus> battery() const { return m_battery; }
    qint64 sessionMoves() const { return m_sessionMoves; }
    std::optional<QString> lastStopNote() const { return m_lastStopNote; }
    std::optional<QDateTime> sessionDeadline() const { return m_sessionDeadline; }

    std::optional<QDateTime> enabledSince() const { return m_enabledSince; }
    // Kept on the monotonic clock; shown as times of the wall clock as it reads now.
    std::optional<QDateTime> nextMoveAt() const;
    QDateTime lastUserActivity() const;
    ConfigStore &store() const { return m_store; }

    // The one switch: every change of isEnabled goes through here.
    void setEnabled(bool enabled, StopReason reason);

    // Derived dates, computed from the current settings on each read.
    std::optional<QDateTime> autoStopDeadline() const;
    std::optional<QDateTime> effectiveDeadline() const;
    std::optional<QDateTime> workdayEndToday() const;

    // Commands: each switches, then runs one tick at once. The results say whether a start
    // was accepted; callers may ignore them.
    bool start(std::optional<double> durationSeconds);
    bool start(const QDateTime &until);
    Q_INVOKABLE bool startFor(double seconds) { return start(std::optional<double>(seconds)); }
    Q_INVOKABLE bool startWithoutLimit() { return start(std::optional<double>()); }
    Q_INVOKABLE bool startUntil(const QDateTime &until) { return start(until); }
    Q_INVOKABLE void stop();
    Q_INVOKABLE void toggle();
    Q_INVOKABLE void launch();
    Q_INVOKABLE void focusChanged(bool active);
    // Lets go of any button or key a move still holds down; for the quit step.
    void releaseHeldInput();

    // The pause before the next move, in seconds.
    static double nextInterval(double base, bool humanize, RandomSource &random);
    // Seconds as a span the clocks can add without overflow: none below 0, at most a thousand
    // years, so a huge stored number means "not in this lifetime" rather than "at once".
    static std::chrono::milliseconds span(double seconds);
    // The most clicks one move makes: the most the motion tab offers.
    static constexpr qint64 maxClicksPerMove = 5;

signals:
    void isEnabledChanged();
    void phaseChanged();
    void isTrustedChanged();
    void batteryChanged();
    void sessionMovesChanged();
    void lastStopNoteChanged();
    void sessionDeadlineChanged();
    // After any of the announcements above.
    void changed();

private:
    friend class test::EngineProbe;

    void observeSystem();
    void configureTimer();
    void tick();
    void refreshEnvironment();
    void trackUserActivity(std::chrono::milliseconds now);
    std::optional<PauseReason> pauseReason(const Config &config) const;

    void perform(const Config &config);
    void cancelActions();
    static QCoro::Task<> runMove(QPointer<JiggleEngine> self, CancelToken move, Config config);
    std::optional<QRectF> zoneRect(const Config &config) const;

    QDateTime wallTimeOf(std::chrono::milliseconds reading) const;
    void setPhase(Phase phase);
    void setSessionMoves(qint64 moves);
    void setLastStopNote(std::optional<QString> note);
    void setSessionDeadline(std::optional<QDateTime> deadline);
    QVariant batteryValue() const;
    QString lastStopNoteText() const { return m_lastStopNote.value_or(QString()); }
    QVariant sessionDeadlineValue() const;
    void announce(void (JiggleEngine::*signal)());

    ConfigStore &m_store;
    StatsStore &m_stats;
    PlatformServices &m_platform;
    Clock &m_clock;
    RandomSource &m_random;

    bool m_isEnabled = false;
    Phase m_phase;
    bool m_isTrusted = false;
    std::optional<BatteryStatus> m_battery;
    qint64 m_sessionMoves = 0;
    std::optional<QString> m_lastStopNote;
    std::optional<QDateTime> m_sessionDeadline;

    std::optional<QDateTime> m_enabledSince;
    // Readings of the monotonic clock: setting the wall clock must not stretch a wait.
    std::optional<std::chrono::milliseconds> m_nextMoveAt;
    std::chrono::milliseconds m_lastUserActivity{};
    std::unique_ptr<InputSynthesizer> m_synth;
    std::unique_ptr<SleepGuard> m_sleepGuard;
    std::unique_ptr<QTimer> m_timer;
    qint64 m_tickCount = 0;
    // The running move, glide and follow-up alike; none while no move runs.
    std::optional<CancelToken> m_move;
    bool m_screenLocked = false;
    bool m_systemAsleep = false;
    bool m_wasInScheduleWindow = false;
    std::chrono::milliseconds m_lastTick{};
    bool m_enabledByFocus = false;
};

} // namespace morvane
