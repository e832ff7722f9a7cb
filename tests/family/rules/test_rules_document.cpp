// The policy document's readers and edits, and typed sites becoming hosts.

#include "family/rules/policy_document.h"
#include "family/rules/site_input.h"

#include <QTest>

using namespace halcyne;
using namespace halcyne::policy;

// Compares the dumped text of both sides instead of the Json values, so a failure prints readable
// JSON. It is stricter than comparing values: 3 and 3.0 are equal as numbers but dump differently.
#define JCOMPARE(actual, expected) \
    QCOMPARE(QString::fromStdString(Json(actual).dump()), QString::fromStdString(Json(expected).dump()))

// Qt Test runs the private slots in the order they stand here. A slot whose name ends in _data
// fills the table for the slot of the same name without that ending, which then runs once per row
// and reads its columns with QFETCH.
class TestRulesDocument : public QObject {
    Q_OBJECT
private slots:
    void sitesBecomeBareHosts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("host");    // "" when refused
        QTest::addColumn<QString>("refusal"); // a part of the reason
        QTest::newRow("scheme, www and path") << "HTTPS://WWW.Example.com/x" << "example.com" << "";
        QTest::newRow("plain") << "  games.example.org " << "games.example.org" << "";
        QTest::newRow("mobile prefix stays") << "m.example.com" << "m.example.com" << "";
        QTest::newRow("query and fragment") << "example.com/a?b=c#d" << "example.com" << "";
        QTest::newRow("trailing dot") << "example.com." << "example.com" << "";
        // Letters outside ASCII come back in the xn-- form that DNS uses, so the stored host can
        // be compared with the names that requests carry.
        QTest::newRow("international name") << "bücher.example" << "xn--bcher-kva.example" << "";
        // A port is refused even when it is the default one of http, as 80 is here, instead of
        // being dropped silently like a path.
        QTest::newRow("port") << "a.com:80" << "" << "port";
        QTest::newRow("port with scheme") << "http://a.com:8080/" << "" << "port";
        QTest::newRow("public suffix") << "co.uk" << "" << "shared by many sites";
        QTest::newRow("www before a public suffix") << "www.co.uk" << "" << "shared by many sites";
        QTest::newRow("one label") << "localhost" << "" << "whole site name";
        QTest::newRow("ip address") << "192.168.1.1" << "" << "IP address";
        QTest::newRow("bad label") << "exa_mple.com" << "" << "valid site name";
        QTest::newRow("label starting with a dash") << "-bad.com" << "" << "";
        QTest::newRow("label ending with a dash") << "bad-.example.com" << "" << "";
        QTest::newRow("empty label") << "a..com" << "" << "";
        QTest::newRow("spaces inside") << "exam ple.com" << "" << "no spaces";
        QTest::newRow("other scheme") << "ftp://example.com" << "" << "web address";
        QTest::newRow("script") << "javascript:alert(1)" << "" << "";
        QTest::newRow("empty") << "   " << "" << "Type a site";
    }
    void sitesBecomeBareHosts()
    {
        QFETCH(QString, typed);
        QFETCH(QString, host);
        QFETCH(QString, refusal);
        const SiteInput result = normalizeSiteInput(typed);
        QCOMPARE(result.host, host);
        if (host.isEmpty()) {
            QVERIFY2(!result.refusal.isEmpty(), "a refusal says why");
            // Rows pin just a few words of the reason, so the sentence around them can be reworded
            // without touching this table.
            QVERIFY2(result.refusal.contains(refusal), qPrintable(result.refusal));
        } else {
            QVERIFY(result.refusal.isEmpty());
        }
    }

    // One suffix has one label and the other has two, so counting dots can't tell a suffix from a
    // site: co.uk is one, bbc.co.uk is a name below it.
    void publicSuffixesComeFromTheSystemList()
    {
        QVERIFY(isPublicSuffix(QStringLiteral("co.uk")));
        QVERIFY(isPublicSuffix(QStringLiteral("com")));
        QVERIFY(!isPublicSuffix(QStringLiteral("bbc.co.uk")));
    }

    void humanizesCategoryIds_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("text");
        QTest::newRow("underscore") << "social_media" << "Social media";
        QTest::newRow("dashes") << "photo-and-video" << "Photo and video";
        // A run of separators becomes one space and leading ones vanish, so the capital goes to
        // the first letter that remains.
        QTest::newRow("runs and dots") << "__news..sites" << "News sites";
        // With no letters left the id is returned unchanged, which keeps the label from being
        // blank.
        QTest::newRow("separators only") << "__" << "__";
    }
    void humanizesCategoryIds()
    {
        QFETCH(QString, id);
        QFETCH(QString, text);
        QCOMPARE(humanizeCategoryId(id), text);
    }

    void missingOrMistypedMembersReadAsDefaults()
    {
        // Good and broken values sit side by side in one document, to show that a bad member costs
        // its own value and not its neighbours'.
        const Json doc = Json::parse(R"({"time": {"daily": {"mon": 60, "tue": "x", "sun": null}, "schedules": 4},
            "apps": {"categories": {"games": {"mode": "limit", "minutes": 45}, "social": {"mode": "odd"}}},
            "web": {"categories": {"adult": "block", "gambling": "BLOCK"}, "youtube": "loud", "block": ["a.com", 3]}})");
        QCOMPARE(dailyMinutes(doc, "mon"), std::optional<int>(60));
        // Text, a missing day and null all read as no limit. None of them may turn into 0, which
        // would be a limit of no minutes.
        QCOMPARE(dailyMinutes(doc, "tue"), std::nullopt);
        QCOMPARE(dailyMinutes(doc, "wed"), std::nullopt);
        QCOMPARE(dailyMinutes(doc, "sun"), std::nullopt);
        // The number 4 in place of the list reads as an empty array, so callers can loop over the
        // result without checking its type.
        QVERIFY(schedules(doc).is_array() && schedules(doc).empty());
        QCOMPARE(appCategoryMode(doc, "games"), QStringLiteral("limit"));
        QCOMPARE(appCategoryMinutes(doc, "games"), 45);
        // An unknown mode reads the same as a category that isn't listed.
        QCOMPARE(appCategoryMode(doc, "social"), QStringLiteral("allow"));
        QCOMPARE(appCategoryMode(doc, "other"), QStringLiteral("allow"));
        QVERIFY(webCategoryBlocked(doc, "adult"));
        // The value is matched exactly, so capitals make it a different word and the category
        // counts as not blocked.
        QVERIFY(!webCategoryBlocked(doc, "gambling"));
        QVERIFY(!webCategoryBlocked(doc, "drugs"));
        QCOMPARE(youtubeMode(doc), QStringLiteral("off"));
        // The entry that isn't text is dropped and the rest of the list survives.
        QCOMPARE(siteList(doc, "block"), QStringList{QStringLiteral("a.com")});
        // Here the whole web section is absent, so the reader must cope with a missing parent as
        // well as a missing member.
        QVERIFY(!safeSearchOn(Json::object()));
    }

    void screenTimeGaps_data()
    {
        QTest::addColumn<QString>("web");
        QTest::addColumn<QStringList>("gaps");
        QTest::newRow("adult alone adds nothing") << R"({"categories": {"adult": "block"}, "youtube": "off"})" << QStringList();
        QTest::newRow("gambling, unknown, safe search, youtube")
            << R"({"categories": {"gambling": "block"}, "unknown": "block", "safe_search": true, "youtube": "strict"})"
            << QStringList{"Gambling sites (as a category)", "Blocking sites Halcyne has no category for", "SafeSearch",
                           "YouTube restrictions"};
        QString sites25, sites26;
        for (int i = 0; i < 26; ++i)
            (i < 25 ? sites25 : sites26) += QStringLiteral("\"s%1.com\",").arg(i);
        // Every entry was appended with a comma after it; the last one has to go or the array
        // would not parse.
        sites25.chop(1);
        QTest::newRow("25 sites") << QStringLiteral(R"({"block": [%1]})").arg(sites25) << QStringList();
        // The template adds x.com to the same 25 names, one past the limit. Exactly 25, the row
        // above, still reports no gap.
        QTest::newRow("26 sites") << QStringLiteral(R"({"block": [%1,"x.com"]})").arg(sites25)
                                  << QStringList{"Blocked sites after the first 25"};
    }
    void screenTimeGaps()
    {
        QFETCH(QString, web);
        QFETCH(QStringList, gaps);
        QCOMPARE(listScreenTimeGaps(Json::parse(web.toStdString())), gaps);
    }

    void newScheduleIdsAreUnused()
    {
        Json doc = Json::parse(R"({"time": {"schedules": [{"id": "s12345"}, {"id": "s12346"}]}})");
        // The id is the last five digits of the time in milliseconds, here 12345. That id and
        // 12346 are taken, so counting up ends at 12347.
        QCOMPARE(newScheduleId(doc, 1700000012345), QStringLiteral("s12347"));
        // 100 seconds later the time gives the same short id: it moves on as well.
        QCOMPARE(newScheduleId(doc, 1700000112345), QStringLiteral("s12347"));
        // The digits are used as a number, so 00042 gives s42 without padding.
        QCOMPARE(newScheduleId(doc, 1700000000042), QStringLiteral("s42"));
    }

    void sameAppAddedTwiceReplacesItsRules()
    {
        // The list starts with the same app and platform twice, so the edit has to fold the two
        // entries into one besides changing the mode.
        Json doc = Json::parse(R"({"apps": {"rules": [{"app": "com.x", "platform": "android", "name": "X",
            "mode": "block", "minutes": 0, "note": "kept"}, {"app": "com.x", "platform": "android", "name": "X",
            "mode": "always", "minutes": 0}]}})");
        const Json app = Json::parse(R"({"name": "X", "category": "games", "ids": {"android": "com.x", "ios": "id.x"}})");
        QCOMPARE(addAppRuleEntries(doc, app, QStringLiteral("limit")), 2);
        // The first android entry is changed in place and keeps its unknown member note, the
        // second is gone, and the ios id gets a new entry. Limit mode starts at 30 minutes.
        JCOMPARE(doc["apps"]["rules"], Json::parse(R"([
            {"app": "com.x", "platform": "android", "name": "X", "mode": "limit", "minutes": 30, "note": "kept"},
            {"app": "id.x", "platform": "ios", "name": "X", "mode": "limit", "minutes": 30}])"));
        // A second call finds both entries again, so the list stays at two, and leaving limit mode
        // sets the minutes back to 0.
        addAppRuleEntries(doc, app, QStringLiteral("always"));
        QCOMPARE(doc["apps"]["rules"].size(), std::size_t(2));
        JCOMPARE(doc["apps"]["rules"][1]["mode"], "always");
        JCOMPARE(doc["apps"]["rules"][1]["minutes"], 0);
    }

    void sitesStaySortedWithoutRepeats()
    {
        // The list passed in is itself out of order: the whole result is sorted, not merely the
        // new site put in its place.
        QCOMPARE(withSite({QStringLiteral("z.com"), QStringLiteral("b.com")}, QStringLiteral("m.com")),
                 (QStringList{QStringLiteral("b.com"), QStringLiteral("m.com"), QStringLiteral("z.com")}));
        QCOMPARE(withSite({QStringLiteral("b.com")}, QStringLiteral("b.com")), QStringList{QStringLiteral("b.com")});
    }
};

QTEST_GUILESS_MAIN(TestRulesDocument)
#include "test_rules_document.moc"
