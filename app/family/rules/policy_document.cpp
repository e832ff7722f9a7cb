/*
 * Reads and changes the rules inside a policy JSON document that the caller owns. Readers walk
 * down through memberOf, which turns a missing or mistyped step into null, so a damaged document
 * yields defaults and is left unaltered. Writers go through objectAt and arrayAt, which create or
 * replace containers on the way. newScheduleId and homeworkSchedule only build values; putting the
 * schedule into the document is left to the caller.
 */
#include "policy_document.h"

#include <QRegularExpression>

#include <algorithm>

namespace halcyne::policy {

namespace {

std::string utf8(const QString &text)
{
    return text.toStdString();
}

const Json &nullJson()
{
    // Static, because memberOf hands out references to it that must outlive the call.
    static const Json value;
    return value;
}

const Json &emptyArray()
{
    static const Json value = Json::array();
    return value;
}

} // namespace

// Turns an id without a known label into readable text: "social_media" becomes "Social media". An
// id made only of separators comes back as it is, so the label is not blank.
QString humanizeCategoryId(const QString &id)
{
    static const QRegularExpression separators(QStringLiteral("[_.\\-]+"));
    QString text = id;
    text.replace(separators, QStringLiteral(" "));
    text = text.trimmed();
    if (text.isEmpty())
        return id;
    return text.left(1).toUpper() + text.mid(1);
}

QString appCategoryLabel(const QString &key)
{
    for (const KeyLabel &entry : kAppCategories)
        if (key == QLatin1String(entry.key))
            return QString::fromUtf8(entry.label);
    return humanizeCategoryId(key);
}

// The result refers into the object or to the shared null, so calls can be nested without checks
// between them. An absent member and an explicit null look the same. Do not keep the reference
// across a change to the document.
const Json &memberOf(const Json &object, const char *key)
{
    if (!object.is_object())
        return nullJson();
    const auto it = object.find(key);
    return it == object.end() ? nullJson() : *it;
}

QString textOf(const Json &value, const QString &fallback)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : fallback;
}

// 0 and 1440 are both valid limits. Absent, non-integer or out-of-range values give nullopt, so a
// limit of zero stays distinct from no limit.
std::optional<int> dailyMinutes(const Json &doc, const char *day)
{
    const Json &value = memberOf(memberOf(memberOf(doc, "time"), "daily"), day);
    if (value.is_number_integer() && value.get<qint64>() >= 0 && value.get<qint64>() <= 24 * 60)
        return int(value.get<qint64>());
    return std::nullopt;
}

// A missing or unrecognised mode reads as "allow", while the document keeps its own value.
QString appCategoryMode(const Json &doc, const char *key)
{
    const QString mode = textOf(memberOf(memberOf(memberOf(memberOf(doc, "apps"), "categories"), key), "mode"));
    return mode == QLatin1String("limit") || mode == QLatin1String("block") ? mode : QStringLiteral("allow");
}

// Here 0 means that no usable number is stored; unlike dailyMinutes, a stored 0 is not a limit.
int appCategoryMinutes(const Json &doc, const char *key)
{
    const Json &value = memberOf(memberOf(memberOf(memberOf(doc, "apps"), "categories"), key), "minutes");
    return value.is_number_integer() && value.get<qint64>() > 0 && value.get<qint64>() <= 24 * 60
               ? int(value.get<qint64>())
               : 0;
}

bool webCategoryBlocked(const Json &doc, const char *key)
{
    return memberOf(memberOf(memberOf(doc, "web"), "categories"), key) == Json("block");
}

bool unknownSitesBlocked(const Json &doc)
{
    return memberOf(memberOf(doc, "web"), "unknown") == Json("block");
}

bool safeSearchOn(const Json &doc)
{
    return memberOf(memberOf(doc, "web"), "safe_search") == Json(true);
}

QString youtubeMode(const Json &doc)
{
    const QString mode = textOf(memberOf(memberOf(doc, "web"), "youtube"));
    return mode == QLatin1String("moderate") || mode == QLatin1String("strict") ? mode : QStringLiteral("off");
}

// Entries that are not strings are skipped, so a position in this list may differ from the
// position in the document's array.
QStringList siteList(const Json &doc, const char *list)
{
    QStringList sites;
    const Json &value = memberOf(memberOf(doc, "web"), list);
    if (value.is_array())
        for (const Json &site : value)
            if (site.is_string())
                sites.append(textOf(site));
    return sites;
}

const Json &schedules(const Json &doc)
{
    const Json &value = memberOf(memberOf(doc, "time"), "schedules");
    return value.is_array() ? value : emptyArray();
}

const Json &appRules(const Json &doc)
{
    const Json &value = memberOf(memberOf(doc, "apps"), "rules");
    return value.is_array() ? value : emptyArray();
}

// Expects the "web" section, not the whole document.
QStringList listScreenTimeGaps(const Json &web)
{
    QStringList gaps;
    const Json &categories = memberOf(web, "categories");
    for (const KeyLabel &entry : kWebCategories) {
        if (qstrcmp(entry.key, "adult") == 0)
            continue; // Screen Time blocks adult sites itself
        if (memberOf(categories, entry.key) == Json("block"))
            gaps.append(QString::fromUtf8(entry.label) + QStringLiteral(" sites (as a category)"));
    }
    if (memberOf(web, "unknown") == Json("block"))
        gaps.append(QStringLiteral("Blocking sites Halcyne has no category for"));
    if (memberOf(web, "safe_search") == Json(true))
        gaps.append(QStringLiteral("SafeSearch"));
    // Any value except null and "off" counts, even one that youtubeMode would read as "off".
    const Json &youtube = memberOf(web, "youtube");
    if (!youtube.is_null() && youtube != Json("off"))
        gaps.append(QStringLiteral("YouTube restrictions"));
    const Json &block = memberOf(web, "block");
    if (block.is_array() && block.size() > std::size_t(kScreenTimeSiteLimit))
        gaps.append(QStringLiteral("Blocked sites after the first 25"));
    gaps.removeDuplicates();
    return gaps;
}

// Gives a writable object under the key. A value of another type is discarded, and a missing one
// is created, so call this only when about to write.
Json &objectAt(Json &parent, const char *key)
{
    Json &value = parent[key];
    if (!value.is_object())
        value = Json::object();
    return value;
}

Json &arrayAt(Json &parent, const char *key)
{
    Json &value = parent[key];
    if (!value.is_array())
        value = Json::array();
    return value;
}

QString newScheduleId(const Json &doc, qint64 nowMs)
{
    const Json &list = schedules(doc);
    const auto used = [&](const std::string &id) {
        return std::any_of(list.begin(), list.end(), [&](const Json &s) { return memberOf(s, "id") == Json(id); });
    };
    // The second modulo keeps a negative clock in range: -1 gives 99999, and 1234567 gives 34567,
    // hence "s34567".
    qint64 n = ((nowMs % 100000) + 100000) % 100000;
    for (int tries = 0; tries < 100000; ++tries) {
        const std::string id = "s" + std::to_string(n);
        if (!used(id))
            return QString::fromStdString(id);
        // Wraps from 99999 to 0, so the loop tries each short id once.
        n = (n + 1) % 100000;
    }
    // Every short id is taken: fall back to the full time, still checked.
    qint64 m = nowMs;
    while (used("s" + std::to_string(m)))
        ++m;
    return QStringLiteral("s") + QString::number(m);
}

Json homeworkSchedule(const QString &id)
{
    return Json{{"id", utf8(id)},
                {"kind", "homework"},
                {"name", "Homework"},
                {"days", Json::array({"mon", "tue", "wed", "thu", "fri"})},
                {"start", "17:00"},
                {"end", "19:00"},
                {"allow", Json::array({"education", "communication"})}};
}

// Writes one rule for each platform and id pair in the app's "ids". The result counts the pairs
// written, including those whose rule already had these values. Without an "ids" object it returns
// before touching the document.
int addAppRuleEntries(Json &doc, const Json &app, const QString &mode)
{
    const Json &ids = memberOf(app, "ids");
    if (!ids.is_object())
        return 0;
    Json &rules = arrayAt(objectAt(doc, "apps"), "rules");
    const std::string name = utf8(textOf(memberOf(app, "name")));
    const int minutes = mode == QLatin1String("limit") ? 30 : 0;
    int changed = 0;
    for (auto it = ids.begin(); it != ids.end(); ++it) {
        if (!it.value().is_string())
            continue;
        const Json appId = it.value();
        const Json platform = it.key();
        bool found = false;
        // The index advances only at the end of the body: erasing moves the next rule into the
        // current slot, which must be checked too. With matches at 0 and 2, the first is updated
        // and the second removed.
        for (std::size_t i = 0; i < rules.size();) {
            Json &rule = rules[i];
            if (memberOf(rule, "app") == appId && memberOf(rule, "platform") == platform) {
                if (found) {
                    rules.erase(rules.begin() + std::ptrdiff_t(i));
                    continue;
                }
                found = true;
                // Only these three members are overwritten, so others stored in the rule survive.
                rule["name"] = name;
                rule["mode"] = utf8(mode);
                rule["minutes"] = minutes;
            }
            ++i;
        }
        if (!found)
            rules.push_back(Json{{"app", appId}, {"platform", platform}, {"name", name}, {"mode", utf8(mode)},
                                 {"minutes", minutes}});
        ++changed;
    }
    return changed;
}

// Works on its own copy and sorts all of it, not just the new host. The match is exact and
// case-sensitive, and duplicates already present remain.
QStringList withSite(QStringList sites, const QString &host)
{
    if (!sites.contains(host))
        sites.append(host);
    std::sort(sites.begin(), sites.end());
    return sites;
}

} // namespace halcyne::policy
