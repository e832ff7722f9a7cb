#pragma once

#include <QCoroTask>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace halcyne {

using BackendJson = nlohmann::ordered_json;

// What the device set-up sends to pair this device: a pairing code as typed, or a
// parent's session token with the chosen child's id. Only given values are sent.
struct PairingRequest {
    std::optional<QString> sessionToken;
    std::optional<QString> childId;
    std::optional<QString> pairingCode;
};

// The one way the child screens reach protection. Implemented by LocalServiceClient
// (the Mac's local protection service) and InAppBackend (the device agent in the
// app). Every operation fails with LocalServiceError only, unless something
// unexpected breaks.
class ProtectionBackend {
public:
    virtual ~ProtectionBackend() = default;

    // The status map (registration, child, verdict, pause, protection flags, ...).
    virtual QCoro::Task<BackendJson> getProtectionStatus() = 0;
    // A list of {"id", "title", "body", "done"}.
    virtual QCoro::Task<BackendJson> getSetupSteps() = 0;
    // The child's own requests, as a list.
    virtual QCoro::Task<BackendJson> listDeviceRequests() = 0;
    virtual QCoro::Task<> askParent(QString kind, QString label, QString message, qint64 minutes,
                                    QString subject) = 0;
    virtual QCoro::Task<> openSetupStep(QString stepId) = 0;
    // minutes: the pause length for "pause" (30 when the screen gives none).
    virtual QCoro::Task<BackendJson> performParentAction(QString secret, QString action, qint64 minutes) = 0;
    QCoro::Task<BackendJson> performParentAction(QString secret, QString action)
    {
        return performParentAction(std::move(secret), std::move(action), kDefaultParentActionMinutes);
    }
    virtual QCoro::Task<BackendJson> pairThisDevice(PairingRequest request) = 0;
    // An ask waiting on the device: an object of texts (kind, subject, label), or none.
    virtual QCoro::Task<std::optional<BackendJson>> takePendingAsk() = 0;

    static constexpr qint64 kDefaultParentActionMinutes = 30;
};

} // namespace halcyne
