/*
 * Turns the raw JSON of devices and children into the texts, icons, colours and counts that the
 * parent's pages show. Small readers take single fields and fall back to an empty text, false or
 * none when a field is missing or has the wrong type, so the builders above them need few checks
 * of their own. The card and the detail sheet are built from the same readers, the same check
 * table and a time passed in by the caller. Nothing here keeps state between calls.
 */
#include "device_records.h"

#include "family/rules/policy_document.h"
#include "foundation/format/date_format.h"
#include "foundation/format/date_time_parse.h"

#include <cmath>

namespace halcyne::devices {

namespace {

QString qs(const std::string &s)
{
    return QString::fromStdString(s);
}

// Rows are told apart by id, not by label: "filter" and "web_filter" both read "Web filter".
struct KnownCheck {
    const char *id;
    const char *label;
    const char *description;
    const char *icon;
};

// Every check id a device may report, with what the parent reads about it.
constexpr KnownCheck kChecks[] = {
    {"filter", "Web filter", "Blocks unsafe sites on every browser and app", "travel_explore"},
    {"extension", "Browser rules", "SafeSearch, no private windows, secure DNS locked", "public"},
    {"service", "Protection service", "Keeps Halcyne running and starts it with the device", "memory"},
    {"standard_account", "Standard account", "The child cannot uninstall or change settings", "manage_accounts"},
    {"vpn", "Filter connection", "The on-device filter is connected", "vpn_lock"},
    {"accessibility", "App rules", "Can see which app is open, to apply time and app limits", "accessibility"},
    {"device_admin", "Uninstall protection", "Halcyne cannot be removed without you", "admin_panel"},
    {"admin", "Device admin", "Locks the screen at bedtime and tells you if Halcyne is turned off", "admin_panel"},
    {"web_filter", "Web filter", "Blocks unsafe sites on every browser and app", "travel_explore"},
    {"dns", "Web filter address", "Every network connection uses Halcyne to look up websites", "dns"},
    {"battery", "Runs in the background", "Android won't close Halcyne to save battery", "battery"},
    {"always_on", "Always-on filter", "The filter stays on and nothing connects without it", "vpn_lock"},
    {"private_dns", "Private DNS",
     "Set to Automatic. A custom provider goes around the web filter: change it in Network settings on the phone", "dns"},
    {"content_filter", "Content filter", "Apple's web content filter is on", "filter"},
    {"web_list", "Blocked websites fit",
     "iPhone blocks up to 25 websites. If this is off, some of your blocked sites are not blocked on this iPhone: "
     "remove some, or block those apps on the iPhone under Always blocked",
     "playlist_remove"},
    {"device_activity", "Screen time apps", "The apps a parent chose on the iPhone to count toward daily limits",
     "schedule"},
    {"system_extension", "System extension", "The Mac web filter is allowed and running", "extension"},
    {"usage_access", "Screen time", "Counts time in each app", "hourglass"},
    {"notifications", "Notifications", "Tells your child when time is nearly up", "notifications"},
    {"family_controls", "Screen Time controls",
     "Apple's Screen Time permission, which lets Halcyne block websites and apps on iPhone and iPad. If it's off, "
     "open Olvane Halcyne on the device and tap Screen Time permission",
     "family"},
    {"overlay", "Block screen", "Can show the friendly block screen", "overlay"},
};

// Builds one check for the view. The card gets the short form; the sheet also gets a description
// and a trailing icon. An id that is not in the table still makes a row, with a label made from
// its id and a fallback icon that differs between card and sheet.
QVariantMap checkRow(const ProtectionCheck &check, bool forSheet)
{
    const auto info = checkInfo(check.id);
    QVariantMap row;
    row.insert(QStringLiteral("id"), check.id);
    row.insert(QStringLiteral("on"), check.on);
    row.insert(QStringLiteral("label"), checkLabel(check.id));
    row.insert(QStringLiteral("icon"), info ? info->icon
                                            : forSheet ? QStringLiteral("shield_outline")
                                                       : QStringLiteral("check_circle_outline"));
    row.insert(QStringLiteral("color"), checkColor(check));
    row.insert(QStringLiteral("tooltip"), checkLabel(check.id) + QStringLiteral(": ")
                                              + (check.on ? QStringLiteral("on") : QStringLiteral("off")));
    if (forSheet) {
        // The known description comes first and the advice for a check that is off goes on a
        // second line. An unknown check that is on ends up with an empty description.
        QStringList lines;
        if (info)
            lines.append(info->description);
        if (!check.on)
            lines.append(isRecommendedCheck(check.id)
                             ? QStringLiteral("Recommended: on the device, open Olvane Halcyne and follow this setup step.")
                             : QStringLiteral("Off: open Olvane Halcyne on the device and finish its setup steps."));
        row.insert(QStringLiteral("description"), lines.join(QLatin1Char('\n')));
        row.insert(QStringLiteral("trailingIcon"), check.on                          ? QStringLiteral("check_circle")
                                                   : isRecommendedCheck(check.id) ? QStringLiteral("info")
                                                                                  : QStringLiteral("error"));
    }
    return row;
}

} // namespace

QString textOf(const Json &record, const char *key)
{
    if (!record.is_object())
        return {};
    const auto it = record.find(key);
    return it != record.end() && it->is_string() ? qs(it->get<std::string>()) : QString();
}

// The type is tested before the value is read, so the number 1 or the text "true" counts as false,
// as does a missing key.
bool isTrue(const Json &record, const char *key)
{
    if (!record.is_object())
        return false;
    const auto it = record.find(key);
    return it != record.end() && it->is_boolean() && it->get<bool>();
}

QString childIdOf(const Json &device)
{
    return textOf(device, "child_id");
}

QString platformName(const QString &platform)
{
    if (platform == QLatin1String("windows"))
        return QStringLiteral("Windows");
    if (platform == QLatin1String("macos"))
        return QStringLiteral("Mac");
    if (platform == QLatin1String("android"))
        return QStringLiteral("Android");
    if (platform == QLatin1String("ios"))
        return QStringLiteral("iPhone / iPad");
    return platform;
}

QString platformIcon(const QString &platform)
{
    if (platform == QLatin1String("windows"))
        return QStringLiteral("laptop_windows");
    if (platform == QLatin1String("macos"))
        return QStringLiteral("laptop_mac");
    if (platform == QLatin1String("android"))
        return QStringLiteral("phone_android");
    if (platform == QLatin1String("ios"))
        return QStringLiteral("phone_iphone");
    return QStringLiteral("devices");
}

// Goes through the same two lookups as the device cards, so a pill and a card agree on a
// platform's name and icon.
QVariantList platformPills()
{
    QVariantList out;
    for (const char *p : {"windows", "macos", "android", "ios"}) {
        const QString id = QLatin1String(p);
        out.append(QVariantMap{{QStringLiteral("name"), platformName(id)}, {QStringLiteral("icon"), platformIcon(id)}});
    }
    return out;
}

std::optional<QDateTime> parseLastSeen(const Json &device)
{
    const auto parsed = tryParseDateTime(textOf(device, "last_seen_at"));
    if (!parsed)
        return std::nullopt;
    return parsed->toLocalTime();
}

// 1199 seconds give 19 whole minutes and count as online; 1200 give 20 and do not.
bool isDeviceOnline(const Json &device, const QDateTime &now)
{
    const auto seen = parseLastSeen(device);
    if (!seen)
        return false;
    const qint64 minutes = seen->secsTo(now) / 60; // truncates towards zero: the future counts
    return minutes < 20;
}

// Whole minutes decide the wording: 59 seconds read "just now", 60 minutes "1 h ago" and 719
// minutes "11 h ago", while 720 switches to the date. A time in the future gives zero or negative
// minutes and so reads "just now".
QString formatLastSeen(const QDateTime &time, const QDateTime &now)
{
    const qint64 minutes = time.secsTo(now) / 60;
    if (minutes < 1)
        return QStringLiteral("just now");
    if (minutes < 60)
        return QStringLiteral("%1 min ago").arg(minutes);
    if (minutes < 720)
        return QStringLiteral("%1 h ago").arg(minutes / 60);
    return formatShortDateTime(time.toLocalTime());
}

std::vector<ProtectionCheck> protectionChecks(const Json &device)
{
    std::vector<ProtectionCheck> out;
    if (!device.is_object())
        return out;
    const auto it = device.find("protection");
    if (it == device.end() || !it->is_object())
        return out;
    // An entry that is not a boolean is left out rather than treated as off, so it cannot show up
    // as a failed check.
    for (auto entry = it->begin(); entry != it->end(); ++entry)
        if (entry->is_boolean())
            out.push_back({qs(entry.key()), entry->get<bool>()});
    return out;
}

std::optional<CheckInfo> checkInfo(const QString &id)
{
    for (const auto &c : kChecks)
        if (id == QLatin1String(c.id))
            return CheckInfo{QString::fromUtf8(c.label), QString::fromUtf8(c.description), QLatin1String(c.icon)};
    return std::nullopt;
}

QString checkLabel(const QString &id)
{
    if (const auto info = checkInfo(id))
        return info->label;
    return policy::humanizeCategoryId(id);
}

// These two checks are advice rather than faults: when off they show amber, the info icon and the
// "Recommended" text instead of red, the error icon and the "Off" text.
bool isRecommendedCheck(const QString &id)
{
    return id == QLatin1String("always_on") || id == QLatin1String("battery");
}

QColor checkColor(const ProtectionCheck &check)
{
    if (check.on)
        return kGreen;
    return isRecommendedCheck(check.id) ? kAmber : kRed;
}

// The counters overlap: one device can be protected, online and unassigned at once, so they do not
// add up to the total. All devices are measured against the same time.
DeviceCounters countDevices(const Json &devices, const QDateTime &now)
{
    DeviceCounters c;
    if (!devices.is_array())
        return c;
    for (const Json &d : devices) {
        ++c.total;
        if (isTrue(d, "protection_ok"))
            ++c.protectedCount;
        if (isDeviceOnline(d, now))
            ++c.online;
        if (isTrue(d, "needs_attention"))
            ++c.attention;
        // A missing key and an explicit null both mean that no child has the device. An element
        // that is not an object counts in the total and as unassigned, but in no other counter.
        const auto it = d.is_object() ? d.find("child_id") : d.end();
        if (!d.is_object() || it == d.end() || it->is_null())
            ++c.unassigned;
    }
    return c;
}

bool matchesFilter(const Json &device, const QString &filter)
{
    if (filter == QLatin1String("all"))
        return true;
    // A device without a child reads as the empty text, which is why the empty filter picks out
    // the unassigned ones.
    return childIdOf(device) == filter;
}

QString repairedFilter(const QString &filter, const Json &children)
{
    // The empty filter must return here: the lookup below finds nothing for an empty id, so "no
    // child" would otherwise turn into "all".
    if (filter == QLatin1String("all") || filter.isEmpty())
        return filter;
    return childById(children, filter).is_null() ? QStringLiteral("all") : filter;
}

int deviceGridColumns(double width)
{
    return width >= 1100 ? 3 : width >= 700 ? 2 : 1;
}

Json childById(const Json &children, const QString &id)
{
    // An empty id is refused up front, because a child record without an "id" also reads as empty
    // and would match it.
    if (children.is_array() && !id.isEmpty())
        for (const Json &c : children)
            if (textOf(c, "id") == id)
                return c;
    return nullptr;
}

// The caller supplies the child's name, and an empty one means that the device has no child: it
// sets both the flag and the wording of the assign button.
QVariantMap deviceCardData(const Json &device, const QString &childName, const QDateTime &now)
{
    QVariantMap card;
    const QString platform = textOf(device, "platform");
    const bool online = isDeviceOnline(device, now);
    const auto seen = parseLastSeen(device);
    card.insert(QStringLiteral("id"), textOf(device, "id"));
    card.insert(QStringLiteral("name"), textOf(device, "name"));
    card.insert(QStringLiteral("model"), textOf(device, "model"));
    card.insert(QStringLiteral("platformIcon"), platformIcon(platform));
    card.insert(QStringLiteral("needsAttention"), isTrue(device, "needs_attention"));
    card.insert(QStringLiteral("protectionOk"), isTrue(device, "protection_ok"));
    card.insert(QStringLiteral("childName"), childName);
    card.insert(QStringLiteral("hasChild"), !childName.isEmpty());
    card.insert(QStringLiteral("online"), online);
    // Gives for example "Online · 3 min ago", or "Seen never" when the last contact cannot be
    // read. The rules suffix is added unless "policy_current" is exactly true, so a missing field
    // adds it too.
    QString status = online ? QStringLiteral("Online · ") : QStringLiteral("Seen ");
    status += seen ? formatLastSeen(*seen, now) : QStringLiteral("never");
    if (!isTrue(device, "policy_current"))
        status += QStringLiteral(" · new rules on the way");
    card.insert(QStringLiteral("status"), status);
    QVariantList checks;
    for (const auto &check : protectionChecks(device)) {
        // The card stops at five checks; the sheet lists them all.
        if (checks.size() == 5)
            break;
        checks.append(checkRow(check, false));
    }
    card.insert(QStringLiteral("checks"), checks);
    card.insert(QStringLiteral("assignLabel"),
                childName.isEmpty() ? QStringLiteral("Give to a child") : QStringLiteral("Change child"));
    return card;
}

// Unlike the card, this takes the child's record and goes by whether it is an object. A child
// without a name therefore still counts as a child here.
QVariantMap deviceSheetData(const Json &device, const Json &child, const QDateTime &now)
{
    QVariantMap sheet;
    const QString platform = textOf(device, "platform");
    const bool online = isDeviceOnline(device, now);
    const auto seen = parseLastSeen(device);
    sheet.insert(QStringLiteral("name"), textOf(device, "name"));
    sheet.insert(QStringLiteral("platformIcon"), platformIcon(platform));
    sheet.insert(QStringLiteral("online"), online);
    // Here the separator follows both words, as in "Online · just now" or "Last seen · never".
    sheet.insert(QStringLiteral("status"), (online ? QStringLiteral("Online") : QStringLiteral("Last seen"))
                                               + QStringLiteral(" · ")
                                               + (seen ? formatLastSeen(*seen, now) : QStringLiteral("never")));
    const bool hasChild = child.is_object();
    const QString childName = textOf(child, "name");
    sheet.insert(QStringLiteral("hasChild"), hasChild);
    sheet.insert(QStringLiteral("childName"), hasChild ? childName : QStringLiteral("Not given to a child"));
    sheet.insert(QStringLiteral("childRules"),
                 hasChild ? QStringLiteral("Follows %1's rules (ages %2).").arg(childName, textOf(child, "age_band"))
                          : QStringLiteral("Only the basic safe-browsing rules apply."));
    sheet.insert(QStringLiteral("assignLabel"), hasChild ? QStringLiteral("Change child") : QStringLiteral("Choose a child"));
    QVariantList checks;
    for (const auto &check : protectionChecks(device))
        checks.append(checkRow(check, true));
    sheet.insert(QStringLiteral("checks"), checks);

    // Tells a missing value from an empty one: text is shown as it is, even when empty, and
    // anything else becomes a dash. The key is indexed only after the object and key tests, since
    // a const record cannot be indexed by a key it lacks.
    auto orDash = [&](const char *key) {
        const QString v = textOf(device, key);
        return device.is_object() && device.contains(key) && device[key].is_string() ? v : QStringLiteral("—");
    };
    QVariantList details;
    // Appends straight to the details, so the order of the calls below is the order on the sheet.
    auto row = [&](const QString &label, const QString &value) {
        details.append(QVariantMap{{QStringLiteral("label"), label}, {QStringLiteral("value"), value}});
    };
    row(QStringLiteral("Type"), platformName(platform) + QStringLiteral(" · ") + textOf(device, "model"));
    row(QStringLiteral("System"), orDash("os_version"));
    row(QStringLiteral("Halcyne"), orDash("app_version"));
    row(QStringLiteral("Rules"), isTrue(device, "policy_current") ? QStringLiteral("Up to date")
                                                                   : QStringLiteral("New rules on the way"));
    // The one optional row: without a readable registration time it is left out instead of showing
    // a dash.
    if (const auto added = tryParseDateTime(textOf(device, "registered_at")))
        row(QStringLiteral("Added"), formatDateSkeleton(added->toLocalTime(), QStringLiteral("yMMMd")));
    sheet.insert(QStringLiteral("details"), details);
    return sheet;
}

QString formatUnlockCode(const QString &code)
{
    // The two halves fit together only at exactly eight characters; "123456" would come out as
    // "1234 3456", with digits repeated.
    if (code.size() != 8)
        return code;
    return code.left(4) + QLatin1Char(' ') + code.right(4);
}

QString formatCountdown(int seconds)
{
    // A countdown that has run past its end stays at "0:00" instead of showing negative parts.
    seconds = std::max(0, seconds);
    // Seconds are padded to two digits, minutes are not, and there is no hours part: 65 gives
    // "1:05" and 3600 gives "60:00".
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace halcyne::devices
