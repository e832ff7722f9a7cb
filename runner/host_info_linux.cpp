/*
 * Reads the computer's name, model, system version and identifier from Qt and from two small
 * system files. A file that is missing, unreadable or blank becomes an empty optional, which the
 * base class turns into the generic model and the device channel into an empty id.
 */
#include "host_info.h"

#include "foundation/crypto/libcrypto.h"

#include <QFile>
#include <QSysInfo>

#include <stdexcept>

namespace halcyne::runner {

namespace {

// Domain-separates our device id from any other use of the machine id.
constexpr char kDeviceIdKey[] = "olvane.halcyne.device-id.v1";

std::optional<QByteArray> readTrimmed(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // These files are one short line; never read more than a few kilobytes.
    const QByteArray text = file.read(4096).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

} // namespace

const HostInfo &HostInfo::system()
{
    static const LinuxHostInfo info;
    return info;
}

LinuxHostInfo::LinuxHostInfo(QString machineIdPath, QString productNamePath)
    : m_machineIdPath(std::move(machineIdPath)), m_productNamePath(std::move(productNamePath))
{
}

QString LinuxHostInfo::hostName() const
{
    return QSysInfo::machineHostName();
}

std::optional<QString> LinuxHostInfo::hardwareModel() const
{
    const auto text = readTrimmed(m_productNamePath);
    if (!text)
        return std::nullopt;
    return QString::fromUtf8(*text);
}

QString LinuxHostInfo::genericModel() const
{
    return QStringLiteral("Linux computer");
}

QString LinuxHostInfo::osVersion() const
{
    return QSysInfo::prettyProductName();
}

std::optional<QString> LinuxHostInfo::platformUUID() const
{
    const auto machineId = readTrimmed(m_machineIdPath);
    if (!machineId)
        return std::nullopt;
    // A failed HMAC is reported as no identifier, so callers of platformUUID never see the
    // exception.
    try {
        return deriveDeviceId(*machineId);
    } catch (const std::runtime_error &) {
        return std::nullopt;
    }
}

QString LinuxHostInfo::deriveDeviceId(const QByteArray &machineId)
{
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    const LibCrypto *api = libCrypto();
    // The size less one leaves out the string's closing NUL, so the key is 27 bytes. Changing the
    // key text changes the id of every computer. The null test must come first because the other
    // conditions call through api, and at least 16 bytes are needed for the step below.
    if (!api
        || !api->HMAC(api->EVP_sha256(), kDeviceIdKey, int(sizeof(kDeviceIdKey) - 1),
                      reinterpret_cast<const unsigned char *>(machineId.constData()), size_t(machineId.size()), mac,
                      &length)
        || length < 16)
        throw std::runtime_error("HMAC-SHA-256 failed");
    // The first 16 of the 32 HMAC bytes become 32 hex digits, cut into groups of 8, 4, 4, 4 and
    // 12. The same machine id gives the same result each time.
    const QByteArray hex = QByteArray(reinterpret_cast<const char *>(mac), 16).toHex().toUpper();
    return QString::fromLatin1(hex.mid(0, 8) + '-' + hex.mid(8, 4) + '-' + hex.mid(12, 4) + '-' +
                               hex.mid(16, 4) + '-' + hex.mid(20, 12));
}

} // namespace halcyne::runner
