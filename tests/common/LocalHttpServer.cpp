/*
 * Answers HTTP requests from the event loop, one per connection. Each socket gathers its request
 * head in its own properties until it is complete; the path is then recorded, announced and looked
 * up among the stalled, redirected, dripping and set paths, in that order, before the folder is
 * tried. The setters only fill those tables, so a change counts for requests looked up afterwards.
 */
#include "common/LocalHttpServer.h"

#include <QFile>
#include <QFileInfo>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

LocalHttpServer::LocalHttpServer()
{
    // No port is given, so the system picks a free one, which address() reads back.
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

LocalHttpServer::~LocalHttpServer()
{
    // An entry turns null once its socket has been deleted after a disconnect.
    for (const auto& s : std::as_const(m_held))
        if (s)
            s->abort();
}

QString LocalHttpServer::address() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort()); }

void LocalHttpServer::setRoot(const QString& folder) { m_root = folder; }
void LocalHttpServer::setBody(const QString& path, const QByteArray& body, int status) { m_bodies[path] = {status, body}; }
void LocalHttpServer::setStatus(const QString& path, int status) { m_bodies[path] = {status, {}}; }
void LocalHttpServer::setStalled(const QString& path, bool stalled)
{
    if (stalled)
        m_stalled.insert(path);
    else
        m_stalled.remove(path);
}
void LocalHttpServer::setRedirect(const QString& path, const QString& location) { m_redirects[path] = location; }
void LocalHttpServer::setDripping(const QString& path, const QByteArray& body, int intervalMs)
{
    m_dripping[path] = {body, intervalMs};
}
// Leaves the folder, the request list and held connections alone; a running drip goes on with its
// own copy of the body.
void LocalHttpServer::clearOverrides()
{
    m_bodies.clear();
    m_redirects.clear();
    m_dripping.clear();
    m_stalled.clear();
}

void LocalHttpServer::answer(QTcpSocket* socket)
{
    if (socket->property("answered").toBool())
        return;
    // A head can arrive in pieces, so each pass appends to what came before.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    socket->setProperty("head", head);
    if (!head.contains("\r\n\r\n"))
        return;
    socket->setProperty("answered", true);
    // "GET /unknown/tmp.txt HTTP/1.1" gives "unknown/tmp.txt"; a query string would stay part of
    // the path.
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    QString path = QUrl::fromPercentEncoding(requestLine.value(1));
    if (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    requests << path;
    // Comes before the lookup, so a directly connected slot can still choose the reply to this
    // very request.
    emit requested(path);
    if (m_stalled.contains(path)) {
        m_held << socket;
        return;
    }
    if (m_redirects.contains(path)) {
        socket->write("HTTP/1.1 302 Found\r\nLocation: " + m_redirects[path].toUtf8()
                      + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        return;
    }
    if (m_dripping.contains(path)) {
        const auto [body, intervalMs] = m_dripping[path];
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size())
                      + "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n");
        m_held << socket;
        auto* drip = new QTimer(socket);
        // The count lives in the lambda between ticks: 3 bytes at 100 ms go out at 100, 200 and
        // 300 ms, and the last tick closes. An empty body closes on the first tick.
        connect(drip, &QTimer::timeout, socket, [socket, drip, body, sent = qsizetype(0)]() mutable {
            socket->write(body.mid(sent++, 1));
            if (sent >= body.size()) {
                drip->stop();
                socket->disconnectFromHost();
            }
        });
        drip->start(intervalMs);
        return;
    }
    int status = 404;
    QByteArray body;
    if (m_bodies.contains(path)) {
        status = m_bodies[path].first;
        body = m_bodies[path].second;
    } else if (!m_root.isEmpty() && !path.contains(QLatin1String(".."))) {
        QFile f(m_root + QLatin1Char('/') + path);
        if (QFileInfo(f).isFile() && f.open(QIODevice::ReadOnly)) {
            status = 200;
            body = f.readAll();
        }
    }
    const QByteArray reason = status == 200 ? "OK" : status == 404 ? "Not Found" : "Error";
    socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\nContent-Length: "
                  + QByteArray::number(body.size()) + "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n"
                  + body);
    // Closes only once the pending bytes are written.
    socket->disconnectFromHost();
}
