#pragma once

// A child's computer in the devices tests: its DeviceAgent over the native stand-in,
// reached the way the child's screens reach it (the in-app protection backend). Kept
// apart from the parent side's headers, which share names with the agent's.

#include <QCoroTask>
#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>

namespace halcyne::test {

class ChildDevice {
public:
    // A device named "Mia's Mac" whose native side reports `health`.
    ChildDevice(QString baseUrl, std::function<QDateTime()> clock, QVariantMap health);
    ~ChildDevice();

    void setHealth(QVariantMap health);

    // Registers with a pairing code; the device id, or the error's code as "error:<code>".
    QString registerWithCode(const QString &code);
    // A parent at the device with a PIN or unlock code: "ok", or the error's code.
    QString parentAction(const QString &secret, const QString &action, qint64 minutes = 30);
    bool paused() const;
    // Fetches the newest policy; "ok" or the error's code.
    QString syncPolicy();
    // Sends a heartbeat now; "ok" or the error's code.
    QString heartbeat();
    bool isRegistered() const;
    // The applied policy payload.
    nlohmann::ordered_json appliedPayload() const;
    // Waits for work the agent started on its own.
    bool waitIdle();

private:
    struct Parts;
    std::unique_ptr<Parts> d;
};

} // namespace halcyne::test
