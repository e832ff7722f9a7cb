#pragma once

#include "foundation/errors/coded_error.h"

namespace halcyne {

// An error of the signed device API or of one of the agent's own operations: a
// machine-readable code ("offline", "device_removed", "http_500", "bad_bundle", ...)
// and a message for the user.
class DeviceApiError : public CodedError {
public:
    using CodedError::CodedError;
};

// What the device side shows when the service cannot be reached (the parent side has
// its own text, kOfflineMessage).
inline constexpr char kDeviceOfflineMessage[] = "Halcyne can't reach the internet right now. Try again in a moment.";

} // namespace halcyne
