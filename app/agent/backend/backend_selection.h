#pragma once

#include "agent/backend/local_service_client.h"
#include "agent/backend/protection_backend.h"

namespace halcyne {

// The app-wide protection backend, chosen at its first use: the LocalServiceClient
// when the local protection service's token file exists, the InAppBackend over the
// DeviceAgent otherwise. The choice holds for the life of the app; a service
// installed or removed later counts from the next start.
ProtectionBackend &selectProtectionBackend();

// Where the local service is looked for. Only code sets it (tests, before the first
// selection); the defaults are the installed service's.
void setLocalServiceSettings(LocalServiceSettings settings);
// Tests only: forget the chosen backend so the next use chooses again.
void resetProtectionBackendForTesting();

} // namespace halcyne
