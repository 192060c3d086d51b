#pragma once

#include "Model/ConfigEnums.h"
#include "Model/Schedule.h"
#include "Model/Zone.h"

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <optional>

namespace morvane {

// A global hot key: a virtual key code with a modifier mask in the classic Carbon bits.
struct HotKey
{
    Q_GADGET
    Q_PROPERTY(quint32 keyCode MEMBER keyCode)
    Q_PROPERTY(quint32 carbonModifiers MEMBER carbonModifiers)
    Q_PROPERTY(QString keyLabel MEMBER keyLabel)
    Q_PROPERTY(QString display READ display)

public:
    static constexpr quint32 commandMask = 0x100;
    static constexpr quint32 shiftMask = 0x200;
    static constexpr quint32 optionMask = 0x800;
    static constexpr quint32 controlMask = 0x1000;

    quint32 keyCode = 38; // J
    quint32 carbonModifiers = controlMask | commandMask;
    QString keyLabel = QStringLiteral("J");

    // The modifiers by their names on a PC keyboard, in the fixed order Ctrl, Alt, Shift, Super,
    // then the key's label, joined by "+": "Ctrl+Super+J".
    QString display() const;

    bool operator==(const HotKey &) const = default;

    QJsonObject toJson() const;
    static std::optional<HotKey> fromJson(const QJsonValue &value);
};

// An application the app rule watches; bundleID is the desktop-file id here.
struct WatchedApp
{
    Q_GADGET
    Q_PROPERTY(QString bundleID MEMBER bundleID)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QString id READ id)

public:
    QString bundleID;
    QString name;
    QString path;

    QString id() const { return bundleID; }
    bool operator==(const WatchedApp &) const = default;

    QJsonObject toJson() const;
    static std::optional<WatchedApp> fromJson(const QJsonValue &value);
};

inline size_t qHash(const WatchedApp &a, size_t seed = 0)
{
    return qHashMulti(seed, a.bundleID, a.name, a.path);
}

// Everything the user sets, as one plain value. Views change a field of a copy and assign
// the whole copy back through the store. Nothing is clamped here.
struct Config
{
    Q_GADGET
    Q_PROPERTY(morvane::MovementMode mode MEMBER mode)
    Q_PROPERTY(qint64 idleDelay MEMBER idleDelay)
    Q_PROPERTY(qint64 interval MEMBER interval)
    Q_PROPERTY(morvane::MovementRange range MEMBER range)
    Q_PROPERTY(bool humanize MEMBER humanize)
    Q_PROPERTY(bool zoneEnabled MEMBER zoneEnabled)
    // Null while there is no zone, otherwise a ZoneConfig.
    Q_PROPERTY(QVariant zone READ zoneValue WRITE setZoneValue)
    Q_PROPERTY(qint64 clickCount MEMBER clickCount)
    Q_PROPERTY(morvane::MouseButtonChoice clickButton MEMBER clickButton)
    Q_PROPERTY(morvane::ScrollMode scroll MEMBER scroll)
    Q_PROPERTY(bool keyPressEnabled MEMBER keyPressEnabled)
    Q_PROPERTY(morvane::KeyChoice keyPress MEMBER keyPress)
    Q_PROPERTY(bool scheduleEnabled MEMBER scheduleEnabled)
    Q_PROPERTY(morvane::TimeOfDay scheduleStart MEMBER scheduleStart)
    Q_PROPERTY(morvane::TimeOfDay scheduleEnd MEMBER scheduleEnd)
    // Weekday numbers, Sunday 1 ... Saturday 7, ascending.
    Q_PROPERTY(QList<int> scheduleDays READ scheduleDayNumbers WRITE setScheduleDayNumbers)
    Q_PROPERTY(bool autoStopEnabled MEMBER autoStopEnabled)
    Q_PROPERTY(morvane::AutoStopMode autoStopMode MEMBER autoStopMode)
    Q_PROPERTY(morvane::TimeOfDay autoStopAt MEMBER autoStopAt)
    Q_PROPERTY(morvane::TimeOfDay autoStopAfter MEMBER autoStopAfter)
    Q_PROPERTY(bool appRuleEnabled MEMBER appRuleEnabled)
    Q_PROPERTY(morvane::AppCondition appRuleCondition MEMBER appRuleCondition)
    Q_PROPERTY(QList<morvane::WatchedApp> appRuleApps MEMBER appRuleApps)
    Q_PROPERTY(bool preventSleep MEMBER preventSleep)
    Q_PROPERTY(bool pauseOnLock MEMBER pauseOnLock)
    Q_PROPERTY(bool batteryRuleEnabled MEMBER batteryRuleEnabled)
    Q_PROPERTY(qint64 batteryThreshold MEMBER batteryThreshold)
    Q_PROPERTY(bool activateOnLaunch MEMBER activateOnLaunch)
    Q_PROPERTY(morvane::TimeOfDay workdayEnd MEMBER workdayEnd)
    Q_PROPERTY(morvane::MenuIcon menuIcon MEMBER menuIcon)
    Q_PROPERTY(bool showMenuBarCountdown MEMBER showMenuBarCountdown)
    Q_PROPERTY(bool animateMenuIcon MEMBER animateMenuIcon)
    Q_PROPERTY(bool hotKeyEnabled MEMBER hotKeyEnabled)
    Q_PROPERTY(morvane::HotKey hotKey MEMBER hotKey)

public:
    // Movement
    MovementMode mode = MovementMode::natural;
    qint64 idleDelay = 60; // seconds; read through effectiveIdleDelay()
    qint64 interval = 60;  // seconds
    MovementRange range = MovementRange::medium;
    bool humanize = true;
    bool zoneEnabled = false;
    std::optional<ZoneConfig> zone;
    // Extra actions after each completed move
    qint64 clickCount = 0;
    MouseButtonChoice clickButton = MouseButtonChoice::right;
    ScrollMode scroll = ScrollMode::off;
    bool keyPressEnabled = false;
    KeyChoice keyPress = KeyChoice::shift;
    // Schedule
    bool scheduleEnabled = false;
    TimeOfDay scheduleStart{9, 0};
    TimeOfDay scheduleEnd{18, 0};
    WeekdaySet scheduleDays = Weekday::workdays();
    // Auto-stop
    bool autoStopEnabled = false;
    AutoStopMode autoStopMode = AutoStopMode::at;
    TimeOfDay autoStopAt{18, 0};
    TimeOfDay autoStopAfter{2, 0}; // a duration; zero means none
    // App rule
    bool appRuleEnabled = false;
    AppCondition appRuleCondition = AppCondition::running;
    QList<WatchedApp> appRuleApps;
    // Energy
    bool preventSleep = true;
    bool pauseOnLock = true;
    bool batteryRuleEnabled = false;
    qint64 batteryThreshold = 20; // percent
    // Start-up
    bool activateOnLaunch = false;
    TimeOfDay workdayEnd{17, 30};
    // Menu bar
    MenuIcon menuIcon = MenuIcon::cursor;
    bool showMenuBarCountdown = true;
    bool animateMenuIcon = true;
    // Hot key
    bool hotKeyEnabled = true;
    HotKey hotKey;

    bool operator==(const Config &) const = default;

    // Shorter waits would take the user's reading pauses for absence.
    static constexpr qint64 minimumIdleDelay = 15; // seconds
    static qint64 effectiveIdleDelay(qint64 seconds) { return std::max(seconds, minimumIdleDelay); }
    // How long the user must be idle before the engine acts.
    qint64 effectiveIdleDelay() const { return effectiveIdleDelay(idleDelay); }

    // Quick-start durations in minutes.
    static const QList<int> quickStartMinutes;
    // Idle-delay choices in seconds.
    static const QList<int> idleOptions;
    // Interval choices in seconds.
    static const QList<int> intervalOptions;

    // Every member but an absent zone.
    QJsonObject toJson() const;
    QByteArray toJsonData() const;
    // Strict: every member but "zone" present and of the right type, enumeration names exact,
    // nested objects complete; "zone" missing or null gives none; other members are ignored.
    static std::optional<Config> fromJson(const QJsonObject &object);

    QList<int> scheduleDayNumbers() const;
    void setScheduleDayNumbers(const QList<int> &numbers); // numbers outside 1...7 are skipped
    QVariant zoneValue() const;
    void setZoneValue(const QVariant &value);
};

} // namespace morvane

Q_DECLARE_METATYPE(morvane::HotKey)
Q_DECLARE_METATYPE(morvane::WatchedApp)
Q_DECLARE_METATYPE(morvane::Config)
