/*
 * Turns calls about accounts, children, devices and alerts into JSON requests to the cloud service
 * and hands back the parsed reply. Endpoint methods build a path and body and go through a verb
 * helper into sendCloudRequest, which sends the session, checks redirects, waits under two time
 * limits and sorts the result into a JSON object or an exception. The session in m_session is the
 * shared state: sign-in and e-mail verification fill it, signing out clears it, and a reply saying
 * it is invalid clears it too. On persistent clients the same changes are also written to the
 * secure store.
 */
#include "foundation/cloud/parent_api_client.h"

#include "foundation/net/reply_watch.h"
#include "foundation/store/secure_store.h"
#include "halcyne/build_settings.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <cmath>
#include <limits>
#include <memory>

namespace halcyne {

namespace {

// Lets a unique_ptr own a reply on every exit from the coroutine, thrown errors included. Deletion
// waits for the event loop because a QNetworkReply must not be destroyed inside a slot handling
// one of its own signals.
struct DeleteLater {
    void operator()(QObject *object) const { object->deleteLater(); }
};

// Gives each kind of lost connection the same code and text, so callers can recognise it by the
// code alone.
ParentApiError offline()
{
    return ParentApiError(QString::fromLatin1(kOfflineCode), QString::fromUtf8(kOfflineMessage));
}

// JSON strings must hold UTF-8, since dumping any other encoding makes nlohmann::json throw;
// toStdString delivers exactly that.
std::string utf8(const QString &text) { return text.toStdString(); }

// Redirects followed for one request before it counts as a loop.
constexpr int kMaxRedirects = 10;

// scheme, host and port of a URL, with the scheme's default port filled in.
bool sameOrigin(const QUrl &a, const QUrl &b)
{
    const auto defaultPort = [](const QUrl &url) {
        return url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
    };
    // All three parts must match, so a step from https down to http on the same host counts as
    // leaving the origin, and so does a subdomain.
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
           && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && defaultPort(a) == defaultPort(b);
}

// Reads an optional text member of an error object; another JSON type breaks the contract.
std::optional<QString> optionalText(const CloudJson &object, const char *key)
{
    // Only an absent member gives an empty result. A member that is present but null is not text,
    // so it throws like a number would.
    const auto it = object.find(key);
    if (it == object.end())
        return std::nullopt;
    if (!it->is_string())
        throw MalformedReplyError(std::string("error member \"") + key + "\" is not text");
    return QString::fromStdString(it->get<std::string>());
}

} // namespace

QString errorMessageToShow(const std::exception &error)
{
    // Only coded errors carry text meant for a screen. A MalformedReplyError is not one, so its
    // technical what() text is replaced by the general message.
    if (const auto *coded = dynamic_cast<const CodedError *>(&error))
        return coded->message();
    return QString::fromLatin1(kGenericErrorMessage);
}

QVariantList cloudJsonEntries(const CloudJson &value)
{
    QVariantList entries;
    if (!value.is_object())
        return entries;
    // A list keeps the order that a QVariantMap would lose: {"b": 1, "a": 2} becomes an entry for
    // b followed by an entry for a.
    for (const auto &[key, member] : value.items())
        entries.append(QVariantMap{{QStringLiteral("key"), QString::fromStdString(key)},
                                   {QStringLiteral("value"), jsonToVariant(member)}});
    return entries;
}

ParentApiClient &ParentApiClient::instance()
{
    // Initialising a local static is thread-safe, but the network manager made with the client
    // belongs to the thread of the first call. Requests must therefore be made on that same
    // thread.
    static ParentApiClient *client = new ParentApiClient; // lives as long as the app
    return *client;
}

// A new client has no session, and nothing here reads one from the secure store; a stored session
// has to be handed in through setSession. The network manager is a child object and goes with the
// client.
ParentApiClient::ParentApiClient()
    : m_http(new QNetworkAccessManager(this)), m_baseUrl(QString::fromLatin1(build::kCloudBaseUrl))
{
}

std::unique_ptr<ParentApiClient> ParentApiClient::createTransient()
{
    // The settings are copied once, so a later change to the app's client does not reach this one.
    // The constructor is private, which rules out make_unique.
    const ParentApiClient &app = instance();
    std::unique_ptr<ParentApiClient> client(new ParentApiClient);
    client->m_persistSession = false;
    client->m_baseUrl = app.m_baseUrl;
    client->m_headersTimeout = app.m_headersTimeout;
    client->m_inactivityTimeout = app.m_inactivityTimeout;
    return client;
}

void ParentApiClient::setSession(std::optional<QString> session)
{
    // Keeps sessionChanged to real changes: signing out twice, or adopting the same token again,
    // notifies listeners once.
    if (m_session == session)
        return;
    m_session = std::move(session);
    Q_EMIT sessionChanged();
}

QString ParentApiClient::pathSegment(const QString &id)
{
    // "." and ".." would be removed as dot segments on sending (Qt decodes "%2E" first),
    // moving the request and its body to another path: no id is ever one of them.
    if (id == QLatin1String(".") || id == QLatin1String(".."))
        throw std::invalid_argument("an id cannot be \".\" or \"..\"");
    // For example, "a/b?c" becomes "a%2Fb%3Fc", so an id can neither add a path level nor start a
    // query. The result is plain ASCII, so the Latin-1 conversion loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

// Every request passes through here. The parameters are taken by value because the coroutine
// outlives the caller's expressions, and a reference could dangle after the first wait. The result
// is always a JSON object; every other ending is an exception.
QCoro::Task<CloudJson> ParentApiClient::sendCloudRequest(QString method, QString path,
                                                         std::optional<CloudJson> body)
{
    const QUrl base(m_baseUrl);
    // Strict parsing takes the escapes made by pathSegment as they stand and does not try to
    // repair a malformed address.
    const QUrl url(m_baseUrl + path, QUrl::StrictMode);
    QNetworkRequest request(url);
    request.setRawHeader("Content-Type", "application/json");
    // The session is read now: a request built before a sign-out still carries the old one.
    const std::optional<QString> sentSession = m_session;
    // Without a session the header is left out altogether, which is how sign-in and registration
    // normally go out.
    if (sentSession)
        request.setRawHeader(kSessionHeader, sentSession->toUtf8());
    // Redirects only within the service's origin, so neither the session header nor a
    // password in the body reaches another host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);

    // An absent body gives empty bytes, which differs from an empty object, sent as the two
    // characters {}.
    const QByteArray payload = body ? QByteArray::fromStdString(body->dump()) : QByteArray();
    const QByteArray verb = method.toLatin1();
    std::unique_ptr<QNetworkReply, DeleteLater> reply(
        verb == "GET" && !body ? m_http->get(request) : m_http->sendCustomRequest(request, verb, payload));

    // A redirect is refused when it leaves the origin, or when it keeps going (a loop):
    // then no answer arrived.
    auto refusedRedirect = std::make_shared<bool>(false);
    // Both values are shared with the handler below, not captured by reference, because the reply
    // is deleted later than this coroutine's frame and the handler lives as long as the reply.
    auto redirects = std::make_shared<int>(0);
    QNetworkReply *raw = reply.get();
    // Under the user-verified policy Qt holds each redirect until redirectAllowed is emitted, so
    // this handler decides every hop.
    QObject::connect(raw, &QNetworkReply::redirected, raw, [raw, base, refusedRedirect, redirects](const QUrl &target) {
        // Each target is compared with the base address and not with the previous hop, so a chain
        // cannot drift away step by step. The count rises before the comparison: the tenth
        // redirect is followed and the eleventh is refused.
        if (sameOrigin(target, base) && ++*redirects <= kMaxRedirects) {
            Q_EMIT raw->redirectAllowed();
        } else {
            *refusedRedirect = true;
            raw->abort();
        }
    });

    // 30 s for the status and headers, then a body that stops sending ends after a pause.
    ReplyWatch::Limits limits;
    // Both limits come from members, so a transient client and the tests can run with their own
    // values.
    limits.responseStart = m_headersTimeout;
    limits.inactivity = m_inactivityTimeout;
    ReplyWatch watch(raw, limits);
    // The coroutine is suspended here while other code runs, so the session may have changed by
    // the time it resumes. The client must stay alive until the task ends, because the code below
    // still uses its members.
    const ReplyWatch::Outcome outcome = co_await watch.settledOutcome();
    if (outcome == ReplyWatch::Outcome::NoResponse || outcome == ReplyWatch::Outcome::Stalled)
        throw offline();

    const QVariant statusAttr = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Qt also reports HTTP error statuses as errors, but with higher numbers: a 404 arrives as
    // ContentNotFoundError, 203. Those must pass the check below, because their body holds the
    // service's own code and message.
    const QNetworkReply::NetworkError netError = raw->error();
    // Errors 1..99 are transport failures (refused, closed, time-out, TLS, aborted):
    // no complete answer arrived. Nor did one when only an interim 1xx status came
    // (Qt ends a same-origin redirect loop that way).
    if (*refusedRedirect || !statusAttr.isValid() || statusAttr.toInt() < 200
        || (netError != QNetworkReply::NoError && int(netError) < 100))
        throw offline();
    const int status = statusAttr.toInt();
    // A redirect that names where to go but reached here was not followed: Qt at times
    // gives up a same-origin loop this way, after a few rounds and without an error of its
    // own. No answer of the service arrived either.
    if (status >= 300 && status < 400 && status != 304 && raw->hasRawHeader("Location"))
        throw offline();

    // The body is parsed before the status is judged, so a 502 carrying an HTML page ends as a
    // MalformedReplyError and not a ParentApiError. An empty body counts as {}: a 204 succeeds
    // with an empty object, and an empty 500 gets the default code and message.
    const QByteArray bytes = raw->readAll();
    CloudJson reply_object = CloudJson::object();
    if (!bytes.isEmpty()) {
        // The parser rejects text that is not valid UTF-8.
        CloudJson parsed = parseJsonText(std::string_view(bytes.constData(), size_t(bytes.size())));
        if (parsed.is_discarded())
            throw MalformedReplyError("reply is not JSON");
        // Valid JSON of another kind, such as a bare list or null, is refused here, so callers can
        // look up members without checking the type first.
        if (!parsed.is_object())
            throw MalformedReplyError("reply is not a JSON object");
        reply_object = std::move(parsed);
    }
    // A 3xx that reaches here was not followed (no Location, 300, an unasked 304): no
    // answer of the service, so it fails like an error status.
    if (status < 300)
        co_return reply_object;

    // Starts as an empty object so that a failure reply without "error" still runs through the
    // same lookups and ends with the defaults.
    CloudJson error = CloudJson::object();
    if (const auto it = reply_object.find("error"); it != reply_object.end()) {
        if (!it->is_object())
            throw MalformedReplyError("\"error\" is not an object");
        error = *it;
    }
    // Both members are read before the session is touched: a 401 whose message is a number throws
    // here and leaves the session in place.
    const std::optional<QString> code = optionalText(error, "code");
    const std::optional<QString> message = optionalText(error, "message");
    // The sign-out runs with false because telling the service would send the refused session once
    // more. An absent code never equals the text, so a plain 401, for instance for a wrong
    // password, does not end the session.
    if (status == 401 && code == QLatin1String("invalid_session") && m_session == sentSession) {
        // Only the session this request carried was refused; one adopted since stays.
        co_await signOut(false);
        Q_EMIT sessionRejected();
    }
    // Reached for every status from 300 up, also after the sign-out above, so the caller that made
    // the request still sees the refusal.
    throw ParentApiError(code.value_or(QStringLiteral("error")),
                         message.value_or(QString::fromLatin1(kGenericErrorMessage)));
}

QCoro::Task<CloudJson> ParentApiClient::getJson(QString path)
{
    // Passing no body, as opposed to an empty object, is what selects a plain GET.
    co_return co_await sendCloudRequest(QStringLiteral("GET"), std::move(path), std::nullopt);
}

QCoro::Task<CloudJson> ParentApiClient::postJson(QString path, std::optional<CloudJson> body)
{
    // The body is always filled in, so a POST never goes out with empty content under a JSON
    // content type.
    CloudJson sent = body ? std::move(*body) : CloudJson::object();
    co_return co_await sendCloudRequest(QStringLiteral("POST"), std::move(path), std::move(sent));
}

QCoro::Task<CloudJson> ParentApiClient::putJson(QString path, CloudJson body)
{
    co_return co_await sendCloudRequest(QStringLiteral("PUT"), std::move(path), std::move(body));
}

// These requests carry a JSON body, which QNetworkAccessManager's deleteResource cannot send; the
// custom-request branch of sendCloudRequest can.
QCoro::Task<CloudJson> ParentApiClient::deleteJson(QString path, CloudJson body)
{
    co_return co_await sendCloudRequest(QStringLiteral("DELETE"), std::move(path), std::move(body));
}

QCoro::Task<CloudJson> ParentApiClient::patchJson(QString path, CloudJson body)
{
    co_return co_await sendCloudRequest(QStringLiteral("PATCH"), std::move(path), std::move(body));
}

QCoro::Task<> ParentApiClient::adoptSession(CloudJson reply)
{
    const auto it = reply.find("token");
    if (it == reply.end() || !it->is_string())
        throw MalformedReplyError("sign-in reply without a text \"token\"");
    const QString token = QString::fromStdString(it->get<std::string>());
    // Memory comes first: listeners of sessionChanged run, and new requests carry the token,
    // before the store has been written.
    setSession(token);
    if (m_persistSession)
        co_await writeSecureValue(QString::fromLatin1(kSessionKey), token);
}

QCoro::Task<> ParentApiClient::signOut(bool callServer)
{
    // The service must be told before the session is cleared, since the request takes its header
    // from m_session. With no session there is nothing to end there, and the call is skipped.
    if (callServer && m_session) {
        try {
            co_await postJson(QStringLiteral("/api/account/signout"), CloudJson::object());
        } catch (...) {
            // The local sign-out happens whatever the service says.
        }
    }
    setSession(std::nullopt);
    // A transient client uses the same storage key as the app's client, so without this check
    // ending its session would erase the app's stored one.
    if (m_persistSession)
        co_await deleteSecureValue(QString::fromLatin1(kSessionKey));
}

// Unwraps a reply such as {"devices": [...]} to the bare array; other members are dropped, and an
// empty array is a valid result. The key is kept as a pointer across the wait, so it must outlive
// the task, as the string literals passed by the callers do.
QCoro::Task<CloudJson> ParentApiClient::listOf(QString path, const char *key)
{
    CloudJson reply = co_await getJson(std::move(path));
    const auto it = reply.find(key);
    if (it == reply.end() || !it->is_array())
        throw MalformedReplyError(std::string("reply has no list \"") + key + "\"");
    co_return std::move(*it);
}

// --- Account ------------------------------------------------------------------------

QCoro::Task<> ParentApiClient::signIn(QString email, QString password)
{
    // nlohmann::json turns a braced list of pairs into an object when each pair starts with text;
    // the other bodies here rely on the same rule.
    CloudJson body{{"email", utf8(email)}, {"password", utf8(password)}};
    CloudJson reply = co_await postJson(QStringLiteral("/api/account/login"), std::move(body));
    co_await adoptSession(std::move(reply));
}

// Creates no session: the reply goes to the caller as it is, and a session only comes from
// verifyEmail or signIn.
QCoro::Task<CloudJson> ParentApiClient::registerAccount(QString email, QString password, QString name,
                                                        QString country, QString timeZone)
{
    CloudJson body{{"email", utf8(email)},
                   {"password", utf8(password)},
                   {"name", utf8(name)},
                   {"country", utf8(country)},
                   {"time_zone", utf8(timeZone)}};
    co_return co_await postJson(QStringLiteral("/api/account/register"), std::move(body));
}

QCoro::Task<> ParentApiClient::verifyEmail(QString email, QString code)
{
    CloudJson body{{"email", utf8(email)}, {"code", utf8(code)}};
    CloudJson reply = co_await postJson(QStringLiteral("/api/account/verify"), std::move(body));
    // A successful verification signs the parent in, so its reply must hold a text "token" just
    // like a login reply.
    co_await adoptSession(std::move(reply));
}

QCoro::Task<CloudJson> ParentApiClient::resendVerificationCode(QString email)
{
    CloudJson body{{"email", utf8(email)}};
    co_return co_await postJson(QStringLiteral("/api/account/resend"), std::move(body));
}

QCoro::Task<CloudJson> ParentApiClient::requestPasswordReset(QString email)
{
    CloudJson body{{"email", utf8(email)}};
    co_return co_await postJson(QStringLiteral("/api/account/forgot"), std::move(body));
}

// Leaves the current session as it is and adopts none from the reply.
QCoro::Task<CloudJson> ParentApiClient::resetPassword(QString email, QString code, QString password)
{
    CloudJson body{{"email", utf8(email)}, {"code", utf8(code)}, {"password", utf8(password)}};
    co_return co_await postJson(QStringLiteral("/api/account/reset"), std::move(body));
}

QCoro::Task<> ParentApiClient::deleteAccount(QString password)
{
    CloudJson body{{"password", utf8(password)}};
    co_await postJson(QStringLiteral("/api/account/delete"), std::move(body));
    // Reached only once the service has accepted the deletion; a refusal, such as for a wrong
    // password, throws above and keeps the session. No sign-out request is sent for the account
    // that is gone.
    co_await signOut(false);
}

// --- Parent ---------------------------------------------------------------------------

QCoro::Task<CloudJson> ParentApiClient::fetchProfile()
{
    co_return co_await getJson(QStringLiteral("/api/v1/parent/me"));
}

QCoro::Task<CloudJson> ParentApiClient::saveNotificationChoice(QString kind, bool push, bool email)
{
    CloudJson choice{{"push", push}, {"email", email}};
    CloudJson notify = CloudJson::object();
    // The kind is a key known only at run time, so the object is built in steps. Only this one
    // kind is sent, with both of its switches.
    notify[utf8(kind)] = std::move(choice);
    CloudJson body{{"notify", std::move(notify)}};
    co_return co_await patchJson(QStringLiteral("/api/v1/parent/me"), std::move(body));
}

QCoro::Task<CloudJson> ParentApiClient::fetchDashboard()
{
    co_return co_await getJson(QStringLiteral("/api/v1/parent/dashboard"));
}

QCoro::Task<CloudJson> ParentApiClient::listChildren()
{
    co_return co_await listOf(QStringLiteral("/api/v1/parent/children"), "children");
}

QCoro::Task<CloudJson> ParentApiClient::addChild(QString name, QString ageBand, QString level)
{
    CloudJson body{{"name", utf8(name)}, {"age_band", utf8(ageBand)}, {"level", utf8(level)}};
    co_return co_await postJson(QStringLiteral("/api/v1/parent/children"), std::move(body));
}

QCoro::Task<CloudJson> ParentApiClient::fetchPolicy(QString childId)
{
    // An id of "." or ".." throws while the path is being built, so no request is sent; the caller
    // meets the exception when awaiting the task.
    co_return co_await getJson(QStringLiteral("/api/v1/parent/children/") + pathSegment(childId)
                               + QStringLiteral("/policy"));
}

QCoro::Task<CloudJson> ParentApiClient::savePolicy(QString childId, CloudJson policy, qint64 version)
{
    CloudJson body{{"policy", std::move(policy)}, {"version", version}};
    co_return co_await putJson(QStringLiteral("/api/v1/parent/children/") + pathSegment(childId)
                                   + QStringLiteral("/policy"),
                               std::move(body));
}

QCoro::Task<CloudJson> ParentApiClient::addExtraTime(QString childId, int minutes)
{
    // The number is passed on unchecked by this method; a refusal by the service comes back as a
    // ParentApiError.
    CloudJson body{{"minutes", minutes}};
    co_return co_await postJson(QStringLiteral("/api/v1/parent/children/") + pathSegment(childId)
                                    + QStringLiteral("/extra-time"),
                                std::move(body));
}

QCoro::Task<CloudJson> ParentApiClient::fetchChildReport(QString childId)
{
    // The query is added after the id is encoded, so a "?" inside the id stays part of the path
    // and the days value cannot be displaced.
    co_return co_await getJson(QStringLiteral("/api/v1/parent/children/") + pathSegment(childId)
                               + QStringLiteral("/report?days=7"));
}

QCoro::Task<CloudJson> ParentApiClient::fetchAppCatalog()
{
    co_return co_await getJson(QStringLiteral("/api/v1/catalog"));
}

QCoro::Task<CloudJson> ParentApiClient::listDevices()
{
    co_return co_await listOf(QStringLiteral("/api/v1/parent/devices"), "devices");
}

QCoro::Task<CloudJson> ParentApiClient::createPairingCode(std::optional<QString> childId)
{
    CloudJson body = CloudJson::object();
    if (childId)
        body["child_id"] = utf8(*childId);
    co_return co_await postJson(QStringLiteral("/api/v1/parent/devices/pairing"), std::move(body));
}

QCoro::Task<CloudJson> ParentApiClient::fetchUnlockCode(QString deviceId)
{
    co_return co_await getJson(QStringLiteral("/api/v1/parent/devices/") + pathSegment(deviceId)
                               + QStringLiteral("/unlock-code"));
}

QCoro::Task<CloudJson> ParentApiClient::updateDevice(QString deviceId, std::optional<QString> name,
                                                     std::optional<QString> childId)
{
    CloudJson body = CloudJson::object();
    // An absent value means leave it alone. With no name and an empty childId the body is
    // {"child_id": null}; with neither given it is {}.
    if (name)
        body["name"] = utf8(*name);
    if (childId)
        body["child_id"] = childId->isEmpty() ? CloudJson(nullptr) : CloudJson(utf8(*childId));
    co_return co_await patchJson(QStringLiteral("/api/v1/parent/devices/") + pathSegment(deviceId),
                                 std::move(body));
}

QCoro::Task<CloudJson> ParentApiClient::removeDevice(QString deviceId, QString password)
{
    CloudJson body{{"password", utf8(password)}};
    co_return co_await deleteJson(QStringLiteral("/api/v1/parent/devices/") + pathSegment(deviceId),
                                  std::move(body));
}

QCoro::Task<CloudJson> ParentApiClient::listRequests()
{
    co_return co_await listOf(QStringLiteral("/api/v1/parent/requests"), "requests");
}

QCoro::Task<CloudJson> ParentApiClient::decideRequest(QString requestId, bool approve,
                                                      std::optional<int> minutes)
{
    CloudJson body{{"approve", approve}};
    // Tests for presence, not for value: 0 minutes is still sent, and minutes given along with a
    // refusal are sent too.
    if (minutes)
        body["minutes"] = *minutes;
    co_return co_await postJson(QStringLiteral("/api/v1/parent/requests/") + pathSegment(requestId)
                                    + QStringLiteral("/decide"),
                                std::move(body));
}

QCoro::Task<CloudJson> ParentApiClient::listAlerts()
{
    co_return co_await listOf(QStringLiteral("/api/v1/parent/alerts"), "alerts");
}

namespace {
// The try block has to sit inside the coroutine, because a failure surfaces at the co_await, long
// after markAlertsRead has returned. A refused session is still handled, since sendCloudRequest
// signs out and emits sessionRejected before it throws. The client pointer must stay valid until
// the request ends.
QCoro::Task<> markAlertsReadDetached(ParentApiClient *client)
{
    try {
        co_await client->postJson(QStringLiteral("/api/v1/parent/alerts/read"), CloudJson::object());
    } catch (...) {
        // Marking read is best effort; the next load sends it again.
    }
}
} // namespace

void ParentApiClient::markAlertsRead()
{
    markAlertsReadDetached(this); // runs on; the task object may go
}

QCoro::Task<CloudJson> ParentApiClient::clearHistory(QStringList what, std::optional<QString> childId)
{
    // Starts as an explicit array so that an empty selection is sent as [] and not as null.
    CloudJson kinds = CloudJson::array();
    for (const QString &kind : what)
        kinds.push_back(utf8(kind));
    CloudJson body{{"what", std::move(kinds)}};
    // Without a child the member is left out entirely, not sent as null or empty text.
    if (childId)
        body["child_id"] = utf8(*childId);
    co_return co_await postJson(QStringLiteral("/api/v1/parent/history/clear"), std::move(body));
}

QCoro::Task<CloudJson> ParentApiClient::setParentPin(QString pin, QString password)
{
    CloudJson body{{"pin", utf8(pin)}, {"password", utf8(password)}};
    co_return co_await postJson(QStringLiteral("/api/v1/parent/pin"), std::move(body));
}

QCoro::Task<CloudJson> ParentApiClient::exportFamilyData()
{
    // The whole export is read into memory and parsed like any other reply, so it too must be a
    // single JSON object.
    co_return co_await getJson(QStringLiteral("/api/v1/parent/export"));
}

} // namespace halcyne
