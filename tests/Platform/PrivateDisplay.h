/*
 * Runs a private Xvfb server on a display number it picks itself, for the lifetime of the object;
 * name() stays empty if the server did not report a display within the timeouts.
 */
#pragma once

#include <QProcess>

namespace morvane::test {

// An X server of the test's own.
class PrivateDisplay
{
public:
    PrivateDisplay()
    {
        // -displayfd 1 makes Xvfb write its chosen display number to stdout, which QProcess reads.
        // -noreset keeps the server up after its last client leaves.
        m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                                QStringLiteral("0"), QStringLiteral("320x240x24"), QStringLiteral("-noreset"),
                                                QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (m_server.waitForStarted(5000) && m_server.waitForReadyRead(5000))
            m_name = ":" + m_server.readLine().trimmed();
    }
    ~PrivateDisplay()
    {
        m_server.terminate();
        m_server.waitForFinished(3000);
    }
    QByteArray name() const { return m_name; }

private:
    QProcess m_server;
    QByteArray m_name;
};

} // namespace morvane::test
