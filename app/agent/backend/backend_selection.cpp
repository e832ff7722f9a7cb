/*
 * Keeps one backend and one settings value for the whole process and builds the backend when it is
 * first asked for. The settings are read at that moment, so values set later do not reach a
 * backend that already exists.
 */
#include "agent/backend/backend_selection.h"

#include "agent/backend/in_app_backend.h"
#include "agent/device/device_agent.h"

#include <QFileInfo>

#include <memory>

namespace halcyne {

namespace {

LocalServiceSettings &settingsSlot()
{
    static LocalServiceSettings settings;
    return settings;
}

std::unique_ptr<ProtectionBackend> &backendSlot()
{
    static std::unique_ptr<ProtectionBackend> backend;
    return backend;
}

} // namespace

ProtectionBackend &selectProtectionBackend()
{
    auto &backend = backendSlot();
    if (!backend) {
        if (QFileInfo::exists(settingsSlot().tokenFile))
            backend = std::make_unique<LocalServiceClient>(settingsSlot());
        else
            backend = std::make_unique<InAppBackend>(DeviceAgent::instance());
    }
    return *backend;
}

void setLocalServiceSettings(LocalServiceSettings settings)
{
    settingsSlot() = std::move(settings);
}

void resetProtectionBackendForTesting()
{
    // This destroys the backend, so references returned by earlier selections dangle afterwards.
    backendSlot().reset();
}

} // namespace halcyne
