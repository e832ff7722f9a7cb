#pragma once

// A bare HTTP/1.1 server on loopback for replies a real service would not give on
// purpose: stalls, redirects, half bodies. Each request's head is collected and handed
// to `onRequest` with its socket; the handler writes whatever it likes, now or later.

#include <QByteArray>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <vector>

class RawHttpServer : public QObject {
public:
    struct Received {
        QByteArray head; // request line and headers
        QPointer<QTcpSocket> socket;
    };
    std::function<void(const QByteArray &head, QTcpSocket *socket)> onRequest;
    std::vector<Received> received;

    RawHttpServer()
    {
        server.listen(QHostAddress::LocalHost, 0);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                socket->setParent(this);
                auto buffer = std::make_shared<QByteArray>();
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                    buffer->append(socket->readAll());
                    const int end = int(buffer->indexOf("\r\n\r\n"));
                    if (end < 0)
                        return;
                    const QByteArray head = buffer->left(end);
                    buffer->clear();
                    received.push_back({head, socket});
                    if (onRequest)
                        onRequest(head, socket);
                });
            }
        });
    }

    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()); }

    static QByteArray headerOf(const QByteArray &head, const QByteArray &name)
    {
        for (const QByteArray &line : head.split('\n')) {
            const int colon = int(line.indexOf(':'));
            if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower())
                return line.mid(colon + 1).trimmed();
        }
        return {};
    }

    static void reply(QTcpSocket *socket, const QByteArray &statusLine, const QByteArray &headers,
                      const QByteArray &body)
    {
        socket->write("HTTP/1.1 " + statusLine + "\r\n" + headers + "Content-Length: "
                      + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket->flush();
    }

private:
    QTcpServer server;
};
