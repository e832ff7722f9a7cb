#pragma once

#include "core/standin_server.h"

namespace halcyne::standin {

// "/api/account/...": register, verify, resend, login, forgot, reset, signout, delete.
// The stand-in sends no mail: verification and reset codes are printed to the log and
// can be read with the two functions below.
std::unique_ptr<Module> makeAccountModule(FamilyStore &store);

// The code the last verification mail to `email` carried, while it is still pending
// (not yet used, account not yet verified); none otherwise.
std::optional<QString> pendingVerificationCode(FamilyStore &store, const QString &email);
// The code the last password-reset mail to `email` carried, while it can still be used
// (not used, not expired); none otherwise.
std::optional<QString> pendingResetCode(FamilyStore &store, const QString &email);

// Answers 401 "invalid_session" unless the request carries a live session; on success
// sets `account`.
std::optional<Response> requireSession(FamilyStore &store, const Request &request,
                                       Account *&account);

} // namespace halcyne::standin
