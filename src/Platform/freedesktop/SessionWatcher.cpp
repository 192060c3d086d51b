/*
 * Decides whether the screen is locked from several sources: each listed desktop screen saver on
 * the session bus and, when this process's session can be found, logind on the system bus. A
 * source that says locked joins m_lockedBy, and setScreenLocked is told true while any source is
 * in it. The constructor connects the signals, watches the names' owners and then blocks until the
 * first state questions are answered. m_said counts each source's news, so an answer to an older
 * question cannot overwrite a newer signal. logind's PrepareForSleep is relayed as willSleep and
 * didWake.
 */
#include "Platform/freedesktop/SessionWatcher.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

#include <unistd.h>

namespace morvane {

namespace {

const QString login1 = QStringLiteral("org.freedesktop.login1");
const QString login1Path = QStringLiteral("/org/freedesktop/login1");
const QString login1Manager = QStringLiteral("org.freedesktop.login1.Manager");
const QString login1Session = QStringLiteral("org.freedesktop.login1.Session");
const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString lockedHint = QStringLiteral("LockedHint");
// Limit for each blocking session lookup and each state question: the constructor may wait up to
// two seconds in findSessionPath (two lookups) and about one more for the state answers, which are
// asked together.
constexpr int callTimeoutMs = 1000;

// Each desktop's screen saver: its name is also its interface; signals may come on more
// than one path (KDE announces on both), the state is asked on the first.
struct ScreenSaver
{
    QString service;
    QStringList paths;
};

const QList<ScreenSaver> &screenSavers()
{
    // A function-local static, so the pointers screenSaverNamed returns stay valid for the life of
    // the program.
    static const QList<ScreenSaver> all = {
        {QStringLiteral("org.freedesktop.ScreenSaver"),
         {QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("/ScreenSaver")}},
        {QStringLiteral("org.gnome.ScreenSaver"), {QStringLiteral("/org/gnome/ScreenSaver")}},
        {QStringLiteral("org.mate.ScreenSaver"), {QStringLiteral("/org/mate/ScreenSaver")}},
        {QStringLiteral("org.cinnamon.ScreenSaver"), {QStringLiteral("/org/cinnamon/ScreenSaver")}},
    };
    return all;
}

const ScreenSaver *screenSaverNamed(const QString &service)
{
    for (const ScreenSaver &saver : screenSavers()) {
        if (saver.service == service)
            return &saver;
    }
    // Also for an empty name, which the screen saver slot passes when called outside D-Bus.
    return nullptr;
}

} // namespace

SessionWatcher::SessionWatcher(QDBusConnection sessionBus, QDBusConnection systemBus, QObject *parent)
    : SessionSignals(parent)
    , m_sessionBus(std::move(sessionBus))
    , m_systemBus(std::move(systemBus))
{
    QStringList sessionServices;
    // Without a session bus no screen saver is connected, watched or asked.
    if (m_sessionBus.isConnected()) {
        for (const ScreenSaver &saver : screenSavers()) {
            for (const QString &path : saver.paths) {
                // By service name, so Qt delivers the signal only from that name's owner; the slot
                // learns which saver spoke from the interface.
                m_sessionBus.connect(saver.service, path, saver.service, QStringLiteral("ActiveChanged"), this,
                                     SLOT(onScreenSaverActiveChanged(bool)));
            }
            sessionServices.append(saver.service);
        }
        auto *watcher = new QDBusServiceWatcher(this);
        watcher->setConnection(m_sessionBus);
        watcher->setWatchMode(QDBusServiceWatcher::WatchForOwnerChange);
        watcher->setWatchedServices(sessionServices);
        connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, &SessionWatcher::onOwnerChanged);
    }
    if (m_systemBus.isConnected()) {
        m_systemBus.connect(login1, login1Path, login1Manager, QStringLiteral("PrepareForSleep"), this,
                            SLOT(onPrepareForSleep(bool)));
        // An empty path leaves logind's lock signals unconnected and logind never asked.
        m_sessionPath = findSessionPath();
    }
    if (!m_sessionPath.isEmpty()) {
        m_systemBus.connect(login1, m_sessionPath, login1Session, QStringLiteral("Lock"), this,
                            SLOT(onSessionLock()));
        m_systemBus.connect(login1, m_sessionPath, login1Session, QStringLiteral("Unlock"), this,
                            SLOT(onSessionUnlock()));
        // Lockers end a lock by clearing the hint; logind sends no Unlock then.
        m_systemBus.connect(login1, m_sessionPath, properties, QStringLiteral("PropertiesChanged"), this,
                            SLOT(onSessionPropertiesChanged(QString, QVariantMap, QStringList)));
        // logind's owner is watched only once a session was found, since its lock state is asked
        // on that session's path.
        auto *watcher = new QDBusServiceWatcher(login1, m_systemBus, QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, &SessionWatcher::onOwnerChanged);
    }

    // Ask everyone at once and wait for all: the first switch-on must already know a lock.
    QList<std::pair<QString, QDBusPendingCall>> asked;
    for (const QString &service : std::as_const(sessionServices))
        asked.append({service, askState(service)});
    if (!m_sessionPath.isEmpty())
        asked.append({login1, askState(login1)});
    // Answers are taken in the order asked; the 0 passed as asked matches m_said's default, so if
    // a signal for that source was already counted, the newer news stands and the answer is
    // dropped.
    for (auto &[source, call] : asked) {
        call.waitForFinished();
        takeAnswer(source, 0, call);
    }
}

QString SessionWatcher::findSessionPath()
{
    auto ask = [this](const QString &method, const QVariant &argument) -> QString {
        QDBusMessage call = QDBusMessage::createMethodCall(login1, login1Path, login1Manager, method);
        call << argument;
        const QDBusMessage reply = m_systemBus.call(call, QDBus::Block, callTimeoutMs);
        // An error, a timeout or a reply that is not an object path gives an empty path.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != QLatin1String("o"))
            return {};
        return reply.arguments().first().value<QDBusObjectPath>().path();
    };
    // logind takes the PID as an unsigned 32-bit value, hence the conversion.
    QString path = ask(QStringLiteral("GetSessionByPID"), QVariant::fromValue(quint32(::getpid())));
    // Started outside the session (a service manager unit, say): the session named by the environment.
    const QString sessionID = qEnvironmentVariable("XDG_SESSION_ID");
    if (path.isEmpty() && !sessionID.isEmpty())
        path = ask(QStringLiteral("GetSession"), sessionID);
    return path;
}

QDBusPendingCall SessionWatcher::askState(const QString &source)
{
    QDBusMessage call;
    QDBusConnection bus = m_sessionBus;
    if (source == login1) {
        call = QDBusMessage::createMethodCall(login1, m_sessionPath, properties, QStringLiteral("Get"));
        call << login1Session << lockedHint;
        bus = m_systemBus;
    } else {
        const ScreenSaver *saver = screenSaverNamed(source);
        // The source is always login1 or a listed screen saver, both from the constructor and from
        // the watchers, so the lookup finds it.
        call = QDBusMessage::createMethodCall(source, saver->paths.first(), source, QStringLiteral("GetActive"));
        // Asking must not start a screen saver that is merely installed.
        call.setAutoStartService(false);
    }
    return bus.asyncCall(call, callTimeoutMs);
}

void SessionWatcher::takeAnswer(const QString &source, quint64 asked, const QDBusPendingCall &answer)
{
    // Stale answers are dropped: e.g. a question asked when m_said was 3 is answered after a
    // signal raised it to 4, so the signal's word stands.
    if (m_said.value(source) != asked)
        return;
    // GNOME's screen saver proxy answers GetActive with NotSupported; a missing service or
    // any other error says nothing either: not locked as far as that source goes.
    bool locked = false;
    const QDBusMessage reply = answer.reply();
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
        QVariant value = reply.arguments().first();
        // logind's Properties.Get answers with a variant holding the hint; GetActive answers with
        // a bare bool.
        if (value.canConvert<QDBusVariant>())
            value = value.value<QDBusVariant>().variant();
        // Only a real bool true counts; any other type reads as not locked.
        locked = value.typeId() == QMetaType::Bool && value.toBool();
    }
    setLockedBy(source, locked);
}

void SessionWatcher::setLockedBy(const QString &source, bool locked)
{
    if (locked)
        m_lockedBy.insert(source);
    else
        m_lockedBy.remove(source);
    // Locked while any source is; e.g. GNOME's saver active and logind unlocked still gives true.
    setScreenLocked(!m_lockedBy.isEmpty());
}

void SessionWatcher::onScreenSaverActiveChanged(bool active)
{
    // Each screen saver's interface carries its own name.
    const QString source = calledFromDBus() ? message().interface() : QString();
    if (!screenSaverNamed(source))
        return;
    // Raising the count makes any question still on its way for this source stale.
    ++m_said[source];
    setLockedBy(source, active);
}

void SessionWatcher::onSessionLock()
{
    ++m_said[login1];
    setLockedBy(login1, true);
}

void SessionWatcher::onSessionUnlock()
{
    ++m_said[login1];
    setLockedBy(login1, false);
}

void SessionWatcher::onSessionPropertiesChanged(const QString &interface, const QVariantMap &changed,
                                                const QStringList &invalidated)
{
    if (interface != login1Session)
        return;
    // A changed hint carries its value; a merely invalidated one is asked for, under a new count
    // so a later signal still wins.
    if (const auto hint = changed.constFind(lockedHint); hint != changed.constEnd()) {
        ++m_said[login1];
        setLockedBy(login1, hint->toBool());
    } else if (invalidated.contains(lockedHint)) {
        const quint64 asked = ++m_said[login1];
        auto *pending = new QDBusPendingCallWatcher(askState(login1), this);
        connect(pending, &QDBusPendingCallWatcher::finished, this, [this, asked](QDBusPendingCallWatcher *call) {
            takeAnswer(login1, asked, *call);
            call->deleteLater();
        });
    }
}

void SessionWatcher::onOwnerChanged(const QString &service, const QString &, const QString &newOwner)
{
    // What the old owner said goes with it; a new owner may already be locked.
    const quint64 asked = ++m_said[service];
    setLockedBy(service, false);
    if (newOwner.isEmpty())
        return;
    auto *pending = new QDBusPendingCallWatcher(askState(service), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this, service, asked](QDBusPendingCallWatcher *call) {
        takeAnswer(service, asked, *call);
        call->deleteLater();
    });
}

void SessionWatcher::onPrepareForSleep(bool start)
{
    // logind sends true before the system sleeps and false after it wakes.
    if (start)
        emit willSleep();
    else
        emit didWake();
}

} // namespace morvane
