/*
 * Forwards the child screens' operations to the backend in use and counts the changes made through
 * it. Asking a parent, pairing and parent actions other than "verify" raise the revision once the
 * backend has finished; the other operations leave it alone. The backend is looked up again for
 * each operation, so a test backend takes effect from the next call on.
 */
#include "child/protection/child_protection.h"

#include "agent/backend/backend_selection.h"
#include "agent/backend/local_service_client.h"

#include <QPointer>
#include <QQmlEngine>

namespace halcyne {

ChildProtection &ChildProtection::instance()
{
    static ChildProtection *protection = new ChildProtection; // lives as long as the app
    return *protection;
}

ChildProtection *ChildProtection::create(QQmlEngine *, QJSEngine *)
{
    ChildProtection *protection = &instance();
    // The engine would otherwise own what create() returns and delete it, leaving instance() with
    // a dangling pointer.
    QQmlEngine::setObjectOwnership(protection, QQmlEngine::CppOwnership);
    return protection;
}

ProtectionBackend &ChildProtection::backend()
{
    return m_testBackend ? *m_testBackend : selectProtectionBackend();
}

QString ChildProtection::backendKind()
{
    // Anything but the local service client counts as in-app, a test backend of another type
    // included.
    return dynamic_cast<LocalServiceClient *>(&backend()) ? QStringLiteral("local_service")
                                                          : QStringLiteral("in_app");
}

void ChildProtection::setBackendForTesting(ProtectionBackend *backend)
{
    m_testBackend = backend;
    Q_EMIT backendChanged();
}

void ChildProtection::bumpRevision()
{
    ++m_revision;
    Q_EMIT revisionChanged();
}

QCoro::Task<BackendJson> ChildProtection::status()
{
    co_return co_await backend().getProtectionStatus();
}

QCoro::Task<BackendJson> ChildProtection::setupSteps()
{
    co_return co_await backend().getSetupSteps();
}

QCoro::Task<BackendJson> ChildProtection::requests()
{
    co_return co_await backend().listDeviceRequests();
}

QCoro::Task<> ChildProtection::askParent(QString kind, QString label, QString message, qint64 minutes,
                                         QString subject)
{
    // A failure is thrown out of this wait, so the revision isn't raised for a request that
    // failed.
    co_await backend().askParent(std::move(kind), std::move(label), std::move(message), minutes,
                                 std::move(subject));
    bumpRevision();
}

QCoro::Task<> ChildProtection::openSetupStep(QString stepId)
{
    co_await backend().openSetupStep(std::move(stepId));
}

QCoro::Task<BackendJson> ChildProtection::performParentAction(QString secret, QString action, qint64 minutes)
{
    // Decided before the call, since action is moved into it and can't be relied on afterwards.
    const bool changes = action != QLatin1String("verify");
    BackendJson reply = co_await backend().performParentAction(std::move(secret), std::move(action), minutes);
    if (changes)
        bumpRevision();
    co_return reply;
}

QCoro::Task<BackendJson> ChildProtection::pairThisDevice(PairingRequest request)
{
    BackendJson reply = co_await backend().pairThisDevice(std::move(request));
    bumpRevision();
    co_return reply;
}

QCoro::Task<std::optional<BackendJson>> ChildProtection::takePendingAsk()
{
    co_return co_await backend().takePendingAsk();
}

} // namespace halcyne
