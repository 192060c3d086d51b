#include "FakeDesktopServices.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QMutexLocker>
#include <QUuid>

namespace morvane::test {

QStringList FakeScreenSaver::calls() const
{
    QMutexLocker lock(&m_mutex);
    return m_calls;
}

void FakeScreenSaver::setRefusing(bool refusing)
{
    QMutexLocker lock(&m_mutex);
    m_refusing = refusing;
}

uint FakeScreenSaver::Inhibit(const QString &applicationName, const QString &reason)
{
    QMutexLocker lock(&m_mutex);
    m_calls.append(QStringLiteral("Inhibit %1|%2").arg(applicationName, reason));
    if (m_refusing) {
        sendErrorReply(QDBusError::AccessDenied, QStringLiteral("not now"));
        return 0;
    }
    return m_nextCookie++;
}

void FakeScreenSaver::UnInhibit(uint cookie)
{
    QMutexLocker lock(&m_mutex);
    m_calls.append(QStringLiteral("UnInhibit %1").arg(cookie));
}

void FakeScreenSaver::SimulateUserActivity()
{
    QMutexLocker lock(&m_mutex);
    m_calls.append(QStringLiteral("SimulateUserActivity"));
}

QDBusObjectPath FakeLoginManager::GetSessionByPID(uint)
{
    return QDBusObjectPath(sessionPath());
}

QDBusObjectPath FakeLoginManager::GetSession(const QString &)
{
    return QDBusObjectPath(sessionPath());
}

ServedObject::ServedObject(const QString &address, const QString &serviceName, const QString &path,
                           std::unique_ptr<QObject> object)
    : m_name(QStringLiteral("fake-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
    , m_connection(QDBusConnection::connectToBus(address, m_name))
{
    m_object = object.release();
    m_thread.start();
    m_object->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_object, &QObject::deleteLater);
    m_serving = m_connection.isConnected()
        && m_connection.registerObject(path, m_object, QDBusConnection::ExportAllSlots)
        && (serviceName.isEmpty() || m_connection.registerService(serviceName));
}

ServedObject::~ServedObject()
{
    m_connection.unregisterObject(QStringLiteral("/"), QDBusConnection::UnregisterTree);
    QDBusConnection::disconnectFromBus(m_name);
    m_thread.quit();
    m_thread.wait();
}

void ServedObject::emitSignal(const QString &path, const QString &interface, const QString &name,
                              const QVariantList &arguments)
{
    QDBusMessage signal = QDBusMessage::createSignal(path, interface, name);
    signal.setArguments(arguments);
    m_connection.send(signal);
}

PrivateBus::PrivateBus()
{
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (m_daemon.waitForStarted(5000) && m_daemon.waitForReadyRead(5000))
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
}

PrivateBus::~PrivateBus()
{
    m_daemon.terminate();
    m_daemon.waitForFinished(2000);
}

} // namespace morvane::test
