#include "test_device.h"

#include "scripted_backend.h"

#include "agent/backend/in_app_backend.h"
#include "agent/device/device_agent.h"

namespace halcyne::test {

namespace {

class HoldingBackend : public InAppBackend {
public:
    using InAppBackend::InAppBackend;
    std::shared_ptr<HeldCall> holdNext;

    QCoro::Task<BackendJson> getProtectionStatus() override
    {
        std::shared_ptr<HeldCall> held = std::move(holdNext);
        holdNext.reset();
        BackendJson status = co_await InAppBackend::getProtectionStatus();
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
    int pendingWork() const override { return m_agent->pendingWork(); }
    bool isRegistered() const override { return m_agent->isRegistered(); }

private:
    std::unique_ptr<DeviceAgent> m_agent;
    std::unique_ptr<HoldingBackend> m_backend;
};

} // namespace

std::unique_ptr<TestDevice> TestDevice::create(const QString &baseUrl, std::function<QDateTime()> clock)
{
    return std::make_unique<AgentDevice>(baseUrl, std::move(clock));
}

} // namespace halcyne::test
