/*
 * Answers the parent's requests under /api/v1/parent/ and the app catalog, from the family data in
 * a FamilyStore. ParentModule::handle() checks the session and parses the body, then route() picks
 * a branch by path and method. Ids of children, devices and requests in a path are checked against
 * the session's family before use. Replies are built afresh from the store's records, so a change
 * shows in the next one. Screen time is computed from hashes and not stored.
 */
#include "parent/parent_module.h"

#include "account/account_module.h"
#include "core/family_day.h"

#include <QDate>

#include <algorithm>
#include <functional>

namespace halcyne::standin {

namespace {

Response badRequest(const QString &message)
{
    return Response::error(400, QStringLiteral("invalid_request"), message);
}

Response notFound(const QString &what)
{
    return Response::error(404, QStringLiteral("not_found"), what);
}

Response wrongPassword()
{
    return Response::error(403, QStringLiteral("wrong_password"),
                           QStringLiteral("That password is not right."));
}

QString text(const Json &body, const char *key)
{
    // A missing member gives an empty string, so callers can refuse "missing" and "empty" with one
    // test.
    return body.is_object() && body.contains(key) ? fromJson(body[key]) : QString();
}

// The whole minutes under "minutes", from `least` to a day's worth; none when the
// member is missing or anything else.
std::optional<int> minutesIn(const Json &body, int least)
{
    // A number written as 30.0 is a float to the JSON library and is refused, even though its
    // value is whole.
    if (!body.is_object() || !body.contains("minutes") || !body["minutes"].is_number_integer())
        return std::nullopt;
    const Json &minutes = body["minutes"];
    // Parsed integers without a minus sign are held as unsigned. Comparing in that type first
    // refuses a number too large for int64 before the conversion below could turn it negative.
    if (minutes.is_number_unsigned() && minutes.get<std::uint64_t>() > std::uint64_t(kMinutesPerDay))
        return std::nullopt;
    const std::int64_t value = minutes.get<std::int64_t>();
    if (value < least || value > kMinutesPerDay)
        return std::nullopt;
    return int(value);
}

bool isBool(const Json &body, const char *key)
{
    return body.is_object() && body.contains(key) && body[key].is_boolean();
}

int deviceCount(FamilyStore &store, const QString &familyId, const QString &childId)
{
    // The link between device and child is the "child_id" in the device's record, so a move made
    // by updateDevice() shows in the next count.
    int n = 0;
    for (Device *device : store.devices(familyId))
        if (fromJson(device->record.value("child_id", Json())) == childId)
            ++n;
    return n;
}

// Minutes of screen time a child used today in this stand-in: a stable figure per child
// and day, so the screens have something to show.
int screenTimeOn(const Child &child, const QDate &day)
{
    // The result lies from 0 to 179; a hash of 400, for example, gives 40. Because it depends on
    // the child's id and the day alone, childRecord() and the last day of report() show the same
    // figure for today.
    const auto seed = qHash(child.id) ^ qHash(day.toJulianDay());
    return int(seed % 180);
}

// The family's calendar day of a record's time, or none when it has no readable time.
std::optional<QDate> familyDayOfRecord(FamilyStore &store, const QString &familyId, const Json &record)
{
    const QDateTime at = QDateTime::fromString(fromJson(record.value("at", Json())), Qt::ISODate);
    // An invalid time must not reach familyDayOf(), so it becomes an empty result that callers
    // have to handle.
    return at.isValid() ? std::optional<QDate>(familyDayOf(store, familyId, at)) : std::nullopt;
}

bool isToday(FamilyStore &store, const QString &familyId, const Json &record)
{
    // An empty optional never equals a date, so a record without a readable time does not count as
    // today.
    return familyDayOfRecord(store, familyId, record) == familyDayOf(store, familyId, store.now());
}

class ParentModule : public Module {
public:
    explicit ParentModule(FamilyStore &store) : m_store(store) {}

    std::optional<Response> handle(const Request &request) override
    {
        // The catalog lies outside the parent prefix but needs the same session check, so it
        // shares this entry point.
        const bool catalog = request.path == QLatin1String("/api/v1/catalog");
        // Once the prefix matches, this module gives an answer of its own, a 404 for paths it does
        // not know. The pairing module's devices/pairing/<code> has the same prefix, so it has to
        // be offered to that module first.
        if (!catalog && !request.path.startsWith(QLatin1String("/api/v1/parent/")))
            return std::nullopt;
        Account *account = nullptr;
        // On success the check fills in account; the code below dereferences it without a null
        // test, so nothing that uses it may move above this line.
        if (auto refused = requireSession(m_store, request, account))
            return *refused;
        if (catalog)
            return request.method == "GET" ? Response::json(appCatalog()) : methodNotAllowed();

        // A GET goes on with an empty object and its body is ignored. Other methods must send a
        // JSON object, even where the route reads nothing from it, as with alerts/read. That lets
        // the handlers call contains() on the body without testing its type again.
        Json body = Json::object();
        if (request.method != "GET") {
            const auto parsed = request.json();
            if (!parsed || !parsed->is_object())
                return badRequest(QStringLiteral("The request body must be a JSON object."));
            body = *parsed;
        }
        // For /api/v1/parent/children/c1/policy this leaves "children", "c1" and "policy", so the
        // id is at index 1 in the routes below.
        const QStringList parts = request.segments().mid(3); // after api, v1, parent
        return route(request.method, parts, *account, body, request);
    }

private:
    static Response methodNotAllowed()
    {
        return Response::error(405, QStringLiteral("method_not_allowed"),
                               QStringLiteral("Method not allowed."));
    }

    // Runs down one chain of path tests, where the first match wins. A branch that tests the
    // method inside falls out of the chain to the 405 at the end when no method fits. A branch
    // with the method in its own condition is passed over instead, and the search goes on, which
    // usually ends in the 404.
    Response route(const QByteArray &method, const QStringList &p, Account &account,
                   const Json &body, const Request &request)
    {
        const QString familyId = account.familyId;
        const int n = int(p.size());
        // Matches the whole path: the number of pieces must be equal, and "*" stands for exactly
        // one piece of any text. So {"devices", "*"} fits devices/d1 but not
        // devices/d1/unlock-code. The count test also keeps p[i] within range.
        const auto is = [&](std::initializer_list<const char *> pieces) {
            if (n != int(pieces.size()))
                return false;
            int i = 0;
            for (const char *piece : pieces) {
                if (qstrcmp(piece, "*") != 0 && p[i] != QLatin1String(piece))
                    return false;
                ++i;
            }
            return true;
        };

        if (is({"me"})) {
            if (method == "GET")
                return Response::json(profile(account));
            if (method == "PATCH")
                return patchProfile(account, body);
        } else if (is({"dashboard"}) && method == "GET") {
            return Response::json(dashboard(account));
        } else if (is({"children"})) {
            if (method == "GET")
                return Response::json(Json{{"children", childList(familyId)}});
            if (method == "POST")
                return addChild(familyId, body);
        } else if (is({"children", "*", "policy"})) {
            Child *child = ownChild(familyId, p[1]);
            if (!child)
                return notFound(QStringLiteral("That child is not in your family."));
            // The version goes out with the policy because savePolicy() demands it back.
            if (method == "GET")
                return Response::json(Json{{"policy", child->policy}, {"version", child->policyVersion}});
            if (method == "PUT")
                return savePolicy(*child, body);
        } else if (is({"children", "*", "extra-time"}) && method == "POST") {
            Child *child = ownChild(familyId, p[1]);
            if (!child)
                return notFound(QStringLiteral("That child is not in your family."));
            // The lower limit is 1 here, while decideRequest() allows 0, which has a meaning of
            // its own there.
            const auto minutes = minutesIn(body, 1);
            if (!minutes)
                return badRequest(QStringLiteral("Choose from 1 to %1 minutes to add.").arg(kMinutesPerDay));
            addExtraMinutes(m_store, *child, *minutes);
            // The total is read after the minutes were added, so the reply already includes them.
            return Response::json(Json{{"ok", true}, {"extra_minutes_today", extraMinutesToday(m_store, *child)}});
        } else if (is({"children", "*", "report"}) && method == "GET") {
            Child *child = ownChild(familyId, p[1]);
            if (!child)
                return notFound(QStringLiteral("That child is not in your family."));
            bool ok = false;
            int days = request.query.queryItemValue(QStringLiteral("days")).toInt(&ok);
            // A missing, unreadable or out-of-range value falls back to a week instead of an
            // error: "abc", 0 and 91 all give 7. The limit also bounds the loop in report().
            if (!ok || days < 1 || days > 90)
                days = 7;
            return Response::json(report(*child, days));
        } else if (is({"devices"}) && method == "GET") {
            Json list = Json::array();
            for (Device *device : m_store.devices(familyId))
                list.push_back(device->record);
            return Response::json(Json{{"devices", list}});
        } else if (is({"devices", "pairing"}) && method == "POST") {
            return createPairingCode(familyId, body);
        } else if (is({"devices", "*", "unlock-code"}) && method == "GET") {
            Device *device = ownDevice(familyId, p[1]);
            if (!device)
                return notFound(QStringLiteral("That device is not in your family."));
            auto [code, expiresIn] = m_store.unlockCodeFor(*device);
            return Response::json(Json{{"code", toJson(code)}, {"expires_in", expiresIn}});
        } else if (is({"devices", "*"})) {
            Device *device = ownDevice(familyId, p[1]);
            if (!device)
                return notFound(QStringLiteral("That device is not in your family."));
            if (method == "PATCH")
                return updateDevice(*device, familyId, body);
            if (method == "DELETE") {
                // The password is asked for again although the session is valid, and the device is
                // removed only after it matches.
                if (!m_store.checkPassword(account, text(body, "password")))
                    return wrongPassword();
                // The name is copied out before the removal because the event below still needs it
                // when the device is gone.
                const QString name = fromJson(device->record.value("name", Json()));
                m_store.removeDevice(device->id);
                m_store.addEvent(familyId, QString(),
                                 Json{{"kind", "device_removed"}, {"subject", toJson(name)},
                                      {"category", nullptr}, {"device", toJson(name)}});
                return Response::json(Json{{"ok", true}});
            }
        } else if (is({"requests"}) && method == "GET") {
            Json list = Json::array();
            // This is a local list of pointers, so sorting it leaves the store's own order as it
            // was.
            auto requests = m_store.requests(familyId);
            std::stable_sort(requests.begin(), requests.end(), [](ChildRequest *a, ChildRequest *b) {
                // Waiting ones first, then newest first.
                const bool pa = a->record.value("status", std::string()) == "pending";
                const bool pb = b->record.value("status", std::string()) == "pending";
                if (pa != pb)
                    return pa;
                // The times are compared as text, which follows time order as long as they share
                // one ISO form and zone. With pending at 10:00, approved at 12:00 and pending at
                // 11:00, the list reads 11:00, 10:00, 12:00. Equal entries keep the store's order.
                return a->record.value("created_at", std::string()) > b->record.value("created_at", std::string());
            });
            for (ChildRequest *r : requests)
                list.push_back(r->record);
            return Response::json(Json{{"requests", list}});
        } else if (is({"requests", "*", "decide"}) && method == "POST") {
            return decideRequest(familyId, p[1], body);
        } else if (is({"alerts"}) && method == "GET") {
            Json list = Json::array();
            for (Alert *alert : m_store.alerts(familyId))
                list.push_back(alert->record);
            return Response::json(Json{{"alerts", list}});
        } else if (is({"alerts", "read"}) && method == "POST") {
            m_store.markAlertsRead(familyId);
            return Response::json(Json{{"ok", true}});
        } else if (is({"history", "clear"}) && method == "POST") {
            return clearHistory(familyId, body);
        } else if (is({"pin"}) && method == "POST") {
            const QString pin = text(body, "pin");
            // The password comes before the PIN's form, so a request with both wrong gets the 403.
            if (!m_store.checkPassword(account, text(body, "password")))
                return wrongPassword();
            // all_of() is true for an empty string, so it is the length test below that refuses an
            // empty PIN.
            const bool digits = std::all_of(pin.begin(), pin.end(), [](QChar c) { return c.isDigit(); });
            if (pin.size() < 4 || pin.size() > 8 || !digits)
                return badRequest(QStringLiteral("Choose a PIN of 4 to 8 digits."));
            m_store.setPin(account, pin);
            return Response::json(Json{{"ok", true}, {"pin_set", true}});
        } else if (is({"export"}) && method == "GET") {
            return Response::json(exportData(account));
        } else {
            return notFound(QStringLiteral("Not found."));
        }
        // Reached when a path matched but none of its methods did.
        return methodNotAllowed();
    }

    Child *ownChild(const QString &familyId, const QString &id)
    {
        Child *child = m_store.child(id);
        // A child of another family gives the same null as an unknown id, so the caller's 404 does
        // not tell the two apart. Routes that take a child's id from the request go through here.
        return child && child->familyId == familyId ? child : nullptr;
    }

    Device *ownDevice(const QString &familyId, const QString &id)
    {
        Device *device = m_store.device(id);
        // Follows the same rule as ownChild(), so a device of another family looks like one that
        // does not exist.
        return device && device->familyId == familyId ? device : nullptr;
    }

    Json profile(const Account &account)
    {
        // The PIN is reported as set or not set, and its hash stays out of the reply. exportData()
        // reuses this object, so a member added here also appears in the export.
        return Json{{"id", toJson(account.id)},
                    {"name", toJson(account.name)},
                    {"email", toJson(account.email)},
                    {"time_zone", toJson(account.timeZone)},
                    {"country", toJson(account.country)},
                    {"pin_set", !account.pinHash.isEmpty()},
                    {"notify", account.notify},
                    {"created_at", toJson(isoText(account.createdAt))}};
    }

    Response patchProfile(Account &account, const Json &body)
    {
        if (body.contains("notify")) {
            const Json &notify = body["notify"];
            if (!notify.is_object())
                return badRequest(QStringLiteral("\"notify\" must be an object."));
            for (const auto &[kind, choice] : notify.items()) {
                if (!choice.is_object() || !isBool(choice, "push") || !isBool(choice, "email"))
                    return badRequest(QStringLiteral("Each notification choice needs \"push\" and \"email\"."));
                // The choice is rebuilt from its two flags, so further members the client sent are
                // dropped. Kinds that the request does not name keep their present choice.
                account.notify[kind] = Json{{"push", choice["push"]}, {"email", choice["email"]}};
            }
        }
        // A name that is not a string is passed over, and the reply then shows the old name.
        if (body.contains("name") && body["name"].is_string())
            account.name = fromJson(body["name"]);
        return Response::json(profile(account));
    }

    Json childRecord(const Child &child)
    {
        // The counts are taken from the family's full lists on each call, with no stored totals to
        // keep in step. The lists cover the whole family, hence the test of childId in both loops.
        int pending = 0;
        for (ChildRequest *r : m_store.requests(child.familyId))
            if (r->childId == child.id && r->record.value("status", std::string()) == "pending")
                ++pending;
        int blockedToday = 0;
        // Other kinds of event, such as "device_removed", are left out of the blocked count.
        for (Event *e : m_store.events(child.familyId))
            if (e->childId == child.id && isToday(m_store, child.familyId, e->record)
                && (e->record.value("kind", std::string()) == "web_blocked"
                    || e->record.value("kind", std::string()) == "app_blocked"))
                ++blockedToday;
        return Json{{"id", toJson(child.id)},
                    {"name", toJson(child.name)},
                    {"age_band", toJson(child.ageBand)},
                    {"level", toJson(child.level)},
                    {"devices", deviceCount(m_store, child.familyId, child.id)},
                    {"pending_requests", pending},
                    {"screen_time_today", screenTimeOn(child, familyDayOf(m_store, child.familyId, m_store.now()))},
                    {"blocked_today", blockedToday},
                    {"extra_minutes_today", extraMinutesToday(m_store, child)},
                    {"policy_version", child.policyVersion}};
    }

    Json childList(const QString &familyId)
    {
        Json list = Json::array();
        for (Child *child : m_store.children(familyId))
            list.push_back(childRecord(*child));
        return list;
    }

    Json dashboard(const Account &account)
    {
        const QString familyId = account.familyId;
        int total = 0, protectedCount = 0;
        Json attention = Json::array();
        for (Device *device : m_store.devices(familyId)) {
            ++total;
            // Comparing with Json(true) makes a missing, null or non-boolean member count as not
            // protected, with no exception for a wrong type.
            const bool ok = device->record.value("protection_ok", Json()) == Json(true);
            if (ok)
                ++protectedCount;
            // This flag is independent of the one above, so a protected device can still be on the
            // attention list and be counted in both places.
            if (device->record.value("needs_attention", Json()) == Json(true))
                attention.push_back(Json{{"id", toJson(device->id)},
                                         {"name", device->record.value("name", Json(""))},
                                         {"protection_ok", ok}});
        }
        int pending = 0;
        for (ChildRequest *r : m_store.requests(familyId))
            if (r->record.value("status", std::string()) == "pending")
                ++pending;
        int securityAlerts = 0;
        for (Alert *a : m_store.alerts(familyId))
            if (a->record.value("read", Json()) != Json(true))
                ++securityAlerts;
        int websites = 0, apps = 0;
        Json recent = Json::array();
        for (Event *e : m_store.events(familyId)) {
            const std::string kind = e->record.value("kind", std::string());
            if (isToday(m_store, familyId, e->record)) {
                // The comparison adds 1 or 0. These are totals for the family, while childRecord()
                // counts both kinds together for one child.
                websites += kind == "web_blocked";
                apps += kind == "app_blocked";
            }
            // This stands outside the test for today, so older events can fill the list. It takes
            // the first 20 in the store's order, and the loop runs on because the counts need the
            // remaining events.
            if (recent.size() < 20)
                recent.push_back(e->record);
        }
        return Json{{"children", childList(familyId)},
                    {"recent", recent},
                    {"pin_set", !account.pinHash.isEmpty()},
                    {"security_alerts", securityAlerts},
                    {"devices", {{"total", total}, {"protected", protectedCount}, {"attention", attention}}},
                    {"blocked", {{"websites_today", websites}, {"apps_today", apps}}},
                    {"pending_requests", pending}};
    }

    Response addChild(const QString &familyId, const Json &body)
    {
        // Trimming comes first, so a name of spaces alone is refused as empty and outer spaces do
        // not count towards the limit.
        const QString name = text(body, "name").trimmed();
        const QString ageBand = text(body, "age_band");
        const QString level = text(body, "level");
        if (name.isEmpty())
            return badRequest(QStringLiteral("Enter the child's name."));
        // size() counts UTF-16 units, so an emoji outside the basic plane takes two of the 40.
        if (name.size() > 40)
            return badRequest(QStringLiteral("Use a name of at most 40 characters."));
        static const QStringList bands = {QStringLiteral("3-5"), QStringLiteral("6-8"), QStringLiteral("9-12"),
                                          QStringLiteral("13-15"), QStringLiteral("16-17"), QStringLiteral("custom")};
        // The match is exact, and a missing "age_band" arrives as an empty string, which is not in
        // the list. The level below works the same way.
        if (!bands.contains(ageBand))
            return badRequest(QStringLiteral("Choose an age group."));
        static const QStringList levels = {QStringLiteral("strict"), QStringLiteral("balanced"), QStringLiteral("relaxed")};
        if (!levels.contains(level))
            return badRequest(QStringLiteral("Choose a protection level."));
        Child &child = m_store.addChild(familyId, name, ageBand, level);
        // The new child goes through childRecord(), so the reply has the same form as an entry in
        // the children list.
        return Response::json(Json{{"child", childRecord(child)}}, 201);
    }

    Response savePolicy(Child &child, const Json &body)
    {
        if (!body.contains("policy") || !body["policy"].is_object() || !body.contains("version")
            || !body["version"].is_number_integer())
            return badRequest(QStringLiteral("Send the policy and the version it is based on."));
        const Json &policy = body["policy"];
        // The three sections must be present as objects, because the policy replaces the old one
        // as a whole. What is inside them is stored as sent.
        for (const char *key : {"time", "apps", "web"})
            if (!policy.contains(key) || !policy[key].is_object())
                return badRequest(QStringLiteral("The rules are incomplete."));
        // This keeps two parents from overwriting each other. If both loaded version 3 and one
        // save has since moved the child to version 4, the other save still says 3 and gets the
        // 409. The test has to come before setPolicy().
        if (body["version"].get<long long>() != child.policyVersion)
            return Response::error(409, QStringLiteral("policy_changed"),
                                   QStringLiteral("These rules were changed elsewhere. The latest rules are loaded; make your change again."));
        m_store.setPolicy(child, policy);
        // The version is read after the save, so the client gets the number to send with its next
        // one.
        return Response::json(Json{{"ok", true}, {"version", child.policyVersion}});
    }

    Json report(const Child &child, int days)
    {
        const QDate today = familyDayOf(m_store, child.familyId, m_store.now());
        Json screenTime = Json::array();
        // Counting down puts the oldest day first and today last: 3 days on the 10th gives the
        // 8th, 9th and 10th.
        for (int i = days - 1; i >= 0; --i) {
            const QDate day = today.addDays(-i);
            screenTime.push_back(Json{{"day", toJson(day.toString(Qt::ISODate))},
                                      {"minutes", screenTimeOn(child, day)}});
        }
        Json topApps = Json::array();
        // The app figures are made up from the child's id, so they stay the same between calls.
        // They do not grow with the number of days: Minecraft lies from 200 to 299 minutes and
        // YouTube from 120 to 179.
        const auto seed = qHash(child.id);
        topApps.push_back(Json{{"name", "Minecraft"}, {"minutes", 200 + int(seed % 100)}, {"platform", "windows"}});
        topApps.push_back(Json{{"name", "YouTube"}, {"minutes", 120 + int(seed % 60)}, {"platform", nullptr}});
        topApps.push_back(Json{{"name", "Khan Academy"}, {"minutes", 45}, {"platform", "ios"}});
        Json blocked = Json::array();
        std::map<std::string, int> counts;
        // A std::map sorts by name, so this list remembers the order in which categories first
        // appear. Events in "games", "ads", "games" give games 2, then ads 1.
        std::vector<std::string> order;
        Json recent = Json::array();
        for (Event *e : m_store.events(child.familyId)) {
            if (e->childId != child.id)
                continue;
            const std::optional<QDate> day = familyDayOfRecord(m_store, child.familyId, e->record);
            // The range matches the screen time above: with 3 days on the 10th, the 7th is dropped
            // and the 8th stays. An event without a readable time has no day to compare and is
            // kept.
            if (day && *day <= today.addDays(-days))
                continue;
            // The limit applies to this list alone; the category counts below still cover later
            // events.
            if (recent.size() < 30)
                recent.push_back(e->record);
            const Json category = e->record.value("category", Json());
            // The category may be null, as in the event for a removed device, so its type is
            // tested before get().
            if (e->record.value("kind", std::string()) == "web_blocked" && category.is_string()) {
                const std::string c = category.get<std::string>();
                if (!counts.count(c))
                    order.push_back(c);
                ++counts[c];
            }
        }
        for (const std::string &c : order)
            blocked.push_back(Json{{"category", c}, {"count", counts[c]}});
        return Json{{"child_id", toJson(child.id)},
                    {"days", days},
                    {"screen_time", screenTime},
                    {"top_apps", topApps},
                    {"blocked_by_category", blocked},
                    {"recent", recent}};
    }

    Response createPairingCode(const QString &familyId, const Json &body)
    {
        // Left empty when the request names no child, and the reply then carries a null
        // "child_id". A "child_id" sent as null is not a string and is refused.
        std::optional<QString> childId;
        if (body.contains("child_id")) {
            if (!body["child_id"].is_string() || !ownChild(familyId, fromJson(body["child_id"])))
                return notFound(QStringLiteral("That child is not in your family."));
            childId = fromJson(body["child_id"]);
        }
        PairingCode &code = m_store.createPairingCode(familyId, childId);
        // Derived from the store's clock, the one the pairing module uses, so both count down to
        // the same end.
        const int validFor = int(m_store.now().secsTo(code.expiresAt));
        return Response::json(Json{{"code", toJson(code.code)},
                                   {"qr", toJson(QStringLiteral("olvane-halcyne://pair?code=") + code.code)},
                                   {"expires_at", toJson(isoText(code.expiresAt))},
                                   {"expires_in", validFor},
                                   {"child_id", childId ? toJson(*childId) : Json(nullptr)}},
                              201);
    }

    Response updateDevice(Device &device, const QString &familyId, const Json &body)
    {
        if (body.contains("name")) {
            const QString name = text(body, "name").trimmed();
            // The type is tested on the member itself, since the text taken from it does not show
            // what it was. The limit applies after trimming.
            if (!body["name"].is_string() || name.isEmpty() || name.size() > 60)
                return badRequest(QStringLiteral("Use a name of 1 to 60 characters."));
            device.record["name"] = toJson(name);
        }
        if (body.contains("child_id")) {
            const Json &child = body["child_id"];
            // Null takes the device away from its child, while leaving the member out keeps the
            // present child.
            if (child.is_null()) {
                device.record["child_id"] = nullptr;
            } else if (child.is_string() && ownChild(familyId, fromJson(child))) {
                device.record["child_id"] = child;
            } else {
                return notFound(QStringLiteral("That child is not in your family."));
            }
            device.record["policy_current"] = false; // the device fetches its new rules
        }
        return Response::json(Json{{"ok", true}, {"device", device.record}});
    }

    Response decideRequest(const QString &familyId, const QString &id, const Json &body)
    {
        // Each refusal comes before the first write to the record, so a request that is turned
        // down stays pending and can be answered again. New checks belong above that point.
        ChildRequest *request = m_store.request(id);
        if (!request || request->familyId != familyId)
            return notFound(QStringLiteral("That request is not in your family."));
        if (!isBool(body, "approve"))
            return badRequest(QStringLiteral("Say whether to allow it."));
        // 0 minutes of an unlock is the rest of today.
        const bool timeAsked = request->record.value("kind", std::string()) == "time";
        // The range is tested even for a denial. Having passed here, the value can be taken from
        // minutesIn() further down without a test for an empty result.
        if (body.contains("minutes") && !minutesIn(body, 0))
            return badRequest(QStringLiteral("\"minutes\" must be a whole number from 0 to %1.").arg(kMinutesPerDay));
        // A second answer is refused, so the same request cannot add its extra time twice.
        if (request->record.value("status", std::string()) != "pending")
            return Response::error(409, QStringLiteral("already_decided"),
                                   QStringLiteral("This request was already answered."));
        const bool approve = body["approve"].get<bool>();
        // The parent's figure goes before the one the child asked for: 45 in the body beats 30 in
        // the record, no figure in the body gives 30, and none in either gives 0.
        const int minutes = body.contains("minutes")
                                ? *minutesIn(body, 0)
                                : request->record.value("minutes", Json(0)).is_number()
                                      ? int(request->record["minutes"].get<double>())
                                      : 0;
        // Approving less than a minute of extra time would give nothing while telling
        // the child yes.
        if (approve && timeAsked && minutes < 1)
            return badRequest(QStringLiteral("Choose at least one minute of extra time."));
        request->record["status"] = approve ? "approved" : "denied";
        request->record["decided_at"] = toJson(isoText(m_store.now()));
        if (approve) {
            // The granted minutes replace those asked for. A denial leaves the child's figure in
            // the record.
            request->record["minutes"] = minutes;
            if (timeAsked) {
                // The child may no longer be in the store; the approval is then recorded without
                // adding time.
                if (Child *child = m_store.child(request->childId))
                    addExtraMinutes(m_store, *child, minutes);
            } else {
                // "The rest of today" ends at the family's midnight.
                const QDateTime end = minutes > 0 ? m_store.now().addSecs(qint64(minutes) * 60)
                                                  : familyDayEnd(m_store, familyId, m_store.now());
                // Thirty minutes approved at 17:00 gives 17:30. This member is written for an
                // approved unlock; extra time goes to the child's total instead.
                request->record["valid_until"] = toJson(isoText(end));
            }
        }
        return Response::json(Json{{"ok", true}, {"request", request->record}});
    }

    Response clearHistory(const QString &familyId, const Json &body)
    {
        if (!body.contains("what") || !body["what"].is_array())
            return badRequest(QStringLiteral("Choose what to clear."));
        // An empty value stands for no choice of child and is passed on as such to the store's
        // clear calls.
        std::optional<QString> childId;
        if (body.contains("child_id")) {
            if (!body["child_id"].is_string() || !ownChild(familyId, fromJson(body["child_id"])))
                return notFound(QStringLiteral("That child is not in your family."));
            childId = fromJson(body["child_id"]);
        }
        Json removed = Json::object();
        for (const Json &kind : body["what"]) {
            // An entry that is not a string becomes an empty one and so ends in the "Unknown kind"
            // answer, without an exception from get().
            const std::string k = kind.is_string() ? kind.get<std::string>() : std::string();
            if (k == "activity")
                removed["activity"] = m_store.clearEvents(familyId, childId);
            else if (k == "requests")
                removed["requests"] = m_store.clearRequests(familyId, childId);
            else if (k == "alerts")
                removed["alerts"] = m_store.clearAlerts(familyId, childId);
            else if (k == "usage")
                removed["usage"] = 0; // usage is computed here, nothing is stored
            else
                return badRequest(QStringLiteral("Unknown kind of history."));
        }
        return Response::json(Json{{"ok", true}, {"removed", removed}});
    }

    Json exportData(const Account &account)
    {
        const QString familyId = account.familyId;
        Json children = Json::array();
        for (Child *child : m_store.children(familyId)) {
            Json c = childRecord(*child);
            // The policy is added here because childRecord() leaves it out to keep the ordinary
            // lists short of detail.
            c["policy"] = child->policy;
            children.push_back(c);
        }
        Json devices = Json::array(), requests = Json::array(), alerts = Json::array(), events = Json::array();
        for (Device *d : m_store.devices(familyId))
            devices.push_back(d->record);
        for (ChildRequest *r : m_store.requests(familyId))
            requests.push_back(r->record);
        for (Alert *a : m_store.alerts(familyId))
            alerts.push_back(a->record);
        // Unlike the "recent" lists of the dashboard and the report, the activity here has no
        // limit on its length.
        for (Event *e : m_store.events(familyId))
            events.push_back(e->record);
        return Json{{"exported_at", toJson(isoText(m_store.now()))},
                    {"account", profile(account)},
                    {"children", children},
                    {"devices", devices},
                    {"requests", requests},
                    {"alerts", alerts},
                    {"activity", events}};
    }

    // Held by reference, so the store must outlive the module.
    FamilyStore &m_store;
};

} // namespace

// Builds the fixed list of known apps with their ids per platform. An app has entries just for the
// platforms listed, so readers must allow for a missing one: Netflix has no "windows". The JSON
// library turns a brace list into an object when its elements are all pairs that start with a
// string, so a new entry has to keep that form in "ids".
Json appCatalog()
{
    return Json{{"apps",
                 Json::array({
                     {{"name", "Minecraft"}, {"category", "games"}, {"ids", {{"windows", "Minecraft.exe"}, {"macos", "com.mojang.minecraftlauncher"}, {"android", "com.mojang.minecraftpe"}, {"ios", "com.mojang.minecraftpe"}}}},
                     {{"name", "Roblox"}, {"category", "games"}, {"ids", {{"windows", "RobloxPlayerBeta.exe"}, {"android", "com.roblox.client"}, {"ios", "com.roblox.robloxmobile"}}}},
                     {{"name", "TikTok"}, {"category", "social"}, {"ids", {{"android", "com.zhiliaoapp.musically"}, {"ios", "com.zhiliaoapp.musically"}}}},
                     {{"name", "Instagram"}, {"category", "social"}, {"ids", {{"android", "com.instagram.android"}, {"ios", "com.burbn.instagram"}}}},
                     {{"name", "WhatsApp"}, {"category", "communication"}, {"ids", {{"windows", "WhatsApp.exe"}, {"android", "com.whatsapp"}, {"ios", "net.whatsapp.WhatsApp"}}}},
                     {{"name", "Discord"}, {"category", "communication"}, {"ids", {{"windows", "Discord.exe"}, {"macos", "com.hnc.Discord"}, {"android", "com.discord"}}}},
                     {{"name", "YouTube"}, {"category", "entertainment"}, {"ids", {{"android", "com.google.android.youtube"}, {"ios", "com.google.ios.youtube"}}}},
                     {{"name", "Netflix"}, {"category", "entertainment"}, {"ids", {{"android", "com.netflix.mediaclient"}, {"ios", "com.netflix.Netflix"}}}},
                     {{"name", "Google Chrome"}, {"category", "browsers"}, {"ids", {{"windows", "chrome.exe"}, {"macos", "com.google.Chrome"}, {"android", "com.android.chrome"}}}},
                     {{"name", "Khan Academy"}, {"category", "education"}, {"ids", {{"android", "org.khanacademy.android"}, {"ios", "org.khanacademy.Khan-Academy"}}}},
                     {{"name", "Duolingo"}, {"category", "education"}, {"ids", {{"android", "com.duolingo"}, {"ios", "com.duolingo.DuolingoMobile"}}}},
                     {{"name", "Microsoft Word"}, {"category", "productivity"}, {"ids", {{"windows", "WINWORD.EXE"}, {"macos", "com.microsoft.Word"}}}},
                     {{"name", "Calculator"}, {"category", "utilities"}, {"ids", {{"windows", "CalculatorApp.exe"}, {"macos", "com.apple.calculator"}}}},
                 })}};
}

std::unique_ptr<Module> makeParentModule(FamilyStore &store)
{
    // The class is hidden in the unnamed namespace, so this is how other code gets one.
    return std::make_unique<ParentModule>(store);
}

} // namespace halcyne::standin
