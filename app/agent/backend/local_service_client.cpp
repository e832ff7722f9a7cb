/*
 * Turns the backend operations into HTTP requests to the local service, and its replies into JSON
 * or a LocalServiceError. An operation builds a body if it needs one and calls sendLocalRequest,
 * which reads the token and hands over to exchange. There the order matters: connect, check the
 * other end, and only then write the token and the request. ReplyReader collects the reply, and
 * exchange maps its status and body to a result or an error. openSetupStep and takePendingAsk send
 * nothing to the service.
 */
#include "agent/backend/local_service_client.h"

#include "agent/backend/settings_page_opener.h"
#include "foundation/json/json_value.h"

#include <QCoroAbstractSocket>
#include <QCoroSignal>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTcpSocket>
#include <QtEndian>

#include <memory>

namespace halcyne {

namespace {

constexpr char kTokenHeader[] = "X-Halcyne-Local";
constexpr char kGenericMessage[] = "Something went wrong.";

LocalServiceError notInstalled()
{
    return LocalServiceError(QStringLiteral("not_installed"), QString::fromUtf8(kNotInstalledMessage));
}

LocalServiceError notRunning()
{
    return LocalServiceError(QStringLiteral("not_running"), QString::fromUtf8(kNotRunningMessage));
}

// A string as it is, anything else (but null) as its JSON text.
QString textForm(const BackendJson &value)
{
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    if (value.is_null())
        return {};
    return QString::fromStdString(value.dump());
}

// Looks up a member without throwing or inserting: a missing key, or a value that is not an
// object, gives a shared null. The result refers into object, so object must outlive it.
const BackendJson &memberOf(const BackendJson &object, const char *key)
{
    static const BackendJson none;
    if (!object.is_object())
        return none;
    const auto it = object.find(key);
    return it == object.end() ? none : *it;
}

// A socket of one of the kernel's TCP tables: local and remote end as the kernel prints
// them, the state, and the owner's uid.
struct TableRow {
    QByteArray local;
    QByteArray remote;
    QByteArray state;
    uint uid = 0;
};

QList<TableRow> tableRows(const QString &table)
{
    QList<TableRow> rows;
    QFile file(table);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    file.readLine(); // header
    while (!file.atEnd()) {
        // The kernel pads its columns; simplified() leaves one space between them, so the indexes
        // hold: 1 local end, 2 remote end, 3 state, 7 uid.
        const QList<QByteArray> fields = file.readLine().simplified().split(' ');
        if (fields.size() < 8)
            continue;
        bool ok = false;
        const uint uid = fields.at(7).toUInt(&ok);
        if (ok)
            rows.append({fields.at(1).toUpper(), fields.at(2).toUpper(), fields.at(3), uid});
    }
    return rows;
}

// An address as the kernel prints it: each 32-bit word of the address in network
// order, read as a number of this machine and written as 8 hex digits.
QByteArray kernelHex(const quint8 *bytes, int words)
{
    QByteArray hex;
    for (int i = 0; i < words; ++i)
        hex += QByteArray::number(qFromUnaligned<quint32>(bytes + 4 * i), 16).toUpper().rightJustified(8, '0');
    return hex;
}

QByteArray endpointHex4(const QHostAddress &address, quint16 port)
{
    const quint32 networkOrder = qToBigEndian<quint32>(address.toIPv4Address());
    return kernelHex(reinterpret_cast<const quint8 *>(&networkOrder), 1) + ':'
           + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
}

QByteArray endpointHex6(const QHostAddress &address, quint16 port)
{
    const Q_IPV6ADDR bytes = address.toIPv6Address(); // an IPv4 address as ::ffff:a.b.c.d
    return kernelHex(bytes.c, 4) + ':' + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
}

// The reply of the service read off the socket: complete once the peer closes, or once
// the body announced by Content-Length (or the last chunk) has arrived. A reply beyond
// kMaxLocalReplyBytes, or one announcing more, is refused: no status, no body.
class ReplyReader : public QObject {
    Q_OBJECT
public:
    explicit ReplyReader(QTcpSocket &socket) : m_socket(socket)
    {
        connect(&socket, &QTcpSocket::readyRead, this, &ReplyReader::take);
        connect(&socket, &QTcpSocket::disconnected, this, &ReplyReader::finish);
        connect(&socket, &QTcpSocket::errorOccurred, this, &ReplyReader::finish);
    }

    bool done() const { return m_done; }
    int status() const { return m_status; }
    QByteArray body() const { return m_body; }

Q_SIGNALS:
    void finished();

private:
    enum class Progress { Incomplete, Complete, Refused };

    void take()
    {
        if (m_done)
            return;
        m_bytes += m_socket.readAll();
        const Progress progress = m_bytes.size() > kMaxLocalReplyBytes ? Progress::Refused : parse(false);
        if (progress == Progress::Refused)
            m_refused = true;
        if (progress != Progress::Incomplete)
            finish();
    }
    // Runs to its end once, whether called by take() or by the socket's signals. It adds what is
    // still buffered and parses as at the end of the stream; a refused reply skips that and is
    // wiped, so exchange sees status 0 and reports not_running.
    void finish()
    {
        if (m_done)
            return;
        if (!m_refused) {
            m_bytes += m_socket.readAll();
            if (m_bytes.size() > kMaxLocalReplyBytes || parse(true) == Progress::Refused)
                m_refused = true;
        }
        if (m_refused) {
            m_status = 0;
            m_body.clear();
        }
        m_done = true;
        Q_EMIT finished();
    }

    // Complete when the reply has all come; at the end of the stream whatever came
    // counts.
    Progress parse(bool atEnd)
    {
        // The result for a reply that is not whole: wait for more while the stream is open, stop
        // at its end. Except for a body that runs up to the close, returning it leaves m_status as
        // it was, so a truncated reply keeps status 0.
        const Progress cut = atEnd ? Progress::Complete : Progress::Incomplete;
        const qsizetype headEnd = m_bytes.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return Progress::Incomplete;
        const QList<QByteArray> lines = m_bytes.left(headEnd).split('\n');
        const QList<QByteArray> statusLine = lines.value(0).trimmed().split(' ');
        if (!statusLine.value(0).startsWith("HTTP/"))
            return cut;
        bool ok = false;
        const int status = statusLine.value(1).toInt(&ok);
        if (!ok)
            return cut;
        std::optional<qsizetype> length;
        bool chunked = false;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon <= 0)
                continue;
            // Header names are compared in lower case because HTTP ignores their case. Trimming
            // the value also removes the carriage return left by splitting at line feeds.
            const QByteArray name = lines[i].left(colon).trimmed().toLower();
            const QByteArray value = lines[i].mid(colon + 1).trimmed();
            if (name == "content-length") {
                length = value.toLongLong();
                // An announced 2000000 is above the limit of 1048576, so the reply is refused on
                // its head alone, without waiting for the body.
                if (*length > kMaxLocalReplyBytes)
                    return Progress::Refused;
            } else if (name == "transfer-encoding" && value.toLower().contains("chunked")) {
                chunked = true;
            }
        }
        const QByteArray rest = m_bytes.mid(headEnd + 4);
        // Chunked framing is tried before any Content-Length. In 5\r\nhello\r\n0\r\n\r\n the first
        // size line ends at index 1, the data are bytes 3 to 7, and at moves to 1 + 2 + 5 + 2 =
        // 10, where size 0 ends the body "hello".
        if (chunked) {
            QByteArray body;
            qsizetype at = 0;
            while (true) {
                const qsizetype lineEnd = rest.indexOf("\r\n", at);
                if (lineEnd < 0)
                    return cut;
                const qsizetype size = rest.mid(at, lineEnd - at).split(';').value(0).trimmed().toLongLong(&ok, 16);
                // A size that does not parse (or fit) or that would take the body past
                // the limit ends the reading: no arithmetic below may overflow.
                if (!ok || size < 0 || size > kMaxLocalReplyBytes - body.size())
                    return Progress::Refused;
                if (rest.size() < lineEnd + 2 + size)
                    return cut;
                if (size == 0)
                    break;
                body += rest.mid(lineEnd + 2, size);
                at = lineEnd + 2 + size + 2;
            }
            m_status = status;
            m_body = body;
            return Progress::Complete;
        }
        if (length && rest.size() >= *length) {
            m_status = status;
            m_body = rest.left(*length);
            return Progress::Complete;
        }
        // With neither chunks nor a length the body is all that came before the close, so it can
        // be taken only now. A body shorter than its announced length is not taken.
        if (atEnd && !length) {
            m_status = status;
            m_body = rest;
        }
        return cut;
    }

    QTcpSocket &m_socket;
    QByteArray m_bytes;
    bool m_done = false;
    bool m_refused = false;
    int m_status = 0; // 0 until a whole reply was read
    QByteArray m_body;
};

} // namespace

std::optional<uint> connectionServerOwner(const QHostAddress &server, quint16 serverPort, const QHostAddress &client,
                                          quint16 clientPort, const QString &procNetTcp, const QString &procNetTcp6)
{
    // ESTABLISHED, or SYN_RECV while the handshake is still being completed.
    auto matches = [](const TableRow &row, const QByteArray &local, const QByteArray &remote) {
        return row.local == local && row.remote == remote && (row.state == "01" || row.state == "03");
    };
    bool isV4 = false;
    server.toIPv4Address(&isV4);
    if (isV4) {
        const QByteArray local = endpointHex4(server, serverPort);
        const QByteArray remote = endpointHex4(client, clientPort);
        for (const TableRow &row : tableRows(procNetTcp))
            if (matches(row, local, remote))
                return row.uid;
    }
    // An IPv6 socket (a dual-stack listener's included, with mapped IPv4 addresses).
    const QByteArray local = endpointHex6(server, serverPort);
    const QByteArray remote = endpointHex6(client, clientPort);
    for (const TableRow &row : tableRows(procNetTcp6))
        if (matches(row, local, remote))
            return row.uid;
    return std::nullopt;
}

LocalServiceClient::LocalServiceClient(LocalServiceSettings settings) : m_settings(std::move(settings)) {}

QCoro::Task<QString> LocalServiceClient::readLocalToken()
{
    QFile file(m_settings.tokenFile);
    if (!file.open(QIODevice::ReadOnly))
        throw notInstalled();
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw notInstalled();
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoding happens when the result is converted to a QString, so hasError() has to be
    // asked after this line. Being stateless, the decoder also counts a UTF-8 sequence cut off at
    // the end as an error.
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw notInstalled();
    co_return text.trimmed();
}

bool LocalServiceClient::connectionBelongsToTokenOwner(const QTcpSocket &socket) const
{
#if defined(Q_OS_LINUX)
    const uint expected = QFileInfo(m_settings.tokenFile).ownerId();
    // Qt reports uint(-2) when it has no owner to give, so the value must not be compared as a
    // uid.
    if (expected == uint(-2))
        return false;
    // The service's side of the connection is wanted, so our peer is its local end and our local
    // end is its remote end; the row of our own socket has them the other way round.
    const auto owner = connectionServerOwner(socket.peerAddress(), socket.peerPort(), socket.localAddress(),
                                             socket.localPort(), m_settings.procNetTcp, m_settings.procNetTcp6);
    // An owner that was not found is an empty optional, which equals no uid, so the check fails.
    return owner == expected;
#else
    Q_UNUSED(socket);
    return true;
#endif
}

QCoro::Task<BackendJson> LocalServiceClient::sendLocalRequest(QByteArray method, QString path,
                                                             std::optional<BackendJson> body)
{
    // Read first: without a token the call ends as not_installed before a connection is opened.
    const QString token = co_await readLocalToken();
    try {
        co_return co_await exchange(std::move(method), std::move(path), std::move(body), token);
    } catch (const LocalServiceError &) {
        // Errors that already carry a code pass unchanged; any other standard exception becomes
        // not_running below.
        throw;
    } catch (const std::exception &) {
        throw notRunning();
    }
}

QCoro::Task<BackendJson> LocalServiceClient::exchange(QByteArray method, QString path,
                                                     std::optional<BackendJson> body, QString token)
{
    // A plain HTTP/1.1 exchange on a socket of our own, so that the owner check is made
    // on the very connection the token and the request then travel over.
    const QUrl address(m_settings.address);
    QTcpSocket socket;
    // The timeout applies to connecting and, further down, to the whole reply separately: with the
    // default 30 s the two waits can add up to about 60 s.
    const bool connected = co_await qCoro(socket).connectToHost(address.host(), quint16(address.port(80)),
                                                                QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol,
                                                                m_settings.timeout);
    if (!connected || !connectionBelongsToTokenOwner(socket))
        throw notRunning();

    // The path is taken from the joined address and path, so a path prefix in the address is kept.
    // "Connection: close" asks the service to close after replying, which ends a body sent without
    // a length.
    QByteArray request = method + ' ' + QUrl(m_settings.address + path).path(QUrl::FullyEncoded).toUtf8()
                         + " HTTP/1.1\r\nHost: " + address.authority(QUrl::FullyEncoded).toUtf8() + "\r\n"
                         + kTokenHeader + ": " + token.toUtf8() + "\r\nConnection: close\r\n";
    if (body) {
        const QByteArray bytes = QByteArray::fromStdString(body->dump());
        request += "Content-Type: text/plain; charset=utf-8\r\nContent-Length: " + QByteArray::number(bytes.size())
                   + "\r\n\r\n" + bytes;
    } else {
        request += "\r\n";
    }
    // Created before the request is written, so its slots are connected when the reply arrives.
    // Declared after socket, it is also destroyed before the socket it refers to.
    ReplyReader reader(socket);
    socket.write(request);
    // Had finished() already been emitted, waiting for it would last until the timeout.
    if (!reader.done()) {
        const auto finished = co_await qCoro(&reader, &ReplyReader::finished, m_settings.timeout);
        if (!finished)
            throw notRunning();
    }
    // Status 0 means that the reply was refused, cut off or not HTTP.
    if (reader.status() == 0)
        throw notRunning();
    const int status = reader.status();
    const QByteArray raw = reader.body();

    // An empty body counts as {}, so a 204 succeeds with an empty object. A JSON list or number is
    // no answer, whatever the status.
    BackendJson object = BackendJson::object();
    if (!raw.isEmpty()) {
        object = parseJsonText(std::string_view(raw.constData(), size_t(raw.size())));
        if (!object.is_object())
            throw notRunning();
    }
    // Only 2xx is an answer; an interim 1xx or a 3xx (this client follows no
    // redirects) fails like an error status.
    if (status >= 200 && status < 300)
        co_return object;

    // A 403 with {"error":"locked"} gives the code "locked" and the generic message; a 500 with an
    // empty body gives the code "error".
    const BackendJson &code = memberOf(object, "error");
    const BackendJson &message = memberOf(object, "message");
    throw LocalServiceError(code.is_null() ? QStringLiteral("error") : textForm(code),
                            message.is_null() ? QString::fromUtf8(kGenericMessage) : textForm(message));
}

QCoro::Task<BackendJson> LocalServiceClient::getProtectionStatus()
{
    co_return co_await sendLocalRequest(QByteArrayLiteral("GET"), QStringLiteral("/status"), std::nullopt);
}

// Reads the flags under "protection"; if that is no object, all flags count as missing. For
// {"protection":{"filter":true}} the steps service, filter and extension are done and
// standard_account is not.
BackendJson LocalServiceClient::setupStepsFromStatus(const BackendJson &status)
{
    const BackendJson &protection = memberOf(status, "protection");
    const BackendJson flags = protection.is_object() ? protection : BackendJson::object();
    auto isTrue = [&](const char *key) {
        const BackendJson &v = memberOf(flags, key);
        return v.is_boolean() && v.get<bool>();
    };
    // Only a boolean false leaves such a step undone; a missing flag, or one of another type,
    // counts as done. isTrue takes both the opposite way.
    auto isNotFalse = [&](const char *key) {
        const BackendJson &v = memberOf(flags, key);
        return !(v.is_boolean() && !v.get<bool>());
    };
    auto step = [](const char *id, const char *title, const char *body, bool done) {
        BackendJson s = BackendJson::object();
        s["id"] = id;
        s["title"] = title;
        s["body"] = body;
        s["done"] = done;
        return s;
    };
    BackendJson steps = BackendJson::array();
    steps.push_back(step("service", "Protection service running",
                         "Installed with Olvane Halcyne; starts with the Mac.", true));
    steps.push_back(step("filter", "Web filter active", "All websites are checked by Halcyne.", isTrue("filter")));
    steps.push_back(step("standard_account", "Child uses a standard account",
                         "On an administrator account a child could remove Halcyne. Create a standard account for "
                         "your child in System Settings > Users & Groups.",
                         isTrue("standard_account")));
    steps.push_back(step("extension", "Browser protection",
                         "Secure DNS and private windows are turned off in browsers; SafeSearch is on.",
                         isNotFalse("extension")));
    return steps;
}

QCoro::Task<BackendJson> LocalServiceClient::getSetupSteps()
{
    const BackendJson status = co_await getProtectionStatus();
    co_return setupStepsFromStatus(status);
}

QCoro::Task<BackendJson> LocalServiceClient::listDeviceRequests()
{
    const BackendJson reply =
        co_await sendLocalRequest(QByteArrayLiteral("GET"), QStringLiteral("/requests"), std::nullopt);
    // requests refers into reply, which therefore has to be a named variable. A missing or
    // malformed list becomes [], so callers get an array in every case.
    const BackendJson &requests = memberOf(reply, "requests");
    co_return requests.is_array() ? requests : BackendJson::array();
}

QCoro::Task<> LocalServiceClient::askParent(QString kind, QString label, QString message, qint64 minutes,
                                            QString subject)
{
    BackendJson body = BackendJson::object();
    body["kind"] = kind.toStdString();
    body["subject"] = subject.toStdString();
    body["label"] = label.toStdString();
    body["minutes"] = minutes;
    body["message"] = message.toStdString();
    co_await sendLocalRequest(QByteArrayLiteral("POST"), QStringLiteral("/request"), std::move(body));
}

// Only standard_account has a page to open; other ids complete without doing anything. Whether a
// page did open is not reported to the caller.
QCoro::Task<> LocalServiceClient::openSetupStep(QString stepId)
{
    if (stepId == QLatin1String("standard_account"))
        co_await SettingsPageOpener::openUserAccountsPage();
}

QCoro::Task<BackendJson> LocalServiceClient::performParentAction(QString secret, QString action, qint64 minutes)
{
    BackendJson body = BackendJson::object();
    body["secret"] = secret.toStdString();
    body["action"] = action.toStdString();
    body["minutes"] = minutes;
    co_return co_await sendLocalRequest(QByteArrayLiteral("POST"), QStringLiteral("/unlock"), std::move(body));
}

// A value becomes a key only when it is set: a session with a child gives an object with "session"
// and "child_id", and an empty request still posts {}.
QCoro::Task<BackendJson> LocalServiceClient::pairThisDevice(PairingRequest request)
{
    BackendJson body = BackendJson::object();
    if (request.pairingCode)
        body["code"] = request.pairingCode->toStdString();
    if (request.sessionToken)
        body["session"] = request.sessionToken->toStdString();
    if (request.childId)
        body["child_id"] = request.childId->toStdString();
    co_return co_await sendLocalRequest(QByteArrayLiteral("POST"), QStringLiteral("/pair"), std::move(body));
}

QCoro::Task<std::optional<BackendJson>> LocalServiceClient::takePendingAsk()
{
    co_return std::nullopt;
}

} // namespace halcyne

#include "local_service_client.moc"
