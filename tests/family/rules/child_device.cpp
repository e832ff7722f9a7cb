#include "child_device.h"

#include <QCoroTask>

#include "await_task.h"

#include "agent/device/device_agent.h"

#include <QTest>

namespace halcyne::test {

struct ChildDevice::Agent {
    std::unique_ptr<DeviceAgent> agent;
};

ChildDevice::ChildDevice(const QString &baseUrl, std::function<QDateTime()> clock, const QString &name)
    : m_clock(std::move(clock)), m_agent(std::make_unique<Agent>())
{
    m_native.answer(QStringLiteral("deviceInfo"),
                    QVariantMap{{QStringLiteral("name"), name},
                                {QStringLiteral("model"), QStringLiteral("MacBookAir10,1")},
                                {QStringLiteral("os_version"), QStringLiteral("14.5")},
                                {QStringLiteral("id"), QStringLiteral("HW-") + name}});
    DeviceAgentOptions options;
    options.baseUrl = baseUrl;
    options.clock = m_clock;
    options.responseStartTimeout = std::chrono::milliseconds(5000);
    m_agent->agent = std::make_unique<DeviceAgent>(options);
}

// Defaulted here because the unique_ptr needs the complete Agent to delete it.
ChildDevice::~ChildDevice() = default;

void ChildDevice::registerWithCode(const QString &code)
{
    DeviceAgent &agent = *m_agent->agent;
    await(agent.registerDevice(std::nullopt, code, std::nullopt));
    // Registering starts further work that outlasts its own task.
    QTRY_COMPARE_WITH_TIMEOUT(agent.pendingWork(), 0, 5000);
}

void ChildDevice::syncPolicy()
{
    await(m_agent->agent->syncPolicy(true));
}

void ChildDevice::sendHeartbeat()
{
    await(m_agent->agent->sendHeartbeat(true));
}

DeviceVerdict ChildDevice::evaluate(qint64 usedMinutes) const
{
    const PolicyEvaluator *policy = m_agent->agent->currentPolicy();
    // Without a policy the state is empty and no minutes are given.
    if (!policy)
        return {};
    const PolicyVerdict verdict = policy->evaluatePolicy(m_clock(), usedMinutes);
    return {verdict.state, verdict.minutesLeft};
}

nlohmann::ordered_json ChildDevice::appliedPayload() const
{
    // Exceptions are off: text that is not JSON gives a discarded value.
    return nlohmann::ordered_json::parse(m_native.lastBundle.toString().toStdString(), nullptr, false);
}

} // namespace halcyne::test
