/*
 * Runs a real device agent with a given clock and puts a backend on it that can hold back one
 * status answer. Callers get both through the TestDevice interface. The agent is built first, as
 * the backend works on it, and pendingWork() adds up the work of the two.
 */
#include "test_device.h"

#include "scripted_backend.h"

#include "agent/backend/in_app_backend.h"
#include "agent/device/device_agent.h"

#include "tracking_backend.h"

namespace halcyne::test {

namespace {

// The next status call can be held, after it has its answer, until it is released.
class HoldingBackend : public TrackingBackend {
public:
    using TrackingBackend::TrackingBackend;
    std::shared_ptr<HeldCall> holdNext;

    QCoro::Task<BackendJson> getProtectionStatus() override
    {
        // Lives as long as the coroutine, so a held call still counts as running.
        const Running counted = track();
        // Taken before the first await, so the hold applies to this call alone and not to one
        // started meanwhile.
        std::shared_ptr<HeldCall> held = std::move(holdNext);
        holdNext.reset();
        auto call = InAppBackend::getProtectionStatus();
        BackendJson status = co_await std::move(call);
        if (held)
            co_await qCoro(held.get(), &HeldCall::released);
        co_return status;
    }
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
        m_backend = std::make_unique<HoldingBackend>(*m_agent);
    }
    ProtectionBackend &backend() override { return *m_backend; }
    void holdNextStatus(std::shared_ptr<HeldCall> held) override { m_backend->holdNext = std::move(held); }
    int pendingWork() const override { return m_agent->pendingWork() + m_backend->running(); }
    bool isRegistered() const override { return m_agent->isRegistered(); }

private:
    std::unique_ptr<DeviceAgent> m_agent;
    // Declared after the agent it refers to, so it is destroyed first.
    std::unique_ptr<HoldingBackend> m_backend;
};

} // namespace

std::unique_ptr<TestDevice> TestDevice::create(const QString &baseUrl, std::function<QDateTime()> clock)
{
    return std::make_unique<AgentDevice>(baseUrl, std::move(clock));
}

} // namespace halcyne::test
