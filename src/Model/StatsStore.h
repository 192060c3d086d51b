#pragma once

#include "Model/DayStats.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTimeZone>
#include <QVariant>

#include <chrono>
#include <optional>
#include <utility>

namespace morvane {

class Clock;
class UserDefaults;

// Per-day statistics (awake time, moves, sessions) kept under "stats.days.v1".
// Writes are throttled to one per 30 s while the engine runs; flush() and resetHistory()
// write at once. The calendar is a time zone; without one the system's current zone is used.
class StatsStore final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QMap<QString, morvane::DayStats> days READ days NOTIFY daysChanged)
    Q_PROPERTY(morvane::DayStats today READ today NOTIFY daysChanged)
    Q_PROPERTY(double weekAwake READ weekAwake NOTIFY daysChanged)

public:
    using Days = QMap<QString, DayStats>;
    using DatedStats = std::pair<QDateTime, DayStats>;

    static inline const QString key = QStringLiteral("stats.days.v1");
    // Where an unreadable history is kept before the first save replaces it; a later one goes
    // beside it (".2", ".3", ...), the newest few are kept.
    static inline const QString unreadableKey = QStringLiteral("stats.days.v1.unreadable");

    StatsStore(Clock &clock, UserDefaults &defaults, std::optional<QTimeZone> zone = std::nullopt,
               QObject *parent = nullptr);

    // The program's store, as the composition root registered it.
    static StatsStore &shared();

    const Days &days() const { return m_days; }
    DayStats today() const;
    QList<DatedStats> lastDays(int count, const QDateTime &now, const QTimeZone &zone) const;
    QList<DatedStats> lastDays(int count) const;
    double weekAwake() const;
    // The zone in force now: the injected one, or the system's current zone.
    QTimeZone timeZone() const;

    void recordSession(const QDateTime &now);
    void recordMove(const QDateTime &now);
    void addAwake(double seconds, const QDateTime &now);
    void flush();
    void resetHistory();

    static int streak(const Days &days, const QDateTime &now, const QTimeZone &zone);
    static QString dayKey(const QDateTime &date, const QTimeZone &zone);
    static Days pruned(const Days &days, const QDateTime &now, int keep, const QTimeZone &zone);

    // The stored form; decode gives nothing when the text is not a history as a whole. Of a
    // readable history it keeps every entry named by a real day key, days after today included
    // (the clock may be behind), and holds every number within its range.
    static std::optional<Days> decode(const QByteArray &json);
    static std::optional<QByteArray> encode(const Days &days);

signals:
    void daysChanged();

private:
    void setDays(Days days);
    void commitAwake(const QDateTime &now);
    void throttledSave();
    void save();
    void load();

    Clock &m_clock;
    UserDefaults &m_defaults;
    std::optional<QTimeZone> m_zone;
    Days m_days;
    double m_pendingAwake = 0;
    // The monotonic clock's reading at the last save; none: never saved, as if long ago.
    std::optional<std::chrono::milliseconds> m_lastSave;
    std::optional<QVariant> m_unreadable;
};

} // namespace morvane
