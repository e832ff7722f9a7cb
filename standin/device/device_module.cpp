/*
 * Answers a device's calls under one path prefix and turns family data into signed bundles. A
 * registering device proves its key with a signature and then joins a family by code or session; a
 * later call names its device id, and checkSignature has to pass before an endpoint runs.
 * currentPayload gathers policy, approvals, PIN and unlock data and keeps the version counter in
 * the device's priv, so registration, policy and heartbeat agree on one number. Nonces, issued ids
 * and wrong codes live in the module object, while device data goes to the FamilyStore.
 */
#include "device/device_module.h"
#include "rules/rules_module.h"

#include "core/family_day.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QHash>
#include <QSet>
#include <QTimeZone>

#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace halcyne::standin {

namespace {

// Applies in both directions, early or late, and checkSignature also derives from it how long a
// nonce is remembered.
constexpr qint64 kMaxClockSkewSeconds = 300;
// Sent to the device as "iter" beside the PIN's salt and hash. The hash is not computed here, so a
// new value needs hashes made with that same count.
constexpr int kPinIterations = 2000; // the store's PBKDF2-HMAC-SHA256 parameters

QByteArray fromBase64(const char *text)
{
    return QByteArray::fromBase64(QByteArray(text));
}

bool verifyEd25519(const QByteArray &publicKey, const QByteArray &message, const QByteArray &signature)
{
    // The calls below read exactly 32 and 64 bytes through raw pointers, so shorter input would be
    // read past its end. An empty key also ends here.
    if (publicKey.size() != 32 || signature.size() != 64)
        return false;
    EVP_PKEY *key = EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                                reinterpret_cast<const unsigned char *>(publicKey.constData()), 32);
    if (!key)
        return false;
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    // Ed25519 takes no separate digest, hence the null digest argument and the one-shot call over
    // the whole message. Comparing with 1 matters because OpenSSL may return a negative number on
    // errors, which would count as true.
    const bool ok = ctx && EVP_DigestVerifyInit(ctx, nullptr, nullptr, nullptr, key) == 1
                    && EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char *>(signature.constData()), 64,
                                        reinterpret_cast<const unsigned char *>(message.constData()),
                                        size_t(message.size()))
                           == 1;
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(key);
    return ok;
}

// The URL alphabet holds no dot, which lets signBundle join two encoded parts with one and have
// them split apart again without doubt.
QByteArray base64Url(const QByteArray &bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

std::optional<QByteArray> strictBase64(const QByteArray &text, QByteArray::Base64Options options)
{
    // Without the abort flag Qt would skip illegal characters, and a garbled key or signature
    // could decode to some other bytes. With it, the caller gets nullopt.
    auto decoded = QByteArray::fromBase64Encoding(text, options | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

Response badRequest(const QString &message)
{
    return Response::error(400, QStringLiteral("bad_request"), message);
}

bool isObjectMember(const Json &body, const char *key, Json::value_t type)
{
    return body.is_object() && body.contains(key) && body[key].type() == type;
}

// The longest text a device may send in one field (names, versions, subjects, notes).
constexpr int kMaxDeviceText = 256;
// The most entries a protection report may hold.
constexpr int kMaxProtectionFlags = 100;

bool isShortText(const Json &value)
{
    // Counts UTF-16 units after decoding, not bytes: "é" is one although it takes two bytes in
    // UTF-8. A text of exactly 256 passes, and so does an empty one.
    return value.is_string() && QString::fromStdString(value.get<std::string>()).size() <= kMaxDeviceText;
}

// The refusal for the first of `keys` that `body` holds as anything but a short text
// (or null, where that is allowed); none when they are all fine or absent.
std::optional<Response> textFieldRefusal(const Json &body, std::initializer_list<const char *> keys,
                                         bool nullAllowed = false)
{
    for (const char *key : keys) {
        if (!body.contains(key) || (nullAllowed && body[key].is_null()) || isShortText(body[key]))
            continue;
        return badRequest(QStringLiteral("\"%1\" must be a text of at most %2 characters.")
                              .arg(QLatin1String(key))
                              .arg(kMaxDeviceText));
    }
    return std::nullopt;
}

// A protection report: text keys and true or false.
bool isProtectionReport(const Json &value)
{
    if (!value.is_object() || value.size() > std::size_t(kMaxProtectionFlags))
        return false;
    for (const auto &[key, flag] : value.items())
        if (!flag.is_boolean() || QString::fromStdString(key).size() > kMaxDeviceText)
            return false;
    return true;
}

// One object serves the devices of all families and remembers nonces, issued ids and wrong codes
// for as long as it lives; a fresh object starts with none of them. It holds the store by
// reference, so the store must outlive it.
class DeviceModule : public Module {
public:
    explicit DeviceModule(FamilyStore &store) : m_store(store) {}

    std::optional<Response> handle(const Request &request) override
    {
        if (!request.path.startsWith(QLatin1String("/api/v1/device/")))
            return std::nullopt;
        const QString endpoint = request.path.mid(int(qstrlen("/api/v1/device/")));
        const QByteArray method = request.method;

        if (endpoint == QLatin1String("register") && method == "POST")
            return registerDevice(request);

        // Every other call comes from a registered device.
        const QString deviceId = QString::fromUtf8(request.header("x-halcyne-device"));
        if (deviceId.isEmpty())
            return Response::error(401, QStringLiteral("unknown_device"), QStringLiteral("This device is not registered."));
        Device *device = m_store.device(deviceId);
        if (!device) {
            // Separates an id that this object gave out and the store no longer has from one it
            // never issued: the first gets 403, the second 401.
            if (m_issuedIds.contains(deviceId))
                return Response::error(403, QStringLiteral("device_removed"),
                                       QStringLiteral("A parent removed this device from the family."));
            return Response::error(401, QStringLiteral("unknown_device"), QStringLiteral("This device is not registered."));
        }
        // Lenient decoding suffices because registerDevice accepted the text only after a strict
        // decode. A device with no stored key yields an empty array, which verifyEd25519 refuses
        // by its size.
        const QByteArray key = QByteArray::fromBase64(QByteArray::fromStdString(device->priv.value("public_key", "")));
        // Runs before the endpoint is looked at, so an unsigned call to an unknown endpoint gets
        // 401, not 404. Passing also uses up the nonce, so a call refused later for its body has
        // to be signed anew with another one.
        if (auto refusal = checkSignature(request, key))
            return refusal;

        if (endpoint == QLatin1String("policy") && method == "GET")
            return policy(request, *device);
        if (endpoint == QLatin1String("heartbeat") && method == "POST")
            return heartbeat(request, *device);
        if (endpoint == QLatin1String("events") && method == "POST")
            return events(request, *device);
        if (endpoint == QLatin1String("unknown-domains") && method == "POST")
            return keepList(request, *device, "domains", "unknown_domains");
        if (endpoint == QLatin1String("usage") && method == "POST")
            return usage(request, *device);
        if (endpoint == QLatin1String("apps") && method == "POST")
            return keepList(request, *device, "apps", "apps");
        if (endpoint == QLatin1String("requests") && method == "POST")
            return addRequest(request, *device);
        if (endpoint == QLatin1String("requests") && method == "GET")
            return listRequests(*device);
        return Response::error(404, QStringLiteral("not_found"), QStringLiteral("Not found."));
    }

private:
    // Whether the address sent as many wrong pairing codes within the last minute as it
    // may: guessing one of a million codes during its ten minutes must stay hopeless.
    bool tooManyWrongCodes(const QString &address)
    {
        const QDateTime since = m_store.now().addSecs(-60);
        for (auto it = m_wrongCodes.begin(); it != m_wrongCodes.end();) {
            // An entry exactly 60 seconds old is already dropped: a wrong code sent at 12:00:00 no
            // longer counts at 12:01:00.
            std::erase_if(it.value(), [&](const QDateTime &at) { return at <= since; });
            it = it.value().empty() ? m_wrongCodes.erase(it) : std::next(it);
        }
        // With a limit of 5, a sixth attempt within the minute is refused even if its code is
        // right. A limit of 0 refuses each attempt, and max makes a negative one do the same; cast
        // directly, it would become a huge number and never be reached.
        return m_wrongCodes.value(address).size() >= std::size_t(std::max(m_store.wrongPairingCodesPerMinute, 0));
    }

    // None when the request is signed by key, fresh, and its nonce is new.
    std::optional<Response> checkSignature(const Request &request, const QByteArray &publicKey)
    {
        const QByteArray time = request.header("x-halcyne-time");
        const QByteArray nonce = request.header("x-halcyne-nonce");
        const QByteArray signatureText = request.header("x-halcyne-signature");
        if (time.isEmpty() || nonce.isEmpty() || signatureText.isEmpty())
            return Response::error(401, QStringLiteral("bad_signature"), QStringLiteral("The request is not signed."));
        bool ok = false;
        const qint64 seconds = time.toLongLong(&ok);
        const qint64 now = m_store.now().toSecsSinceEpoch();
        // A clock 300 seconds off in either direction passes and 301 is refused. The ok flag is
        // needed because toLongLong gives 0 for text that is no number.
        if (!ok || seconds - now > kMaxClockSkewSeconds || now - seconds > kMaxClockSkewSeconds)
            return Response::error(401, QStringLiteral("stale_request"),
                                   QStringLiteral("The device's clock is off. Set the date and time automatically."));
        QByteArray padded = signatureText;
        // Clients may leave the padding out. A 64-byte signature is 86 characters without it, so
        // two "=" are added to reach 88; a padded text is left as it is.
        while (padded.size() % 4)
            padded.append('=');
        const auto signature = strictBase64(padded, QByteArray::Base64UrlEncoding);
        // Five parts joined by newlines, with none at the end, and the body hash in lowercase hex.
        // An empty body still adds the hash of zero bytes. The time goes in as received, not as
        // parsed, so the bytes equal what the client signed.
        const QByteArray signingString = request.method.toUpper() + '\n' + request.rawPath + '\n' + time + '\n'
                                         + nonce + '\n'
                                         + QCryptographicHash::hash(request.body, QCryptographicHash::Sha256).toHex();
        if (!signature || !verifyEd25519(publicKey, signingString, *signature))
            return Response::error(401, QStringLiteral("bad_signature"),
                                   QStringLiteral("The request's signature is not valid."));
        // Forget nonces once their time can no longer pass the clock check.
        for (auto it = m_nonces.begin(); it != m_nonces.end();) {
            // A request stamped 1000 passes the clock check up to 1300, and its nonce is kept up
            // to 1600, so there is no moment when the request is still fresh but its nonce
            // forgotten.
            if (now - it.value() > 2 * kMaxClockSkewSeconds)
                it = m_nonces.erase(it);
            else
                ++it;
        }
        if (m_nonces.contains(nonce))
            return Response::error(401, QStringLiteral("replayed_nonce"), QStringLiteral("This request was sent before."));
        // Reached only after the signature held, so a badly signed request cannot use up a nonce.
        // The request's own time is stored, not its arrival time, because the clock check depends
        // on that.
        m_nonces.insert(nonce, seconds);
        return std::nullopt;
    }

    // A pairing code brings the family and perhaps a child; with a session the body has to name
    // the child. Both ways end in the same addDevice call and a first bundle, so the device has a
    // policy before its first policy call.
    Response registerDevice(const Request &request)
    {
        const auto body = request.json();
        if (!body || !isObjectMember(*body, "public_key", Json::value_t::string))
            return badRequest(QStringLiteral("The device's key is missing."));
        const auto publicKey =
            strictBase64(QByteArray::fromStdString((*body)["public_key"].get<std::string>()), QByteArray::Base64Encoding);
        if (!publicKey || publicKey->size() != 32)
            return badRequest(QStringLiteral("The device's key is not valid."));
        // The key comes from the same body, so this shows that the sender holds its private half,
        // not who the sender is. The family is settled below by the code or the session.
        if (auto refusal = checkSignature(request, *publicKey))
            return *refusal;
        // Checked before a pairing code is spent on it.
        if (auto refusal = textFieldRefusal(*body, {"name", "model", "platform", "os_version", "app_version",
                                                    "fingerprint"}))
            return *refusal;

        QString familyId;
        std::optional<QString> childId;
        PairingCode *usedCode = nullptr;
        if (isObjectMember(*body, "pairing_code", Json::value_t::string)) {
            if (tooManyWrongCodes(request.clientAddress))
                return Response::error(429, QStringLiteral("rate_limited"),
                                       QStringLiteral("Too many wrong codes. Wait a minute, then try again."));
            PairingCode *code = m_store.validPairingCode(fromJson((*body)["pairing_code"]));
            if (!code) {
                m_wrongCodes[request.clientAddress].push_back(m_store.now());
                return Response::error(400, QStringLiteral("invalid_code"),
                                       QStringLiteral("That code is not valid any more. Ask a parent for a new one."));
            }
            code->used = true;
            usedCode = code;
            familyId = code->familyId;
            childId = code->childId;
        } else {
            Account *account = m_store.accountForSession(request.session());
            if (!account)
                return Response::error(401, QStringLiteral("invalid_session"),
                                       QStringLiteral("Sign in again to continue."));
            familyId = account->familyId;
            if (!isObjectMember(*body, "child_id", Json::value_t::string))
                return badRequest(QStringLiteral("Choose the child who uses this device."));
            childId = fromJson((*body)["child_id"]);
        }
        if (childId) {
            Child *child = m_store.child(*childId);
            // An unknown child and a child of another family get the same answer, so the reply
            // does not reveal that the id exists elsewhere.
            if (!child || child->familyId != familyId)
                return Response::error(404, QStringLiteral("not_found"), QStringLiteral("That child is not in this family."));
        }

        const QString now = isoText(m_store.now());
        auto text = [&](const char *key) { return body->value(key, Json("")); };
        // These values last until the first heartbeat. protection_ok and needs_attention are both
        // false, since nothing has been reported yet, whereas heartbeat sets them to opposites.
        // policy_current is true because the reply carries the current bundle.
        Device &device = m_store.addDevice(familyId, Json{{"name", text("name")},
                                                          {"model", text("model")},
                                                          {"platform", text("platform")},
                                                          {"child_id", childId ? toJson(*childId) : Json(nullptr)},
                                                          {"last_seen_at", toJson(now)},
                                                          {"protection_ok", false},
                                                          {"needs_attention", false},
                                                          {"protection", Json::object()},
                                                          {"policy_current", true},
                                                          {"os_version", text("os_version")},
                                                          {"app_version", text("app_version")},
                                                          {"registered_at", toJson(now)}});
        device.priv["public_key"] = (*body)["public_key"];
        device.priv["fingerprint"] = text("fingerprint");
        m_issuedIds.insert(device.id);
        if (usedCode)
            usedCode->usedByDeviceId = device.id;
        const Json payload = currentPayload(device);
        return Response::json(Json{{"device_id", toJson(device.id)}, {"bundle", signBundle(payload)}});
    }

    // The payload for the device now. Its version rises whenever anything in it
    // changes (new rules, extra time, another child, a new PIN).
    Json currentPayload(Device &device)
    {
        // A device without a child, or whose child the store does not find, goes on with child
        // null: it gets the basic policy, no extra minutes and no "child" member.
        const QString childId = fromJson(device.record.value("child_id", Json()));
        Child *child = childId.isEmpty() ? nullptr : m_store.child(childId);
        Family *family = m_store.family(device.familyId);
        Account *owner = family ? m_store.account(family->ownerAccountId) : nullptr;
        const QString zone = owner && !owner->timeZone.isEmpty() ? owner->timeZone : QStringLiteral("UTC");

        Json content = Json::object();
        content["policy"] = child ? child->policy : basicPolicy(); // no child: basic protection only
        content["family"] = Json{{"time_zone", toJson(zone)}};
        Json approvals = Json::array();
        if (const int extra = child ? extraMinutesToday(m_store, *child) : 0; extra > 0) {
            const QDate today = familyDayOf(m_store, device.familyId, m_store.now());
            approvals.push_back(Json{{"kind", "time"},
                                     {"day", toJson(today.toString(Qt::ISODate))},
                                     {"minutes", extra}});
        }
        content["approvals"] = approvals;
        if (child)
            content["child"] = Json{{"name", toJson(child->name)}, {"age_band", toJson(child->ageBand)}};
        if (owner && !owner->pinHash.isEmpty())
            content["pin"] = Json{{"iter", kPinIterations},
                                  {"salt", owner->pinSalt.toBase64().toStdString()},
                                  {"hash", owner->pinHash.toBase64().toStdString()}};
        content["unlock"] = Json{{"totp", toJson(base32(device.unlockSecret))},
                                 {"step", kUnlockStepSeconds},
                                 {"digits", kUnlockDigits}};

        // This text is the change detector, so content must hold nothing that differs from call to
        // call. A timestamp here would raise the version each time, and neither the 304 answer nor
        // policy_current would work any more.
        const std::string contentText = content.dump();
        qint64 version = device.priv.value("issued_version", Json(0)).get<qint64>();
        // The first call finds version 0 and issues 1. A new PIN makes it 2, and going back to the
        // old PIN makes it 3, because just the last issued text is compared. Repeated calls
        // without a change keep the number.
        if (device.priv.value("issued_content", std::string()) != contentText || version == 0) {
            ++version;
            device.priv["issued_version"] = version;
            device.priv["issued_content"] = contentText;
        }

        Json payload = Json::object();
        payload["typ"] = "halcyne-policy";
        payload["iss"] = "olvane-halcyne";
        payload["device"] = toJson(device.id);
        payload["version"] = version;
        // Copied last, so a content member called "typ", "iss", "device" or "version" would
        // overwrite the one set above.
        for (auto it = content.begin(); it != content.end(); ++it)
            payload[it.key()] = it.value();
        return payload;
    }

    static std::string signBundle(const Json &payload)
    {
        // The payload is dumped once, and the same bytes are encoded and signed. The signature
        // covers the raw JSON, not its base64 form, so a reader has to decode the part before the
        // dot before verifying.
        const QByteArray bytes = QByteArray::fromStdString(payload.dump());
        return (base64Url(bytes) + '.' + base64Url(standinSign(standinPolicySeed(), bytes))).toStdString();
    }

    Response policy(const Request &request, Device &device)
    {
        const Json payload = currentPayload(device);
        // The tag is the version in double quotes, such as "7" for version 7. currentPayload has
        // already raised the version if something changed, so an old tag cannot match.
        const QByteArray tag = '"' + QByteArray::number(payload["version"].get<qint64>()) + '"';
        if (request.header("if-none-match") == tag) {
            Response notModified;
            notModified.status = 304;
            return notModified;
        }
        return Response::json(Json{{"bundle", signBundle(payload)}});
    }

    // The checks come before the first write, so a refused heartbeat leaves the device's record as
    // it was.
    Response heartbeat(const Request &request, Device &device)
    {
        const auto body = request.json();
        if (!body || !body->is_object())
            return badRequest(QStringLiteral("The heartbeat is not a JSON object."));
        if (auto refusal = textFieldRefusal(*body, {"os_version", "app_version"}))
            return *refusal;
        if (body->contains("protection") && !isProtectionReport((*body)["protection"]))
            return badRequest(QStringLiteral("\"protection\" must map each check to true or false."));
        if (body->contains("applied_version") && !(*body)["applied_version"].is_number_integer())
            return badRequest(QStringLiteral("\"applied_version\" must be a whole number."));
        const Json payload = currentPayload(device);
        const qint64 current = payload["version"].get<qint64>();
        const Json protection = body->value("protection", Json::object());
        // An empty or absent report must not pass as protected, hence the second test. After that
        // a single false flag decides: {"a": true, "b": false} gives protection_ok false and
        // needs_attention true.
        bool allOk = protection.is_object() && !protection.empty();
        if (protection.is_object())
            for (const auto &flag : protection)
                allOk = allOk && flag == Json(true);
        device.record["last_seen_at"] = toJson(isoText(m_store.now()));
        device.record["protection"] = protection;
        device.record["protection_ok"] = allOk;
        device.record["needs_attention"] = !allOk;
        // A missing applied_version counts as 0, which matches no issued version because they
        // start at 1. The comparison is with the version as of now, so rules changed since the
        // device's last fetch make this false.
        device.record["policy_current"] = body->value("applied_version", Json(0)) == Json(current);
        if (body->contains("os_version"))
            device.record["os_version"] = (*body)["os_version"];
        if (body->contains("app_version"))
            device.record["app_version"] = (*body)["app_version"];
        device.priv["heartbeats"] = device.priv.value("heartbeats", Json(0)).get<int>() + 1;
        return Response::json(Json{{"ok", true}, {"version", current}});
    }

    Response events(const Request &request, Device &device)
    {
        const auto body = request.json();
        if (!body || !isObjectMember(*body, "events", Json::value_t::array))
            return badRequest(QStringLiteral("\"events\" must be a list."));
        // The whole report is checked before any of it is kept.
        const QDateTime now = m_store.now();
        std::vector<Json> records;
        const QString childId = fromJson(device.record.value("child_id", Json()));
        for (const Json &event : (*body)["events"]) {
            if (!event.is_object())
                return badRequest(QStringLiteral("Each event must be a JSON object."));
            if (!event.contains("kind") || !isShortText(event["kind"]) || event["kind"].get<std::string>().empty())
                return badRequest(QStringLiteral("Each event needs a \"kind\" of at most %1 characters.")
                                      .arg(kMaxDeviceText));
            if (auto refusal = textFieldRefusal(event, {"subject", "category"}, true))
                return *refusal;
            if (event.contains("hits") && !event["hits"].is_number_integer())
                return badRequest(QStringLiteral("\"hits\" must be a whole number."));
            // Starts as the arrival time, for events that carry none. If now is 12:00, an event
            // stamped 12:05 is kept as 12:00, and one stamped 11:58 keeps the text the device
            // sent.
            QDateTime at = now;
            if (event.contains("at")) {
                at = QDateTime::fromString(fromJson(event["at"]), Qt::ISODate);
                if (!at.isValid())
                    return badRequest(QStringLiteral("\"at\" must be an ISO 8601 date and time."));
            }
            // An event cannot have happened after the moment it arrives; a device clock
            // far ahead would otherwise keep it at the top of every list.
            const Json when = at > now ? toJson(isoText(now)) : event.value("at", toJson(isoText(now)));
            Json record = Json{{"kind", event["kind"]},
                               {"subject", event.value("subject", Json(nullptr))},
                               {"category", event.value("category", Json(nullptr))},
                               {"device", device.record.value("name", Json(""))},
                               {"device_id", toJson(device.id)},
                               {"child_id", childId.isEmpty() ? Json(nullptr) : toJson(childId)},
                               {"at", when}};
            if (event.contains("hits"))
                record["hits"] = event["hits"];
            records.push_back(std::move(record));
        }
        for (Json &record : records)
            m_store.addEvent(device.familyId, childId, std::move(record));
        return Response::json(Json{{"ok", true}});
    }

    Response keepList(const Request &request, Device &device, const char *member, const char *stored)
    {
        const auto body = request.json();
        if (!body || !isObjectMember(*body, member, Json::value_t::array))
            return badRequest(QStringLiteral("\"%1\" must be a list.").arg(QLatin1String(member)));
        // An "apps" list is a full snapshot and replaces the last one. The other list grows: ["a"]
        // followed by ["a", "b"] leaves ["a", "a", "b"], as duplicates are not removed.
        if (std::string(member) == "apps") {
            device.priv[stored] = (*body)[member];
        } else {
            Json &list = device.priv[stored];
            if (!list.is_array())
                list = Json::array();
            for (const Json &item : (*body)[member])
                list.push_back(item);
        }
        return Response::json(Json{{"ok", true}});
    }

    Response usage(const Request &request, Device &device)
    {
        const auto body = request.json();
        if (!body || !body->is_object())
            return badRequest(QStringLiteral("The usage report is not a JSON object."));
        device.priv["usage"] = *body;
        return Response::json(Json{{"ok", true}});
    }

    Response addRequest(const Request &request, Device &device)
    {
        const auto body = request.json();
        static const std::set<std::string> kinds = {"time", "app", "website"};
        if (!body || !isObjectMember(*body, "kind", Json::value_t::string)
            || !kinds.count((*body)["kind"].get<std::string>()))
            return badRequest(QStringLiteral("Say what you are asking for."));
        if (auto refusal = textFieldRefusal(*body, {"label", "subject", "message"}))
            return *refusal;
        // The minutes asked for: a whole number from 0 (the rest of today) to a day.
        if (body->contains("minutes")) {
            const Json &minutes = (*body)["minutes"];
            // The integer test refuses 30.5 and 30.0 alike. A whole number above qint64's range
            // wraps to a negative value and so fails the lower bound.
            if (!minutes.is_number_integer() || minutes.get<qint64>() < 0 || minutes.get<qint64>() > 1440)
                return badRequest(QStringLiteral("\"minutes\" must be a whole number from 0 to 1440."));
        }
        const QString childId = fromJson(device.record.value("child_id", Json()));
        Child *child = childId.isEmpty() ? nullptr : m_store.child(childId);
        if (!child)
            return Response::error(409, QStringLiteral("no_child"),
                                   QStringLiteral("This device is not assigned to a child yet."));
        ChildRequest &added = m_store.addRequest(
            device.familyId, childId, device.id,
            Json{{"kind", (*body)["kind"]},
                 {"minutes", body->value("minutes", Json(0))},
                 {"label", body->value("label", Json(nullptr))},
                 {"subject", body->value("subject", Json(nullptr))},
                 {"status", "pending"},
                 {"created_at", toJson(isoText(m_store.now()))},
                 {"valid_until", nullptr},
                 {"child_id", toJson(childId)},
                 {"child_name", toJson(child->name)},
                 {"device_id", toJson(device.id)},
                 {"message", body->value("message", Json(""))}});
        return Response::json(Json{{"ok", true}, {"request", added.record}});
    }

    Response listRequests(Device &device)
    {
        Json list = Json::array();
        // The store lists by family, so the device filter keeps out requests made on the family's
        // other devices.
        for (ChildRequest *r : m_store.requests(device.familyId))
            if (r->deviceId == device.id)
                list.push_back(r->record);
        return Response::json(Json{{"requests", list}});
    }

    FamilyStore &m_store;
    // Keyed by the nonce alone, so a nonce counts as seen whichever device sent it.
    QHash<QByteArray, qint64> m_nonces; // nonce -> its request time
    QSet<QString> m_issuedIds;
    QHash<QString, std::vector<QDateTime>> m_wrongCodes; // client address -> times of its wrong codes
};

} // namespace

QByteArray standinPolicySeed()
{
    return fromBase64(HALCYNE_STANDIN_POLICY_SEED);
}

// Ends the process on failure, so a caller cannot receive an unsigned or partly filled result. A
// seed that is not 32 bytes ends here too, since OpenSSL then returns no key.
QByteArray standinSign(const QByteArray &seed, const QByteArray &message)
{
    EVP_PKEY *key = EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr,
                                                 reinterpret_cast<const unsigned char *>(seed.constData()),
                                                 size_t(seed.size()));
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    QByteArray signature(64, '\0');
    size_t len = 64;
    const bool ok = key && ctx && EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key) == 1
                    && EVP_DigestSign(ctx, reinterpret_cast<unsigned char *>(signature.data()), &len,
                                      reinterpret_cast<const unsigned char *>(message.constData()),
                                      size_t(message.size()))
                           == 1;
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(key);
    if (!ok)
        qFatal("standin: Ed25519 signing failed");
    return signature;
}

// Takes the bits from the left, five at a time. The byte 0x66 is 01100110: 01100 is 12, "M", and
// the remaining 110 is filled up with zeros to 11000, which is 24, "Y", so the result is "MY".
// Empty input gives an empty string.
QString base32(const QByteArray &bytes)
{
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
    QString out;
    quint32 buffer = 0;
    int bits = 0;
    for (const char c : bytes) {
        // Used bits are not cleared; they move up, and the mask with 31 hides them. The cast stops
        // a char above 0x7F from being sign-extended, which would set all the higher bits.
        buffer = (buffer << 8) | quint8(c);
        bits += 8;
        while (bits >= 5) {
            out.append(QLatin1Char(alphabet[(buffer >> (bits - 5)) & 31]));
            bits -= 5;
        }
    }
    if (bits > 0)
        out.append(QLatin1Char(alphabet[(buffer << (5 - bits)) & 31]));
    return out;
}

std::unique_ptr<Module> makeDeviceModule(FamilyStore &store)
{
    return std::make_unique<DeviceModule>(store);
}

} // namespace halcyne::standin
