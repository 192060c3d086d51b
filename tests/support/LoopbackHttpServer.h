#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QTcpServer>
#include <QUrl>

#include <map>

class QTcpSocket;

namespace morvane::test {

// A small HTTP/1.0 server on the loopback: one fixed answer per path.
class LoopbackHttpServer : public QObject
{
public:
    LoopbackHttpServer();

    QUrl url(const QString &path) const;
    void serve(const QString &path, const QByteArray &body) { m_bodies[path] = body; }
    // Sends the header and half the body of path, then keeps the connection open.
    void stall(const QString &path) { m_stalled.insert(path); }
    int requests(const QString &path) const { return m_requests.value(path); }

private:
    void answer(QTcpSocket *socket);

    QTcpServer m_server;
    std::map<QString, QByteArray> m_bodies;
    QHash<QString, int> m_requests;
    QSet<QString> m_stalled;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

} // namespace morvane::test
