#pragma once

#include "Platform/SessionSignals.h"

#include <QDBusConnection>

namespace morvane {

// Screen lock from the desktop's screen saver (session bus) and the login manager's session
// (system bus); sleep and wake from the login manager. Signals are taken only from the owners
// of those services' names.
class SessionWatcher final : public SessionSignals
{
    Q_OBJECT
public:
    SessionWatcher(QDBusConnection sessionBus, QDBusConnection systemBus, QObject *parent = nullptr);

    // The login session whose Lock and Unlock are followed; empty when none was found.
    QString sessionPath() const { return m_sessionPath; }

private slots:
    void onScreenSaverActiveChanged(bool active);
    void onSessionLock();
    void onSessionUnlock();
    void onPrepareForSleep(bool start);

private:
    void setLocked(bool locked);
    QString findSessionPath();

    QDBusConnection m_systemBus;
    QString m_sessionPath;
    bool m_locked = false;
};

} // namespace morvane
