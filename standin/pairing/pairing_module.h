#pragma once

#include "core/standin_server.h"

#include <memory>

namespace halcyne::standin {

// "GET /api/v1/parent/devices/pairing/<code>": what became of one of the family's
// pairing codes, so the parent's pairing dialog can name the device that used it:
//   {"code", "status": "waiting" | "used" | "expired", "expires_in": seconds left
//    (0 once expired or used), "device": the device record, or null}
// A code the family never had is 404 "not_found". Needs a parent session.
std::unique_ptr<Module> makePairingModule(FamilyStore &store);

} // namespace halcyne::standin
