#pragma once

// A stand-in for the Mac's local protection service, for tests: an HTTP server on a
// free loopback port with its token file in a private temporary folder. It records
// every request and answers from scripted replies (defaults below).

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTemporaryDir>

#include <vector>

namespace halcyne::standin {

class LocalServiceStandin : public QAbstractHttpServer {
    Q_OBJECT
public:
    struct Reply {
        int status = 200;
        QByteArray body;
        bool neverAnswer = false; // keep the connection open without a reply
    };
    struct Recorded {
        QByteArray method;
        QString path;
        QByteArray token;       // the "X-Halcyne-Local" header
        QByteArray contentType; // the "Content-Type" header
        QByteArray body;
    };

    // The token written to the token file (followed by a line feed).
    static constexpr char kToken[] = "standin-local-token";
    // The PIN the default "/unlock" accepts.
    static constexpr char kPin[] = "2468";

    explicit LocalServiceStandin(QObject *parent = nullptr);

    // Listens on 127.0.0.1 at a free port; returns it (0 on failure).
    quint16 listenLoopback();
    QString address() const; // "http://127.0.0.1:<port>"
    QString tokenFile() const;

    // Scripts the reply to method + path (replacing the default).
    void setReply(const QByteArray &method, const QString &path, Reply reply);
    // The status map "/status" answers by default (its "protection" flags included).
    void setStatusJson(const QByteArray &json);

    const std::vector<Recorded> &requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &, QTcpSocket *) override {}

private:
    Reply defaultReply(const Recorded &request) const;

    QTemporaryDir m_folder;
    quint16 m_port = 0;
    QHash<QByteArray, Reply> m_replies;
    QByteArray m_status;
    std::vector<Recorded> m_requests;
};

} // namespace halcyne::standin
