#pragma once

#include <QString>

#include <optional>

namespace halcyne::runner {

// What the program can tell about the computer it runs on.
class HostInfo {
public:
    virtual ~HostInfo() = default;
    // The computer's name as the user knows it; falls back to the host name.
    virtual QString hostName() const = 0;
    // The hardware model identifier, or none when it cannot be read.
    virtual std::optional<QString> hardwareModel() const = 0;
    // What the computer is called when its hardware model cannot be read: a plain,
    // true description of the kind of computer, never another platform's name.
    virtual QString genericModel() const = 0;
    // The hardware model, or the generic one.
    QString model() const { return hardwareModel().value_or(genericModel()); }
    // The operating system's name and version, e.g. "Debian GNU/Linux 12 (bookworm)".
    virtual QString osVersion() const = 0;
    // A stable identifier of this computer, or none. Never the raw machine id.
    virtual std::optional<QString> platformUUID() const = 0;

    static const HostInfo &system();
};

// The Linux host information, with the files it reads made injectable for tests.
class LinuxHostInfo : public HostInfo {
public:
    LinuxHostInfo(QString machineIdPath = QStringLiteral("/etc/machine-id"),
                  QString productNamePath = QStringLiteral("/sys/class/dmi/id/product_name"));
    QString hostName() const override;
    std::optional<QString> hardwareModel() const override;
    QString genericModel() const override;
    QString osVersion() const override;
    std::optional<QString> platformUUID() const override;

    // The identifier made from a machine id: HMAC-SHA256 under an app-specific key, so
    // the machine id itself never leaves the computer, shaped like a UUID. Throws
    // std::runtime_error when the HMAC cannot be computed.
    static QString deriveDeviceId(const QByteArray &machineId);

private:
    QString m_machineIdPath;
    QString m_productNamePath;
};

} // namespace halcyne::runner
