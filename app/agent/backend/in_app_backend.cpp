/*
 * Forwards the operations to the DeviceAgent given at construction, which must outlive the backend
 * because only a reference is kept. Calls go through runAgentCall, so callers see the same error
 * type as with the local service; takePendingAsk awaits the agent directly.
 */
#include "agent/backend/in_app_backend.h"

#include "agent/device/device_agent.h"
#include "agent/secrets/parent_actions.h"

namespace halcyne {

// Overload for agent calls without a result, as in askParent and openSetupStep; for a Task<> it is
// preferred to the template of the same name.
QCoro::Task<> runAgentCall(QCoro::Task<> call)
{
    try {
        // The agent's exception comes out at this await, so it must stay inside the try.
        co_await std::move(call);
    } catch (const DeviceApiError &e) {
        throw LocalServiceError(e.code(), e.message());
    }
}

QCoro::Task<BackendJson> InAppBackend::getProtectionStatus()
{
    co_return co_await runAgentCall(m_agent.buildStatus());
}

QCoro::Task<BackendJson> InAppBackend::getSetupSteps()
{
    co_return co_await runAgentCall(m_agent.readSetupSteps());
}

QCoro::Task<BackendJson> InAppBackend::listDeviceRequests()
{
    co_return co_await runAgentCall(m_agent.fetchDeviceRequests());
}

QCoro::Task<> InAppBackend::askParent(QString kind, QString label, QString message, qint64 minutes, QString subject)
{
    co_await runAgentCall(
        m_agent.submitAsk(std::move(kind), std::move(label), std::move(message), minutes, std::move(subject)));
}

QCoro::Task<> InAppBackend::openSetupStep(QString stepId)
{
    co_await runAgentCall(m_agent.openStepOnDevice(std::move(stepId)));
}

QCoro::Task<BackendJson> InAppBackend::performParentAction(QString secret, QString action, qint64 minutes)
{
    co_return co_await runAgentCall(applyParentSecret(m_agent, std::move(secret), std::move(action), minutes));
}

QCoro::Task<BackendJson> InAppBackend::pairThisDevice(PairingRequest request)
{
    co_return co_await runAgentCall(
        m_agent.registerDevice(request.childId, request.pairingCode, request.sessionToken));
}

QCoro::Task<std::optional<BackendJson>> InAppBackend::takePendingAsk()
{
    // Not converted: it fails only on unexpected errors.
    co_return co_await m_agent.readPendingAsk();
}

} // namespace halcyne
