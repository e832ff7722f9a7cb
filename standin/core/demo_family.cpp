/*
 * Fills the store with a ready-made family: a verified parent, two children, two devices, and some
 * requests, an alert and activity. Records are added in order of dependence, since later ones need
 * the ids that earlier calls return. Times are set back from a single reading of the store's
 * clock, so a fixed clock gives the same times on each run, while ids stay random. The parent is
 * returned for the caller to use.
 */
#include "family_store.h"

namespace halcyne::standin {

Account &FamilyStore::seedDemoFamily(const QString &email, const QString &password)
{
    // The references kept here stay valid while more records are added, because the store holds
    // each one behind its own pointer and growing a list does not move it. The e-mail is stored
    // trimmed and in lower case, and nothing here checks whether it is taken.
    Account &parent = createAccount(email, password, QStringLiteral("Sam Rivera"),
                                    QStringLiteral("US"), QStringLiteral("America/New_York"));
    // Set directly, without a verification code, so login accepts the account at once.
    parent.verified = true;
    const QString familyId = parent.familyId;
    // The level chooses the starting policy: "balanced" gives Mia 120 minutes on a weekday, and
    // "strict" gives Leo 60.
    Child &mia = addChild(familyId, QStringLiteral("Mia"), QStringLiteral("9-12"),
                          QStringLiteral("balanced"));
    Child &leo = addChild(familyId, QStringLiteral("Leo"), QStringLiteral("6-8"),
                          QStringLiteral("strict"));
    // Read once, so the gaps between the times below are exact.
    const QDateTime t = now();
    // The record has no "id", so addDevice makes one. The device is kept in a variable because
    // both requests below refer to it.
    Device &laptop = addDevice(familyId, Json{{"name", "Mia's laptop"},
                                              {"model", "ThinkPad X1"},
                                              {"platform", "windows"},
                                              {"child_id", toJson(mia.id)},
                                              {"last_seen_at", toJson(isoText(t.addSecs(-120)))},
                                              {"protection_ok", true},
                                              {"needs_attention", false},
                                              {"protection", {{"filter_active", true}, {"app_guard", true}}},
                                              {"policy_current", true},
                                              {"os_version", "Windows 11"},
                                              {"app_version", "1.0.0"},
                                              {"registered_at", toJson(isoText(t.addDays(-20)))}});
    // A device without a child, in need of attention: its "child_id" is null, and its filter state
    // agrees with the alert added further down.
    addDevice(familyId, Json{{"name", "Living room tablet"},
                             {"model", "iPad (9th generation)"},
                             {"platform", "ios"},
                             {"child_id", nullptr},
                             {"last_seen_at", toJson(isoText(t.addDays(-2)))},
                             {"protection_ok", false},
                             {"needs_attention", true},
                             {"protection", {{"filter_active", false}}},
                             {"policy_current", false},
                             {"os_version", "iPadOS 17.5"},
                             {"app_version", "1.0.0"},
                             {"registered_at", toJson(isoText(t.addDays(-40)))}});
    // The ids are given twice on purpose: the arguments fill the fields the store searches by,
    // while the record holds what is shown, and addRequest does not copy one to the other. Being
    // pending, this request can expire at the end of the family's day in New York.
    addRequest(familyId, mia.id, laptop.id,
               Json{{"kind", "time"},
                    {"minutes", 30},
                    {"label", nullptr},
                    {"subject", nullptr},
                    {"status", "pending"},
                    {"created_at", toJson(isoText(t.addSecs(-600)))},
                    {"valid_until", nullptr},
                    {"child_id", toJson(mia.id)},
                    {"child_name", toJson(mia.name)},
                    {"device_id", toJson(laptop.id)},
                    {"message", "Can I finish my game?"}});
    // Already answered, so the passing of the day leaves it "denied", and clearRequests may remove
    // it, unlike the pending one.
    addRequest(familyId, mia.id, laptop.id,
               Json{{"kind", "website"},
                    {"minutes", 60},
                    {"label", nullptr},
                    {"subject", "scratch.mit.edu"},
                    {"status", "denied"},
                    {"created_at", toJson(isoText(t.addDays(-1)))},
                    {"valid_until", nullptr},
                    {"child_id", toJson(mia.id)},
                    {"child_name", toJson(mia.name)},
                    {"device_id", toJson(laptop.id)},
                    {"message", nullptr}});
    // Giving "at" keeps addAlert from stamping the current time; "read" is left out and becomes
    // false.
    addAlert(familyId, Json{{"kind", "tamper"},
                            {"title", "Protection needs a look"},
                            {"body", "Living room tablet stopped filtering websites."},
                            {"child_id", nullptr},
                            {"at", toJson(isoText(t.addSecs(-3600)))}});
    // The events go in from oldest to newest, 7200, 1800 and 900 seconds ago. The store lists them
    // by reversed order of adding and does not sort by "at", so a new one belongs at its place in
    // time.
    addEvent(familyId, leo.id, Json{{"kind", "bedtime"},
                                    {"subject", ""},
                                    {"category", nullptr},
                                    {"device", nullptr},
                                    {"at", toJson(isoText(t.addSecs(-7200)))}});
    // "child_id" is missing from the event records because addEvent writes it from its argument.
    addEvent(familyId, mia.id, Json{{"kind", "web_blocked"},
                                    {"subject", "casino.example"},
                                    {"category", "gambling"},
                                    {"device", "Mia's laptop"},
                                    {"at", toJson(isoText(t.addSecs(-1800)))}});
    addEvent(familyId, mia.id, Json{{"kind", "app_blocked"},
                                    {"subject", "TikTok"},
                                    {"category", "social"},
                                    {"device", "Mia's laptop"},
                                    {"at", toJson(isoText(t.addSecs(-900)))}});
    return parent;
}

} // namespace halcyne::standin
