/*
 * Checks and completes three parent requests: saving a child's policy, granting extra time and
 * reading the dashboard. RulesModule settles the session first, then, for a save, tests the policy
 * with policyProblem, and then passes the request on to the parent module it holds. An answer
 * other than 200 goes back untouched; after a 200 it either marks the child's devices as behind or
 * adds silent devices to the dashboard's attention list. The checking functions share one
 * convention: they return the first problem found as a sentence for the parent, and an empty
 * string when there is none.
 */
#include "rules/rules_module.h"

#include "account/account_module.h"
#include "parent/parent_module.h"

#include <QDateTime>

#include <algorithm>
#include <set>

namespace halcyne::standin {

namespace {

// The day keys of a policy, shared by the checks and by basicPolicy, so a key changed here changes
// both what is accepted and what is built.
constexpr std::initializer_list<const char *> kDays = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};

// A value that is not a string matches nothing, so callers can pass a member of any type without
// testing it first.
bool isOneOf(const Json &value, std::initializer_list<const char *> texts)
{
    if (!value.is_string())
        return false;
    for (const char *text : texts)
        if (value.get<std::string>() == text)
            return true;
    return false;
}

// Takes exactly "HH:MM" on a 24-hour clock: "07:30" and "23:59" pass, "7:30" fails on its length
// and "24:00" on its hour.
bool isClockTime(const Json &value)
{
    if (!value.is_string())
        return false;
    const std::string text = value.get<std::string>();
    // The length is tested first, which keeps the fixed indexes below inside the text.
    if (text.size() != 5 || text[2] != ':')
        return false;
    for (int i : {0, 1, 3, 4})
        if (text[std::size_t(i)] < '0' || text[std::size_t(i)] > '9')
            return false;
    const int hours = (text[0] - '0') * 10 + (text[1] - '0');
    const int minutes = (text[3] - '0') * 10 + (text[4] - '0');
    return hours < 24 && minutes < 60;
}

// A missing member is fine, but one that is present must be a string; an explicit null is refused.
bool optionalText(const Json &object, const char *key)
{
    return !object.contains(key) || object[key].is_string();
}

// Whole minutes within one day.
bool isDayMinutes(const Json &value)
{
    // Both ends count: 0 and 1440 pass, 1441 does not. A number written with a fraction, such as
    // 90.0, is not an integer here and is refused.
    return value.is_number_integer() && value.get<long long>() >= 0 && value.get<long long>() <= 24 * 60;
}

// A site as the web section lists it: a host name such as "example.com".
bool isHostText(const Json &value)
{
    if (!value.is_string())
        return false;
    const QString host = QString::fromStdString(value.get<std::string>());
    // At least one inner dot is required, so "localhost" and an empty text fail, as do ".com" and
    // "a..b".
    if (host.size() > 253 || !host.contains(QLatin1Char('.')) || host.startsWith(QLatin1Char('.'))
        || host.endsWith(QLatin1Char('.')) || host.contains(QLatin1String("..")))
        return false;
    return std::all_of(host.begin(), host.end(), [](QChar c) {
        return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char('.');
    });
}

// Expects an object. Both parts are optional, but an entry that is present must be complete:
// minutes are required even where the mode is "allow" or "block", which is why basicPolicy writes
// 0 there.
QString appsSectionProblem(const Json &apps)
{
    if (apps.contains("categories")) {
        const Json &categories = apps["categories"];
        if (!categories.is_object())
            return QStringLiteral("The app categories are not readable.");
        // Iterating over a JSON object gives its values, so the category names themselves are not
        // checked.
        for (const Json &category : categories)
            if (!category.is_object() || !category.contains("mode")
                || !isOneOf(category["mode"], {"allow", "limit", "block"}) || !category.contains("minutes")
                || !isDayMinutes(category["minutes"]))
                return QStringLiteral("An app category needs a mode and whole minutes within a day.");
    }
    if (apps.contains("rules")) {
        const Json &rules = apps["rules"];
        if (!rules.is_array())
            return QStringLiteral("The app rules are not a list.");
        for (const Json &rule : rules) {
            // The tests run from left to right, so no member is read before it is known to exist;
            // reading a missing key of a const Json is undefined.
            const bool texts = rule.is_object() && rule.contains("app") && rule["app"].is_string()
                               && rule.contains("platform") && rule["platform"].is_string() && rule.contains("name")
                               && rule["name"].is_string();
            if (!texts || !rule.contains("mode") || !isOneOf(rule["mode"], {"always", "limit", "block"})
                || !rule.contains("minutes") || !isDayMinutes(rule["minutes"]))
                return QStringLiteral("An app rule needs the app, its platform, its name, a mode and whole minutes within a day.");
        }
    }
    return QString();
}

// Each member is optional and checked by itself. "block" and "allow" have two roles here: they are
// the choices for a category and also the keys of the two site lists.
QString webSectionProblem(const Json &web)
{
    if (web.contains("categories")) {
        const Json &categories = web["categories"];
        if (!categories.is_object())
            return QStringLiteral("The website categories are not readable.");
        for (const Json &choice : categories)
            if (!isOneOf(choice, {"block", "allow"}))
                return QStringLiteral("A website category must be \"block\" or \"allow\".");
    }
    if (web.contains("unknown") && !isOneOf(web["unknown"], {"block", "allow"}))
        return QStringLiteral("Unknown websites must be \"block\" or \"allow\".");
    if (web.contains("safe_search") && !web["safe_search"].is_boolean())
        return QStringLiteral("SafeSearch must be on or off.");
    if (web.contains("youtube") && !isOneOf(web["youtube"], {"off", "moderate", "strict"}))
        return QStringLiteral("YouTube Restricted Mode must be \"off\", \"moderate\" or \"strict\".");
    for (const char *list : {"block", "allow"}) {
        if (!web.contains(list))
            continue;
        if (!web[list].is_array())
            return QStringLiteral("A list of sites is not a list.");
        for (const Json &site : web[list])
            if (!isHostText(site))
                return QStringLiteral("Each listed site must be a web address such as example.com.");
    }
    return QString();
}

// How many arrays and objects deep a value goes (0 for a plain value). Only called on
// values parsed within the body's nesting limit.
int nestingOf(const Json &value)
{
    // Scalars end the recursion, while an empty object or array still counts as one level.
    // {"time": {"daily": {"mon": 60}}} gives 3.
    if (!value.is_structured())
        return 0;
    int deepest = 0;
    for (const Json &member : value)
        deepest = std::max(deepest, nestingOf(member));
    return deepest + 1;
}

// Writes through the store's own device pointers. Devices of other children in the family keep
// their flag.
void markDevicesBehind(FamilyStore &store, const QString &familyId, const QString &childId)
{
    for (Device *device : store.devices(familyId))
        if (fromJson(device->record.value("child_id", Json())) == childId)
            device->record["policy_current"] = false;
}

// Wraps a parent module that it owns and that works on the same store. Requests other than the
// three it knows get nullopt, which tells the caller that this module has no answer.
class RulesModule : public Module {
public:
    explicit RulesModule(FamilyStore &store) : m_store(store), m_parent(makeParentModule(store)) {}

    std::optional<Response> handle(const Request &request) override
    {
        // The size test comes first in childPath, so the indexes are valid, and p[4], the child's
        // id, can be used later whenever policySave or extraTime is true.
        const QStringList p = request.segments();
        // api v1 parent children <id> policy|extra-time
        const bool childPath = p.size() == 6 && p[0] == QLatin1String("api") && p[1] == QLatin1String("v1")
                               && p[2] == QLatin1String("parent") && p[3] == QLatin1String("children");
        const bool policySave = childPath && p[5] == QLatin1String("policy") && request.method == "PUT";
        const bool extraTime = childPath && p[5] == QLatin1String("extra-time") && request.method == "POST";
        const bool dashboard = request.method == "GET" && request.path == QLatin1String("/api/v1/parent/dashboard");
        if (!policySave && !extraTime && !dashboard)
            return std::nullopt;

        // requireSession fills this in when it does not refuse; the family id used further down
        // comes from it. Asking before the policy check means a caller without a session gets the
        // refusal and no remarks on the policy.
        Account *account = nullptr;
        if (auto refused = requireSession(m_store, request, account))
            return *refused;

        if (policySave) {
            const auto body = request.json();
            // A body without a policy object, or a policy without "time", is not judged here and
            // goes on to the parent module.
            if (body && body->is_object() && body->contains("policy") && (*body)["policy"].is_object()
                && (*body)["policy"].contains("time")) {
                const QString problem = policyProblem((*body)["policy"]);
                if (!problem.isEmpty())
                    return Response::error(400, QStringLiteral("invalid_policy"), problem);
            }
        }
        // The parent module must act before any device is marked: a save it turns down leaves the
        // policy_current flags as they were.
        std::optional<Response> answer = m_parent->handle(request);
        if (!answer || answer->status != 200)
            return answer;
        if (policySave || extraTime) {
            markDevicesBehind(m_store, account->familyId, p[4]);
            return answer;
        }
        return flagSilentDevices(*answer, account->familyId);
    }

private:
    Response flagSilentDevices(const Response &answer, const QString &familyId)
    {
        // With exceptions turned off, unreadable text gives a discarded value that is not an
        // object, so the next test hands back the answer unchanged.
        Json body = Json::parse(answer.body.constBegin(), answer.body.constEnd(), nullptr, false);
        if (!body.is_object() || !body.contains("devices") || !body["devices"].is_object())
            return answer;
        // Indexing creates a missing member as null, which is then replaced by an empty list so
        // that entries can be appended.
        Json &attention = body["devices"]["attention"];
        if (!attention.is_array())
            attention = Json::array();
        // With the limit of 60 minutes and the time at 12:00, the cutoff is 11:00. A device last
        // seen at 10:59 is flagged, one seen at 11:00 exactly is not.
        const QDateTime cutoff = m_store.now().addSecs(-qint64(kSilentDeviceMinutes) * 60);
        for (Device *device : m_store.devices(familyId)) {
            const QDateTime seen = QDateTime::fromString(fromJson(device->record.value("last_seen_at", Json())), Qt::ISODate);
            // A device with no readable last_seen_at has no silence to measure and is passed over.
            if (!seen.isValid() || seen >= cutoff)
                continue;
            // A device the parent module already listed keeps its entry and does not get a second
            // one.
            bool listed = false;
            for (const Json &entry : attention)
                listed = listed || entry.value("id", Json()) == toJson(device->id);
            // An entry whose protection reads as fine gives the "hasn't checked in" reason.
            if (!listed)
                attention.push_back(Json{{"id", toJson(device->id)},
                                         {"name", device->record.value("name", Json(""))},
                                         {"protection_ok", true}});
        }
        Response flagged = Response::json(body, answer.status);
        return flagged;
    }

    FamilyStore &m_store;
    std::unique_ptr<Module> m_parent;
};

} // namespace

QString timeSectionProblem(const Json &policy)
{
    // Tests the outer shape itself because this function can also be called without policyProblem.
    if (!policy.is_object() || !policy.contains("time") || !policy["time"].is_object())
        return QStringLiteral("The rules have no time section.");
    const Json &time = policy["time"];
    if (time.contains("daily")) {
        const Json &daily = time["daily"];
        if (!daily.is_object())
            return QStringLiteral("The daily screen time is not readable.");
        for (const char *day : kDays) {
            // A missing day and a null day both mean no limit. Keys other than the seven days are
            // not looked at.
            if (!daily.contains(day) || daily[day].is_null())
                continue;
            if (!isDayMinutes(daily[day]))
                return QStringLiteral("A day's screen time must be whole minutes within a day, or no limit.");
        }
    }
    if (time.contains("schedules") && !time["schedules"].is_null()) {
        const Json &schedules = time["schedules"];
        if (!schedules.is_array())
            return QStringLiteral("The schedules are not a list.");
        for (const Json &schedule : schedules) {
            if (!schedule.is_object())
                return QStringLiteral("A schedule is not readable.");
            // The two times are not compared, so a schedule over midnight such as 21:00 to 07:00
            // passes.
            if (!schedule.contains("start") || !isClockTime(schedule["start"]) || !schedule.contains("end")
                || !isClockTime(schedule["end"]))
                return QStringLiteral("A schedule's times must be of the form HH:MM.");
            if (!schedule.contains("days") || !schedule["days"].is_array())
                return QStringLiteral("A schedule's days are not a list.");
            std::set<std::string> days;
            for (const Json &day : schedule["days"]) {
                if (!isOneOf(day, kDays))
                    return QStringLiteral("A schedule names a day that does not exist.");
                // insert reports false for a day already in the set, so ["mon", "mon"] is refused.
                // The isOneOf test above ensures that the value is a string.
                if (!days.insert(day.get<std::string>()).second)
                    return QStringLiteral("A schedule names a day twice.");
            }
            if (!optionalText(schedule, "kind") || !optionalText(schedule, "id") || !optionalText(schedule, "name"))
                return QStringLiteral("A schedule is not readable.");
            if (schedule.contains("allow")
                && (!schedule["allow"].is_array()
                    || !std::all_of(schedule["allow"].begin(), schedule["allow"].end(),
                                    [](const Json &category) { return category.is_string(); })))
                return QStringLiteral("A schedule's allowed apps are not a list of app categories.");
        }
    }
    return QString();
}

QString policyProblem(const Json &policy)
{
    // Depth is judged before the sections. basicPolicy, for comparison, is 4 deep: policy, apps,
    // categories, one category.
    if (nestingOf(policy) > kMaxPolicyDepth)
        return QStringLiteral("These rules are nested too deeply to be sent to a device.");
    QString problem = timeSectionProblem(policy);
    // Later sections are checked just while no problem has been found, so the parent sees one
    // message at a time, in the order time, apps, web.
    if (problem.isEmpty() && policy.contains("apps") && policy["apps"].is_object())
        problem = appsSectionProblem(policy["apps"]);
    if (problem.isEmpty() && policy.contains("web") && policy["web"].is_object())
        problem = webSectionProblem(policy["web"]);
    return problem;
}

// Built to pass policyProblem: each day is an explicit null, and each app category has both a mode
// and minutes.
Json basicPolicy()
{
    Json daily = Json::object();
    for (const char *day : kDays)
        daily[day] = nullptr;
    Json appCategories = Json::object();
    for (const char *category : {"games", "social", "communication", "entertainment", "browsers", "education",
                                 "productivity", "other"})
        appCategories[category] = Json{{"mode", "allow"}, {"minutes", 0}};
    Json webCategories = Json::object();
    // The std::string makes this a comparison of text; two plain char pointers would be compared
    // by address.
    for (const char *category : {"adult", "gambling", "violence", "drugs", "dating", "hate", "social", "gaming",
                                 "streaming", "shopping", "proxy", "ads"})
        webCategories[category] = std::string(category) == "adult" ? "block" : "allow";
    // A braced list of pairs that start with a string becomes a JSON object, so the empty lists
    // are spelled Json::array() to be sure of their type.
    return Json{{"time", {{"daily", daily}, {"schedules", Json::array()}}},
                {"apps", {{"categories", appCategories}, {"rules", Json::array()}}},
                {"web",
                 {{"categories", webCategories},
                  {"unknown", "allow"},
                  {"safe_search", true},
                  {"youtube", "off"},
                  {"block", Json::array()},
                  {"allow", Json::array()}}}};
}

std::unique_ptr<Module> makeRulesModule(FamilyStore &store)
{
    return std::make_unique<RulesModule>(store);
}

} // namespace halcyne::standin
