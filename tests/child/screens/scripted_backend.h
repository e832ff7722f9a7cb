#pragma once

// A protection backend for the child screens' controller tests: each operation answers
// from a script, and a status or request-list call can be held until the test lets it
// go, so overlapping refreshes can end in any order.

#include "agent/backend/local_service_error.h"
#include "agent/backend/protection_backend.h"

#include <QCoroSignal>
#include <QObject>

#include <deque>
#include <functional>
#include <memory>

namespace halcyne::test {

// A call held until released; released with the answer it then gives.
class HeldCall : public QObject {
    Q_OBJECT
public:
    void release() { Q_EMIT released(); }
Q_SIGNALS:
    void released();
};

class ScriptedBackend : public ProtectionBackend {
public:
    BackendJson status = BackendJson{{"registered", true}, {"child", {{"name", "Mia"}}}, {"minutes_left", 40}};
    BackendJson steps = BackendJson::array();
    BackendJson requests = BackendJson::array();
    std::optional<LocalServiceError> statusError;
    bool requestsFail = false;
    // Each status call takes the next held call, when there is one.
    std::deque<std::shared_ptr<HeldCall>> heldStatus;
    // Answers of parent actions by action; an error when set.
    std::function<BackendJson(QString secret, QString action, qint64 minutes)> parentAction;
    std::optional<BackendJson> pendingAsk;
    int statusCalls = 0;
    int askCalls = 0;
    QStringList actions;
    QList<QStringList> asks;

    QCoro::Task<BackendJson> getProtectionStatus() override
    {
        ++statusCalls;
        // What the status is when the call is made, whenever it ends.
        const BackendJson answer = status;
        const auto error = statusError;
        if (!heldStatus.empty()) {
            std::shared_ptr<HeldCall> held = heldStatus.front();
            heldStatus.pop_front();
            co_await qCoro(held.get(), &HeldCall::released);
        }
        if (error)
            throw *error;
        co_return answer;
    }
    // Copies: g++ 12 moves from a member named in co_return.
    QCoro::Task<BackendJson> getSetupSteps() override { co_return BackendJson(steps); }
    QCoro::Task<BackendJson> listDeviceRequests() override
    {
        if (requestsFail)
            throw LocalServiceError(QStringLiteral("offline"), QStringLiteral("You're offline."));
        co_return BackendJson(requests);
    }
    QCoro::Task<> askParent(QString kind, QString label, QString message, qint64 minutes, QString subject) override
    {
        ++askCalls;
        asks.append({kind, label, message, QString::number(minutes), subject});
        co_return;
    }
    QCoro::Task<> openSetupStep(QString) override { co_return; }
    QCoro::Task<BackendJson> performParentAction(QString secret, QString action, qint64 minutes) override
    {
        actions.append(action);
        if (parentAction)
            co_return parentAction(secret, action, minutes);
        co_return BackendJson{{"status", "ok"}, {"action", action.toStdString()}};
    }
    QCoro::Task<BackendJson> pairThisDevice(PairingRequest) override { co_return BackendJson::object(); }
    QCoro::Task<std::optional<BackendJson>> takePendingAsk() override
    {
        auto ask = pendingAsk;
        pendingAsk.reset();
        co_return ask;
    }
};

} // namespace halcyne::test
