#pragma once

#include "core/standin_server.h"

#include <memory>

namespace halcyne::standin {

// Raises the family's alerts from device activity, as the service does: a device
// reporting tampering, protection switched off or wrong parent PINs, and a device added
// to or removed from the family. It answers no request itself; it watches the answers
// of the device and parent modules.
std::unique_ptr<Module> makeDeviceAlertsModule(FamilyStore &store);

} // namespace halcyne::standin
