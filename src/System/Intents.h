#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <optional>

namespace morvane {

class AppActions;
class Clock;
class IntentsEndpoint;

// The actions other programs and the desktop call on the session bus, on the object
// /app/morvane/Morvane of the name app.morvane.Morvane:
//   org.freedesktop.Application  Activate, Open (morvane:// URLs), ActivateAction (start, stop, toggle)
//   app.morvane.Intents          Start(i minutes) -> s, Stop() -> s, Toggle() -> b, Status() -> b,
//                                SetFocusFilter(b activate)
// A call with a known name and the wrong arguments is answered with the signature it needs.
class Intents final : public QObject
{
    Q_OBJECT

public:
    static const QString serviceName;
    static const QString objectPath;
    static const QString interfaceName;

    // A shell command that runs one of the actions through gdbus, for people to copy.
    static QString commandLine(const QString &method, const QString &arguments);

    Intents(AppActions &actions, const Clock &clock, QObject *parent = nullptr);

    // Exports the object, then takes the bus name, or queues for it while another client owns
    // it; false (and logged) when either fails.
    bool registerOn(QDBusConnection connection);

    // Minutes from 1 to 1440, or none for no time limit; returns the dialog text.
    QString start(std::optional<int> minutes);
    QString stop();
    bool toggle();
    bool status() const;
    void setFocusFilter(bool activate);
    void activate();
    // Runs each URL that parses as a command; others are ignored. More than maxURLsPerCall are
    // refused as a whole, so a caller that is told no knows that nothing ran; returns false then.
    bool open(const QStringList &urls);
    // A caller's burst must not hold up the interface; more go in several calls.
    static constexpr qsizetype maxURLsPerCall = 100;

    static bool isValidMinutes(qint64 minutes) { return minutes >= 1 && minutes <= 1440; }

private:
    AppActions &m_actions;
    const Clock &m_clock;
    IntentsEndpoint *m_endpoint; // a child
};

} // namespace morvane
