#pragma once

// The device agent of a protected child device.
//
// DeviceAgent owns the device's Ed25519 key (its seed in the secure store under
// "agent.key"), the agent state ("agent.state"), the child's recent blocks
// ("agent.recent_blocks"), the evaluator of the applied policy, the HTTP client of
// the signed device API and the clocks of the background round.
//
// Every operation first calls loadKeyAndState(), so a state written by another copy
// of the agent (or an earlier operation) always wins over the in-memory copy; each
// operation writes the whole state back (last writer wins, no lock).
//
// Tests build their own agent with DeviceAgentOptions (base URL of a stand-in
// service, a fixed clock and random source, short time-outs) and install a
// MemorySecureStore; the app uses DeviceAgent::instance().

#include "agent/device/agent_json.h"
#include "agent/device/device_api_error.h"
#include "agent/device/ed25519.h"
#include "agent/policy/policy_evaluator.h"

#include <QByteArray>
#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace halcyne {

// Secure-store keys of the agent.
inline constexpr char kAgentKeyKey[] = "agent.key";
inline constexpr char kAgentStateKey[] = "agent.state";
inline constexpr char kAgentRecentBlocksKey[] = "agent.recent_blocks";

// The longest pause a parent's action sets; a stored pause end further away than this
// was not set by one (the state sits in the child's own keyring) and counts as none.
inline constexpr qint64 kMaxPauseMinutes = 240;
inline constexpr char kAgentAppVersion[] = "1.0.0";
inline constexpr char kAgentPlatform[] = "macos";

// Header name and value pairs, in sending order.
using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// A reply of the device API: the status and the reply object (none when the body
// was empty, not JSON, or not an object; always none for 304).
struct DeviceReply {
    int status = 0;
    std::optional<Json> body;
};

// What a caller may replace; everything defaults to the product's own choice.
struct DeviceAgentOptions {
    // Origin of the cloud service, no trailing slash. Default: the build setting.
    QString baseUrl;
    // The current time (in any time zone; used as a moment). Default: the system clock.
    std::function<QDateTime()> clock;
    // Fills the bytes from a cryptographically secure source. Default: OpenSSL's.
    std::function<void(unsigned char *, std::size_t)> random;
    // Policy bundle public key (32 raw bytes). Default: the key built into the app;
    // only code can set it, never anything stored or typed.
    QByteArray policyPublicKey;
    // How long a reply may take to start, and how long its body may stall.
    std::chrono::milliseconds responseStartTimeout{30000};
    std::chrono::milliseconds bodyInactivityTimeout{30000};
};

// The clocks of the background round; all start at the Unix epoch so the first round
// finds every period overdue.
struct AgentClocks {
    QDateTime lastPolicySync = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    QDateTime lastHeartbeat = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    QDateTime lastUsageUpload = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    QDateTime lastAppsUpload = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    QDateTime lastFilterCheck = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    // JSON text of the protection report last sent in a heartbeat.
    std::optional<QString> lastProtectionJson;
};

class DeviceAgent : public QObject {
    Q_OBJECT
public:
    // The agent of this running copy of the app, created at first use.
    static DeviceAgent &instance();
    // Tests only, before the first use: the cloud origin the app's own agent talks to.
    static void setInstanceBaseUrlForTesting(const QString &baseUrl);

    DeviceAgent();
    explicit DeviceAgent(DeviceAgentOptions options);
    ~DeviceAgent() override;

    // ---- Key and stored state ----
    // Creates the key seed once, derives the key pair once per agent, re-reads
    // "agent.state", rebuilds the evaluator when the stored payload changed, and
    // pushes the stored policy to the device at the agent's first load.
    QCoro::Task<> loadKeyAndState();
    std::optional<QString> readDeviceId() const;
    bool isRegistered() const { return readDeviceId().has_value(); }
    // The pause end while it lies after now, and no more than kMaxPauseMinutes ahead.
    std::optional<QDateTime> readPausedUntil() const;
    QCoro::Task<> saveAgentState();
    // "applyBundle" with the stored payload and the running pause end.
    QCoro::Task<> applyPolicyOnDevice();
    // Drops the registration, the policy and the recent blocks; keeps the key.
    QCoro::Task<> forgetDevice();

    // The decoded "agent.state" (an object). Change it, then saveAgentState().
    Json &agentState() { return m_state; }
    const Json &agentState() const { return m_state; }
    const PolicyEvaluator *currentPolicy() const { return m_policy.get(); }
    const std::optional<std::string> &policyBundleJson() const { return m_policyBundleJson; }
    // The 32-byte public key (after loadKeyAndState).
    QByteArray publicKey() const;
    // The injected clock, as UTC.
    QDateTime now() const;
    QByteArray randomBytes(int count) const;
    AgentClocks &clocks() { return m_clocks; }
    QNetworkAccessManager &httpClient() { return *m_http; }
    QString baseUrl() const { return m_options.baseUrl; }

    // ---- Signed device request ----
    // Sends a request of the device API, signed with the device key. Throws
    // DeviceApiError ("offline", the service's code, or "http_<status>"); forgets the
    // device on "device_removed" (any error status) or "unknown_device" (401). A body
    // cut short and a refused redirect are "offline"; a 3xx other than 304 that was not
    // followed, and an error reply of the wrong shape, are "http_<status>".
    QCoro::Task<DeviceReply> sendDeviceRequest(QString method, QString path, std::optional<Json> body = std::nullopt,
                                               bool includeDevice = true, HeaderList extraHeaders = {});
    // X-Halcyne-Time, -Nonce, -Signature and (registered, includeDevice) -Device.
    QCoro::Task<HeaderList> signRequest(QString method, QString path, QByteArray body, bool includeDevice);
    // The exact text that is signed: method upper-cased, path, time, nonce, body hash.
    static QByteArray signingString(const QString &method, const QString &path, const QString &time,
                                    const QString &nonce, const QByteArray &body);

    // ---- Signed policy bundle ----
    // Verifies and applies a signed bundle; false when it is refused (state
    // unchanged). Throws when the bundle is malformed past its signature check.
    QCoro::Task<bool> applySignedBundle(QString bundle);

    // ---- Registration and status ----
    // {"device_id", "child": the child's name or null}. Throws DeviceApiError.
    QCoro::Task<Json> registerDevice(std::optional<QString> childId, std::optional<QString> pairingCode,
                                     std::optional<QString> sessionToken);
    // The body registerDevice sends, members in the documented order.
    static Json registrationBody(const QByteArray &publicKey, const Json &deviceInfo,
                                 const std::optional<QString> &childId, const std::optional<QString> &pairingCode);
    QCoro::Task<Json> buildStatus();
    QCoro::Task<Json> collectHealth();
    QCoro::Task<Json> readSetupSteps();
    QCoro::Task<qint64> readUsedMinutesToday();
    QCoro::Task<Json> collectDeviceInfo();
    QCoro::Task<Json> loadRecentBlocks();
    QCoro::Task<> submitAsk(QString kind, QString label, QString message, qint64 minutes, QString subject);
    QCoro::Task<Json> fetchDeviceRequests();
    // Every key and value as text; none when nothing waits.
    QCoro::Task<std::optional<Json>> readPendingAsk();
    QCoro::Task<> openStepOnDevice(QString stepId);

    // ---- Events ----
    // Posts one event; a DeviceApiError is swallowed.
    QCoro::Task<> logDeviceEvent(QString kind, QString subject, qint64 hits = 1);

    // ---- Background round ----
    QCoro::Task<> runAgentRound();
    QCoro::Task<> syncPolicy(bool force = false);
    QCoro::Task<> sendHeartbeat(bool force = false);
    QCoro::Task<> recordRecentBlocks(Json events);
    // The filter database update that the round runs every 6 hours. The filter
    // module installs the default for every agent; a test may set one per agent.
    // With none, the check is skipped.
    using FilterUpdater = std::function<QCoro::Task<bool>(DeviceAgent &)>;
    void setFilterUpdater(FilterUpdater updater) { m_filterUpdater = std::move(updater); }
    static void setDefaultFilterUpdater(FilterUpdater updater);

    // ---- Work started without waiting ----
    // Runs task to its end; an error is logged as "Halcyne <what> failed: <error>".
    void startDetached(QCoro::Task<> task, QString what);
    // Tasks started with startDetached that have not ended.
    int pendingWork() const { return m_pendingWork; }

Q_SIGNALS:
    // pendingWork() fell to zero.
    void idle();

private:
    QCoro::Task<> runDetached(QCoro::Task<> task, QString what);
    FilterUpdater effectiveFilterUpdater() const;

    DeviceAgentOptions m_options;
    QNetworkAccessManager *m_http = nullptr;
    std::optional<Ed25519KeyPair> m_keyPair;
    Json m_state = Json::object();
    std::unique_ptr<PolicyEvaluator> m_policy;
    std::optional<std::string> m_policyBundleJson;
    bool m_appliedOnce = false;
    AgentClocks m_clocks;
    std::unique_ptr<Ed25519PublicKey> m_policyKey;
    FilterUpdater m_filterUpdater;
    int m_pendingWork = 0;
};

// The outcome of checking a signed bundle without applying it.
struct BundleCheck {
    bool accepted = false;
    std::string payloadText; // exactly the decoded payload bytes
    Json payload;
    qint64 version = 0;
};

// Checks a bundle "<payload>.<signature>" (base64url, padding optional) against the
// key, the device id and the applied version, in that order. Refusals (a signature
// that is not 64 bytes among them) give accepted false; a signed payload that is not
// a JSON object with a numeric "version" throws std::runtime_error.
BundleCheck checkSignedBundle(const QString &bundle, const Ed25519PublicKey &key,
                              const std::optional<QString> &deviceId, qint64 appliedVersion);

} // namespace halcyne
