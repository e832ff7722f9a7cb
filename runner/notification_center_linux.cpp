/*
 * Decides whether notifications can be shown by asking the session bus whether the notification
 * service's name has an owner. The question is asynchronous and its answer becomes Authorized or
 * Denied, the only two statuses reported here. system() returns this centre unless a test has put
 * another in its place.
 */
#include "notification_center.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusMessage>

namespace halcyne::runner {

namespace {

// On a Linux desktop there is no per-app permission: notifications can be shown when
// a notification service answers on the session bus, and cannot otherwise.
class DesktopNotificationCenter : public NotificationCenter {
public:
    void currentAuthorization(std::function<void(NotificationAuthorization)> done) override
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            // With no session bus the answer is given at once, before this function returns, so
            // callers must not count on a delay.
            done(NotificationAuthorization::Denied);
            return;
        }
        const QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
        QDBusMessage withArgs = call;
        withArgs << QStringLiteral("org.freedesktop.Notifications");
        // The wait is limited to 5000 ms; a timeout arrives as an error reply and so counts as
        // Denied.
        auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(withArgs, 5000));
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                         [done = std::move(done)](QDBusPendingCallWatcher *w) {
                             QDBusPendingReply<bool> reply = *w;
                             const bool present = !reply.isError() && reply.value();
                             // The watcher has no parent, so it must delete itself; the deletion
                             // is deferred because its own signal is still being handled.
                             w->deleteLater();
                             done(present ? NotificationAuthorization::Authorized
                                          : NotificationAuthorization::Denied);
                         });
    }

    void requestAuthorization() override {}
};

// Returns a reference to the pointer itself, so the same function serves for reading and setting
// it.
NotificationCenter *&overrideSlot()
{
    static NotificationCenter *slot = nullptr;
    return slot;
}

} // namespace

NotificationCenter &NotificationCenter::system()
{
    if (overrideSlot())
        return *overrideSlot();
    static DesktopNotificationCenter center;
    return center;
}

void NotificationCenter::setSystemForTesting(NotificationCenter *center)
{
    // The pointer is not owned, so the test must keep its centre alive while it is set. Passing
    // null brings the desktop centre back.
    overrideSlot() = center;
}

} // namespace halcyne::runner
