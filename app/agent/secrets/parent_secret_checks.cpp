/*
 * Judges a secret typed on the device against a PBKDF2 PIN record and a time-based code secret,
 * and keeps the count of wrong tries and the lock-out end in the agent state JSON.
 * judgeParentSecret handles one attempt: it looks for a running lock-out, tries the PIN, then the
 * unlock code, and writes the outcome back. The readers at the top turn loosely typed JSON into
 * optionals, so a malformed policy value ends as a failed check. The clock is not read here: one
 * passed time serves both the lock-out and the code.
 */
#include "agent/secrets/parent_secret_checks.h"

#include "foundation/format/date_time_parse.h"

#include <QtEndian>

#include "foundation/crypto/libcrypto.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace halcyne {

namespace {

constexpr char kBase32Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
constexpr int kPinKeyLength = 32;
// Kept exactly representable as a JSON number, however often a secret is wrong.
constexpr qint64 kMaxStoredFailures = (qint64(1) << 53) - 1;

// The member of an object, or null when the value is no object or lacks it.
const SecretJson &member(const SecretJson &object, const char *key)
{
    // Static because a reference to it is returned. It holds JSON null, so callers see a missing
    // member and an explicit null alike.
    static const SecretJson none;
    if (!object.is_object())
        return none;
    const auto it = object.find(key);
    return it == object.end() ? none : *it;
}

std::optional<QByteArray> strictBase64(const SecretJson &value)
{
    if (!value.is_string())
        return std::nullopt;
    // Without the abort option Qt skips characters outside the alphabet and decodes the rest, so a
    // damaged salt or hash would pass as different bytes.
    auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(value.get<std::string>()),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

// A JSON number as a whole number (fraction dropped); none for anything else or a
// value too large to be meant.
std::optional<qint64> wholeNumber(const SecretJson &value)
{
    // Just under 2^53 (about 9.007e15), so each whole number in range is exact as a double and
    // fits qint64.
    constexpr double kLimit = 9.0e15;
    // Must come before the integer test, which is also true for unsigned values: reading a huge
    // one as int64 would turn it negative.
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        return u > std::uint64_t(kLimit) ? std::nullopt : std::optional<qint64>(qint64(u));
    }
    if (value.is_number_integer()) {
        const auto i = value.get<std::int64_t>();
        return std::fabs(double(i)) > kLimit ? std::nullopt : std::optional<qint64>(i);
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > kLimit)
            return std::nullopt;
        // 30.9 gives 30 and -0.5 gives 0. The range test has to come first, because converting an
        // out-of-range double to an integer is undefined.
        return static_cast<qint64>(std::trunc(d));
    }
    return std::nullopt;
}

// "member taken as an integer, or the default when absent": absent and null give the
// default, a number its whole part, anything else none.
std::optional<qint64> wholeNumberOr(const SecretJson &object, const char *key, qint64 fallback)
{
    const SecretJson &value = member(object, key);
    if (value.is_null())
        return fallback;
    return wholeNumber(value);
}

// Rounds down where C++ division rounds toward zero, so times before 1970 land in the right
// period: -1 / 300 is 0 with remainder -1, the signs differ, and the result becomes -1. The
// divisor must not be zero.
qint64 floorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Wrong secrets in a row as stored; anything that is not a count gives 0, a count
// beyond what a JSON number holds exactly saturates.
qint64 storedFailures(const SecretJson &state)
{
    const SecretJson &v = member(state, "pin_failures");
    // Capped while still unsigned; a value above the qint64 range would otherwise turn negative in
    // the cast.
    if (v.is_number_unsigned())
        return qint64(std::min<std::uint64_t>(v.get<std::uint64_t>(), std::uint64_t(kMaxStoredFailures)));
    if (v.is_number_integer())
        return std::clamp<qint64>(v.get<std::int64_t>(), 0, kMaxStoredFailures);
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // Written as a negation so that NaN also gives 0.
        if (!(d > 0))
            return 0;
        return d >= double(kMaxStoredFailures) ? kMaxStoredFailures : qint64(std::trunc(d));
    }
    return 0;
}

} // namespace

// Each character adds five bits, and a byte leaves once eight are pending. "MY" is 01100 and
// 11000: the first eight bits give 0x66 and the last two are dropped. At most 12 bits are ever in
// the buffer.
QByteArray decodeBase32(const QString &text)
{
    QByteArray out;
    quint32 buffer = 0;
    int pending = 0;
    for (const QChar ch : text.toUpper()) {
        if (ch == QLatin1Char('='))
            continue;
        // The range test guards strchr, which would find a zero character at the string's
        // terminator, and the cast, which would cut wider characters down to a wrong match.
        const char *hit = ch.unicode() < 128 && ch.unicode() != 0
                              ? std::strchr(kBase32Alphabet, static_cast<char>(ch.unicode()))
                              : nullptr;
        if (!hit)
            throw UnlockParametersError("unlock secret is not base32");
        buffer = (buffer << 5) | quint32(hit - kBase32Alphabet);
        pending += 5;
        if (pending >= 8) {
            pending -= 8;
            out.append(static_cast<char>((buffer >> pending) & 0xFF));
        }
        buffer &= (1u << pending) - 1; // keep only the bits not yet emitted
    }
    return out;
}

bool equalBytesConstantTime(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // XOR leaves bits set where two bytes differ and OR keeps them: 0x31 against 0x33 leaves 0x02
    // to the end. The loop relies on the size test above to index b.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

bool checkPinRecord(const SecretJson &record, const QString &secret)
{
    if (!record.is_object())
        return false;
    const auto iterations = wholeNumber(member(record, "iter"));
    const auto salt = strictBase64(member(record, "salt"));
    const auto expected = strictBase64(member(record, "hash"));
    // The upper bound keeps the later cast of the count to int from changing its value.
    if (!iterations || *iterations < 1 || *iterations > std::numeric_limits<int>::max() || !salt || !expected)
        return false;

    const QByteArray password = secret.toUtf8();
    QByteArray derived(kPinKeyLength, '\0');
    const LibCrypto *api = libCrypto();
    if (!api)
        return false;
    const int ok = api->PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                                          reinterpret_cast<const unsigned char *>(salt->constData()),
                                          int(salt->size()), int(*iterations), api->EVP_sha256(), kPinKeyLength,
                                          reinterpret_cast<unsigned char *>(derived.data()));
    if (ok != 1)
        return false;
    // The derived key has 32 bytes, so a stored hash of another length never matches.
    return equalBytesConstantTime(derived, *expected);
}

QString computeUnlockCode(const QString &base32Secret, qint64 unixSeconds, int digits, qint64 periodOffset,
                          qint64 stepSeconds)
{
    // Has to precede floorDiv, which would divide by zero.
    if (stepSeconds <= 0)
        throw UnlockParametersError("unlock code period must be positive");
    // Ten digits already hold every 31-bit value the truncation gives.
    if (digits < 1 || digits > 10)
        throw UnlockParametersError("unlock code length must be 1 to 10 digits");
    const QByteArray key = decodeBase32(base32Secret);

    // With 300-second periods, second 1000 gives counter 3; an offset of -1 gives 2, the period
    // from 600 to 899.
    const qint64 counter = floorDiv(unixSeconds, stepSeconds) + periodOffset;
    unsigned char message[8];
    qToBigEndian<quint64>(static_cast<quint64>(counter), message);

    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int macLength = 0;
    const LibCrypto *api = libCrypto();
    if (!api
        || !api->HMAC(api->EVP_sha1(), key.constData(), int(key.size()), message, sizeof message, mac, &macLength)
        || macLength != 20)
        throw std::runtime_error("HMAC-SHA-1 failed");

    // The low four bits of the last byte pick a start from 0 to 15, so the four bytes read end at
    // index 18 at most, inside the 20-byte MAC.
    const int o = mac[19] & 0x0F;
    const quint64 value = (quint64(mac[o] & 0x7F) << 24) | (quint64(mac[o + 1]) << 16) |
                          (quint64(mac[o + 2]) << 8) | quint64(mac[o + 3]);
    // 64 bits wide because ten digits need 10^10.
    quint64 modulus = 1;
    for (int i = 0; i < digits; ++i)
        modulus *= 10;
    // Leading zeros are part of the code: 1200345678 at eight digits leaves 345678 and gives
    // "00345678".
    return QStringLiteral("%1").arg(value % modulus, digits, 10, QLatin1Char('0'));
}

bool checkUnlockCode(const SecretJson &parameters, const QString &secret, const QDateTime &now)
{
    if (!parameters.is_object())
        return false;
    const SecretJson &totp = member(parameters, "totp");
    const auto digits = wholeNumberOr(parameters, "digits", kDefaultUnlockDigits);
    const auto step = wholeNumberOr(parameters, "step", kDefaultUnlockStepSeconds);
    if (!totp.is_string() || !digits || !step || *digits < 1 || *digits > 10 || *step <= 0)
        return false;

    // A code typed in groups, such as "1234 5678", compares as 12345678.
    QByteArray typed;
    for (const QChar ch : secret)
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            typed.append(static_cast<char>(ch.unicode()));

    const qint64 seconds = now.toSecsSinceEpoch();
    try {
        bool match = false;
        // The previous period lets a code read just before a boundary still work: with 300-second
        // periods, second 905 also accepts the code of 600 to 899.
        for (const qint64 offset : {qint64(0), qint64(-1)}) {
            const QByteArray code =
                computeUnlockCode(QString::fromStdString(totp.get<std::string>()), seconds, int(*digits), offset, *step).toUtf8();
            // The comparison stands left of || so that it runs even after a match.
            match = equalBytesConstantTime(code, typed) || match;
        }
        return match;
    } catch (const UnlockParametersError &) {
        return false;
    }
}

int lockoutMinutesAfter(qint64 failuresInARow)
{
    if (failuresInARow < 5)
        return 0;
    // 2^6 already passes the 60-minute cap, so the shift never grows past it.
    const qint64 exponent = std::min<qint64>(failuresInARow - 5, 6);
    // The 5th wrong secret gives 1 minute, the 8th 8, the 10th 32, and the 11th 64, cut to 60.
    return int(std::min<qint64>(qint64(1) << exponent, 60));
}

std::optional<QDateTime> runningLockoutEnd(const SecretJson &agentState, const QDateTime &now)
{
    const SecretJson &stored = member(agentState, "pin_locked_until");
    const auto end =
        tryParseDateTime(stored.is_string() ? QString::fromStdString(stored.get<std::string>()) : QString());
    // The lock-out is over at the very moment it ends. A past end may stay stored; it simply no
    // longer counts.
    if (end && *end > now)
        return end;
    return std::nullopt;
}

ParentSecretOutcome judgeParentSecret(SecretJson &agentState, const SecretJson *policyPayload,
                                      const QString &secret, const QDateTime &now)
{
    // Writing a member by key throws on an array, text or number, so such a state is replaced by
    // an empty object.
    if (!agentState.is_object())
        agentState = SecretJson::object();
    const qint64 before = storedFailures(agentState);
    // While a lock-out runs nothing is checked, an unlock code included: otherwise the
    // lock-out would leave the code space open to guessing, uncounted and unreported.
    if (runningLockoutEnd(agentState, now))
        return {ParentSecretVerdict::Locked, before};

    static const SecretJson none;
    const SecretJson &pin = policyPayload ? member(*policyPayload, "pin") : none;
    const SecretJson &unlock = policyPayload ? member(*policyPayload, "unlock") : none;
    bool accepted = false;
    // The unlock code is tried only when the PIN did not match, and one failed attempt counts once
    // even if both checks ran.
    if (!pin.is_null())
        accepted = checkPinRecord(pin, secret);
    if (!accepted && !unlock.is_null())
        accepted = checkUnlockCode(unlock, secret, now);

    if (accepted) {
        agentState["pin_failures"] = 0;
        agentState.erase("pin_locked_until");
        return {ParentSecretVerdict::Accepted, 0};
    }

    // The count survives the end of a lock-out, so the next wrong secret brings a longer one: a
    // 7th at 12:00 locks until 12:04, an 8th after that for 8 minutes.
    const qint64 failures = std::min(before + 1, kMaxStoredFailures);
    agentState["pin_failures"] = failures;
    if (const int minutes = lockoutMinutesAfter(failures); minutes > 0)
        agentState["pin_locked_until"] = formatStoredUtcTime(now.addSecs(qint64(minutes) * 60)).toStdString();
    return {ParentSecretVerdict::Wrong, failures};
}

QString formatStoredUtcTime(const QDateTime &time)
{
    // Converting to UTC first makes a stored lock-out end name the same instant after the device
    // changes its time zone.
    return time.toUTC().toString(Qt::ISODateWithMs);
}

} // namespace halcyne
