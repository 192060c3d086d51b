#pragma once

#include "Platform/SessionSignals.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QHash>
#include <QSet>
#include <QVariantMap>

class QDBusPendingCall;

namespace morvane {

// Screen lock from every desktop's screen saver (session bus) and the login manager's session
// (system bus); sleep and wake from the login manager. The screen counts as locked while any
// of them says so; a service whose owner leaves the bus no longer counts. Each is asked for
// its state at construction, so a lock from before the start is known. Signals are taken only
// from the owners of those services' names.
class SessionWatcher final : public SessionSignals, protected QDBusContext
{
    Q_OBJECT
public:
    SessionWatcher(QDBusConnection sessionBus, QDBusConnection systemBus, QObject *parent = nullptr);

    // The login session whose lock is followed; empty when none was found.
    QString sessionPath() const { return m_sessionPath; }

private slots:
    void onScreenSaverActiveChanged(bool active);
    void onSessionLock();
    void onSessionUnlock();
    void onSessionPropertiesChanged(const QString &interface, const QVariantMap &changed,
                                    const QStringList &invalidated);
    void onPrepareForSleep(bool start);
    void onOwnerChanged(const QString &service, const QString &oldOwner, const QString &newOwner);

private:
    QString findSessionPath();
    // Asks a source for its lock; the answer counts unless the source spoke since.
    QDBusPendingCall askState(const QString &source);
    void takeAnswer(const QString &source, quint64 asked, const QDBusPendingCall &answer);
    void setLockedBy(const QString &source, bool locked);

    QDBusConnection m_sessionBus;
    QDBusConnection m_systemBus;
    QString m_sessionPath;
    QSet<QString> m_lockedBy;
    // Counts what each source said, so an answer overtaken by a signal is dropped.
    QHash<QString, quint64> m_said;
};

} // namespace morvane
