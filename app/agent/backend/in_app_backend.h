#pragma once

#include "agent/backend/local_service_error.h"
#include "agent/backend/protection_backend.h"
#include "agent/device/device_api_error.h"

namespace halcyne {

class DeviceAgent;

// Awaits an agent operation; its DeviceApiError comes out as a LocalServiceError with
// the same code and message, every other failure unchanged.
template <typename T>
QCoro::Task<T> runAgentCall(QCoro::Task<T> call)
{
    try {
        co_return co_await std::move(call);
    } catch (const DeviceApiError &e) {
        throw LocalServiceError(e.code(), e.message());
    }
}
QCoro::Task<> runAgentCall(QCoro::Task<> call);

// The protection backend when no local protection service is installed: every
// operation runs in the app through the device agent.
class InAppBackend : public ProtectionBackend {
public:
    explicit InAppBackend(DeviceAgent &agent) : m_agent(agent) {}

    QCoro::Task<BackendJson> getProtectionStatus() override;
    QCoro::Task<BackendJson> getSetupSteps() override;
    QCoro::Task<BackendJson> listDeviceRequests() override;
    QCoro::Task<> askParent(QString kind, QString label, QString message, qint64 minutes, QString subject) override;
    QCoro::Task<> openSetupStep(QString stepId) override;
    using ProtectionBackend::performParentAction;
    QCoro::Task<BackendJson> performParentAction(QString secret, QString action, qint64 minutes) override;
    QCoro::Task<BackendJson> pairThisDevice(PairingRequest request) override;
    QCoro::Task<std::optional<BackendJson>> takePendingAsk() override;

    DeviceAgent &agent() const { return m_agent; }

private:
    DeviceAgent &m_agent;
};

} // namespace halcyne
