#pragma once

#include "core/standin_server.h"

namespace halcyne::standin {

// "/api/v1/parent/..." and "/api/v1/catalog": the parent side of the service. Every
// path needs a live session ("X-Olvane-Session"), else 401 "invalid_session".
std::unique_ptr<Module> makeParentModule(FamilyStore &store);

// The app catalogue the app picker reads ({"apps": [...]}).
Json appCatalog();

} // namespace halcyne::standin
