// Registration, status, set-up steps, device facts, recent blocks and the child's asks.

#include "agent/channel/device_channel_client.h"
#include "agent/device/device_agent.h"
#include "agent/device/device_encoding.h"
#include "foundation/format/date_time_parse.h"
#include "foundation/store/secure_store.h"

#include <QSysInfo>

namespace halcyne {

namespace {

// Gives null for a value that is not an object as well as for an absent key, so lookups can be
// chained on JSON of unknown shape. A member holding JSON null still gives a pointer, so callers
// test the type too. The pointer leads into the given object and must not outlive it.
const Json *objectMember(const Json &object, const char *key)
{
    if (!object.is_object())
        return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// The fallback replaces a missing key and a value of another type, such as a number; an empty
// string from the map is kept.
QString textOr(const QVariantMap &map, const char *key, const QString &fallback)
{
    const QVariant v = map.value(QString::fromLatin1(key));
    return v.typeId() == QMetaType::QString ? v.toString() : fallback;
}

} // namespace

// Fields missing from deviceInfo go out as empty text, while an absent pairing code or child id
// leaves its key out of the body altogether.
Json DeviceAgent::registrationBody(const QByteArray &publicKey, const Json &deviceInfo,
                                   const std::optional<QString> &childId, const std::optional<QString> &pairingCode)
{
    Json body = Json::object();
    body["public_key"] = ss(encodeBase64(publicKey));
    body["platform"] = kAgentPlatform;
    body["name"] = deviceInfo.value("name", "");
    body["model"] = deviceInfo.value("model", "");
    body["os_version"] = deviceInfo.value("os_version", "");
    body["app_version"] = kAgentAppVersion;
    body["fingerprint"] = deviceInfo.value("fingerprint", "");
    if (pairingCode && !pairingCode->isEmpty()) {
        // People may type the code with separators: "ab-12 cd" is sent as "AB12CD".
        QString code = *pairingCode;
        code.remove(QLatin1Char('-')).remove(QLatin1Char(' '));
        body["pairing_code"] = ss(code.toUpper());
    }
    if (childId)
        body["child_id"] = ss(*childId);
    return body;
}

// Saves the new identity first, then applies the bundle, and takes the identity back if no bundle
// was applied. Protection and the first heartbeat start only after that point. Refusals the user
// can act on leave as DeviceApiError with a code; a reply of the wrong shape leaves as
// std::runtime_error.
QCoro::Task<Json> DeviceAgent::registerDevice(std::optional<QString> childId, std::optional<QString> pairingCode,
                                              std::optional<QString> sessionToken)
{
    // Comes first so that the registration check and the public key below rest on the stored
    // state.
    co_await loadKeyAndState();
    if (isRegistered())
        throw DeviceApiError(QStringLiteral("already_registered"), QStringLiteral("This device is already protected."));
    const Json info = co_await collectDeviceInfo();
    Json body = registrationBody(publicKey(), info, childId, pairingCode);
    HeaderList extra;
    if (sessionToken)
        extra.append({"X-Olvane-Session", sessionToken->toUtf8()});
    const DeviceReply reply = co_await sendDeviceRequest(QStringLiteral("POST"), QStringLiteral("/api/v1/device/register"),
                                                         std::move(body), false, std::move(extra));
    if (!reply.body)
        throw std::runtime_error("the registration reply is not an object");
    const Json *deviceId = objectMember(*reply.body, "device_id");
    // An empty id is refused like a missing one, before any state is written.
    if (!deviceId || !deviceId->is_string() || deviceId->get_ref<const std::string &>().empty())
        throw std::runtime_error("the registration reply has no device id");

    // The new state replaces the old one whole. It starts at version 0, the number buildStatus
    // also reports while there is no policy.
    Json state = Json::object();
    state["device_id"] = *deviceId;
    state["version"] = 0;
    m_state = std::move(state);
    co_await saveAgentState();

    // A device is never left registered without a policy: a bundle that is refused,
    // missing, or so malformed that checking it fails, undoes the registration.
    bool applied = false;
    const Json *bundle = objectMember(*reply.body, "bundle");
    // A bundle that is not a string is skipped here, leaves applied false and so ends like a
    // refused one.
    if (bundle && bundle->is_string()) {
        try {
            applied = co_await applySignedBundle(qs(bundle->get<std::string>()));
        } catch (const SecureStoreError &) {
            // Caught ahead of std::exception so that a storage failure reaches the caller as
            // itself and is not reported as bad_bundle.
            throw;
        } catch (const std::exception &) {
            applied = false;
        }
    }
    if (!applied) {
        // Must finish before the throw: with the identity still stored, the next attempt would
        // stop at already_registered.
        co_await forgetDevice();
        throw DeviceApiError(QStringLiteral("bad_bundle"),
                             QStringLiteral("The rules from Olvane Halcyne couldn't be checked. Update the app and try again."));
    }

    co_await invokeDeviceMethod(QStringLiteral("startProtection"), DeviceAnswer::Nothing);
    // Not awaited, so the registration result does not wait for the heartbeat.
    startDetached(sendHeartbeat(true), QStringLiteral("heartbeat"));
    Json result = Json::object();
    result["device_id"] = *deviceId;
    result["child"] = nullptr;
    // The child's name is taken from the policy just applied, not from the reply; "child" stays
    // null when the payload has none.
    if (m_policy) {
        if (const Json *child = objectMember(m_policy->payload(), "child")) {
            if (const Json *name = objectMember(*child, "name"))
                result["child"] = *name;
        }
    }
    co_return result;
}

// Each field falls back on its own. With no answer from the native side the map is empty, and host
// name, platform and system version stand in. The fingerprint fallback reads the public key, so
// loadKeyAndState has to run earlier, as it does in registerDevice.
QCoro::Task<Json> DeviceAgent::collectDeviceInfo()
{
    const auto answer = co_await invokeDeviceMethod(QStringLiteral("deviceInfo"), DeviceAnswer::Map);
    const QVariantMap map = answer ? answer->toMap() : QVariantMap();
    Json info = Json::object();
    info["name"] = ss(textOr(map, "name", QSysInfo::machineHostName()));
    info["model"] = ss(textOr(map, "model", QString::fromLatin1(kAgentPlatform)));
    info["os_version"] = ss(textOr(map, "os_version", QSysInfo::productVersion()));
    const QVariant id = map.value(QStringLiteral("id"));
    // Without a hardware id the fingerprint is the public key (base64url, padded).
    const QString tail = id.typeId() == QMetaType::QString
                             ? id.toString()
                             : QString::fromLatin1(publicKey().toBase64(QByteArray::Base64UrlEncoding));
    info["fingerprint"] = ss(QString::fromLatin1(kAgentPlatform) + QLatin1Char(':') + tail);
    co_return info;
}

// The policy sync started here is not awaited, so the status may still show the earlier policy. It
// runs alongside the awaits below, during which m_policy may change; each block that uses m_policy
// therefore tests it again.
QCoro::Task<Json> DeviceAgent::buildStatus()
{
    co_await loadKeyAndState();
    startDetached(syncPolicy(), QStringLiteral("policy sync"));
    // Taken once, so that the verdict and the active schedules refer to the same instant.
    const QDateTime moment = now();
    const qint64 used = co_await readUsedMinutesToday();
    std::optional<PolicyVerdict> verdict;
    std::vector<Json> active;
    if (m_policy) {
        verdict = m_policy->evaluatePolicy(moment, used);
        active = m_policy->findActiveSchedules(moment);
    }
    const auto pause = readPausedUntil();
    const Json protection = co_await collectHealth();

    Json status = Json::object();
    const auto deviceId = readDeviceId();
    status["registered"] = deviceId.has_value();
    status["disabled"] = false;
    status["paused_until"] = pause ? Json(ss(formatIsoUtc(*pause))) : Json(nullptr);
    status["device_id"] = deviceId ? Json(ss(*deviceId)) : Json(nullptr);
    Json child = nullptr;
    if (m_policy) {
        if (const Json *c = objectMember(m_policy->payload(), "child"); c && c->is_object()) {
            child = Json::object();
            child["name"] = c->value("name", Json(nullptr));
            child["age_band"] = c->value("age_band", Json(nullptr));
        }
    }
    status["child"] = child;
    status["state"] = verdict ? Json(ss(verdict->state)) : Json(nullptr);
    // Null covers two cases: no policy, and a verdict that carries no minutes.
    status["minutes_left"] = verdict && verdict->minutesLeft ? Json(*verdict->minutesLeft) : Json(nullptr);
    status["used_today"] = used;
    Json schedule = nullptr;
    // When several schedules are active at once, only the first one's name is reported.
    if (!active.empty()) {
        if (const Json *name = objectMember(active.front(), "name"))
            schedule = *name;
    }
    status["schedule"] = schedule;
    // A version stored as 7.0 is read as 7. Without a policy the status says 0, whatever number
    // the state holds.
    qint64 version = 0;
    if (m_policy) {
        if (const Json *v = objectMember(m_state, "version"); v && v->is_number())
            version = v->is_number_integer() ? v->get<qint64>() : qint64(v->get<double>());
    }
    status["policy_version"] = version;
    status["protection"] = protection;
    status["recent_blocks"] = co_await loadRecentBlocks();
    co_return status;
}

// Merges two sources into one flat set of flags. The set-up steps are written first and the native
// health answer second, so health wins where both use a name; either can also replace the initial
// "service" flag.
QCoro::Task<Json> DeviceAgent::collectHealth()
{
    Json flags = Json::object();
    flags["service"] = true;
    const Json steps = co_await readSetupSteps();
    for (const auto &step : steps) {
        const Json *id = objectMember(step, "id");
        if (!id)
            continue;
        const Json *done = objectMember(step, "done");
        // A "done" that is absent or not a boolean, such as 1, counts as false.
        flags[ss(jsonTextForm(*id))] = done && done->is_boolean() && done->get<bool>();
    }
    const auto health = co_await invokeDeviceMethod(QStringLiteral("health"), DeviceAnswer::Map);
    if (health) {
        const QVariantMap map = health->toMap();
        for (auto it = map.begin(); it != map.end(); ++it) {
            // Values of other types are dropped, so the result holds nothing but booleans.
            if (it.value().typeId() == QMetaType::Bool)
                flags[ss(it.key())] = it.value().toBool();
        }
    }
    co_return flags;
}

// No answer becomes an empty array, so collectHealth can loop over the result without a test.
QCoro::Task<Json> DeviceAgent::readSetupSteps()
{
    const auto answer = co_await invokeDeviceMethod(QStringLiteral("setupSteps"), DeviceAnswer::List);
    if (!answer)
        co_return Json::array();
    co_return jsonFromVariant(*answer);
}

// No answer counts as 0 minutes, and buildStatus passes that number on to evaluatePolicy.
QCoro::Task<qint64> DeviceAgent::readUsedMinutesToday()
{
    const auto answer = co_await invokeDeviceMethod(QStringLiteral("usedMinutesToday"), DeviceAnswer::Integer);
    co_return answer ? answer->toLongLong() : 0;
}

// Filters the returned list only; the stored one is not rewritten. A store or parse failure gives
// an empty array, so a damaged list can't make buildStatus fail.
QCoro::Task<Json> DeviceAgent::loadRecentBlocks()
{
    try {
        const auto stored = co_await readSecureValue(QString::fromLatin1(kAgentRecentBlocksKey));
        if (!stored)
            co_return Json::array();
        const QDateTime cutoff = now().addSecs(-48 * 3600);
        const Json list = parseJsonText(stored->toStdString());
        if (!list.is_array())
            co_return Json::array();
        Json kept = Json::array();
        for (const auto &item : list) {
            // One item that is not an object discards the whole list, whereas an object with a
            // missing or unreadable time is merely left out.
            if (!item.is_object())
                co_return Json::array();
            const Json *at = objectMember(item, "at");
            const auto when = at ? tryParseDateTime(jsonTextForm(*at)) : std::nullopt;
            // The comparison is strict: an entry exactly 48 hours old is dropped.
            if (when && *when > cutoff)
                kept.push_back(item);
        }
        co_return kept;
    } catch (...) {
        co_return Json::array();
    }
}

// The strings are taken by value because the coroutine still needs them after its first
// suspension, when the caller's temporaries may be gone. An unregistered device gets an error
// before anything is sent.
QCoro::Task<> DeviceAgent::submitAsk(QString kind, QString label, QString message, qint64 minutes, QString subject)
{
    co_await loadKeyAndState();
    if (!isRegistered())
        throw DeviceApiError(QStringLiteral("not_registered"), QStringLiteral("This device is not set up yet."));
    Json body = Json::object();
    body["kind"] = ss(kind);
    body["subject"] = ss(subject);
    body["label"] = ss(label);
    body["minutes"] = minutes;
    body["message"] = ss(message);
    co_await sendDeviceRequest(QStringLiteral("POST"), QStringLiteral("/api/v1/device/requests"), std::move(body));
}

// Unlike submitAsk, an unregistered device is no error here: it gives an empty array without a
// request. A reply lacking a "requests" array gives the same, so callers can't tell these cases
// apart.
QCoro::Task<Json> DeviceAgent::fetchDeviceRequests()
{
    co_await loadKeyAndState();
    if (!isRegistered())
        co_return Json::array();
    const DeviceReply reply = co_await sendDeviceRequest(QStringLiteral("GET"), QStringLiteral("/api/v1/device/requests"));
    if (reply.body) {
        if (const Json *list = objectMember(*reply.body, "requests"); list && list->is_array())
            co_return *list;
    }
    co_return Json::array();
}

// No answer gives none, but an empty map gives an empty object. Each value is turned into text
// whatever type the native side used, so readers of the ask deal with strings only.
QCoro::Task<std::optional<Json>> DeviceAgent::readPendingAsk()
{
    const auto answer = co_await invokeDeviceMethod(QStringLiteral("pendingAsk"), DeviceAnswer::Map);
    if (!answer)
        co_return std::nullopt;
    Json ask = Json::object();
    const QVariantMap map = answer->toMap();
    for (auto it = map.begin(); it != map.end(); ++it)
        ask[ss(it.key())] = ss(jsonTextForm(jsonFromVariant(it.value())));
    co_return ask;
}

QCoro::Task<> DeviceAgent::openStepOnDevice(QString stepId)
{
    QVariantMap arguments;
    arguments.insert(QStringLiteral("id"), stepId);
    co_await invokeDeviceMethod(QStringLiteral("openStep"), DeviceAnswer::Nothing, arguments);
    // Started only after the native call has completed, and not awaited, so the caller returns
    // without waiting for it.
    startDetached(sendHeartbeat(true), QStringLiteral("heartbeat"));
}

} // namespace halcyne
