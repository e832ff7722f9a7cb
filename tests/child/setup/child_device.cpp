/*
 * Builds a device agent for the given cloud address and then a call-counting backend on top of it,
 * both kept behind one pointer so that the header needs none of the agent's headers.
 */
#include "child_device.h"

#include "agent/backend/in_app_backend.h"
#include "agent/device/device_agent.h"

#include "tracking_backend.h"

namespace halcyne::test {

struct ChildDevice::Parts {
    std::unique_ptr<DeviceAgent> agent;
    std::unique_ptr<TrackingBackend> backend;
};

ChildDevice::ChildDevice(const QString &baseUrl) : d(std::make_unique<Parts>())
{
    DeviceAgentOptions options;
    options.baseUrl = baseUrl;
    options.responseStartTimeout = std::chrono::milliseconds(5000);
    d->agent = std::make_unique<DeviceAgent>(options);
    d->backend = std::make_unique<TrackingBackend>(*d->agent);
}

// Defaulted here because unique_ptr can delete Parts only where the struct is complete.
ChildDevice::~ChildDevice() = default;

ProtectionBackend &ChildDevice::backend()
{
    return *d->backend;
}

bool ChildDevice::isRegistered() const
{
    return d->agent->isRegistered();
}

int ChildDevice::pendingWork() const
{
    return d->agent->pendingWork() + d->backend->running();
}

} // namespace halcyne::test
