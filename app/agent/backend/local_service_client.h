#pragma once

#include "agent/backend/local_service_error.h"
#include "agent/backend/protection_backend.h"
#include "halcyne/build_settings.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

namespace halcyne {

// Where the local protection service listens and where it keeps its token. The
// defaults are the build's settings (an installed service's); tests give their own
// stand-in's values.
struct LocalServiceSettings {
    QString address = QString::fromUtf8(build::kLocalServiceAddress);
    QString tokenFile = QString::fromUtf8(build::kLocalServiceTokenFile);
    std::chrono::milliseconds timeout{30'000};
    // Linux: the kernel's tables of TCP sockets, read to find who owns the socket
    // that accepted the connection.
    QString procNetTcp = QStringLiteral("/proc/net/tcp");
    QString procNetTcp6 = QStringLiteral("/proc/net/tcp6");
};

// The owner (uid) of the server side of one TCP connection of this machine, read
// from the kernel's socket tables: the socket whose local end is server:serverPort
// and whose remote end is client:clientPort (an accepted socket has the owner of the
// listener that accepted it). None when the tables hold no such connection.
std::optional<uint> connectionServerOwner(const QHostAddress &server, quint16 serverPort,
                                          const QHostAddress &client, quint16 clientPort,
                                          const QString &procNetTcp, const QString &procNetTcp6);

// The most a reply of the local service may take, head and body: its replies are a
// status map and a list of requests. A longer one, or one that announces more (a
// Content-Length or a chunk size beyond it), counts as no answer.
inline constexpr qsizetype kMaxLocalReplyBytes = qsizetype(1) << 20;

// The protection backend of a computer where the local protection service is
// installed: each operation is an HTTP request to the service on loopback, carrying
// the token the service keeps in its token file.
//
// The client sends the parent's PIN and session to the service, so before sending
// anything it checks (on Linux) that the socket that accepted this very connection
// belongs to the owner of the token file (root in a real install); otherwise the
// service counts as not running and nothing is sent. Another user's listener on the
// same port (another address, IPv6 only) can neither pass nor fail the check.
class LocalServiceClient : public ProtectionBackend {
public:
    explicit LocalServiceClient(LocalServiceSettings settings = {});

    QCoro::Task<BackendJson> getProtectionStatus() override;
    QCoro::Task<BackendJson> getSetupSteps() override;
    QCoro::Task<BackendJson> listDeviceRequests() override;
    QCoro::Task<> askParent(QString kind, QString label, QString message, qint64 minutes, QString subject) override;
    QCoro::Task<> openSetupStep(QString stepId) override;
    using ProtectionBackend::performParentAction;
    QCoro::Task<BackendJson> performParentAction(QString secret, QString action, qint64 minutes) override;
    QCoro::Task<BackendJson> pairThisDevice(PairingRequest request) override;
    QCoro::Task<std::optional<BackendJson>> takePendingAsk() override;

    // One request to the service; the reply object, or LocalServiceError.
    QCoro::Task<BackendJson> sendLocalRequest(QByteArray method, QString path, std::optional<BackendJson> body);
    // The token file's text without surrounding white space; "not_installed" on failure.
    QCoro::Task<QString> readLocalToken();

    // The four set-up steps derived from a status reply.
    static BackendJson setupStepsFromStatus(const BackendJson &status);

    const LocalServiceSettings &settings() const { return m_settings; }

private:
    QCoro::Task<BackendJson> exchange(QByteArray method, QString path, std::optional<BackendJson> body,
                                      QString token);
    bool connectionBelongsToTokenOwner(const QTcpSocket &socket) const;

    LocalServiceSettings m_settings;
};

} // namespace halcyne
