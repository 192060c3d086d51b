/*
 * Serves canned HTTP/1.0 answers on a loopback port for tests. Each accepted socket collects bytes
 * until the header ends, then is answered from the served bodies, or with a 404 when its path was
 * never served. Every request counts toward that path's total. Stalled paths get only half a body
 * and an open connection.
 */
#include "support/LoopbackHttpServer.h"

#include <QTcpSocket>

namespace morvane::test {

LoopbackHttpServer::LoopbackHttpServer()
{
    // Drains every pending connection, since one newConnection signal may stand for several
    // sockets.
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    // Port 0 by default, so the system picks a free port; url() reads it back.
    m_server.listen(QHostAddress::LocalHost);
}

QUrl LoopbackHttpServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
}

void LoopbackHttpServer::answer(QTcpSocket *socket)
{
    // Partial reads pile up per socket until the blank line that ends the headers arrives.
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    if (!buffer.contains("\r\n\r\n"))
        return;
    // The second space-separated word of the request line: "GET /a.json HTTP/1.0" gives "/a.json".
    const QString path = QString::fromLatin1(buffer.split(' ').value(1));
    m_buffers.remove(socket);
    ++m_requests[path];
    const auto found = m_bodies.find(path);
    const QByteArray body = found != m_bodies.end() ? found->second : QByteArray("not here");
    const QByteArray status = found != m_bodies.end() ? "200 OK" : "404 Not Found";
    if (m_stalled.contains(path)) {
        // A 10-byte body sends its full length in the header but only 5 bytes. With no disconnect,
        // the client keeps waiting for the rest.
        socket->write("HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n"
                      + body.left(body.size() / 2));
        return;
    }
    socket->write("HTTP/1.0 " + status + "\r\nContent-Length: " + QByteArray::number(body.size())
                  + "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}

} // namespace morvane::test
