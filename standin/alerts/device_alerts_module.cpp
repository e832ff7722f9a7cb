/*
 * Turns successful device and parent requests into alerts for the family. After a request has been
 * answered, observe picks a handler by method and path; the handler finds the device or account in
 * the shared FamilyStore and adds the alert there. Adding a device is read from the reply,
 * reported events from the request body, and a removal from the event log, so the module that logs
 * the removal must have done so before observe runs.
 */
#include "alerts/device_alerts_module.h"

#include "account/account_module.h"

#include <QSet>

namespace halcyne::standin {

namespace {

QString deviceName(const Device &device)
{
    // Covers a missing name, one that is not a string and an empty one, so alert texts always have
    // a subject.
    const QString name = fromJson(device.record.value("name", Json()));
    return name.isEmpty() ? QStringLiteral("A device") : name;
}

Json childOf(const Device &device)
{
    const Json child = device.record.value("child_id", Json());
    // A device without a child gives an explicit null, so the alert still has its "child_id"
    // member.
    return child.is_string() ? child : Json(nullptr);
}

// Keeps no state of its own between requests; what it needs to know is looked up in the store each
// time.
class DeviceAlertsModule : public Module {
public:
    explicit DeviceAlertsModule(FamilyStore &store) : m_store(store) {}

    std::optional<Response> handle(const Request &) override { return std::nullopt; }

    void observe(const Request &request, const Response &response) override
    {
        // Only an exact 200 counts. A refused request raises nothing, and neither does another
        // success status such as 201.
        if (response.status != 200 || request.method.isEmpty())
            return;
        if (request.method == "POST" && request.path == QLatin1String("/api/v1/device/register"))
            deviceAdded(response);
        else if (request.method == "POST" && request.path == QLatin1String("/api/v1/device/events"))
            deviceEvents(request);
        else if (request.method == "DELETE" && request.path.startsWith(QLatin1String("/api/v1/parent/devices/")))
            deviceRemoved(request);
    }

private:
    void deviceAdded(const Response &response)
    {
        // Parsing with exceptions switched off yields a discarded value for malformed text, which
        // the object check below turns away.
        const Json reply = Json::parse(response.body.constBegin(), response.body.constEnd(), nullptr, false);
        if (!reply.is_object())
            return;
        // The new device's id is taken from the reply. An unknown or missing id finds no device
        // and raises no alert.
        Device *device = m_store.device(fromJson(reply.value("device_id", Json())));
        if (!device)
            return;
        m_store.addAlert(device->familyId,
                         Json{{"kind", "device_registered"},
                              {"title", "A device was added"},
                              {"body", toJson(deviceName(*device) + QStringLiteral(" is now protected."))},
                              {"child_id", childOf(*device)},
                              {"device_id", toJson(device->id)}});
    }

    void deviceEvents(const Request &request)
    {
        // The header names the reporting device, and its stored record supplies the family, name
        // and child. Nothing in the body can direct the alert to another family.
        Device *device = m_store.device(QString::fromUtf8(request.header("x-halcyne-device")));
        const auto body = request.json();
        if (!device || !body || !body->is_object() || !body->contains("events") || !(*body)["events"].is_array())
            return;
        // One alert per kind and report, however many events of that kind it carries.
        QSet<QString> raised;
        for (const Json &event : (*body)["events"]) {
            // Calling value() on something other than an object throws, so such entries are
            // skipped and the rest of the report still counts.
            if (!event.is_object())
                continue;
            const QString kind = fromJson(event.value("kind", Json()));
            // A report with three "tamper" events and one "pin_failed" raises two alerts. The set
            // lives for one call, so the next report can raise both again.
            if (raised.contains(kind))
                continue;
            QString title, text;
            const QString name = deviceName(*device);
            if (kind == QLatin1String("tamper")) {
                title = QStringLiteral("Protection needs a look");
                text = name + QStringLiteral(" reported a change to its protection.");
            } else if (kind == QLatin1String("protection_off")) {
                title = QStringLiteral("Protection was switched off");
                text = name + QStringLiteral(" is not protected right now.");
            } else if (kind == QLatin1String("pin_failed")) {
                title = QStringLiteral("Wrong parent PIN");
                text = QStringLiteral("Someone entered a wrong parent PIN on ") + name + QStringLiteral(".");
            } else {
                // Other kinds raise no alert and are not added to the set.
                continue;
            }
            raised.insert(kind);
            m_store.addAlert(device->familyId, Json{{"kind", toJson(kind)},
                                                    {"title", toJson(title)},
                                                    {"body", toJson(text)},
                                                    {"child_id", childOf(*device)},
                                                    {"device_id", toJson(device->id)}});
        }
    }

    void deviceRemoved(const Request &request)
    {
        // The family comes from the parent's session, which must still be live when the removal is
        // observed.
        Account *account = m_store.accountForSession(request.session());
        if (!account)
            return;
        // The parent module logs the removal with the device's name; the newest such
        // event is this one.
        for (Event *event : m_store.events(account->familyId)) {
            // The list runs from newest to oldest, so the first match is the latest removal, and
            // the return below stops older ones from raising alerts again.
            if (fromJson(event->record.value("kind", Json())) != QLatin1String("device_removed"))
                continue;
            QString name = fromJson(event->record.value("subject", Json()));
            if (name.isEmpty())
                name = QStringLiteral("A device");
            m_store.addAlert(account->familyId,
                             Json{{"kind", "device_removed"},
                                  {"title", "A device was removed"},
                                  {"body", toJson(name + QStringLiteral(" is no longer protected."))},
                                  {"child_id", nullptr}});
            return;
        }
    }

    FamilyStore &m_store;
};

} // namespace

std::unique_ptr<Module> makeDeviceAlertsModule(FamilyStore &store)
{
    return std::make_unique<DeviceAlertsModule>(store);
}

} // namespace halcyne::standin
