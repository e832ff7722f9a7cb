#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <utility>

namespace halcyne::standin {

// The unlock code a device accepts, as its signed policy describes it ("unlock":
// {"totp", "step", "digits"}): TOTP (HMAC-SHA-1) over the device's unlock secret.
inline constexpr int kUnlockStepSeconds = 300;
inline constexpr int kUnlockDigits = 8;

// The code of the period holding `now` and the seconds it stays valid.
std::pair<QString, int> deviceUnlockCode(const QByteArray &secret, const QDateTime &now);

} // namespace halcyne::standin
