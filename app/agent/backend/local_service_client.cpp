#include "agent/backend/local_service_client.h"

#include "agent/backend/settings_page_opener.h"
#include "foundation/json/json_value.h"

#include <QCoroNetworkReply>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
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

const BackendJson &memberOf(const BackendJson &object, const char *key)
{
    static const BackendJson none;
    if (!object.is_object())
        return none;
    const auto it = object.find(key);
    return it == object.end() ? none : *it;
}

// Reads the listening sockets of one of the kernel's TCP tables: the local address
// (hex, as the kernel prints it) and the owner's uid of each socket in LISTEN state.
QList<QPair<QByteArray, uint>> listeners(const QString &table)
{
    QList<QPair<QByteArray, uint>> found;
    QFile file(table);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return found;
    file.readLine(); // header
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().simplified().split(' ');
        if (fields.size() < 8 || fields.at(3) != "0A") // 0A: TCP_LISTEN
            continue;
        bool ok = false;
        const uint uid = fields.at(7).toUInt(&ok);
        if (ok)
            found.append({fields.at(1).toUpper(), uid});
    }
    return found;
}

} // namespace

QList<uint> loopbackListenerOwners(quint16 port, const QString &procNetTcp, const QString &procNetTcp6)
{
    const QByteArray portHex = QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    // 127.0.0.1 and 0.0.0.0 as the kernel prints an IPv4 address in host byte order
    // (the tables of a little-endian machine show 127.0.0.1 as 0100007F).
    const quint32 loopbackNetworkOrder = qToBigEndian<quint32>(0x7F000001);
    const QByteArray loopback4 = QByteArray::number(loopbackNetworkOrder, 16).toUpper().rightJustified(8, '0');
    const QByteArray any4 = "00000000";
    const QByteArray any6 = QByteArray(32, '0');
    const QByteArray mapped6 = "0000000000000000" + QByteArray::number(qToBigEndian<quint32>(0x0000FFFF), 16)
                                                        .toUpper()
                                                        .rightJustified(8, '0') +
                               loopback4;

    QList<uint> owners;
    for (const auto &[address, uid] : listeners(procNetTcp)) {
        if (address == loopback4 + ':' + portHex || address == any4 + ':' + portHex)
            owners.append(uid);
    }
    for (const auto &[address, uid] : listeners(procNetTcp6)) {
        if (address == any6 + ':' + portHex || address == mapped6 + ':' + portHex)
            owners.append(uid);
    }
    return owners;
}

LocalServiceClient::LocalServiceClient(LocalServiceSettings settings) : m_settings(std::move(settings))
{
    // The service lives on loopback; a redirect elsewhere would carry the token along.
    m_httpClient.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

QCoro::Task<QString> LocalServiceClient::readLocalToken()
{
    QFile file(m_settings.tokenFile);
    if (!file.open(QIODevice::ReadOnly))
        throw notInstalled();
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw notInstalled();
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw notInstalled();
    co_return text.trimmed();
}

bool LocalServiceClient::listenerBelongsToTokenOwner() const
{
#if defined(Q_OS_LINUX)
    const QUrl url(m_settings.address);
    const int port = url.port(80);
    const QFileInfo token(m_settings.tokenFile);
    const uint expected = token.ownerId();
    if (expected == uint(-2) || port <= 0)
        return false;
    const QList<uint> owners = loopbackListenerOwners(quint16(port), m_settings.procNetTcp, m_settings.procNetTcp6);
    if (owners.isEmpty())
        return false;
    for (const uint owner : owners)
        if (owner != expected)
            return false;
    return true;
#else
    return true;
#endif
}

QCoro::Task<BackendJson> LocalServiceClient::sendLocalRequest(QByteArray method, QString path,
                                                             std::optional<BackendJson> body)
{
    const QString token = co_await readLocalToken();
    if (!listenerBelongsToTokenOwner())
        throw notRunning();
    try {
        co_return co_await exchange(std::move(method), std::move(path), std::move(body), token);
    } catch (const LocalServiceError &) {
        throw;
    } catch (const std::exception &) {
        throw notRunning();
    }
}

QCoro::Task<BackendJson> LocalServiceClient::exchange(QByteArray method, QString path,
                                                     std::optional<BackendJson> body, QString token)
{
    QNetworkRequest request(QUrl(m_settings.address + path));
    request.setRawHeader(kTokenHeader, token.toUtf8());
    request.setTransferTimeout(int(m_settings.timeout.count()));
    QByteArray bytes;
    if (body) {
        bytes = QByteArray::fromStdString(body->dump());
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/plain; charset=utf-8"));
    }
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(
        body ? m_httpClient.sendCustomRequest(request, method, bytes) : m_httpClient.sendCustomRequest(request, method),
        [](QNetworkReply *r) { r->deleteLater(); });
    co_await qCoro(reply.get()).waitForFinished();

    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!statusAttribute.isValid())
        throw notRunning();
    const int status = statusAttribute.toInt();
    const QByteArray raw = reply->readAll();

    BackendJson object = BackendJson::object();
    if (!raw.isEmpty()) {
        object = parseJsonText(std::string_view(raw.constData(), size_t(raw.size())));
        if (!object.is_object())
            throw notRunning();
    }
    if (status < 400)
        co_return object;

    const BackendJson &code = memberOf(object, "error");
    const BackendJson &message = memberOf(object, "message");
    throw LocalServiceError(code.is_null() ? QStringLiteral("error") : textForm(code),
                            message.is_null() ? QString::fromUtf8(kGenericMessage) : textForm(message));
}

QCoro::Task<BackendJson> LocalServiceClient::getProtectionStatus()
{
    co_return co_await sendLocalRequest(QByteArrayLiteral("GET"), QStringLiteral("/status"), std::nullopt);
}

BackendJson LocalServiceClient::setupStepsFromStatus(const BackendJson &status)
{
    const BackendJson &protection = memberOf(status, "protection");
    const BackendJson flags = protection.is_object() ? protection : BackendJson::object();
    auto isTrue = [&](const char *key) {
        const BackendJson &v = memberOf(flags, key);
        return v.is_boolean() && v.get<bool>();
    };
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
