/*
 * Turns the settings value and its nested hot key and watched apps into JSON objects and reads
 * them back. Writing puts each field under its own key, with enumerations as raw-value strings and
 * weekdays through weekdaysToJson. Reading routes each key through json::read with a converter and
 * gives up on the first key that fails, so a partly valid object never yields a Config. The zone
 * is the exception: it is written only when set and read as none when missing or null. The file
 * also holds the hot key's display text and the adapters that expose schedule days and zone as
 * gadget properties.
 */
#include "Model/Config.h"

#include "Model/JsonRead.h"

#include <QJsonDocument>
#include <QStringList>

namespace morvane {

namespace {

template <typename E>
std::optional<E> enumFromJson(const QJsonValue &v)
{
    // Only a JSON string can name an enumerator; which names match is left to fromRawValue.
    if (!v.isString())
        return std::nullopt;
    return fromRawValue<E>(v.toString());
}

std::optional<QList<WatchedApp>> appsFromJson(const QJsonValue &v)
{
    if (!v.isArray())
        return std::nullopt;
    QList<WatchedApp> apps;
    // One malformed element rejects the whole list; an empty array gives an empty list.
    for (const QJsonValue &element : v.toArray()) {
        const auto app = WatchedApp::fromJson(element);
        if (!app)
            return std::nullopt;
        apps.append(*app);
    }
    return apps;
}

} // namespace

QString HotKey::display() const
{
    QStringList parts;
    // Each modifier bit is tested on its own, so unknown bits are ignored and no modifiers leave
    // just the label. Example: 0x1200 sets control and shift, giving "Ctrl+Shift+J".
    if (carbonModifiers & controlMask)
        parts.append(QStringLiteral("Ctrl"));
    if (carbonModifiers & optionMask)
        parts.append(QStringLiteral("Alt"));
    if (carbonModifiers & shiftMask)
        parts.append(QStringLiteral("Shift"));
    if (carbonModifiers & commandMask)
        parts.append(QStringLiteral("Super"));
    parts.append(keyLabel);
    return parts.join(u'+');
}

QJsonObject HotKey::toJson() const
{
    // The unsigned fields are widened to qint64 so values above the int range keep their sign in
    // JSON.
    return QJsonObject{{QStringLiteral("keyCode"), qint64(keyCode)},
                       {QStringLiteral("carbonModifiers"), qint64(carbonModifiers)},
                       {QStringLiteral("keyLabel"), keyLabel}};
}

std::optional<HotKey> HotKey::fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    HotKey k;
    // All three keys are required; the || chain stops at the first failing read and the
    // half-filled value is dropped.
    if (!json::read(o, QLatin1StringView("keyCode"), k.keyCode, json::toUInt32)
        || !json::read(o, QLatin1StringView("carbonModifiers"), k.carbonModifiers, json::toUInt32)
        || !json::read(o, QLatin1StringView("keyLabel"), k.keyLabel, json::toString))
        return std::nullopt;
    return k;
}

QJsonObject WatchedApp::toJson() const
{
    return QJsonObject{{QStringLiteral("bundleID"), bundleID},
                       {QStringLiteral("name"), name},
                       {QStringLiteral("path"), path}};
}

std::optional<WatchedApp> WatchedApp::fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    WatchedApp a;
    // As with the hot key, a missing or mistyped field rejects the app.
    if (!json::read(o, QLatin1StringView("bundleID"), a.bundleID, json::toString)
        || !json::read(o, QLatin1StringView("name"), a.name, json::toString)
        || !json::read(o, QLatin1StringView("path"), a.path, json::toString))
        return std::nullopt;
    return a;
}

const QList<int> Config::quickStartMinutes{30, 60, 120, 240};
// The list starts at 15, the same as minimumIdleDelay, so no offered choice is raised by
// effectiveIdleDelay.
const QList<int> Config::idleOptions{15, 30, 60, 120, 300, 600, 900};
const QList<int> Config::intervalOptions{3, 5, 10, 15, 30, 60, 120, 300};

QJsonObject Config::toJson() const
{
    QJsonObject o;
    // Enumerations go out through rawValue, the same strings enumFromJson expects back.
    o.insert(QStringLiteral("mode"), rawValue(mode));
    o.insert(QStringLiteral("idleDelay"), idleDelay);
    o.insert(QStringLiteral("interval"), interval);
    o.insert(QStringLiteral("range"), rawValue(range));
    o.insert(QStringLiteral("humanize"), humanize);
    o.insert(QStringLiteral("zoneEnabled"), zoneEnabled);
    // An absent zone writes no key at all, which fromJson reads back as none, so the round trip
    // keeps the absence.
    if (zone)
        o.insert(QStringLiteral("zone"), zone->toJson());
    o.insert(QStringLiteral("clickCount"), clickCount);
    o.insert(QStringLiteral("clickButton"), rawValue(clickButton));
    o.insert(QStringLiteral("scroll"), rawValue(scroll));
    o.insert(QStringLiteral("keyPressEnabled"), keyPressEnabled);
    o.insert(QStringLiteral("keyPress"), rawValue(keyPress));
    o.insert(QStringLiteral("scheduleEnabled"), scheduleEnabled);
    o.insert(QStringLiteral("scheduleStart"), scheduleStart.toJson());
    o.insert(QStringLiteral("scheduleEnd"), scheduleEnd.toJson());
    o.insert(QStringLiteral("scheduleDays"), weekdaysToJson(scheduleDays));
    o.insert(QStringLiteral("autoStopEnabled"), autoStopEnabled);
    o.insert(QStringLiteral("autoStopMode"), rawValue(autoStopMode));
    o.insert(QStringLiteral("autoStopAt"), autoStopAt.toJson());
    o.insert(QStringLiteral("autoStopAfter"), autoStopAfter.toJson());
    o.insert(QStringLiteral("appRuleEnabled"), appRuleEnabled);
    o.insert(QStringLiteral("appRuleCondition"), rawValue(appRuleCondition));
    // Apps are written in list order, so their order survives a round trip.
    QJsonArray apps;
    for (const WatchedApp &app : appRuleApps)
        apps.append(app.toJson());
    o.insert(QStringLiteral("appRuleApps"), apps);
    o.insert(QStringLiteral("preventSleep"), preventSleep);
    o.insert(QStringLiteral("pauseOnLock"), pauseOnLock);
    o.insert(QStringLiteral("batteryRuleEnabled"), batteryRuleEnabled);
    o.insert(QStringLiteral("batteryThreshold"), batteryThreshold);
    o.insert(QStringLiteral("activateOnLaunch"), activateOnLaunch);
    o.insert(QStringLiteral("workdayEnd"), workdayEnd.toJson());
    o.insert(QStringLiteral("menuIcon"), rawValue(menuIcon));
    o.insert(QStringLiteral("showMenuBarCountdown"), showMenuBarCountdown);
    o.insert(QStringLiteral("animateMenuIcon"), animateMenuIcon);
    o.insert(QStringLiteral("hotKeyEnabled"), hotKeyEnabled);
    o.insert(QStringLiteral("hotKey"), hotKey.toJson());
    return o;
}

QByteArray Config::toJsonData() const
{
    // Compact output carries no indentation or newlines.
    return QJsonDocument(toJson()).toJson(QJsonDocument::Compact);
}

std::optional<Config> Config::fromJson(const QJsonObject &o)
{
    using L = QLatin1StringView;
    // Starts from the defaults; on success every field but zone has been overwritten from JSON,
    // and zone is set below.
    Config c;
    // && evaluates left to right and stops at the first key that is missing or fails its
    // converter, leaving ok false.
    const bool ok =
        json::read(o, L("mode"), c.mode, enumFromJson<MovementMode>)
        && json::read(o, L("idleDelay"), c.idleDelay, json::toInteger)
        && json::read(o, L("interval"), c.interval, json::toInteger)
        && json::read(o, L("range"), c.range, enumFromJson<MovementRange>)
        && json::read(o, L("humanize"), c.humanize, json::toBool)
        && json::read(o, L("zoneEnabled"), c.zoneEnabled, json::toBool)
        && json::read(o, L("clickCount"), c.clickCount, json::toInteger)
        && json::read(o, L("clickButton"), c.clickButton, enumFromJson<MouseButtonChoice>)
        && json::read(o, L("scroll"), c.scroll, enumFromJson<ScrollMode>)
        && json::read(o, L("keyPressEnabled"), c.keyPressEnabled, json::toBool)
        && json::read(o, L("keyPress"), c.keyPress, enumFromJson<KeyChoice>)
        && json::read(o, L("scheduleEnabled"), c.scheduleEnabled, json::toBool)
        && json::read(o, L("scheduleStart"), c.scheduleStart, TimeOfDay::fromJson)
        && json::read(o, L("scheduleEnd"), c.scheduleEnd, TimeOfDay::fromJson)
        && json::read(o, L("scheduleDays"), c.scheduleDays, weekdaysFromJson)
        && json::read(o, L("autoStopEnabled"), c.autoStopEnabled, json::toBool)
        && json::read(o, L("autoStopMode"), c.autoStopMode, enumFromJson<AutoStopMode>)
        && json::read(o, L("autoStopAt"), c.autoStopAt, TimeOfDay::fromJson)
        && json::read(o, L("autoStopAfter"), c.autoStopAfter, TimeOfDay::fromJson)
        && json::read(o, L("appRuleEnabled"), c.appRuleEnabled, json::toBool)
        && json::read(o, L("appRuleCondition"), c.appRuleCondition, enumFromJson<AppCondition>)
        && json::read(o, L("appRuleApps"), c.appRuleApps, appsFromJson)
        && json::read(o, L("preventSleep"), c.preventSleep, json::toBool)
        && json::read(o, L("pauseOnLock"), c.pauseOnLock, json::toBool)
        && json::read(o, L("batteryRuleEnabled"), c.batteryRuleEnabled, json::toBool)
        && json::read(o, L("batteryThreshold"), c.batteryThreshold, json::toInteger)
        && json::read(o, L("activateOnLaunch"), c.activateOnLaunch, json::toBool)
        && json::read(o, L("workdayEnd"), c.workdayEnd, TimeOfDay::fromJson)
        && json::read(o, L("menuIcon"), c.menuIcon, enumFromJson<MenuIcon>)
        && json::read(o, L("showMenuBarCountdown"), c.showMenuBarCountdown, json::toBool)
        && json::read(o, L("animateMenuIcon"), c.animateMenuIcon, json::toBool)
        && json::read(o, L("hotKeyEnabled"), c.hotKeyEnabled, json::toBool)
        && json::read(o, L("hotKey"), c.hotKey, HotKey::fromJson);
    if (!ok)
        return std::nullopt;

    // A zone that is present but not a valid ZoneConfig rejects the whole config, unlike a missing
    // one.
    const QJsonValue zone = o.value(L("zone"));
    // Both a missing key (undefined) and an explicit null count as no zone.
    if (zone.isUndefined() || zone.isNull()) {
        c.zone.reset();
    } else {
        c.zone = ZoneConfig::fromJson(zone);
        if (!c.zone)
            return std::nullopt;
    }
    return c;
}

QList<int> Config::scheduleDayNumbers() const
{
    QList<int> numbers;
    // The JSON encoding is reused so the property's numbers are the same ones written to disk.
    for (const QJsonValue &v : weekdaysToJson(scheduleDays))
        numbers.append(v.toInt());
    return numbers;
}

void Config::setScheduleDayNumbers(const QList<int> &numbers)
{
    WeekdaySet days;
    // A fresh set replaces the old one wholesale; repeated numbers fold into one day.
    for (const int n : numbers) {
        if (const auto d = Weekday::fromRawValue(n))
            days.insert(*d);
    }
    scheduleDays = days;
}

QVariant Config::zoneValue() const
{
    // No zone gives an invalid QVariant, the null the property stands for.
    return zone ? QVariant::fromValue(*zone) : QVariant();
}

void Config::setZoneValue(const QVariant &value)
{
    // Only a variant holding exactly a ZoneConfig sets the zone; anything else, including null or
    // a convertible value of another type, clears it.
    if (value.canConvert<ZoneConfig>() && value.metaType() == QMetaType::fromType<ZoneConfig>())
        zone = value.value<ZoneConfig>();
    else
        zone.reset();
}

} // namespace morvane
