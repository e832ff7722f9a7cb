#include "child_device.h"

#include "agent/backend/in_app_backend.h"
#include "agent/backend/local_service_error.h"
#include "agent/device/device_agent.h"
#include "core/standin_server.h"
#include "foundation/store/secure_store.h"

#include "await_task.h"
#include "native_agent_standin.h"

#include <QTest>

namespace halcyne::test {

struct ChildDevice::Parts {
    NativeAgentStandin native;
    std::unique_ptr<DeviceAgent> agent;
    // Members are destroyed in reverse order, so the backend goes before the agent it was built
    // on.
    std::unique_ptr<InAppBackend> backend;

    void settle()
    {
        if (!halcyne::test::waitFor([this] { return agent->pendingWork() == 0; }, 5000))
            qWarning("the device agent's detached work did not end");
    }
};

ChildDevice::ChildDevice(standin::StandinServer &server, const QString &familyId, const QString &childId)
    : m(std::make_unique<Parts>())
{
    m->native.answer(QStringLiteral("deviceInfo"),
                     QVariantMap{{QStringLiteral("name"), QStringLiteral("Mia's Mac")},
                                 {QStringLiteral("model"), QStringLiteral("MacBookAir10,1")},
                                 {QStringLiteral("os_version"), QStringLiteral("14.5")},
                                 {QStringLiteral("id"), QStringLiteral("HW-1")}});
    standin::PairingCode &code = server.store().createPairingCode(familyId, childId);
    // The code is changed through the reference before the agent registers with that same value.
    code.code = QStringLiteral("AB12CD");
    DeviceAgentOptions options;
    options.baseUrl = server.baseUrl();
    m->agent = std::make_unique<DeviceAgent>(options);
    await(m->agent->registerDevice(std::nullopt, QStringLiteral("AB12CD"), std::nullopt));
    m->settle();
    m->backend = std::make_unique<InAppBackend>(*m->agent);
}

ChildDevice::~ChildDevice()
{
    if (m->agent)
        m->settle();
}

void ChildDevice::ask(const QString &kind, const QString &label, const QString &message, qint64 minutes,
                      const QString &subject)
{
    await(m->agent->submitAsk(kind, label, message, minutes, subject));
    m->settle();
}

// Returns an empty string when no state is stored; a state without bundle_json makes at() throw.
std::string ChildDevice::syncAndReadPayload()
{
    await(m->agent->syncPolicy(true));
    m->settle();
    const std::optional<QString> state = await(readSecureValue(QString::fromLatin1(kAgentStateKey)));
    if (!state)
        return {};
    return Json::parse(state->toStdString()).at("bundle_json").get<std::string>();
}

// Only LocalServiceError counts as a refusal; other exceptions reach the caller.
bool ChildDevice::acceptsParentSecret(const QString &secret)
{
    try {
        await(m->backend->performParentAction(secret, QStringLiteral("verify"), 30));
        m->settle();
        return true;
    } catch (const LocalServiceError &) {
        m->settle();
        return false;
    }
}

} // namespace halcyne::test
