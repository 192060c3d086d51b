#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>

#include <optional>

namespace morvane {

class AppActions;
class Clock;

// The actions other programs and the desktop call on the session bus, on the object
// /app/morvane/Morvane of the name app.morvane.Morvane:
//   org.freedesktop.Application  Activate, Open (morvane:// URLs), ActivateAction (start, stop, toggle)
//   app.morvane.Intents          Start(i minutes) -> s, Stop() -> s, Toggle() -> b, Status() -> b,
//                                SetFocusFilter(b activate)
class Intents final : public QObject, public QDBusContext
{
    Q_OBJECT

public:
    static const QString serviceName;
    static const QString objectPath;

    Intents(AppActions &actions, const Clock &clock, QObject *parent = nullptr);

    // Exports the object, then takes the bus name; false (and logged) when either fails.
    bool registerOn(QDBusConnection connection);

    // Minutes from 1 to 1440, or none for no time limit; returns the dialog text.
    QString start(std::optional<int> minutes);
    QString stop();
    bool toggle();
    bool status() const;
    void setFocusFilter(bool activate);
    void activate();
    // Runs each URL that parses as a command; others are ignored.
    void open(const QStringList &urls);

    static bool isValidMinutes(qint64 minutes) { return minutes >= 1 && minutes <= 1440; }

private:
    AppActions &m_actions;
    const Clock &m_clock;
};

} // namespace morvane
