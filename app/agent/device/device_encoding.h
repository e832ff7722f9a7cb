#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace halcyne {

// base64url (RFC 4648, URL-safe alphabet) with every "=" removed.
QString encodeBase64Url(const QByteArray &bytes);
// Pads with "=" to a multiple of 4 and decodes base64url. Throws std::invalid_argument
// for a text that is not valid base64url.
QByteArray decodeBase64Url(const QString &text);
// Standard base64 with padding.
QString encodeBase64(const QByteArray &bytes);
// Strict standard base64; throws std::invalid_argument when the text is not valid.
QByteArray decodeBase64(const QString &text);
// One byte as two lower-case hexadecimal digits ("0a", "ff").
QString hexByte(int value);
// Every byte with hexByte, joined.
QString hexBytes(const QByteArray &bytes);
QByteArray sha256(const QByteArray &bytes);

// The stored time form: UTC, "T" between date and time, three digits of
// milliseconds and a final "Z" (2025-03-01T07:05:09.120Z).
QString formatIsoUtc(const QDateTime &time);

} // namespace halcyne
