#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QThread>

#include <memory>

namespace morvane::test {

// A desktop service as one desktop offers it on the bus: the methods it answers at its path,
// the ActiveChanged signal on each path it announces on. Records every call it answers:
// "Inhibit Morvane|reason", "UnInhibit 40", "SimulateUserActivity", "GetActive".
class FakeDesktopService : public QDBusVirtualObject
{
    Q_OBJECT
public:
    struct Shape
    {
        QString name;                   // the bus name, also the interface
        QString path;                   // where it answers
        QStringList methods;            // what it answers; anything else is an unknown method
        QStringList signalPaths;        // where it announces ActiveChanged
        bool activeUnsupported = false; // GetActive answers NotSupported, as GNOME's proxy does
    };

    explicit FakeDesktopService(Shape shape) : m_shape(std::move(shape)) {}
    const Shape &shape() const { return m_shape; }

    QStringList calls() const;
    // Inhibit answers with an error while set.
    void setRefusing(bool refusing);
    // Inhibit gets no answer while set, until one of the answers below.
    void setWithholding(bool withholding);
    // Answers each Inhibit withheld so far with a cookie of its own, as it would have at once.
    void answerWithheld();
    // Answers each withheld Inhibit with these values instead: no cookie is held.
    void answerWithheld(const QVariantList &values);
    // The cookies given out and not given back yet.
    QList<uint> heldCookies() const;
    // What GetActive answers from now on.
    void setActive(bool active);

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;
    QString introspect(const QString &) const override { return {}; }

private:
    const Shape m_shape;
    mutable QMutex m_mutex;
    QStringList m_calls;
    bool m_refusing = false;
    bool m_withholding = false;
    bool m_active = false;
    uint m_nextCookie = 40;
    QList<uint> m_held;
    QList<std::pair<QDBusMessage, QDBusConnection>> m_withheld;
};

// The login manager and our session in it: sessionPath() carries the Lock and Unlock signals
// and the LockedHint property, as logind does.
class FakeLogin : public QDBusVirtualObject
{
    Q_OBJECT
public:
    static QString sessionPath() { return QStringLiteral("/org/freedesktop/login1/session/_37"); }

    bool lockedHint() const;
    void setLockedHint(bool hint);

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;
    QString introspect(const QString &) const override { return {}; }

private:
    mutable QMutex m_mutex;
    bool m_lockedHint = false;
};

// A service object served on its own connection from a thread of its own.
class ServedObject
{
public:
    // Connects to the bus at `address`, takes `serviceName` and serves `object` at `path`
    // (a virtual object also below it). `replaceable`: takes the name from an owner that allows
    // it and allows the same to the next (`--replace`); a replaced one stays on the bus.
    ServedObject(const QString &address, const QString &serviceName, const QString &path,
                 std::unique_ptr<QObject> object, bool replaceable = false);
    ~ServedObject();

    bool isServing() const { return m_serving; }
    QDBusConnection connection() const { return m_connection; }
    QObject *object() const { return m_object; }
    // Emits a signal from this connection (so from the name's owner).
    void emitSignal(const QString &path, const QString &interface, const QString &name,
                    const QVariantList &arguments = {});

private:
    QThread m_thread;
    QObject *m_object = nullptr;
    QString m_name;
    QDBusConnection m_connection;
    bool m_serving = false;
};

// One served desktop service with the desktop's own ways of announcing its state.
class FakeService
{
public:
    // `active`: the screen saver is already on when it takes its name.
    FakeService(const QString &address, FakeDesktopService::Shape shape, bool active = false);
    // Takes the name over from the owner of now, as `--replace` does, and lets the next do the
    // same; replaced, it stays on the bus and still answers at its unique name.
    static std::unique_ptr<FakeService> replacing(const QString &address, FakeDesktopService::Shape shape);

    bool isServing() const { return m_served.isServing(); }
    FakeDesktopService &fake() const { return *m_fake; }
    QStringList calls() const { return m_fake->calls(); }
    const QString &name() const { return m_fake->shape().name; }
    // The screen saver comes on (the lock) or goes off: GetActive says so from now on, and
    // ActiveChanged goes out on each of its paths.
    void setActive(bool active);
    // Sends ActiveChanged alone, as a stray or stale announcement would.
    void announce(bool active);

private:
    FakeService(const QString &address, FakeDesktopService::Shape shape, bool active, bool replaceable);

    FakeDesktopService *m_fake;
    ServedObject m_served;
};

// The login manager served on a (system) bus, with what a locker and logind do to the session.
class FakeLoginService
{
public:
    explicit FakeLoginService(const QString &address);

    bool isServing() const { return m_served.isServing(); }
    // logind's LockSession and UnlockSession: the session's Lock or Unlock signal.
    void sendLock();
    void sendUnlock();
    // A locker setting the hint, announced with PropertiesChanged; logind sends nothing else.
    void setLockedHint(bool hint);
    // The hint changed without its value in the announcement.
    void invalidateLockedHint(bool hint);
    void prepareForSleep(bool start);
    // Another session's Lock: not ours to follow.
    void sendLockOfAnotherSession();

private:
    FakeLogin *m_fake;
    ServedObject m_served;
};

// The shapes of the services the desktops put on the session bus.
namespace desktop {
// gnome-session, mate-session, cinnamon-session: the session manager's inhibitors.
FakeDesktopService::Shape sessionManager();
// KDE's screen saver: the whole interface, ActiveChanged on both of its paths.
FakeDesktopService::Shape kdeScreenSaver();
// gsd-screensaver-proxy: Inhibit and UnInhibit only; GetActive answers NotSupported.
FakeDesktopService::Shape gnomeScreenSaverProxy();
// GNOME Shell, mate-screensaver, cinnamon-screensaver: each under its own name.
FakeDesktopService::Shape gnomeShellScreenSaver();
FakeDesktopService::Shape mateScreenSaver();
FakeDesktopService::Shape cinnamonScreenSaver();

// A desktop's services as its session starts them, and which of them announces the lock.
struct Session
{
    std::vector<std::unique_ptr<FakeService>> services;
    FakeService *locker = nullptr;

    FakeService *named(const QString &name) const;
    bool isServing() const;
};
// "GNOME", "MATE", "KDE", "Cinnamon", or "bare X" (none of these services).
Session start(const QString &desktop, const QString &address);
} // namespace desktop

} // namespace morvane::test
