#pragma once

// The in-app protection backend over a test's own device agent, counting the calls that
// are still running on the agent. A screen's calls go on after the screen has closed (a
// refresh waits for the native side's answers, one turn of the loop each), so a test
// may destroy its agent only once running() is zero; before that the agent would be
// freed under a call that resumes later, in whatever the process runs next.
//
// Header-only; include it only where the agent's headers may be (not beside the
// parent client's).

#include "agent/backend/in_app_backend.h"

#include <memory>
#include <optional>

namespace halcyne::test {

class TrackingBackend : public InAppBackend {
public:
    using InAppBackend::InAppBackend;

    int running() const { return *m_running; }

    QCoro::Task<BackendJson> getProtectionStatus() override
    {
        const Running counted = track();
        auto call = InAppBackend::getProtectionStatus();
        co_return co_await std::move(call);
    }
    QCoro::Task<BackendJson> getSetupSteps() override
    {
        const Running counted = track();
        auto call = InAppBackend::getSetupSteps();
        co_return co_await std::move(call);
    }
    QCoro::Task<BackendJson> listDeviceRequests() override
    {
        const Running counted = track();
        auto call = InAppBackend::listDeviceRequests();
        co_return co_await std::move(call);
    }
    QCoro::Task<> askParent(QString kind, QString label, QString message, qint64 minutes, QString subject) override
    {
        const Running counted = track();
        auto call = InAppBackend::askParent(std::move(kind), std::move(label), std::move(message), minutes,
                                            std::move(subject));
        co_await std::move(call);
    }
    QCoro::Task<> openSetupStep(QString stepId) override
    {
        const Running counted = track();
        auto call = InAppBackend::openSetupStep(std::move(stepId));
        co_await std::move(call);
    }
    using InAppBackend::performParentAction;
    QCoro::Task<BackendJson> performParentAction(QString secret, QString action, qint64 minutes) override
    {
        const Running counted = track();
        auto call = InAppBackend::performParentAction(std::move(secret), std::move(action), minutes);
        co_return co_await std::move(call);
    }
    QCoro::Task<BackendJson> pairThisDevice(PairingRequest request) override
    {
        const Running counted = track();
        auto call = InAppBackend::pairThisDevice(std::move(request));
        co_return co_await std::move(call);
    }
    QCoro::Task<std::optional<BackendJson>> takePendingAsk() override
    {
        const Running counted = track();
        auto call = InAppBackend::takePendingAsk();
        co_return co_await std::move(call);
    }

protected:
    // Counts one call from its start to its end, however it ends. The count is shared,
    // so a call that outlives its backend never counts into freed memory.
    class Running {
    public:
        explicit Running(std::shared_ptr<int> count) : m_count(std::move(count)) { ++*m_count; }
        ~Running() { --*m_count; }
        Running(const Running &) = delete;
        Running &operator=(const Running &) = delete;

    private:
        std::shared_ptr<int> m_count;
    };
    Running track() const { return Running(m_running); }

private:
    std::shared_ptr<int> m_running = std::make_shared<int>(0);
};

} // namespace halcyne::test
