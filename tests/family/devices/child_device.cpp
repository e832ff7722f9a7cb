#include "child_device.h"

#include "agent/backend/in_app_backend.h"
#include "agent/device/device_agent.h"

#include "await_task.h"
#include "native_agent_standin.h"

#include <QTest>

namespace halcyne::test {

struct ChildDevice::Parts {
    NativeAgentStandin native;
    std::unique_ptr<DeviceAgent> agent;
    std::unique_ptr<InAppBackend> backend;
};

ChildDevice::ChildDevice(QString baseUrl, std::function<QDateTime()> clock, QVariantMap health)
    : d(std::make_unique<Parts>())
{
    d->native.health = std::move(health);
    d->native.answer(QStringLiteral("deviceInfo"),
                     QVariantMap{{QStringLiteral("name"), QStringLiteral("Mia's Mac")},
                                 {QStringLiteral("model"), QStringLiteral("MacBookAir10,1")},
                                 {QStringLiteral("os_version"), QStringLiteral("14.5")}});
    DeviceAgentOptions options;
    options.baseUrl = std::move(baseUrl);
    options.clock = std::move(clock);
    options.responseStartTimeout = std::chrono::milliseconds(5000);
    d->agent = std::make_unique<DeviceAgent>(options);
    d->backend = std::make_unique<InAppBackend>(*d->agent);
}

ChildDevice::~ChildDevice()
{
    // Lets the agent's own work finish while all the parts still exist.
    waitIdle();
}

void ChildDevice::setHealth(QVariantMap health)
{
    d->native.health = std::move(health);
}

bool ChildDevice::waitIdle()
{
    // Gives up after 5000 ms and returns false if work is still pending.
    return halcyne::test::waitFor([this] { return d->agent->pendingWork() == 0; }, 5000);
}

QString ChildDevice::registerWithCode(const QString &code)
{
    try {
        const Json result = await(d->agent->registerDevice(std::nullopt, code, std::nullopt));
        // Registration may leave follow-up work running, so it is waited for before the id is
        // returned.
        waitIdle();
        return QString::fromStdString(result["device_id"].get<std::string>());
    } catch (const CodedError &e) {
        return QStringLiteral("error:") + e.code();
    }
}

QString ChildDevice::parentAction(const QString &secret, const QString &action, qint64 minutes)
{
    try {
        await(d->backend->performParentAction(secret, action, minutes));
        waitIdle();
        return QStringLiteral("ok");
    } catch (const CodedError &e) {
        waitIdle();
        return e.code();
    }
}

bool ChildDevice::paused() const
{
    // True whenever an end time is stored; it is not compared with the clock here.
    return d->agent->readPausedUntil().has_value();
}

QString ChildDevice::syncPolicy()
{
    try {
        await(d->agent->syncPolicy(true));
        return QStringLiteral("ok");
    } catch (const CodedError &e) {
        return e.code();
    }
}

QString ChildDevice::heartbeat()
{
    try {
        await(d->agent->sendHeartbeat(true));
        return QStringLiteral("ok");
    } catch (const CodedError &e) {
        return e.code();
    }
}

bool ChildDevice::isRegistered() const
{
    return d->agent->isRegistered();
}

nlohmann::ordered_json ChildDevice::appliedPayload() const
{
    const Json &state = d->agent->agentState();
    // Null until a bundle has been stored. The state keeps the bundle as JSON text, so it is
    // parsed a second time.
    if (!state.contains("bundle_json") || !state["bundle_json"].is_string())
        return nullptr;
    return Json::parse(state["bundle_json"].get<std::string>());
}

} // namespace halcyne::test
