/*
 * Keeps the device's key, stored state and policy in step with the secure store, and talks to the
 * cloud service with signed requests. loadKeyAndState has to run first: it fills m_keyPair,
 * without which signing throws, and m_state, from which the device id, pause end, policy text and
 * version are read. A new bundle passes checkSignedBundle, then goes into m_state, the evaluator,
 * the store and finally the platform through applyPolicyOnDevice. sendDeviceRequest turns failures
 * into DeviceApiError and may wipe the registration on the way, so state read before a request can
 * be outdated after it.
 */
#include "agent/device/device_agent.h"

#include "agent/channel/device_channel_client.h"
#include "agent/device/device_encoding.h"
#include "foundation/format/date_time_parse.h"
#include "foundation/net/reply_watch.h"
#include "foundation/store/secure_store.h"

#include "halcyne/build_settings.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QDebug>

namespace halcyne {

namespace {

// Shared by all agents and created at the first call, so it can be set before any agent exists.
DeviceAgent::FilterUpdater &defaultFilterUpdater()
{
    static DeviceAgent::FilterUpdater updater;
    return updater;
}

// deleteLater instead of delete, because the coroutine may be resumed from one of the reply's own
// signals, and deleting the sender there would crash.
struct ReplyDeleter {
    void operator()(QNetworkReply *reply) const { reply->deleteLater(); }
};

// Failures of the transport itself (as opposed to an HTTP error status): the body was
// cut short, the connection broke, or a redirect was refused (it left the origin, or
// looped) so no answer of the service arrived.
bool isTransportError(QNetworkReply::NetworkError error)
{
    // 3xx codes other than ProtocolFailure describe HTTP statuses (400 is
    // ProtocolInvalidOperationError), not a broken transfer.
    return (error > 0 && error < 200) || error == QNetworkReply::ProtocolFailure;
}

// The pointer refers into object and is valid only while that member stays in place. A member
// holding JSON null gives a non-null pointer, so callers must still test the type.
const Json *objectMember(const Json &object, const char *key)
{
    if (!object.is_object())
        return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

} // namespace

// ---------------------------------------------------------------------------------
// Life and stored state

namespace {
// Read once, when instance() builds its agent; a later change does not reach that agent.
QString &instanceBaseUrl()
{
    static QString baseUrl; // empty: the build setting
    return baseUrl;
}
} // namespace

DeviceAgent &DeviceAgent::instance()
{
    // Lives as long as the app; never destroyed (its HTTP client must not outlive
    // the application object at exit).
    static DeviceAgent *agent = new DeviceAgent(DeviceAgentOptions{.baseUrl = instanceBaseUrl()});
    return *agent;
}

void DeviceAgent::setInstanceBaseUrlForTesting(const QString &baseUrl)
{
    instanceBaseUrl() = baseUrl;
}

DeviceAgent::DeviceAgent() : DeviceAgent(DeviceAgentOptions{}) {}

// Each option left empty gets its default here, so the other methods call clock and random without
// checking them. The policy key object is built after its default is filled in.
DeviceAgent::DeviceAgent(DeviceAgentOptions options) : m_options(std::move(options))
{
    if (m_options.baseUrl.isEmpty())
        m_options.baseUrl = QString::fromLatin1(build::kCloudBaseUrl);
    if (!m_options.clock)
        m_options.clock = [] { return QDateTime::currentDateTimeUtc(); };
    if (!m_options.random)
        m_options.random = secureRandomBytes;
    if (m_options.policyPublicKey.isEmpty())
        m_options.policyPublicKey = decodeBase64(QString::fromLatin1(build::kPolicyPublicKey));
    m_policyKey = std::make_unique<Ed25519PublicKey>(m_options.policyPublicKey);
    m_http = new QNetworkAccessManager(this);
    // A redirect never leaves the service's origin (the signed headers go with it).
    m_http->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
}

DeviceAgent::~DeviceAgent() = default;

void DeviceAgent::setDefaultFilterUpdater(FilterUpdater updater)
{
    defaultFilterUpdater() = std::move(updater);
}

DeviceAgent::FilterUpdater DeviceAgent::effectiveFilterUpdater() const
{
    // The agent's own updater goes before the shared default; the result is empty when neither is
    // set.
    return m_filterUpdater ? m_filterUpdater : defaultFilterUpdater();
}

QDateTime DeviceAgent::now() const
{
    return m_options.clock().toUTC();
}

QByteArray DeviceAgent::randomBytes(int count) const
{
    QByteArray bytes(count, '\0');
    m_options.random(reinterpret_cast<unsigned char *>(bytes.data()), std::size_t(count));
    return bytes;
}

QByteArray DeviceAgent::publicKey() const
{
    if (!m_keyPair)
        throw std::logic_error("the device key is not loaded yet");
    return m_keyPair->publicKey();
}

QCoro::Task<> DeviceAgent::loadKeyAndState()
{
    // The key part is skipped once m_keyPair is set, while the state below is read again at every
    // call. A throw in here leaves m_keyPair empty, so the next call tries again.
    if (!m_keyPair) {
        std::optional<QString> stored = co_await readSecureValue(QString::fromLatin1(kAgentKeyKey));
        if (!stored) {
            const QString seed = encodeBase64(randomBytes(32));
            co_await writeSecureValue(QString::fromLatin1(kAgentKeyKey), seed);
            // Two first operations may race to create the seed; the stored one wins.
            stored = co_await readSecureValue(QString::fromLatin1(kAgentKeyKey));
            if (!stored)
                throw std::runtime_error("the device key could not be stored");
        }
        QByteArray seed;
        try {
            seed = decodeBase64(*stored);
        } catch (const std::invalid_argument &) {
            throw std::runtime_error("the stored device key is not base64");
        }
        // An Ed25519 seed is exactly 32 bytes, the length generated above.
        if (seed.size() != 32)
            throw std::runtime_error("the stored device key is not 32 bytes long");
        m_keyPair = Ed25519KeyPair::fromSeed(seed);
    }

    const std::optional<QString> stateText = co_await readSecureValue(QString::fromLatin1(kAgentStateKey));
    if (!stateText) {
        m_state = Json::object();
    } else {
        // Unreadable state is an error, not an empty start, which would look like an unregistered
        // device. m_state is replaced only after both checks pass, so a throw leaves the old copy
        // in place.
        Json state = parseJsonText(stateText->toStdString());
        if (state.is_discarded() || !state.is_object())
            throw std::runtime_error("the stored agent state is not a JSON object");
        m_state = std::move(state);
    }

    std::optional<std::string> bundleJson;
    if (const Json *b = objectMember(m_state, "bundle_json"); b && b->is_string())
        bundleJson = b->get<std::string>();
    // The evaluator is rebuilt only when the text differs, so a pointer from currentPolicy()
    // survives a load that finds nothing new. The text is recorded after the build: if fromText
    // throws, the old pair stays together and the next load tries again.
    if (bundleJson != m_policyBundleJson) {
        m_policy = bundleJson ? std::make_unique<PolicyEvaluator>(PolicyEvaluator::fromText(*bundleJson)) : nullptr;
        m_policyBundleJson = bundleJson;
    }

    if (!m_appliedOnce) {
        // Set before the await, so a second load that overlaps this one does not push the policy
        // again.
        m_appliedOnce = true;
        if (isRegistered())
            co_await applyPolicyOnDevice();
    }
}

std::optional<QString> DeviceAgent::readDeviceId() const
{
    // Being registered means nothing more than having this string; a missing or non-string member
    // counts as unregistered.
    const Json *id = objectMember(m_state, "device_id");
    if (!id || !id->is_string())
        return std::nullopt;
    return qs(id->get<std::string>());
}

std::optional<QDateTime> DeviceAgent::readPausedUntil() const
{
    const Json *value = objectMember(m_state, "paused_until");
    if (!value || !value->is_string())
        return std::nullopt;
    const auto until = tryParseDateTime(qs(value->get<std::string>()));
    const QDateTime current = now();
    // With now at 12:00 and a limit of 240 minutes, an end of 12:00 is already over, 16:00 still
    // counts, and 16:01 gives none.
    if (!until || !(*until > current) || *until > current.addSecs(kMaxPauseMinutes * 60))
        return std::nullopt;
    return until->toUTC();
}

QCoro::Task<> DeviceAgent::saveAgentState()
{
    co_await writeSecureValue(QString::fromLatin1(kAgentStateKey), qs(m_state.dump()));
}

QCoro::Task<> DeviceAgent::applyPolicyOnDevice()
{
    // Both keys are sent each time, with a null variant where nothing applies, so the platform
    // side sees that a policy or pause is gone. The answer is ignored, and an error reply does not
    // stop the caller.
    QVariantMap arguments;
    const Json *bundle = objectMember(m_state, "bundle_json");
    arguments.insert(QStringLiteral("bundle"),
                     bundle && bundle->is_string() ? QVariant(qs(bundle->get<std::string>())) : QVariant());
    const auto pause = readPausedUntil();
    arguments.insert(QStringLiteral("paused_until"), pause ? QVariant(formatIsoUtc(*pause)) : QVariant());
    co_await invokeDeviceMethod(QStringLiteral("applyBundle"), DeviceAnswer::Nothing, arguments);
}

QCoro::Task<> DeviceAgent::forgetDevice()
{
    // m_state has to be emptied before the last two calls, since both read it: the save then
    // writes an empty object and the push carries a null bundle. m_keyPair is left alone, so a
    // later registration uses the same key.
    co_await deleteSecureValue(QString::fromLatin1(kAgentRecentBlocksKey));
    m_state = Json::object();
    m_policy.reset();
    m_policyBundleJson.reset();
    co_await saveAgentState();
    co_await applyPolicyOnDevice();
}

// ---------------------------------------------------------------------------------
// Signed device request

QByteArray DeviceAgent::signingString(const QString &method, const QString &path, const QString &time,
                                      const QString &nonce, const QByteArray &body)
{
    // Five parts joined by line feeds, with none at the end. For "post" the first line is POST. A
    // request without a body still has a fifth line, the hash of zero bytes. The path is signed
    // without the base URL.
    const QString text = method.toUpper() + QLatin1Char('\n') + path + QLatin1Char('\n') + time + QLatin1Char('\n')
                         + nonce + QLatin1Char('\n') + hexBytes(sha256(body));
    return text.toUtf8();
}

QCoro::Task<HeaderList> DeviceAgent::signRequest(QString method, QString path, QByteArray body, bool includeDevice)
{
    if (!m_keyPair)
        throw std::logic_error("the device key is not loaded yet");
    // Whole seconds, rounded down: 1999 ms gives 1. The same text is signed and sent, as the
    // service needs it to rebuild the signed string.
    const QString time = QString::number(now().toMSecsSinceEpoch() / 1000);
    QString nonce;
    // The cast keeps bytes of 0x80 and above from turning negative where char is signed.
    for (const char b : randomBytes(16))
        nonce += hexByte(static_cast<unsigned char>(b));
    const QByteArray signature = m_keyPair->sign(signingString(method, path, time, nonce, body));

    HeaderList headers;
    headers.append({"X-Halcyne-Time", time.toLatin1()});
    headers.append({"X-Halcyne-Nonce", nonce.toLatin1()});
    headers.append({"X-Halcyne-Signature", encodeBase64Url(signature).toLatin1()});
    // An unregistered device sends no device header, even when the caller asks for one.
    if (includeDevice) {
        if (const auto id = readDeviceId())
            headers.append({"X-Halcyne-Device", id->toUtf8()});
    }
    co_return headers;
}

QCoro::Task<DeviceReply> DeviceAgent::sendDeviceRequest(QString method, QString path, std::optional<Json> body,
                                                        bool includeDevice, HeaderList extraHeaders)
{
    // Serialised once, because the signature covers a hash of these exact bytes; the same array is
    // hashed and sent.
    const QByteArray bodyBytes = body ? QByteArray::fromStdString(body->dump()) : QByteArray();
    QNetworkRequest request(QUrl(m_options.baseUrl + path));
    if (body)
        request.setRawHeader("Content-Type", "application/json");
    const HeaderList signature = co_await signRequest(method, path, bodyBytes, includeDevice);
    for (const auto &[name, value] : signature)
        request.setRawHeader(name, value);
    // Set last, so an extra header with the name of an earlier one replaces it.
    for (const auto &[name, value] : extraHeaders)
        request.setRawHeader(name, value);

    const QByteArray verb = method.toUpper().toLatin1();
    QNetworkReply *raw = nullptr;
    if (body)
        raw = m_http->sendCustomRequest(request, verb, bodyBytes);
    else if (verb == "GET")
        raw = m_http->get(request);
    else
        raw = m_http->sendCustomRequest(request, verb);
    // Takes ownership before the first wait, so the reply is released on each return and throw
    // below.
    std::unique_ptr<QNetworkReply, ReplyDeleter> reply(raw);

    ReplyWatch::Limits limits;
    limits.responseStart = m_options.responseStartTimeout;
    limits.inactivity = m_options.bodyInactivityTimeout;
    // A 304 has no body, so the watch need not wait for one.
    limits.settleOnNotModified = true;
    ReplyWatch watch(raw, limits);
    const ReplyWatch::Outcome outcome = co_await watch.settledOutcome();

    const QVariant statusAttr = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const DeviceApiError offline(QStringLiteral("offline"), QString::fromLatin1(kDeviceOfflineMessage));
    // An interim 1xx status alone is no answer either (Qt ends a redirect loop that way).
    if (outcome == ReplyWatch::Outcome::NoResponse || outcome == ReplyWatch::Outcome::Stalled
        || !statusAttr.isValid() || statusAttr.toInt() < 200)
        throw offline;
    const int status = statusAttr.toInt();
    // Tested before the transport error, so a 304 counts as an answer whatever error the reply
    // carries.
    if (outcome == ReplyWatch::Outcome::NotModified || status == 304)
        co_return DeviceReply{304, std::nullopt};
    // Qt also reports HTTP error statuses through error(). A 404 is ContentNotFoundError (203), so
    // it passes and its body is read below; a closed connection is RemoteHostClosedError (2) and
    // counts as offline.
    if (isTransportError(raw->error()))
        throw offline;

    const QByteArray text = raw->readAll();
    std::optional<Json> object;
    // A body that is not a JSON object is dropped without an error: status 200 with the text "ok"
    // returns 200 and no body.
    if (!text.isEmpty()) {
        Json parsed = parseJsonText(std::string_view(text.constData(), size_t(text.size())));
        if (!parsed.is_discarded() && parsed.is_object())
            object = std::move(parsed);
    }
    // A 3xx that reaches here was not followed (no usable Location, 300, ...): no answer
    // of the service, so it fails like an error status.
    if (status < 300)
        co_return DeviceReply{status, std::move(object)};

    // An error reply of the wrong shape counts as one without an error object.
    std::optional<QString> code;
    std::optional<QString> message;
    const Json *error = object ? objectMember(*object, "error") : nullptr;
    if (error && error->is_object()) {
        const Json *c = objectMember(*error, "code");
        const Json *m = objectMember(*error, "message");
        // One field of the wrong type discards both. With status 422, a code of 7 and a message
        // "No", the caller gets "http_422" and the generic message, not "No".
        const bool wellFormed = (!c || c->is_null() || c->is_string()) && (!m || m->is_null() || m->is_string());
        if (wellFormed) {
            if (c && c->is_string())
                code = qs(c->get<std::string>());
            if (m && m->is_string())
                message = qs(m->get<std::string>());
        }
    }
    // The code "device_removed" wipes the registration under any error status, "unknown_device"
    // only under 401, and a 401 with another code keeps it. The wipe is awaited before the throw,
    // so a caller that catches the error already sees an unregistered agent.
    if (status == 401 || code == QLatin1String("device_removed")) {
        if (code == QLatin1String("device_removed") || code == QLatin1String("unknown_device"))
            co_await forgetDevice();
    }
    throw DeviceApiError(code.value_or(QStringLiteral("http_") + QString::number(status)),
                         message.value_or(QString::fromLatin1(kGenericErrorMessage)));
}

// ---------------------------------------------------------------------------------
// Signed policy bundle

BundleCheck checkSignedBundle(const QString &bundle, const Ed25519PublicKey &key,
                              const std::optional<QString> &deviceId, qint64 appliedVersion)
{
    BundleCheck check;
    const qsizetype dot = bundle.indexOf(QLatin1Char('.'));
    // Covers both a bundle without a dot (-1) and one with an empty payload (0).
    if (dot <= 0)
        return check;
    QByteArray payload;
    QByteArray signature;
    try {
        payload = decodeBase64Url(bundle.left(dot));
        signature = decodeBase64Url(bundle.mid(dot + 1));
    } catch (const std::invalid_argument &) {
        return check;
    }
    // A signature of another length cannot be checked: refused like a wrong one.
    if (signature.size() != 64)
        return check;
    // The signature covers the decoded payload bytes, not their base64url text. Parsing waits
    // until it has passed, so input not signed with this key is refused quietly, and the
    // exceptions below concern signed payloads only.
    if (!key.verify(payload, signature))
        return check;

    // The parser rejects malformed UTF-8 as well as malformed JSON.
    Json object = parseJsonText(std::string_view(payload.constData(), size_t(payload.size())));
    if (object.is_discarded() || !object.is_object())
        throw std::runtime_error("the bundle's payload is not a JSON object");
    // A missing or non-string member counts as a mismatch. Inside the lambda, key is the member
    // name and hides the public key.
    auto textIs = [&](const char *key, const std::string &expected) {
        const Json *v = objectMember(object, key);
        return v && v->is_string() && v->get_ref<const std::string &>() == expected;
    };
    if (!textIs("typ", "halcyne-policy") || !textIs("iss", "olvane-halcyne"))
        return check;
    // Without a device id every bundle is refused, so registration has to come before the first
    // policy.
    if (!deviceId || !textIs("device", deviceId->toStdString()))
        return check;
    const Json *version = objectMember(object, "version");
    if (!version || !version->is_number())
        throw std::runtime_error("the bundle's payload has no numeric version");
    // A fractional version is cut towards zero: 7.9 becomes 7.
    const qint64 v = version->is_number_integer() ? version->get<qint64>() : qint64(version->get<double>());
    // Only an older version is refused. With 7 applied, 6 is rejected, while 7 and 8 pass, so the
    // current bundle can be applied again.
    if (v < appliedVersion)
        return check;

    check.accepted = true;
    check.payloadText = payload.toStdString();
    // The version pointer refers into object, so v had to be read before this move.
    check.payload = std::move(object);
    check.version = v;
    return check;
}

QCoro::Task<bool> DeviceAgent::applySignedBundle(QString bundle)
{
    // With no stored version the floor is 0, so a first bundle passes with version 0 or higher.
    qint64 applied = 0;
    if (const Json *v = objectMember(m_state, "version"); v && v->is_number())
        applied = v->is_number_integer() ? v->get<qint64>() : qint64(v->get<double>());
    BundleCheck check = checkSignedBundle(bundle, *m_policyKey, readDeviceId(), applied);
    if (!check.accepted)
        co_return false;

    // Built before anything is changed: if the constructor throws, the state and the running
    // policy stay as they were.
    auto evaluator = std::make_unique<PolicyEvaluator>(std::move(check.payload));
    m_state["version"] = check.version;
    m_state["bundle_json"] = check.payloadText;
    m_policy = std::move(evaluator);
    // Matches the text just put into m_state, so the next loadKeyAndState finds no difference and
    // keeps this evaluator. The move comes last because m_state needed its own copy.
    m_policyBundleJson = std::move(check.payloadText);
    co_await saveAgentState();
    co_await applyPolicyOnDevice();
    co_return true;
}

// ---------------------------------------------------------------------------------
// Events and work started without waiting

QCoro::Task<> DeviceAgent::logDeviceEvent(QString kind, QString subject, qint64 hits)
{
    Json event = Json::object();
    event["kind"] = ss(kind);
    event["subject"] = ss(subject);
    event["category"] = "";
    event["hits"] = hits;
    event["at"] = ss(formatIsoUtc(now()));
    Json body = Json::object();
    body["events"] = Json::array({event});
    try {
        // Only DeviceApiError is swallowed; a call before the key is loaded still throws
        // std::logic_error. A swallowed failure can have forgotten the device, as
        // sendDeviceRequest does that before it throws.
        co_await sendDeviceRequest(QStringLiteral("POST"), QStringLiteral("/api/v1/device/events"), std::move(body));
    } catch (const DeviceApiError &) {
        // Event reports that fail on the network are dropped.
    }
}

void DeviceAgent::startDetached(QCoro::Task<> task, QString what)
{
    // Counted before runDetached starts, because a task that has already finished lets it run to
    // its end inside this call, and idle() is then emitted before startDetached returns.
    ++m_pendingWork;
    runDetached(std::move(task), std::move(what));
}

// Both parameters are taken by value so that they live in the coroutine frame after startDetached
// has returned. The agent itself must outlive the task, since the counter is touched after the
// wait.
QCoro::Task<> DeviceAgent::runDetached(QCoro::Task<> task, QString what)
{
    // Each exception ends in a handler, so the count below always drops; one that escaped would
    // leave pendingWork() above zero and idle() would not come.
    try {
        co_await std::move(task);
    } catch (const DeviceApiError &e) {
        qDebug().noquote() << QStringLiteral("Halcyne %1 failed: %2").arg(what, QString::fromUtf8(e.what()));
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("Halcyne %1 failed: %2").arg(what, QString::fromUtf8(e.what()));
    } catch (...) {
        qDebug().noquote() << QStringLiteral("Halcyne %1 failed").arg(what);
    }
    if (--m_pendingWork == 0)
        Q_EMIT idle();
}

} // namespace halcyne
