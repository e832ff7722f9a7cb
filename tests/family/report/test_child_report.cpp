// The child report: its rules (short minutes, the week's scale, app shares, category
// labels, the event rows) and the view against the stand-in.

#include "family/report/child_report.h"
#include "foundation/ui/app_theme.h"
#include "parent/home/activity_event.h"

#include "app_journey.h"
#include "qml_warnings.h"

#include <QTest>

using namespace halcyne;
using namespace halcyne::test;
namespace sd = halcyne::standin;

namespace {

// Answers the report of every child with `reply` while it is set.
struct ReportOverride : sd::Module {
    // While this is empty, requests pass on to the modules behind, so a test that leaves it unset
    // sees the seeded family's own report.
    std::optional<sd::Response> reply;
    std::optional<sd::Response> handle(const sd::Request &request) override
    {
        // Only the end of the path is compared, so neither the child's id nor the method matters.
        // Returning nothing means "not mine" and lets another module answer.
        if (!reply || !request.path.endsWith(QLatin1String("/report")))
            return std::nullopt;
        return reply;
    }
};

// Builds one entry of the report's `screen_time` list, with the date as ISO text and the minutes
// as a whole number, as the presenter reads them.
QVariantMap day(const char *date, int minutes)
{
    return {{QStringLiteral("day"), QString::fromLatin1(date)}, {QStringLiteral("minutes"), minutes}};
}

} // namespace

// init() gives each test function a fresh service, override module and signed-in parent, and
// cleanup() stops them. The rule and presenter tests call the code directly; the last three open
// the view and wait for what it loads.
class TestChildReport : public QObject {
    Q_OBJECT

    AppJourney app;
    // Borrowed: the server takes ownership of the module in init(). The pointer is renewed for
    // each test function and must not be kept beyond it.
    ReportOverride *override = nullptr;
    QString miaId;

    // A failed check in here returns only from this helper, not from the test, so the tests call
    // it through STEP. It does not wait for the load; each caller waits for the card or the error
    // panel it expects.
    void openReport(const QString &childId)
    {
        QVERIFY(app.startApp());
        app.navigator()->push(QUrl(QStringLiteral("qrc:/Halcyne/ChildReportView.qml")),
                              {{QStringLiteral("childId"), childId}, {QStringLiteral("childName"), QStringLiteral("Mia")}});
    }
    // Hidden objects are left out, so the result is what a user could read. The order is the one
    // `app.all` yields, and viewShowsMiasWeek() compares lists and first entries by it.
    QStringList texts(const QString &objectName) const
    {
        QStringList out;
        for (QObject *o : app.all<QObject>(objectName)) {
            if (o->property("visible").toBool())
                out.append(o->property("text").toString());
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        // The theme is one instance for the whole process, so setting it once covers all test
        // functions.
        AppTheme::instance().setReduceMotion(true);
    }
    void init()
    {
        failOnWarnings(); // the patterns last for one test function
        app.startServer();
        auto module = std::make_unique<ReportOverride>();
        // Taken before the move below, which leaves `module` empty.
        override = module.get();
        // In front of the other modules, so that a set reply wins over the service's own report.
        app.server->prependModule(std::move(module));
        sd::Account &parent = app.server->store().seedDemoFamily(QStringLiteral("sam@example.com"), QStringLiteral("pw-12345678"));
        miaId = app.server->store().children(parent.familyId).at(0)->id;
        app.store->values.insert(QStringLiteral("mode"), QStringLiteral("parent"));
        app.signInApp(parent.id);
    }
    void cleanup() { app.stop(); }

    // Zero keeps its "0m", but a whole number of hours drops the minutes: 120 is "2h", not "2h
    // 0m". With both parts present, 90 is 60 + 30 and reads "1h 30m".
    void shortMinutes_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << "0m";
        QTest::newRow("under an hour") << 45 << "45m";
        QTest::newRow("one hour") << 60 << "1h";
        QTest::newRow("hour and a half") << 90 << "1h 30m";
        QTest::newRow("two hours") << 120 << "2h";
    }
    void shortMinutes()
    {
        QFETCH(int, minutes);
        QTEST(formatShortMinutes(minutes), "text");
    }

    // Known keys have fixed labels that no rewriting of the key could give ("proxy"). In other
    // keys each run of separators becomes one space and the first letter a capital, so "a__b..c"
    // gives "A b c". A key of separators alone would leave nothing, so it is shown as it is.
    void categoryLabels_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("label");
        QTest::newRow("known") << "gambling" << "Gambling";
        QTest::newRow("known, long") << "proxy" << "VPNs and filter bypass";
        QTest::newRow("underscore") << "parental_controls" << "Parental controls";
        QTest::newRow("dashes") << "photo-and-video" << "Photo and video";
        QTest::newRow("runs and dots") << "a__b..c" << "A b c";
        QTest::newRow("only separators") << "__" << "__";
    }
    void categoryLabels()
    {
        QFETCH(QString, key);
        QTEST(webCategoryLabel(key), "label");
    }

    // Feeds reports straight into the presenter, without a view. App shares are measured against
    // the first app, not the largest: 120 minutes against 60 would be 2, and is capped at 1.
    void presenterRows()
    {
        ChildReportPresenter presenter;
        const QVariantMap report{
            {QStringLiteral("screen_time"), QVariantList{day("2024-05-17", 30), day("2024-05-18", 0), day("2024-05-19", 90)}},
            {QStringLiteral("top_apps"),
             QVariantList{QVariantMap{{"name", "Minecraft"}, {"minutes", 60}, {"platform", "windows"}},
                          QVariantMap{{"name", "YouTube"}, {"minutes", 120}, {"platform", QVariant()}}}},
            {QStringLiteral("blocked_by_category"),
             QVariantList{QVariantMap{{"category", "parental_controls"}, {"count", 3.0}}}},
            {QStringLiteral("recent"), QVariantList{}}};
        presenter.setReport(report);
        // The scale is the largest day (90) here; 30 minutes reach a third.
        QCOMPARE(presenter.days()->value(0, "fraction").toDouble(), 30.0 / 90);
        QCOMPARE(presenter.days()->value(1, "label").toString(), QStringLiteral("0m"));
        QCOMPARE(presenter.days()->value(1, "fraction").toDouble(), 0.0);
        QCOMPARE(presenter.days()->value(2, "label").toString(), QStringLiteral("1h 30m"));
        QCOMPARE(presenter.days()->value(0, "weekday").toString(), QStringLiteral("Fri"));
        // The tooltip uses the long form of the minutes, while the bar's label above uses the
        // short "1h 30m".
        QCOMPARE(presenter.days()->value(2, "tooltip").toString(), QStringLiteral("Sun, May 19: 1 h 30 min"));
        // The second app with twice the first's minutes still fills its bar.
        QCOMPARE(presenter.apps()->value(1, "share").toDouble(), 1.0);
        QCOMPARE(presenter.apps()->value(0, "icon").toString(), QStringLiteral("laptop_windows"));
        // A null platform gets the general icon.
        QCOMPARE(presenter.apps()->value(1, "icon").toString(), QStringLiteral("apps"));
        QCOMPARE(presenter.apps()->value(1, "minutesText").toString(), QStringLiteral("2 h"));
        // The count goes in as the double 3.0 and must show no decimals.
        QCOMPARE(presenter.blocked()->value(0, "count").toString(), QStringLiteral("3"));
        QCOMPARE(presenter.blocked()->value(0, "label").toString(), QStringLiteral("Parental controls"));
        QCOMPARE(presenter.events()->count(), 0);

        // A week whose largest day is 30 minutes draws it at half height: the scale is 60.
        presenter.setReport(QVariantMap{{QStringLiteral("screen_time"), QVariantList{day("2024-05-17", 30)}}});
        // 30 / 60. This report also lacks the other three lists, so setReport() has to accept
        // absent keys.
        QCOMPARE(presenter.days()->value(0, "fraction").toDouble(), 0.5);
        QCOMPARE(ChildReportPresenter::appShare(5, 0), 1.0); // a first app of 0 minutes divides by 1
    }

    // The detail joins category, device and time with " · ". A null device is left out, but an
    // empty one still brings its separator, hence the start " · " in the second row. An empty
    // subject leaves the title without a colon, and an unknown kind serves as its own title with a
    // neutral icon and no tint.
    void eventRows_data()
    {
        QTest::addColumn<QVariantMap>("event");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("tint");
        QTest::addColumn<QString>("detailStart");
        QTest::newRow("web blocked")
            << QVariantMap{{"kind", "web_blocked"}, {"subject", "casino.example"}, {"category", "gambling"},
                           {"device", "Mia's laptop"}, {"at", "2026-03-05T15:07:00Z"}}
            << "Website blocked: casino.example" << "public_off" << "" << "gambling · Mia's laptop · ";
        QTest::newRow("danger, empty subject, empty device")
            << QVariantMap{{"kind", "tamper"}, {"subject", ""}, {"category", QVariant()}, {"device", ""},
                           {"at", "2026-03-05T15:07:00Z"}}
            << "Change stopped" << "front_hand" << "#E5484D" << " · ";
        // The start "Mar 5" is a local date: 15:07 UTC must still fall on March 5 in the zone the
        // test runs in, so the zone has to lie west of UTC+9.
        QTest::newRow("success without device")
            << QVariantMap{{"kind", "device_registered"}, {"subject", "Mia's Mac"}, {"category", QVariant()},
                           {"device", QVariant()}, {"at", "2026-03-05T15:07:00Z"}}
            << "Device added: Mia's Mac" << "add_to_queue" << "#14A37F" << "Mar 5";
        QTest::newRow("unknown kind")
            << QVariantMap{{"kind", "sleep_mode"}, {"subject", ""}, {"category", ""}, {"device", QVariant()},
                           {"at", "2026-03-05T15:07:00Z"}}
            << "sleep_mode" << "circle_outlined" << "" << "Mar 5";
    }
    void eventRows()
    {
        QFETCH(QVariantMap, event);
        const ActivityEventView view = presentActivityEvent(event);
        QTEST(view.title, "title");
        QTEST(view.icon, "icon");
        QTEST(view.tint, "tint");
        QFETCH(QString, detailStart);
        QVERIFY2(view.detail.startsWith(detailStart), qPrintable(view.detail));
        QVERIFY(view.detail.endsWith(QStringLiteral("M"))); // the local time, "3:07 PM" and the like
        // The same event twice shows that `isLast` follows the position in the list, not the
        // content.
        const auto rows = activityEventRows({event, event});
        QCOMPARE(rows.at(0).value("isLast").toBool(), false);
        QCOMPARE(rows.at(1).value("isLast").toBool(), true);
    }

    void viewShowsMiasWeek()
    {
        // The subject carries markup to show that it is not interpreted. Stamped with the
        // service's present time, the event comes before the seeded ones, which the check of the
        // first title relies on.
        app.server->store().addEvent(app.server->store().child(miaId)->familyId, miaId,
                                     sd::Json{{"kind", "web_blocked"}, {"subject", "<b>bold</b>.example"},
                                              {"category", "gambling"}, {"device", "Mia's laptop"},
                                              {"at", sd::toJson(sd::isoText(app.server->store().now()))}});
        STEP(openReport(miaId));
        QTRY_VERIFY(app.shown(QStringLiteral("screenTimeCard")));
        QCOMPARE(app.all<QQuickItem>(QStringLiteral("dayBar")).size(), 7);
        QCOMPARE(texts(QStringLiteral("appName")),
                 (QStringList{QStringLiteral("Minecraft"), QStringLiteral("YouTube"), QStringLiteral("Khan Academy")}));
        const QStringList titles = texts(QStringLiteral("eventTitle"));
        QCOMPARE(titles.first(), QStringLiteral("Website blocked: <b>bold</b>.example"));
        QVERIFY(titles.contains(QStringLiteral("App closed: TikTok")));
        // The `text` property returns the raw string whatever the format, so the title check above
        // would pass even if the label drew bold text. Only the format shows that the tags appear
        // literally.
        for (QObject *text : app.all<QObject>(QStringLiteral("eventTitle")))
            QCOMPARE(text->property("textFormat").toInt(), int(Qt::PlainText));
        QCOMPARE(app.all<QQuickItem>(QStringLiteral("blockedChip")).size(), 1);
    }

    void emptyWeekShowsFourEmptyTexts()
    {
        override->reply = sd::Response::json(sd::Json{{"screen_time", sd::Json::array()},
                                                      {"top_apps", sd::Json::array()},
                                                      {"blocked_by_category", sd::Json::array()},
                                                      {"recent", sd::Json::array()}});
        STEP(openReport(miaId));
        QTRY_VERIFY(app.shown(QStringLiteral("screenTimeCard")));
        QStringList shown;
        // Searches all objects, since the empty texts are looked up by their wording and not by an
        // object name.
        for (QObject *o : app.all<QObject>()) {
            const QString text = o->property("text").toString();
            // Other types, such as buttons, can have a `text` property too; only visible text
            // items count.
            if (o->inherits("QQuickText") && o->property("visible").toBool() && !text.isEmpty())
                shown.append(text);
        }
        for (const char *empty : {"No screen time reported yet.",
                                  "No app use reported yet (iPhone and iPad keep app use on the device).",
                                  "Nothing blocked in the last 7 days.", "Nothing yet."})
            QVERIFY2(shown.contains(QString::fromUtf8(empty)), empty);
    }

    void failedLoadOffersTryAgain()
    {
        override->reply = sd::Response::error(503, QStringLiteral("unavailable"), QStringLiteral("Try again soon."));
        STEP(openReport(miaId));
        QTRY_VERIFY(app.shown(QStringLiteral("dataErrorPanel")));
        QVERIFY(!app.shown(QStringLiteral("screenTimeCard")));
        // Must come before the retry, which would otherwise get the same 503 again. From here the
        // seeded report answers.
        override->reply.reset();
        auto *panel = app.shown(QStringLiteral("dataErrorPanel"));
        // Called by name on the panel, without a click; the call returns false if the panel has no
        // such member.
        QVERIFY(QMetaObject::invokeMethod(panel, "retry"));
        QTRY_VERIFY(app.shown(QStringLiteral("screenTimeCard")));
    }
};

QTEST_MAIN(TestChildReport)
#include "test_child_report.moc"
