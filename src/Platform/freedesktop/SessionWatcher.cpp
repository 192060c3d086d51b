#include "Platform/freedesktop/SessionWatcher.h"

#include <QDBusMessage>
#include <QDBusObjectPath>

#include <unistd.h>

namespace morvane {

namespace {

const QString login1 = QStringLiteral("org.freedesktop.login1");
const QString login1Path = QStringLiteral("/org/freedesktop/login1");
const QString login1Manager = QStringLiteral("org.freedesktop.login1.Manager");
const QString login1Session = QStringLiteral("org.freedesktop.login1.Session");
const QString screenSaver = QStringLiteral("org.freedesktop.ScreenSaver");
constexpr int callTimeoutMs = 1000;

} // namespace

SessionWatcher::SessionWatcher(QDBusConnection sessionBus, QDBusConnection systemBus, QObject *parent)
    : SessionSignals(parent)
    , m_systemBus(std::move(systemBus))
{
    if (sessionBus.isConnected()) {
        sessionBus.connect(screenSaver, QStringLiteral("/org/freedesktop/ScreenSaver"), screenSaver,
                           QStringLiteral("ActiveChanged"), this, SLOT(onScreenSaverActiveChanged(bool)));
    }
    if (!m_systemBus.isConnected())
        return;
    m_systemBus.connect(login1, login1Path, login1Manager, QStringLiteral("PrepareForSleep"), this,
                        SLOT(onPrepareForSleep(bool)));
    m_sessionPath = findSessionPath();
    if (!m_sessionPath.isEmpty()) {
        m_systemBus.connect(login1, m_sessionPath, login1Session, QStringLiteral("Lock"), this,
                            SLOT(onSessionLock()));
        m_systemBus.connect(login1, m_sessionPath, login1Session, QStringLiteral("Unlock"), this,
                            SLOT(onSessionUnlock()));
    }
}

QString SessionWatcher::findSessionPath()
{
    auto ask = [this](const QString &method, const QVariant &argument) -> QString {
        QDBusMessage call = QDBusMessage::createMethodCall(login1, login1Path, login1Manager, method);
        call << argument;
        const QDBusMessage reply = m_systemBus.call(call, QDBus::Block, callTimeoutMs);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != QLatin1String("o"))
            return {};
        return reply.arguments().first().value<QDBusObjectPath>().path();
    };
    QString path = ask(QStringLiteral("GetSessionByPID"), QVariant::fromValue(quint32(::getpid())));
    // Started outside the session (a service manager unit, say): the session named by the environment.
    const QString sessionID = qEnvironmentVariable("XDG_SESSION_ID");
    if (path.isEmpty() && !sessionID.isEmpty())
        path = ask(QStringLiteral("GetSession"), sessionID);
    return path;
}

void SessionWatcher::setLocked(bool locked)
{
    // Both services report the same lock; pass each change on once.
    if (locked == m_locked)
        return;
    m_locked = locked;
    if (locked)
        emit screenLocked();
    else
        emit screenUnlocked();
}

void SessionWatcher::onScreenSaverActiveChanged(bool active)
{
    setLocked(active);
}

void SessionWatcher::onSessionLock()
{
    setLocked(true);
}

void SessionWatcher::onSessionUnlock()
{
    setLocked(false);
}

void SessionWatcher::onPrepareForSleep(bool start)
{
    if (start)
        emit willSleep();
    else
        emit didWake();
}

} // namespace morvane
