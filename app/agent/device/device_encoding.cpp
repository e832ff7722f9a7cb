/*
 * Converts bytes, hashes and times to the text forms the agent uses, and decodes base64 text back
 * to bytes. Both decoders first check that the text survives a round trip through Latin-1, because
 * toLatin1 replaces characters it can't represent instead of failing. Bad text ends in
 * std::invalid_argument, so an empty result means empty input.
 */
#include "agent/device/device_encoding.h"

#include <QCryptographicHash>
#include <QTimeZone>

#include <stdexcept>

namespace halcyne {

QString encodeBase64Url(const QByteArray &bytes)
{
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QByteArray decodeBase64Url(const QString &text)
{
    QByteArray padded = text.toLatin1();
    if (text.size() != padded.size() || QString::fromLatin1(padded) != text)
        throw std::invalid_argument("not base64url");
    // A 43-character text gets one "=" and a 42-character text gets two.
    while (padded.size() % 4 != 0)
        padded.append('=');
    auto decoded = QByteArray::fromBase64Encoding(
        padded, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw std::invalid_argument("not base64url");
    return *decoded;
}

QString encodeBase64(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

QByteArray decodeBase64(const QString &text)
{
    const QByteArray latin = text.toLatin1();
    if (QString::fromLatin1(latin) != text)
        throw std::invalid_argument("not base64");
    auto decoded = QByteArray::fromBase64Encoding(latin, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw std::invalid_argument("not base64");
    return *decoded;
}

QString hexByte(int value)
{
    static constexpr char digits[] = "0123456789abcdef";
    // Only the low eight bits count, so 0x1AF gives "af".
    const char pair[2] = {digits[(value >> 4) & 0xF], digits[value & 0xF]};
    return QString::fromLatin1(pair, 2);
}

QString hexBytes(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

QByteArray sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QString formatIsoUtc(const QDateTime &time)
{
    // The conversion to UTC makes the literal "Z" true: 09:05 at +02:00 is written as 07:05Z.
    return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z');
}

} // namespace halcyne
