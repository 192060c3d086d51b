/*
 * Fake desktop D-Bus services (session managers, screen savers) and a fake logind that tests put
 * on a private bus. FakeDesktopService and FakeLogin answer raw messages by hand as virtual
 * objects. ServedObject gives each of them its own connection, thread and service name.
 * FakeService and FakeLoginService wrap a ServedObject to change state and emit the desktops'
 * signals from the name's owner. desktop::start builds a Session from the shapes a desktop name
 * maps to and picks the service that announces the lock; each fake's mutex guards the state that
 * handleMessage and the test's setters share.
 */
#include "FakeDesktopServices.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QMutexLocker>
#include <QUuid>

namespace morvane::test {

namespace {

const QString login1 = QStringLiteral("org.freedesktop.login1");
const QString login1Path = QStringLiteral("/org/freedesktop/login1");
const QString login1Manager = QStringLiteral("org.freedesktop.login1.Manager");
const QString login1Session = QStringLiteral("org.freedesktop.login1.Session");
const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");

// Turns each argument into its string form so calls can be recorded as text; an argument with no
// string conversion becomes an empty string.
QStringList texts(const QVariantList &arguments)
{
    QStringList out;
    for (const QVariant &argument : arguments)
        out.append(argument.toString());
    return out;
}

} // namespace

// MARK: desktop services

QStringList FakeDesktopService::calls() const
{
    QMutexLocker lock(&m_mutex);
    return m_calls;
}

void FakeDesktopService::setRefusing(bool refusing)
{
    QMutexLocker lock(&m_mutex);
    m_refusing = refusing;
}

void FakeDesktopService::setWithholding(bool withholding)
{
    QMutexLocker lock(&m_mutex);
    m_withholding = withholding;
}

void FakeDesktopService::answerWithheld()
{
    QMutexLocker lock(&m_mutex);
    // std::exchange empties the withheld list first, so each withheld call is answered once. With
    // m_nextCookie starting at 40, two withheld calls get 40 and 41, and both are held.
    for (auto &[message, bus] : std::exchange(m_withheld, {})) {
        m_held.append(m_nextCookie);
        bus.send(message.createReply(QVariant::fromValue(m_nextCookie++)));
    }
}

// Replies with the given values as they are; neither m_held nor m_nextCookie changes.
void FakeDesktopService::answerWithheld(const QVariantList &values)
{
    QMutexLocker lock(&m_mutex);
    for (auto &[message, bus] : std::exchange(m_withheld, {}))
        bus.send(message.createReply(values));
}

QList<uint> FakeDesktopService::heldCookies() const
{
    QMutexLocker lock(&m_mutex);
    return m_held;
}

void FakeDesktopService::setActive(bool active)
{
    QMutexLocker lock(&m_mutex);
    m_active = active;
}

bool FakeDesktopService::handleMessage(const QDBusMessage &message, const QDBusConnection &connection)
{
    QDBusConnection bus = connection;
    const QString method = message.member();
    // Any message off the shape's path or interface, or naming an unlisted method, gets
    // UnknownMethod. Returning true marks it as handled, so no other reply goes out.
    if (message.path() != m_shape.path || message.interface() != m_shape.name || !m_shape.methods.contains(method)) {
        bus.send(message.createErrorReply(QDBusError::UnknownMethod, QStringLiteral("no such method")));
        return true;
    }
    QMutexLocker lock(&m_mutex);
    const QStringList arguments = texts(message.arguments());
    // A call to Inhibit with "Morvane" and "reason" is recorded as "Inhibit Morvane|reason", and a
    // call with no arguments as the bare method name.
    m_calls.append(arguments.isEmpty() ? method : method + u' ' + arguments.join(u'|'));
    // Withholding is checked before refusing, so a withheld call is never refused, even when both
    // are set.
    if (method == u"Inhibit") {
        if (m_withholding) {
            m_withheld.append({message, bus});
        } else if (m_refusing) {
            bus.send(message.createErrorReply(QDBusError::AccessDenied, QStringLiteral("not now")));
        } else {
            m_held.append(m_nextCookie);
            bus.send(message.createReply(QVariant::fromValue(m_nextCookie++)));
        }
    } else if (method.compare(u"UnInhibit", Qt::CaseInsensitive) == 0) {
        m_held.removeOne(message.arguments().value(0).toUInt());
        bus.send(message.createReply());
    } else if (method == u"GetActive") {
        // The state comes from m_active, which setActive, Lock and SetActive change.
        bus.send(m_shape.activeUnsupported
                     ? message.createErrorReply(QDBusError::NotSupported, QStringLiteral("this method is not implemented"))
                     : message.createReply(m_active));
    } else if (method == u"Lock" || method == u"SetActive") {
        // As the desktops do: the lock is announced before the call returns.
        m_active = method == u"Lock" || message.arguments().value(0).toBool();
        // Lock always sets m_active to true; SetActive takes its first argument, or false when
        // there is none. One ActiveChanged goes out per signal path, and none when the shape lists
        // no paths.
        for (const QString &path : m_shape.signalPaths) {
            QDBusMessage signal = QDBusMessage::createSignal(path, m_shape.name, QStringLiteral("ActiveChanged"));
            signal << m_active;
            bus.send(signal);
        }
        bus.send(message.createReply());
    } else {
        // Any other listed method, such as IsInhibited or SimulateUserActivity, gets an empty
        // reply with no arguments.
        bus.send(message.createReply());
    }
    return true;
}

namespace {
// Sets the active state inside the member initializer list, before m_served takes the name, so the
// service is never seen on the bus in the wrong state.
FakeDesktopService *madeActive(FakeDesktopService *fake, bool active)
{
    fake->setActive(active);
    return fake;
}
} // namespace

FakeService::FakeService(const QString &address, FakeDesktopService::Shape shape, bool active)
    : FakeService(address, std::move(shape), active, false)
{
}

// m_fake is declared before m_served, so it is set before m_served takes ownership of it. shape is
// copied into the fake rather than moved, so its name and path are still intact for m_served.
FakeService::FakeService(const QString &address, FakeDesktopService::Shape shape, bool active, bool replaceable)
    : m_fake(madeActive(new FakeDesktopService(shape), active))
    , m_served(address, shape.name, shape.path, std::unique_ptr<QObject>(m_fake), replaceable)
{
}

std::unique_ptr<FakeService> FakeService::replacing(const QString &address, FakeDesktopService::Shape shape)
{
    // The four-argument constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<FakeService>(new FakeService(address, std::move(shape), false, true));
}

void FakeService::setActive(bool active)
{
    // Changes what GetActive answers and then announces it, unlike announce alone, which leaves
    // the state as it is.
    m_fake->setActive(active);
    announce(active);
}

void FakeService::announce(bool active)
{
    for (const QString &path : m_fake->shape().signalPaths)
        m_served.emitSignal(path, name(), QStringLiteral("ActiveChanged"), {active});
}

// MARK: login manager

bool FakeLogin::lockedHint() const
{
    QMutexLocker lock(&m_mutex);
    return m_lockedHint;
}

void FakeLogin::setLockedHint(bool hint)
{
    QMutexLocker lock(&m_mutex);
    m_lockedHint = hint;
}

// Any GetSession or GetSessionByPID call on the manager gets the fixed sessionPath(), whatever its
// arguments. Only Properties.Get of the session's LockedHint returns the hint, wrapped in a
// variant. Everything else, including GetAll and Set, is an UnknownMethod.
bool FakeLogin::handleMessage(const QDBusMessage &message, const QDBusConnection &connection)
{
    QDBusConnection bus = connection;
    const QString method = message.member();
    if (message.path() == login1Path && message.interface() == login1Manager
        && (method == u"GetSessionByPID" || method == u"GetSession")) {
        bus.send(message.createReply(QVariant::fromValue(QDBusObjectPath(sessionPath()))));
        return true;
    }
    const QVariantList arguments = message.arguments();
    if (message.path() == sessionPath() && message.interface() == properties && method == u"Get"
        && arguments.value(0).toString() == login1Session && arguments.value(1).toString() == u"LockedHint") {
        // lockedHint() takes the non-recursive mutex itself, so this path holds no lock of its
        // own.
        bus.send(message.createReply(QVariant::fromValue(QDBusVariant(lockedHint()))));
        return true;
    }
    bus.send(message.createErrorReply(QDBusError::UnknownMethod, QStringLiteral("no such method")));
    return true;
}

// The login object is served at login1Path; being a virtual object, it also gets messages for the
// session path below it.
FakeLoginService::FakeLoginService(const QString &address)
    : m_fake(new FakeLogin)
    , m_served(address, login1, login1Path, std::unique_ptr<QObject>(m_fake))
{
}

void FakeLoginService::sendLock()
{
    m_served.emitSignal(FakeLogin::sessionPath(), login1Session, QStringLiteral("Lock"));
}

void FakeLoginService::sendUnlock()
{
    m_served.emitSignal(FakeLogin::sessionPath(), login1Session, QStringLiteral("Unlock"));
}

void FakeLoginService::setLockedHint(bool hint)
{
    m_fake->setLockedHint(hint);
    // The PropertiesChanged arguments are the interface, the map of changed values, and the list
    // of invalidated names.
    m_served.emitSignal(FakeLogin::sessionPath(), properties, QStringLiteral("PropertiesChanged"),
                        {login1Session, QVariantMap{{QStringLiteral("LockedHint"), hint}}, QStringList()});
}

void FakeLoginService::invalidateLockedHint(bool hint)
{
    m_fake->setLockedHint(hint);
    // The new value only goes into the fake, not into the signal: a listener has to call Get to
    // learn it.
    m_served.emitSignal(FakeLogin::sessionPath(), properties, QStringLiteral("PropertiesChanged"),
                        {login1Session, QVariantMap(), QStringList{QStringLiteral("LockedHint")}});
}

void FakeLoginService::prepareForSleep(bool start)
{
    m_served.emitSignal(login1Path, login1Manager, QStringLiteral("PrepareForSleep"), {start});
}

void FakeLoginService::sendLockOfAnotherSession()
{
    // This is a session path other than sessionPath().
    m_served.emitSignal(QStringLiteral("/org/freedesktop/login1/session/_99"), login1Session, QStringLiteral("Lock"));
}

// MARK: serving

ServedObject::ServedObject(const QString &address, const QString &serviceName, const QString &path,
                           std::unique_ptr<QObject> object, bool replaceable)
    : m_name(QStringLiteral("fake-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
    , m_connection(QDBusConnection::connectToBus(address, m_name))
{
    // Ownership passes to the served thread. The object is destroyed through deleteLater once that
    // thread finishes.
    m_object = object.release();
    m_thread.start();
    m_object->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_object, &QObject::deleteLater);
    bool registered = false;
    // A virtual object is registered with SubPath, so FakeLogin at /org/freedesktop/login1 also
    // gets calls on its session path below that path. Ordinary objects export their slots.
    if (auto *virtualObject = qobject_cast<QDBusVirtualObject *>(m_object))
        registered = m_connection.registerVirtualObject(path, virtualObject, QDBusConnection::SubPath);
    else
        registered = m_connection.registerObject(path, m_object, QDBusConnection::ExportAllSlots);
    // Without replaceable, registerService fails if the name already has an owner. With it, the
    // request asks to replace the current owner and allows the next one to replace this one. Only
    // ServiceRegistered counts as success; being queued does not.
    const auto takeName = [&] {
        if (!replaceable)
            return m_connection.registerService(serviceName);
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
            m_connection.interface()->registerService(serviceName, QDBusConnectionInterface::ReplaceExistingService,
                                                      QDBusConnectionInterface::AllowReplacement);
        return reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered;
    };
    // An empty service name skips taking a name. Because of short-circuiting, the name is only
    // requested once the connection is up and the object is registered.
    m_serving = m_connection.isConnected() && registered && (serviceName.isEmpty() || takeName());
}

ServedObject::~ServedObject()
{
    // Everything is unregistered and the connection is dropped before the thread stops, so no new
    // message reaches the object while it is being destroyed.
    m_connection.unregisterObject(QStringLiteral("/"), QDBusConnection::UnregisterTree);
    QDBusConnection::disconnectFromBus(m_name);
    m_thread.quit();
    m_thread.wait();
}

void ServedObject::emitSignal(const QString &path, const QString &interface, const QString &name,
                              const QVariantList &arguments)
{
    // Sending on this connection makes the signal's sender this name's owner.
    QDBusMessage signal = QDBusMessage::createSignal(path, interface, name);
    signal.setArguments(arguments);
    m_connection.send(signal);
}

// MARK: desktops

namespace desktop {

FakeDesktopService::Shape sessionManager()
{
    // No signal paths are given here, and Lock and SetActive are not listed, so this service never
    // announces ActiveChanged.
    return {QStringLiteral("org.gnome.SessionManager"), QStringLiteral("/org/gnome/SessionManager"),
            {QStringLiteral("Inhibit"), QStringLiteral("Uninhibit"), QStringLiteral("IsInhibited")}, {}, false};
}

FakeDesktopService::Shape kdeScreenSaver()
{
    return {QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
            {QStringLiteral("Inhibit"), QStringLiteral("UnInhibit"), QStringLiteral("GetActive"),
             QStringLiteral("SetActive"), QStringLiteral("Lock"), QStringLiteral("SimulateUserActivity")},
            {QStringLiteral("/ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver")}, false};
}

FakeDesktopService::Shape gnomeScreenSaverProxy()
{
    // Shares its bus name and path with kdeScreenSaver, but activeUnsupported makes GetActive
    // answer NotSupported.
    return {QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
            {QStringLiteral("Inhibit"), QStringLiteral("UnInhibit"), QStringLiteral("GetActive")}, {}, true};
}

namespace {
FakeDesktopService::Shape ownScreenSaver(const QString &name)
{
    // The name is copied before replace, which changes a string in place. "org.gnome.ScreenSaver"
    // becomes "/org/gnome/ScreenSaver", which also serves as the only signal path.
    const QString path = u'/' + QString(name).replace(u'.', u'/');
    return {name, path,
            {QStringLiteral("GetActive"), QStringLiteral("SetActive"), QStringLiteral("Lock"),
             QStringLiteral("SimulateUserActivity")},
            {path}, false};
}
} // namespace

FakeDesktopService::Shape gnomeShellScreenSaver() { return ownScreenSaver(QStringLiteral("org.gnome.ScreenSaver")); }
FakeDesktopService::Shape mateScreenSaver() { return ownScreenSaver(QStringLiteral("org.mate.ScreenSaver")); }
FakeDesktopService::Shape cinnamonScreenSaver() { return ownScreenSaver(QStringLiteral("org.cinnamon.ScreenSaver")); }

FakeService *Session::named(const QString &name) const
{
    // Returns the first service with that name, or nullptr when no service has it.
    for (const auto &service : services) {
        if (service->name() == name)
            return service.get();
    }
    return nullptr;
}

bool Session::isServing() const
{
    // Returns true for an empty session, as with "bare X".
    for (const auto &service : services) {
        if (!service->isServing())
            return false;
    }
    return true;
}

Session start(const QString &desktop, const QString &address)
{
    QList<FakeDesktopService::Shape> shapes;
    // Any other desktop name leaves shapes empty, which gives a session with no services and a
    // null locker.
    if (desktop == u"GNOME")
        shapes = {sessionManager(), gnomeScreenSaverProxy(), gnomeShellScreenSaver()};
    else if (desktop == u"MATE")
        shapes = {sessionManager(), mateScreenSaver()};
    else if (desktop == u"KDE")
        shapes = {kdeScreenSaver()};
    else if (desktop == u"Cinnamon")
        shapes = {sessionManager(), cinnamonScreenSaver()};
    Session session;
    for (const FakeDesktopService::Shape &shape : shapes) {
        // Each service starts inactive and cannot be replaced. The last shape with a working
        // GetActive becomes the locker: for GNOME the proxy is skipped and the GNOME Shell screen
        // saver is chosen.
        session.services.push_back(std::make_unique<FakeService>(address, shape));
        // The screen saver that announces the lock is the one whose GetActive works.
        if (shape.methods.contains(QStringLiteral("GetActive")) && !shape.activeUnsupported)
            session.locker = session.services.back().get();
    }
    return session;
}

} // namespace desktop

} // namespace morvane::test
