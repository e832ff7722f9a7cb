#pragma once

// The cloud client of the parent side: one app-wide ParentApiClient, the request
// routine `sendCloudRequest`, the five verbs on it, the session operations and every
// account and parent endpoint.
//
// Replies are `CloudJson` (the app's ordered Json), so objects keep the service's
// member order. Screens read them through `jsonToVariant` (foundation/json): objects
// become QVariantMap, which sorts its keys, so where member order matters use
// `cloudJsonEntries`; arrays stay in document order.
//
// Errors are C++ exceptions carried through QCoro::Task:
//   ParentApiError       the service refused, or could not be reached ("offline");
//   MalformedReplyError  the reply broke the contract (not JSON, not an object, a list
//                        key missing or of another type, an error member of another type).
// `errorMessageToShow` turns any caught std::exception into the text a screen shows.

#include "foundation/errors/coded_error.h"
#include "foundation/json/json_value.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>

class QNetworkAccessManager;

namespace halcyne {

using CloudJson = Json;

inline constexpr char kOfflineCode[] = "offline";
inline constexpr char kOfflineMessage[] = "Can't reach Olvane Halcyne. Check your internet connection.";
inline constexpr char kSessionHeader[] = "X-Olvane-Session";

// The error of every parent request. `code` is "error" and `message` is
// "Something went wrong." when the service gave none.
class ParentApiError : public CodedError {
public:
    using CodedError::CodedError;
};

// A reply that breaks the service's contract. Screens show it as "Something went wrong.".
class MalformedReplyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The message a screen shows for a caught error: the own message of a ParentApiError
// (or any other CodedError: device and protection-service errors), "Something went
// wrong." for anything else.
QString errorMessageToShow(const std::exception &error);

// The members of an object in document order, as a list of {"key", "value"} maps;
// an empty list for anything but an object.
QVariantList cloudJsonEntries(const CloudJson &value);

class ParentApiClient : public QObject {
    Q_OBJECT
public:
    static ParentApiClient &instance();
    // A client of its own for a short sign-in that must not touch the app's: same
    // service and time-outs as instance(), its session held in memory only (adopting
    // and ending it never writes the secure store). The child-device set-up uses it.
    static std::unique_ptr<ParentApiClient> createTransient();

    std::optional<QString> session() const { return m_session; }
    bool hasSession() const { return m_session.has_value(); }
    // Sets the in-memory session only; adoptSession and signOut also update the store.
    void setSession(std::optional<QString> session);

    // --- The request core --------------------------------------------------------
    // `path` begins with "/" and is appended to the base URL unchanged; ids inside it
    // must already be encoded with `pathSegment`.
    QCoro::Task<CloudJson> sendCloudRequest(QString method, QString path,
                                            std::optional<CloudJson> body);
    QCoro::Task<CloudJson> getJson(QString path);
    // Sends {} when no body is given.
    QCoro::Task<CloudJson> postJson(QString path, std::optional<CloudJson> body = std::nullopt);
    QCoro::Task<CloudJson> putJson(QString path, CloudJson body);
    QCoro::Task<CloudJson> deleteJson(QString path, CloudJson body);
    QCoro::Task<CloudJson> patchJson(QString path, CloudJson body);

    // Takes the text under "token" as the session and stores it under "session".
    // A reply without a text "token" fails (MalformedReplyError) before anything changes.
    QCoro::Task<> adoptSession(CloudJson reply);
    // Ends the session locally; with callServer, first tells the service (its failure
    // is ignored). Never fails because of the server call.
    QCoro::Task<> signOut(bool callServer = true);

    // An id percent-encoded as one path segment ("/" and every reserved character
    // escaped). "." and ".." cannot be one (they are dot segments): std::invalid_argument.
    static QString pathSegment(const QString &id);

    // --- Account endpoints ---------------------------------------------------------
    QCoro::Task<> signIn(QString email, QString password);
    QCoro::Task<CloudJson> registerAccount(QString email, QString password, QString name,
                                           QString country, QString timeZone);
    QCoro::Task<> verifyEmail(QString email, QString code);
    QCoro::Task<CloudJson> resendVerificationCode(QString email);
    QCoro::Task<CloudJson> requestPasswordReset(QString email);
    QCoro::Task<CloudJson> resetPassword(QString email, QString code, QString password);
    QCoro::Task<> deleteAccount(QString password);

    // --- Parent endpoints ----------------------------------------------------------
    QCoro::Task<CloudJson> fetchProfile();
    // PATCH /api/v1/parent/me with {"notify": {kind: {"push", "email"}}}.
    QCoro::Task<CloudJson> saveNotificationChoice(QString kind, bool push, bool email);
    QCoro::Task<CloudJson> fetchDashboard();
    QCoro::Task<CloudJson> listChildren(); // the array under "children"
    QCoro::Task<CloudJson> addChild(QString name, QString ageBand, QString level);
    QCoro::Task<CloudJson> fetchPolicy(QString childId);
    QCoro::Task<CloudJson> savePolicy(QString childId, CloudJson policy, qint64 version);
    QCoro::Task<CloudJson> addExtraTime(QString childId, int minutes);
    QCoro::Task<CloudJson> fetchChildReport(QString childId); // always 7 days
    QCoro::Task<CloudJson> fetchAppCatalog();
    QCoro::Task<CloudJson> listDevices(); // the array under "devices"
    // "child_id" only when a child is given.
    QCoro::Task<CloudJson> createPairingCode(std::optional<QString> childId);
    QCoro::Task<CloudJson> fetchUnlockCode(QString deviceId);
    // "name" only when given; "child_id" only when given, the empty text sent as null.
    QCoro::Task<CloudJson> updateDevice(QString deviceId, std::optional<QString> name,
                                        std::optional<QString> childId);
    QCoro::Task<CloudJson> removeDevice(QString deviceId, QString password);
    QCoro::Task<CloudJson> listRequests(); // the array under "requests"
    QCoro::Task<CloudJson> decideRequest(QString requestId, bool approve, std::optional<int> minutes);
    QCoro::Task<CloudJson> listAlerts(); // the array under "alerts"
    // POST /api/v1/parent/alerts/read with {}; not awaited, every failure ignored.
    void markAlertsRead();
    QCoro::Task<CloudJson> clearHistory(QStringList what, std::optional<QString> childId);
    QCoro::Task<CloudJson> setParentPin(QString pin, QString password);
    QCoro::Task<CloudJson> exportFamilyData();

    // --- Tests only ------------------------------------------------------------------
    // Points the client at a loopback test server. Not reachable from settings,
    // environment or files: the product uses the build's base URL only.
    void setBaseUrlForTesting(const QString &baseUrl) { m_baseUrl = baseUrl; }
    QString baseUrl() const { return m_baseUrl; }
    void setTimeoutsForTesting(std::chrono::milliseconds headers, std::chrono::milliseconds inactivity)
    {
        m_headersTimeout = headers;
        m_inactivityTimeout = inactivity;
    }

Q_SIGNALS:
    void sessionChanged();
    // The service refused the session ("invalid_session"); emitted after the local
    // sign-out, so that the open screen can return to sign-in. Not emitted for a
    // sign-out the parent asked for.
    void sessionRejected();

private:
    ParentApiClient();
    QCoro::Task<CloudJson> listOf(QString path, const char *key);

    std::optional<QString> m_session;
    bool m_persistSession = true; // false: a transient client, never in the secure store
    QNetworkAccessManager *m_http = nullptr;
    QString m_baseUrl;
    std::chrono::milliseconds m_headersTimeout{30000};
    std::chrono::milliseconds m_inactivityTimeout{30000};
};

} // namespace halcyne
