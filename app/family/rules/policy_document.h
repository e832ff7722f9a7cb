#pragma once

// The child's policy document {"time", "apps", "web"}: its key tables and labels, how
// each value reads (with a display default where a member is missing or of another
// type), and the edits the rules editor makes. Edits change only the members they are
// about, so members this app does not know survive a save unchanged.

#include "foundation/json/json_value.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace halcyne::policy {

struct KeyLabel {
    const char *key;
    const char *label;
};

inline constexpr std::array<KeyLabel, 7> kWeekdays{{{"mon", "Mon"}, {"tue", "Tue"}, {"wed", "Wed"},
                                                     {"thu", "Thu"}, {"fri", "Fri"}, {"sat", "Sat"},
                                                     {"sun", "Sun"}}};
inline constexpr std::array<KeyLabel, 8> kAppCategories{{{"games", "Games"},
                                                         {"social", "Social media"},
                                                         {"communication", "Communication"},
                                                         {"entertainment", "Entertainment"},
                                                         {"browsers", "Browsers"},
                                                         {"education", "Education"},
                                                         {"productivity", "Productivity"},
                                                         {"other", "Other"}}};
inline constexpr std::array<KeyLabel, 12> kWebCategories{{{"adult", "Adult and pornography"},
                                                          {"gambling", "Gambling"},
                                                          {"violence", "Violence and graphic content"},
                                                          {"drugs", "Drugs and substance abuse"},
                                                          {"dating", "Dating and explicit chat"},
                                                          {"hate", "Hate and extremism"},
                                                          {"social", "Social media"},
                                                          {"gaming", "Gaming"},
                                                          {"streaming", "Streaming and entertainment"},
                                                          {"shopping", "Shopping and marketplaces"},
                                                          {"proxy", "VPNs and filter bypass"},
                                                          {"ads", "Advertising and tracking"}}};
inline constexpr std::array<int, 11> kDailyMinutePresets{15, 30, 45, 60, 90, 120, 150, 180, 240, 300, 360};
inline constexpr std::array<int, 4> kBonusTimePresets{15, 30, 60, 120};
// Screen Time on iPhone and iPad takes at most this many listed sites.
inline constexpr int kScreenTimeSiteLimit = 25;

// "social_media" gives "Social media"; a text of separators only comes back unchanged.
QString humanizeCategoryId(const QString &id);
// The label of an app category key, or its humanized form.
QString appCategoryLabel(const QString &key);

// ---- Reading (never throws; a missing or mistyped member reads as its default) ----
// A member of an object, or null.
const Json &memberOf(const Json &object, const char *key);
QString textOf(const Json &value, const QString &fallback = {});
// The day's allowance in minutes; none for no limit (null, missing, not a number).
std::optional<int> dailyMinutes(const Json &doc, const char *day);
// "allow", "limit" or "block" ("allow" for anything else) and the minutes (0 default).
QString appCategoryMode(const Json &doc, const char *key);
int appCategoryMinutes(const Json &doc, const char *key);
bool webCategoryBlocked(const Json &doc, const char *key);
bool unknownSitesBlocked(const Json &doc);
bool safeSearchOn(const Json &doc);
QString youtubeMode(const Json &doc); // "off" when missing or not one of the three
QStringList siteList(const Json &doc, const char *list); // "block" or "allow"; texts only
const Json &schedules(const Json &doc); // an array (empty when missing)
const Json &appRules(const Json &doc);  // an array (empty when missing)

// The texts of the web settings iPhone and iPad do not apply.
QStringList listScreenTimeGaps(const Json &web);

// ---- Edits (the document must be an object) ----
// The object under key, made an object when missing or of another type.
Json &objectAt(Json &parent, const char *key);
Json &arrayAt(Json &parent, const char *key);

// "s" and the time in milliseconds modulo 100000, moved on until no schedule of the
// document has that id.
QString newScheduleId(const Json &doc, qint64 nowMs);
Json homeworkSchedule(const QString &id);

// Adds one rule per platform id of a catalogue app. A rule for the same app and platform
// that is already there is changed to the new mode instead (its other members kept), and
// any further copies of it are removed, so the document never holds two rules for one
// app that disagree. Returns the number of rules added or changed.
int addAppRuleEntries(Json &doc, const Json &app, const QString &mode);

// The sorted list with the host added; unchanged when it is there already.
QStringList withSite(QStringList sites, const QString &host);

} // namespace halcyne::policy
