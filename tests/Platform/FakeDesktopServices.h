#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QMutex>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QThread>

#include <memory>

namespace morvane::test {

// The desktop's screen saver as seen on the bus; records every call. Lives in its own
// thread so the code under test may call it blocking from the main thread.
class FakeScreenSaver : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QStringList calls() const;   // "Inhibit Morvane|reason", "UnInhibit 7", "SimulateUserActivity"
    void setRefusing(bool refusing);

public slots:
    uint Inhibit(const QString &applicationName, const QString &reason);
    void UnInhibit(uint cookie);
    void SimulateUserActivity();

private:
    mutable QMutex m_mutex;
    QStringList m_calls;
    bool m_refusing = false;
    uint m_nextCookie = 40;
};

// The login manager: answers which session we belong to.
class FakeLoginManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    static QString sessionPath() { return QStringLiteral("/org/freedesktop/login1/session/_37"); }

public slots:
    QDBusObjectPath GetSessionByPID(uint pid);
    QDBusObjectPath GetSession(const QString &id);
};

// A service object served on its own connection from a thread of its own.
class ServedObject
{
public:
    // Connects to the bus at `address`, takes `serviceName` and serves `object` at `path`.
    ServedObject(const QString &address, const QString &serviceName, const QString &path,
                 std::unique_ptr<QObject> object);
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

// A private bus daemon for the duration of a test: the stand-in for the system bus.
class PrivateBus
{
public:
    PrivateBus();
    ~PrivateBus();
    QString address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};

} // namespace morvane::test
