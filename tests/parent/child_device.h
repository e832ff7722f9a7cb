#pragma once

// A child's device in the pages' tests: a real DeviceAgent with the native side's
// stand-in, registered with the stand-in cloud through a pairing code. Kept apart from
// the parent client's headers (both sides name their own offline message).

#include <QString>

#include <memory>
#include <string>

namespace halcyne::standin {
class StandinServer;
}

namespace halcyne::test {

class ChildDevice {
public:
    // Registers a device for the child; fails the test's expectations by throwing.
    ChildDevice(standin::StandinServer &server, const QString &familyId, const QString &childId);
    ~ChildDevice();

    // The child asks a parent (the device's signed request).
    void ask(const QString &kind, const QString &label, const QString &message, qint64 minutes,
             const QString &subject);
    // Fetches the newest policy now and gives the applied payload as JSON text.
    std::string syncAndReadPayload();
    // Whether the device takes `secret` as the parent's PIN or unlock code.
    bool acceptsParentSecret(const QString &secret);

private:
    struct Parts;
    std::unique_ptr<Parts> m;
};

} // namespace halcyne::test
