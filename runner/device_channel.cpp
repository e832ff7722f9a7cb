/*
 * Answers calls on the device channel by comparing the method name with a chain of literals, and
 * replies once through the result object on each path. Host facts come from HostInfo and
 * permission from NotificationCenter, each replaceable through a public pointer. Questions about
 * permission are answered through a callback, so those replies may be sent after handle has
 * returned.
 */
#include "device_channel.h"

#include "host_info.h"
#include "notification_center.h"
#include "system_settings.h"

#include <QPointer>
#include <QTimer>
#include <QVariantMap>

namespace halcyne::runner {

namespace {

bool allowsNotifications(NotificationAuthorization status)
{
    return status == NotificationAuthorization::Authorized ||
           status == NotificationAuthorization::Provisional;
}

} // namespace

DeviceChannel &DeviceChannel::shared()
{
    static DeviceChannel channel;
    return channel;
}

const HostInfo &DeviceChannel::host() const
{
    return hostInfo ? *hostInfo : HostInfo::system();
}

NotificationCenter &DeviceChannel::centre() const
{
    return notifications ? *notifications : NotificationCenter::system();
}

void DeviceChannel::handle(const MethodCall &call, std::shared_ptr<MethodResult> result) const
{
    const QString &method = call.method;
    if (method == QLatin1String("deviceInfo")) {
        const HostInfo &h = host();
        // A computer with no readable identifier sends an empty string as its id, so the key is
        // present either way.
        result->success(QVariantMap{
            {QStringLiteral("name"), h.hostName()},
            {QStringLiteral("model"), h.model()},
            {QStringLiteral("os_version"), h.osVersion()},
            {QStringLiteral("id"), h.platformUUID().value_or(QString())},
        });
        return;
    }
    if (method == QLatin1String("setupSteps")) {
        // The lambda holds its own share of result, which keeps the reply object alive until the
        // status arrives.
        centre().currentAuthorization([result](NotificationAuthorization status) {
            const QVariantMap step{
                {QStringLiteral("id"), QStringLiteral("notifications")},
                {QStringLiteral("title"), QStringLiteral("Notifications")},
                {QStringLiteral("body"), QStringLiteral("So Halcyne can tell you when a parent answers.")},
                {QStringLiteral("done"), allowsNotifications(status)},
            };
            result->success(QVariantList{step});
        });
        return;
    }
    if (method == QLatin1String("openStep")) {
        const QVariant args = call.arguments;
        // Arguments that are not a map, or a map without "id", give an invalid variant, which
        // fails the type test below.
        const QVariant id = args.typeId() == QMetaType::QVariantMap ? args.toMap().value(QStringLiteral("id"))
                                                                     : QVariant();
        // The reply goes out before the id is checked, so the caller gets the same empty success
        // for an unknown step and never waits for the status lookup.
        result->success(QVariant());
        if (id.typeId() != QMetaType::QString || id.toString() != QLatin1String("notifications"))
            return;
        NotificationCenter &nc = centre();
        // The centre is captured by reference, so one set for a test must outlive the callback.
        // Only an undecided status leads to a request; Denied, Authorized and Provisional open the
        // settings.
        nc.currentAuthorization([&nc](NotificationAuthorization status) {
            if (status == NotificationAuthorization::NotDetermined)
                nc.requestAuthorization();
            else
                SystemSettings::openNotificationSettings();
        });
        return;
    }
    if (method == QLatin1String("usedMinutesToday")) {
        result->success(QVariant::fromValue<qint64>(0));
        return;
    }
    if (method == QLatin1String("stopProtection")) {
        result->success(QVariant());
        return;
    }
    result->notImplemented();
}

} // namespace halcyne::runner
