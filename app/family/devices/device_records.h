#pragma once

// The family's devices as the parent's pages read them: one JSON object per device
// from the service's device list, read by key (no record class), and what the devices
// page, the device card and the detail sheet show of them. Pure functions: callers
// pass the current time.

#include "foundation/json/json_value.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>
#include <vector>

namespace halcyne::devices {

// State colours of checks and chips.
inline const QColor kGreen{0x14, 0xA3, 0x7F};
inline const QColor kAmber{0xE9, 0x97, 0x0C};
inline const QColor kRed{0xE5, 0x48, 0x4D};
inline const QColor kPurple{0x5B, 0x34, 0xE0};

// The text under key, or empty when it is missing or not text.
QString textOf(const Json &record, const char *key);
// True only for JSON true.
bool isTrue(const Json &record, const char *key);
// The device's "child_id" as text; empty when null, missing or not text.
QString childIdOf(const Json &device);

// "windows" -> "Windows", "macos" -> "Mac", "android" -> "Android", "ios" -> "iPhone / iPad";
// any other value unchanged.
QString platformName(const QString &platform);
// The icon name of the platform; "devices" for one not in the table.
QString platformIcon(const QString &platform);
// The four known platforms, in order, as {"name", "icon"}.
QVariantList platformPills();

// "last_seen_at" in local time; none when missing or not an ISO 8601 date-time.
std::optional<QDateTime> parseLastSeen(const Json &device);
// Fewer than 20 whole minutes since the last contact (a time in the future counts);
// a device without a readable time is not online.
bool isDeviceOnline(const Json &device, const QDateTime &now);
// "just now", "<m> min ago", "<h> h ago" (below 12 hours), else "MMMd jm".
QString formatLastSeen(const QDateTime &time, const QDateTime &now);

// One protection check: its id and whether it passes.
struct ProtectionCheck {
    QString id;
    bool on = false;
};
// The entries of "protection" whose value is a boolean, in the device's own order.
std::vector<ProtectionCheck> protectionChecks(const Json &device);

struct CheckInfo {
    QString label;
    QString description;
    QString icon;
};
// The known check's label, description and icon; none for an id not in the table.
std::optional<CheckInfo> checkInfo(const QString &id);
// The known label, or the id's words ("screen_lock" -> "Screen lock", humanizeCategoryId).
QString checkLabel(const QString &id);
bool isRecommendedCheck(const QString &id);
// Green when on; amber when off and recommended; red otherwise.
QColor checkColor(const ProtectionCheck &check);

// What the devices page counts over the whole list.
struct DeviceCounters {
    int total = 0;
    int protectedCount = 0;
    int online = 0;
    int attention = 0;
    int unassigned = 0;
};
DeviceCounters countDevices(const Json &devices, const QDateTime &now);

// Whether the device shows under the filter: "all", the empty text (no child), or a child id.
bool matchesFilter(const Json &device, const QString &filter);
// "all" when the filter names a child that is not in the list; else the filter.
QString repairedFilter(const QString &filter, const Json &children);
// Columns of the devices grid for a window width: 3 from 1100, 2 from 700, else 1.
int deviceGridColumns(double width);

// The first child of the list with that id, or null.
Json childById(const Json &children, const QString &id);

// The card of one device: name, model, platform icon, state pill, assignment, status
// line, the first five checks and the menu, all as plain values for the view.
QVariantMap deviceCardData(const Json &device, const QString &childName, const QDateTime &now);
// The detail sheet of one device with its child (null for none).
QVariantMap deviceSheetData(const Json &device, const Json &child, const QDateTime &now);

// An 8-character unlock code as "1234 5678"; any other length unchanged.
QString formatUnlockCode(const QString &code);
// "m:ss" of a number of seconds.
QString formatCountdown(int seconds);

} // namespace halcyne::devices
