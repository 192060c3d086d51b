/*
 * Starts a dbus-daemon child and keeps the bus address it prints.
 */
#include "support/PrivateBus.h"

namespace morvane::test {

PrivateBus::PrivateBus()
{
    // --nofork keeps the daemon as this process's child, so terminate() reaches it.
    // --print-address=1 sends the address to standard output.
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--config-file=" MORVANE_TEST_BUS_CONFIG), QStringLiteral("--nofork"),
                    QStringLiteral("--print-address=1")});
    if (m_daemon.waitForStarted(5000) && m_daemon.waitForReadyRead(5000))
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
}

PrivateBus::~PrivateBus()
{
    m_daemon.terminate();
    m_daemon.waitForFinished(2000);
}

} // namespace morvane::test
