/*
 * Sends one call through the shared channel registry and turns the reply into an optional value.
 * Only a Success reply reaches shape, which compares the variant's exact type with the expected
 * kind and does not convert between kinds, apart from widening an int to qint64.
 */
#include "agent/channel/device_channel_client.h"

#include "foundation/channel/method_channel.h"

namespace halcyne {

namespace {

bool isInteger(const QVariant &v)
{
    return v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong;
}

std::optional<QVariant> shape(const QString &method, const QVariant &value, DeviceAnswer expected)
{
    // Comes before the switch, so a null answer gives none for every expected kind instead of a
    // type error.
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    auto wrong = [&] {
        return DeviceChannelError(QStringLiteral("device method %1 answered with an unexpected %2")
                                      .arg(method, QString::fromLatin1(value.typeName()))
                                      .toStdString());
    };
    switch (expected) {
    case DeviceAnswer::Map:
        if (value.typeId() != QMetaType::QVariantMap)
            throw wrong();
        return value;
    case DeviceAnswer::List:
        if (value.typeId() != QMetaType::QVariantList)
            throw wrong();
        return value;
    case DeviceAnswer::Text:
        if (value.typeId() != QMetaType::QString)
            throw wrong();
        return value;
    case DeviceAnswer::Integer:
        if (!isInteger(value))
            throw wrong();
        return QVariant::fromValue<qint64>(value.toLongLong());
    case DeviceAnswer::Bool:
        if (value.typeId() != QMetaType::Bool)
            throw wrong();
        return value;
    // An answer nobody asked for is dropped here without a type check, so it cannot throw.
    case DeviceAnswer::Nothing:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

QCoro::Task<std::optional<QVariant>> invokeDeviceMethod(QString method, DeviceAnswer expected,
                                                        QVariant arguments)
{
    // Named, not a temporary inside the co_await: g++ 12 destroys aggregate
    // temporaries of a co_await operand twice.
    MethodCall call{method, std::move(arguments)};
    // The call took a copy of method, because shape still needs the name for its error text.
    const MethodReply reply =
        co_await MethodChannelRegistry::instance().invoke(QString::fromLatin1(kDeviceChannelName), std::move(call));
    if (reply.kind != MethodReply::Kind::Success)
        co_return std::nullopt;
    co_return shape(method, reply.value, expected);
}

} // namespace halcyne
