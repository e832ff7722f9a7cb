#pragma once

#include "foundation/errors/coded_error.h"

namespace halcyne {

// The error of every protection-backend operation: a code ("not_installed",
// "not_running", "wrong_pin", "locked", the agent's and the cloud's codes, ...) and a
// message for the user.
class LocalServiceError : public CodedError {
public:
    using CodedError::CodedError;
};

inline constexpr char kNotInstalledMessage[] =
    "The Olvane Halcyne protection service is not installed or not running on this computer.";
inline constexpr char kNotRunningMessage[] = "The Olvane Halcyne protection service is not answering.";

} // namespace halcyne
