#pragma once

#include <QCoroTask>
#include <QString>
#include <QVariant>

#include <optional>
#include <stdexcept>

namespace halcyne {

inline constexpr char kDeviceChannelName[] = "olvane.halcyne/device";

// The kind of answer a caller expects from a device method.
enum class DeviceAnswer { Map, List, Text, Integer, Bool, Nothing };

// The native side answered with a value of another kind than the caller expects.
class DeviceChannelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Calls a method of the device channel. A platform error or a missing handler (the
// not-implemented reply, or no handler at all) gives none; so does a null answer.
// An answer of another kind than expected throws DeviceChannelError. An integer
// answer comes back as qint64, a text as QString, a map as QVariantMap.
QCoro::Task<std::optional<QVariant>> invokeDeviceMethod(QString method, DeviceAnswer expected,
                                                        QVariant arguments = {});

} // namespace halcyne
