#pragma once

#include <QProcess>
#include <QString>

namespace morvane::test {

// A bus daemon of a test's own, for as long as the object lives: a session bus that other
// tests do not share, or the stand-in for the system bus. It starts none of the machine's
// services (see session-bus.conf).
class PrivateBus
{
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    // Empty when the daemon did not start.
    QString address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};

} // namespace morvane::test
