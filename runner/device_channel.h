#pragma once

#include "foundation/channel/method_channel.h"

namespace halcyne::runner {

class HostInfo;
class NotificationCenter;

// The program's side of the device channel. Answers "deviceInfo", "setupSteps",
// "openStep", "usedMinutesToday" and "stopProtection"; every other method gets the
// not-implemented reply. Keeps no state.
class DeviceChannel {
public:
    static DeviceChannel &shared();

    void handle(const MethodCall &call, std::shared_ptr<MethodResult> result) const;

    // For tests: the host and notification centre it reads (the system's by default).
    const HostInfo *hostInfo = nullptr;
    NotificationCenter *notifications = nullptr;

private:
    const HostInfo &host() const;
    NotificationCenter &centre() const;
};

} // namespace halcyne::runner
