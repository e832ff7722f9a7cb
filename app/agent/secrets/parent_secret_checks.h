#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>

namespace halcyne {

// JSON as the agent holds it (members kept in order).
using SecretJson = nlohmann::ordered_json;

// The offline checks of a parent's secret typed on the child's device: the parent PIN
// against the PBKDF2 record of the signed policy, or a time-based unlock code against
// the code secret the policy carries. All are pure; the caller passes the time.

// Unlock-code parameters that cannot give a code (a secret outside the base32
// alphabet, a period that is not positive, an impossible length).
class UnlockParametersError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

inline constexpr qint64 kDefaultUnlockStepSeconds = 300;
inline constexpr int kDefaultUnlockDigits = 8;

// Base32 of RFC 4648: case-insensitive, "=" ignored, trailing bits that make no whole
// byte dropped. A character outside the alphabet throws UnlockParametersError.
QByteArray decodeBase32(const QString &text);

// Same length and same bytes, compared over the whole length without stopping early.
bool equalBytesConstantTime(const QByteArray &a, const QByteArray &b);

// PBKDF2-HMAC-SHA256 of the secret exactly as typed, with the record's "iter" and
// base64 "salt", compared with its base64 "hash" (32 bytes). A record that is not an
// object, lacks a member, has one of the wrong kind or bad base64 gives false.
bool checkPinRecord(const SecretJson &record, const QString &secret);

// The TOTP code (RFC 6238 with HMAC-SHA-1) of the period holding unixSeconds, moved
// by periodOffset periods. Throws UnlockParametersError on unusable parameters.
QString computeUnlockCode(const QString &base32Secret, qint64 unixSeconds, int digits, qint64 periodOffset,
                          qint64 stepSeconds);

// Accepts the code of the current or the previous period. Everything but decimal
// digits is dropped from the typed text first. Parameters that are not an object,
// lack a text "totp", or carry an unusable "step" or "digits" give false.
bool checkUnlockCode(const SecretJson &parameters, const QString &secret, const QDateTime &now);

// ---- The lock-out table -----------------------------------------------------------

// Minutes of lock-out after the given number of wrong secrets in a row: none for the
// first four, then 1, 2, 4, ... doubling, never more than 60.
int lockoutMinutesAfter(qint64 failuresInARow);

// What a typed secret amounts to against the applied policy and the stored lock-out.
enum class ParentSecretVerdict {
    Accepted, // counter reset, lock-out removed
    Wrong,    // counter raised, lock-out set from the 5th on
    Locked,   // a lock-out runs: nothing was checked and nothing changed
};

struct ParentSecretOutcome {
    ParentSecretVerdict verdict = ParentSecretVerdict::Wrong;
    qint64 failures = 0; // the stored count after this attempt
};

// Judges the secret and updates the lock-out members of the agent state in place
// ("pin_failures", "pin_locked_until"). policyPayload is the applied payload, or null
// when no policy is applied (then every secret is wrong). During a lock-out every
// secret, the right PIN and a valid unlock code included, is answered Locked without
// being checked, and nothing changes.
ParentSecretOutcome judgeParentSecret(SecretJson &agentState, const SecretJson *policyPayload,
                                      const QString &secret, const QDateTime &now);

// The end of a running lock-out, or none.
std::optional<QDateTime> runningLockoutEnd(const SecretJson &agentState, const QDateTime &now);

// Stored times: ISO 8601 in UTC with milliseconds and a final "Z".
QString formatStoredUtcTime(const QDateTime &time);

} // namespace halcyne
