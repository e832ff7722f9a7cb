#include "test_device.h"

#include "scripted_backend.h"

#include "agent/backend/in_app_backend.h"
#include "agent/device/device_agent.h"

namespace halcyne::test {

namespace {

// The in-app backend, counting the calls that are still running on the agent: the
// screens' calls go on after their screen has closed, and the agent may be destroyed
// only once none is left. The next status call can be held after it has its answer.
class TrackingBackend : public InAppBackend {
public:
    using InAppBackend::InAppBackend;
    std::shared_ptr<HeldCall> holdNext;
    int running() const { return *m_running; }

    QCoro::Task<BackendJson> getProtectionStatus() override
    {
        const Running counted(m_running);
        std::shared_ptr<HeldCall> held = std::move(holdNext);
        holdNext.reset();
        auto call = InAppBackend::getProtectionStatus();
        BackendJson status = co_await std::move(call);
        if (held)
            co_await qCoro(held.get(), &HeldCall::released);
        co_return status;
    }
    QCoro::Task<BackendJson> getSetupSteps() override
    {
        const Running counted(m_running);
        auto call = InAppBackend::getSetupSteps();
        co_return co_await std::move(call);
    }
    QCoro::Task<BackendJson> listDeviceRequests() override
    {
        const Running counted(m_running);
        auto call = InAppBackend::listDeviceRequests();
        co_return co_await std::move(call);
    }
    QCoro::Task<> askParent(QString kind, QString label, QString message, qint64 minutes, QString subject) override
    {
        const Running counted(m_running);
        auto ask = InAppBackend::askParent(std::move(kind), std::move(label), std::move(message), minutes,
                                           std::move(subject));
        co_await std::move(ask);
    }
    QCoro::Task<> openSetupStep(QString stepId) override
    {
        const Running counted(m_running);
        auto call = InAppBackend::openSetupStep(std::move(stepId));
        co_await std::move(call);
    }
    using InAppBackend::performParentAction;
    QCoro::Task<BackendJson> performParentAction(QString secret, QString action, qint64 minutes) override
    {
        const Running counted(m_running);
        auto call = InAppBackend::performParentAction(std::move(secret), std::move(action), minutes);
        co_return co_await std::move(call);
    }
    QCoro::Task<BackendJson> pairThisDevice(PairingRequest request) override
    {
        const Running counted(m_running);
        auto call = InAppBackend::pairThisDevice(std::move(request));
        co_return co_await std::move(call);
    }
    QCoro::Task<std::optional<BackendJson>> takePendingAsk() override
    {
        const Running counted(m_running);
        auto call = InAppBackend::takePendingAsk();
        co_return co_await std::move(call);
    }

private:
    // Counts a call from its start to its end, however it ends. The count is shared so
    // that a call still running can never count into a freed backend.
    struct Running {
        explicit Running(std::shared_ptr<int> count) : count(std::move(count)) { ++*this->count; }
        ~Running() { --*count; }
        std::shared_ptr<int> count;
    };
    std::shared_ptr<int> m_running = std::make_shared<int>(0);
};

class AgentDevice : public TestDevice {
public:
    AgentDevice(const QString &baseUrl, std::function<QDateTime()> clock)
    {
        DeviceAgentOptions options;
        options.baseUrl = baseUrl;
        options.clock = std::move(clock);
        options.responseStartTimeout = std::chrono::milliseconds(5000);
        m_agent = std::make_unique<DeviceAgent>(options);
        m_backend = std::make_unique<TrackingBackend>(*m_agent);
    }
    ProtectionBackend &backend() override { return *m_backend; }
    void holdNextStatus(std::shared_ptr<HeldCall> held) override { m_backend->holdNext = std::move(held); }
    int pendingWork() const override { return m_agent->pendingWork() + m_backend->running(); }
    bool isRegistered() const override { return m_agent->isRegistered(); }

private:
    std::unique_ptr<DeviceAgent> m_agent;
    std::unique_ptr<TrackingBackend> m_backend;
};

} // namespace

std::unique_ptr<TestDevice> TestDevice::create(const QString &baseUrl, std::function<QDateTime()> clock)
{
    return std::make_unique<AgentDevice>(baseUrl, std::move(clock));
}

} // namespace halcyne::test
