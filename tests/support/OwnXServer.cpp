/*
 * Runs Xvfb for the lifetime of the object and points DISPLAY at it, putting back the earlier
 * value on destruction.
 */
#include "support/OwnXServer.h"

namespace morvane::test {

OwnXServer::OwnXServer(QSize size)
    : m_previous(qgetenv("DISPLAY"))
{
    const QString screen = QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height());
    // -noreset: the server would otherwise reset (pointer and all) whenever its last client leaves.
    m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                            QStringLiteral("-screen"), QStringLiteral("0"), screen,
                                            QStringLiteral("-noreset"), QStringLiteral("-nolisten"),
                                            QStringLiteral("tcp")});
    // On failure DISPLAY stays untouched and m_display stays empty, so isRunning() reports false.
    if (m_server.waitForStarted(5000) && m_server.waitForReadyRead(5000)) {
        m_display = ":" + m_server.readLine().trimmed();
        qputenv("DISPLAY", m_display);
    }
}

OwnXServer::~OwnXServer()
{
    // DISPLAY is restored before the server stops.
    qputenv("DISPLAY", m_previous);
    m_server.terminate();
    m_server.waitForFinished(3000);
}

} // namespace morvane::test
