#pragma once

// A child's device for the rules tests: the real device agent with the native side
// played by NativeAgentStandin. Kept in its own file because the agent's headers and the
// parent client's cannot share a translation unit (both name an offline message).

#include "native_agent_standin.h"

#include <QDateTime>
#include <QString>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>

namespace halcyne::test {

struct DeviceVerdict {
    QString state;
    std::optional<qint64> minutesLeft;
};

class ChildDevice {
public:
    ChildDevice(const QString &baseUrl, std::function<QDateTime()> clock, const QString &name = QStringLiteral("Mia's Mac"));
    ~ChildDevice();

    // Registers with a pairing code and waits for the work that follows.
    void registerWithCode(const QString &code);
    void syncPolicy();
    void sendHeartbeat();
    // What the applied rules allow now after `usedMinutes` of screen time.
    DeviceVerdict evaluate(qint64 usedMinutes) const;
    // The payload the device last handed to its native protection.
    nlohmann::ordered_json appliedPayload() const;
    NativeAgentStandin &native() { return m_native; }

private:
    struct Agent;
    NativeAgentStandin m_native;
    std::function<QDateTime()> m_clock;
    std::unique_ptr<Agent> m_agent;
};

} // namespace halcyne::test
