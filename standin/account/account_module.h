#pragma once

#include "core/standin_server.h"

namespace halcyne::standin {

// "/api/account/...": register, verify, resend, login, forgot, reset, signout, delete.
// Verification and reset codes are printed to the log (the stand-in sends no mail).
std::unique_ptr<Module> makeAccountModule(FamilyStore &store);

// Answers 401 "invalid_session" unless the request carries a live session; on success
// sets `account`.
std::optional<Response> requireSession(FamilyStore &store, const Request &request,
                                       Account *&account);

} // namespace halcyne::standin
