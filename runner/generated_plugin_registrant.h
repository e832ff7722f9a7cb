#pragma once

#include "foundation/platform/plugin_registry.h"

namespace halcyne::runner {

// Registers every platform service the app uses, in a fixed order. A kind with no
// service on this platform is registered as unavailable, so the app can tell.
void registerGeneratedPlugins(PluginRegistry &registry);

} // namespace halcyne::runner
