#include "Model/StatsStore.h"

#include "Core/Clock.h"
#include "Model/SharedInstance.h"
#include "Model/UserDefaults.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <limits>

namespace morvane {

namespace {

constexpr std::chrono::milliseconds saveThrottle{30'000};
constexpr double commitPortion = 5.0;
constexpr int keepDays = 400;
constexpr double streakMinimum = 60.0;

QDate localDate(const QDateTime &date, const QTimeZone &zone)
{
    return zone.isValid() ? date.toTimeZone(zone).date() : date.toLocalTime().date();
}

QDateTime startOfDay(QDate date, const QTimeZone &zone)
{
    return zone.isValid() ? date.startOfDay(zone) : date.startOfDay();
}

// An invalid date has year, month and day 0, which is what the key then shows.
QString keyOf(QDate date)
{
    return QString::asprintf("%04d-%02d-%02d", date.year(), date.month(), date.day());
}

// A day has at most 25 hours (the autumn change) plus a portion straddling midnight; nothing
// real comes near this, and it keeps every sum of a week far inside what formatting can take.
constexpr double mostAwakePerDay = 26 * 3600.0;
constexpr qint64 mostCount = std::numeric_limits<qint64>::max();

// A JSON count: a whole number (3.0 counts, 3.5 does not), held within 0 and the most a counter
// holds, so a hostile 1e300 reads as the maximum rather than making the history unreadable.
std::optional<qint64> count(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const qint64 a = value.toInteger(0);
    const qint64 b = value.toInteger(1);
    if (a == b)
        return std::max<qint64>(a, 0);
    const double d = value.toDouble();
    if (std::isnan(d) || (std::isfinite(d) && std::trunc(d) != d))
        return std::nullopt;
    return d > 0 ? mostCount : 0; // beyond qint64 either way
}

// Seconds of one day, held within 0 and the longest day.
std::optional<double> awake(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    if (!(d > 0))
        return 0.0; // negative, or not a number
    return std::min(d, mostAwakePerDay);
}

// The date a key names, when it is written exactly as dayKey writes it.
std::optional<QDate> dateOfKey(const QString &key)
{
    if (key.size() != 10)
        return std::nullopt;
    const QDate date = QDate::fromString(key, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid() || keyOf(date) != key)
        return std::nullopt;
    return date;
}

// One more, but never past the most a counter holds.
void countOne(qint64 &counter)
{
    if (counter < mostCount)
        ++counter;
}

} // namespace

StatsStore::StatsStore(Clock &clock, UserDefaults &defaults, std::optional<QTimeZone> zone, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_defaults(defaults)
    , m_zone(std::move(zone))
{
    load();
}

StatsStore &StatsStore::shared()
{
    return SharedInstance<StatsStore>::get();
}

QTimeZone StatsStore::timeZone() const
{
    // Asked afresh each time so a change of the system's zone is followed.
    return m_zone ? *m_zone : QTimeZone::systemTimeZone();
}

DayStats StatsStore::today() const
{
    return m_days.value(dayKey(m_clock.now(), timeZone()));
}

QList<StatsStore::DatedStats> StatsStore::lastDays(int count, const QDateTime &now, const QTimeZone &zone) const
{
    QList<DatedStats> result;
    if (count <= 0)
        return result;
    result.reserve(count);
    const QDate today = localDate(now, zone);
    for (int i = count - 1; i >= 0; --i) {
        const QDate day = today.addDays(-i);
        if (!day.isValid())
            continue;
        result.append({startOfDay(day, zone), m_days.value(keyOf(day))});
    }
    return result;
}

QList<StatsStore::DatedStats> StatsStore::lastDays(int count) const
{
    return lastDays(count, m_clock.now(), timeZone());
}

double StatsStore::weekAwake() const
{
    double sum = 0;
    for (const auto &[date, stats] : lastDays(7))
        sum += stats.awakeSeconds;
    return sum;
}

void StatsStore::recordSession(const QDateTime &now)
{
    countOne(m_days[dayKey(now, timeZone())].sessions);
    emit daysChanged();
    throttledSave();
}

void StatsStore::recordMove(const QDateTime &now)
{
    countOne(m_days[dayKey(now, timeZone())].moves);
    emit daysChanged();
    throttledSave();
}

void StatsStore::addAwake(double seconds, const QDateTime &now)
{
    if (!(seconds > 0))
        return;
    m_pendingAwake += seconds;
    if (m_pendingAwake >= commitPortion)
        commitAwake(now);
}

void StatsStore::flush()
{
    commitAwake(m_clock.now());
    save();
}

void StatsStore::resetHistory()
{
    setDays({});
    m_pendingAwake = 0;
    save();
}

int StatsStore::streak(const Days &days, const QDateTime &now, const QTimeZone &zone)
{
    const auto reaches = [&days](QDate day) {
        const auto it = days.constFind(keyOf(day));
        return it != days.constEnd() && it->awakeSeconds >= streakMinimum;
    };
    QDate day = localDate(now, zone);
    // A today still short of a minute neither counts nor breaks the run.
    if (!reaches(day)) {
        day = day.addDays(-1);
        if (!day.isValid())
            return 0;
    }
    int count = 0;
    while (day.isValid() && reaches(day)) {
        ++count;
        day = day.addDays(-1);
    }
    return count;
}

QString StatsStore::dayKey(const QDateTime &date, const QTimeZone &zone)
{
    return keyOf(localDate(date, zone));
}

StatsStore::Days StatsStore::pruned(const Days &days, const QDateTime &now, int keep, const QTimeZone &zone)
{
    const QDate cutOff = localDate(now, zone).addDays(-keep);
    if (!cutOff.isValid())
        return days;
    // Day keys sort as text in calendar order; anything else is compared as text all the same.
    Days result = days;
    result.erase(result.begin(), result.lowerBound(keyOf(cutOff)));
    return result;
}

std::optional<StatsStore::Days> StatsStore::decode(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    Days days;
    const QJsonObject object = document.object();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (!it.value().isObject())
            return std::nullopt;
        const QJsonObject day = it.value().toObject();
        const auto seconds = awake(day.value(QLatin1String("awakeSeconds")));
        const auto moves = count(day.value(QLatin1String("moves")));
        const auto sessions = count(day.value(QLatin1String("sessions")));
        if (!seconds || !moves || !sessions)
            return std::nullopt;
        // Keys that name no day would only be carried along and written at every save.
        if (!dateOfKey(it.key()))
            continue;
        days.insert(it.key(), DayStats{*seconds, *moves, *sessions});
    }
    return days;
}

std::optional<QByteArray> StatsStore::encode(const Days &days)
{
    QJsonObject object;
    for (auto it = days.constBegin(); it != days.constEnd(); ++it) {
        // JSON has no infinity or NaN; writing null would make the whole history unreadable.
        if (!std::isfinite(it->awakeSeconds))
            return std::nullopt;
        object.insert(it.key(), QJsonObject{
                                    {QLatin1String("awakeSeconds"), it->awakeSeconds},
                                    {QLatin1String("moves"), it->moves},
                                    {QLatin1String("sessions"), it->sessions},
                                });
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

void StatsStore::setDays(Days days)
{
    m_days = std::move(days);
    emit daysChanged();
}

void StatsStore::commitAwake(const QDateTime &now)
{
    if (!(m_pendingAwake > 0))
        return;
    m_days[dayKey(now, timeZone())].awakeSeconds += m_pendingAwake;
    m_pendingAwake = 0;
    emit daysChanged();
    throttledSave();
}

void StatsStore::throttledSave()
{
    // The day comes from the caller's date; the throttle goes by the monotonic clock, so setting
    // the wall clock back cannot hold saves off.
    if (!m_lastSave || m_clock.monotonic() - *m_lastSave > saveThrottle)
        save();
}

void StatsStore::save()
{
    const QDateTime now = m_clock.now();
    m_lastSave = m_clock.monotonic();
    setDays(pruned(m_days, now, keepDays, timeZone()));
    const auto data = encode(m_days);
    if (!data)
        return;
    if (m_unreadable) {
        m_defaults.setAside(unreadableKey, *m_unreadable);
        m_unreadable.reset();
    }
    m_defaults.setData(key, *data);
}

void StatsStore::load()
{
    const QVariant stored = m_defaults.value(key);
    if (!stored.isValid())
        return;
    std::optional<Days> days;
    if (stored.typeId() == QMetaType::QString)
        days = decode(stored.toString().toUtf8());
    else if (stored.typeId() == QMetaType::QByteArray)
        days = decode(stored.toByteArray());
    // Only what the next save would prune goes; days after today stay, since a clock that is
    // behind at start must not cost the days it recorded while it was right.
    if (days)
        m_days = pruned(*days, m_clock.now(), keepDays, timeZone());
    else
        m_unreadable = stored; // set aside at the first save, which replaces it
}

} // namespace morvane
