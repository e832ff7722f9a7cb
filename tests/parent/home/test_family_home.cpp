// The Family page: its texts from the dashboard reply (a table of families), the
// greeting, and the page against the stand-in's demo family, reloading when the
// Alerts page closes; and the page as the shell's first page, using its shortcuts,
// clearing its history and opening the Alerts page.

#include "foundation/state/app_notifiers.h"
#include "foundation/ui/app_theme.h"
#include "foundation/ui/presenters.h"
#include "parent/home/family_home_controller.h"
#include "parent/shell/parent_shell.h"

#include "app_journey.h"
#include "qml_warnings.h"

#include <QTest>

#include <algorithm>

using namespace halcyne;
using namespace halcyne::test;
namespace sd = halcyne::standin;

namespace {

// Builds a dashboard reply like the service's. Child i has i devices, so three children cover the
// texts for 0, 1 and 2. The first child has the level "balanced" and the others "sporty", a level
// without a label of its own. The count blocked today is a double, to show that it is still
// printed as a whole number.
QVariantMap dashboard(int total, int protectedCount, int children, bool pinSet, int alerts,
                      QVariantList attention = {})
{
    QVariantList kids;
    for (int i = 0; i < children; ++i)
        kids.append(QVariantMap{{"id", QStringLiteral("c%1").arg(i)}, {"name", QStringLiteral("Kid %1").arg(i)},
                                {"age_band", "9-12"}, {"level", i == 0 ? "balanced" : "sporty"}, {"devices", i},
                                {"pending_requests", 0}, {"screen_time_today", 90}, {"blocked_today", 2.0}});
    return {{"children", kids},
            {"recent", QVariantList{}},
            {"pin_set", pinSet},
            {"security_alerts", alerts},
            {"devices", QVariantMap{{"total", total}, {"protected", protectedCount}, {"attention", attention}}},
            {"blocked", QVariantMap{{"websites_today", 4}, {"apps_today", 1}}},
            {"pending_requests", 2}};
}

} // namespace

// Two kinds of test share this class. Some feed maps to a bare FamilyHomeController and look at
// its texts; the others run the whole app against the seeded demo family. init() starts the server
// and seeds the family for both kinds.
class TestFamilyHome : public QObject {
    Q_OBJECT

    AppJourney app;
    // The id, not a pointer, is kept between functions; tests look the account up in the store
    // when they need its family.
    QString accountId;

    // Looks the controller up by object name at the time of the call. It can be null until the app
    // has built the page, so tests wait for it after a start.
    FamilyHomeController *home() const { return app.object<FamilyHomeController>(QStringLiteral("familyHome")); }
    // Counts the dashboard requests the server has logged; a matching path adds 1, another adds 0.
    // The log also holds the first load, so tests take the count before an action and wait for it
    // to grow.
    int dashboardLoads() const
    {
        int n = 0;
        for (const auto &r : app.server->requestLog())
            n += r.path == QLatin1String("/api/v1/parent/dashboard");
        return n;
    }
    // A failed check returns from this helper only, not from the test that called it; the callers
    // run it through STEP.
    void openFamilyPage(QSize size)
    {
        // Signed in, the app opens the shell on its Family page. That page is the one:
        // a second copy pushed over it would leave two controllers of the same name.
        QVERIFY(app.startApp(size));
        QTRY_VERIFY(home());
        // Until the page has faded in, the shell's own Family page below is the one shown.
        QTRY_VERIFY(app.pagesSettled());
        QTRY_VERIFY(app.shown(QStringLiteral("summaryHero")));
    }

private slots:
    void initTestCase()
    {
        AppTheme::instance().setReduceMotion(true);
    }
    void init()
    {
        failOnWarnings(); // the patterns last for one test function
        app.startServer();
        sd::Account &parent = app.server->store().seedDemoFamily(QStringLiteral("sam@example.com"), QStringLiteral("pw-12345678"));
        accountId = parent.id;
        // The value the welcome screen stores when a parent answers it, put there before the app
        // starts so that the question counts as answered.
        app.store->values.insert(QStringLiteral("mode"), QStringLiteral("parent"));
        app.signInApp(parent.id);
        // The extra blanks are deliberate: the greeting has to trim the name and use just its
        // first word, "Sam".
        AppNotifiers::instance().setParentProfile(QVariantMap{{"name", "  Sam   Rivera "}});
    }
    void cleanup()
    {
        app.stop();
        // The fixed clock and the profile are held outside the app and its controllers, so they
        // would leak into the next test function if they were not reset here.
        FamilyHomeController::setNowForTesting(std::nullopt);
        AppNotifiers::instance().setParentProfile(QVariant());
    }

    void greetingByHour_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("greeting");
        // The rows sit at the edges of the ranges: one minute before 05:00 is still night, and
        // 17:00 itself is already evening.
        QTest::newRow("04:59") << 4 << 59 << "Good night";
        QTest::newRow("05:00") << 5 << 0 << "Good morning";
        QTest::newRow("16:59") << 16 << 59 << "Good afternoon";
        QTest::newRow("17:00") << 17 << 0 << "Good evening";
    }
    void greetingByHour()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QString, greeting);
        // A fixed moment makes both texts predictable: the hour and minute pick the greeting, and
        // 6 March 2026 is a Friday, as the eyebrow must say.
        FamilyHomeController::setNowForTesting(QDateTime(QDate(2026, 3, 6), QTime(hour, minute)));
        FamilyHomeController home;
        home.setProfile(QVariantMap{{"name", "  Sam   Rivera "}});
        QCOMPARE(home.greeting(), greeting + QStringLiteral(", Sam."));
        // A name of blanks counts as no name, as does a missing profile: the comma goes too,
        // leaving "Good night." rather than "Good night, .".
        home.setProfile(QVariantMap{{"name", "   "}});
        QCOMPARE(home.greeting(), greeting + QStringLiteral("."));
        home.setProfile(QVariant());
        QCOMPARE(home.greeting(), greeting + QStringLiteral("."));
        QCOMPARE(home.eyebrow(), QStringLiteral("Friday, March 6"));
    }

    void summaryTexts_data()
    {
        QTest::addColumn<QVariantMap>("reply");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("dot");
        QTest::addColumn<QString>("big");
        QTest::addColumn<QString>("sub");
        QTest::addColumn<QString>("addTile");
        QTest::addColumn<int>("addWidth");
        // With no devices at all the big line says so instead of "0 of 0 devices protected", and
        // the longer tile label gets a wider tile, 300 against 170.
        QTest::newRow("getting started")
            << dashboard(0, 0, 0, false, 0) << "Getting started" << "#FFD27A" << "No devices yet"
            << "Add a child, then protect their phone, tablet or computer." << "Add your first child" << 300;
        // Protected equals total, 2 of 2, so the status is good; one child takes the singular "1
        // child".
        QTest::newRow("all protected")
            << dashboard(2, 2, 1, true, 0) << "All protected" << "#7CF5C8" << "2 of 2 devices protected"
            << "Halcyne is watching over 1 child, quietly and in the open." << "Add a child" << 170;
        // One unprotected device of three is enough to change the status and its dot.
        QTest::newRow("needs a look")
            << dashboard(3, 2, 2, true, 0) << "Needs a look" << "#FFD27A" << "2 of 3 devices protected"
            << "Halcyne is watching over 2 children, quietly and in the open." << "Add a child" << 170;
    }
    void summaryTexts()
    {
        // setDashboard() alone fills the controller, so the texts are checked without a page or a
        // request. A new controller for the row keeps the one before it from showing through.
        QFETCH(QVariantMap, reply);
        FamilyHomeController home;
        home.setDashboard(reply);
        QTEST(home.statusLabel(), "status");
        QTEST(home.statusDot(), "dot");
        QTEST(home.bigLine(), "big");
        QTEST(home.subLine(), "sub");
        QTEST(home.addTileLabel(), "addTile");
        QTEST(home.addTileWidth(), "addWidth");
    }

    void cardsShortcutsAndBanners()
    {
        FamilyHomeController home;
        // Two devices with one protected, three children, no PIN and three alerts. The attention
        // entries differ in protection_ok: true, false and absent.
        home.setDashboard(dashboard(2, 1, 3, false, 3,
                                    {QVariantMap{{"name", "Tab"}, {"protection_ok", true}},
                                     QVariantMap{{"name", "<i>Mac</i>"}, {"protection_ok", false}},
                                     QVariantMap{{"name", "Phone"}}}));
        // When protection is fine, the reason given is that the device has not checked in. False
        // and absent both read as protection being off, so a missing flag never sounds better than
        // it is.
        QCOMPARE(home.attention()->value(0, "text").toString(), QStringLiteral("Tab needs attention: it hasn't checked in recently."));
        // Markup in a device name passes through unchanged, so whatever displays this text has to
        // treat it as plain text.
        QCOMPARE(home.attention()->value(1, "text").toString(), QStringLiteral("<i>Mac</i> needs attention: part of its protection is off."));
        QCOMPARE(home.attention()->value(2, "text").toString(), QStringLiteral("Phone needs attention: part of its protection is off."));
        QCOMPARE(home.children()->value(0, "detail").toString(), QStringLiteral("Ages 9-12 · 0 devices"));
        // Only a count of exactly one takes the singular; zero is "0 devices".
        QCOMPARE(home.children()->value(1, "detail").toString(), QStringLiteral("Ages 9-12 · 1 device"));
        QCOMPARE(home.children()->value(2, "detail").toString(), QStringLiteral("Ages 9-12 · 2 devices"));
        QCOMPARE(home.children()->value(0, "levelLabel").toString(), QStringLiteral("Balanced"));
        QCOMPARE(home.children()->value(1, "levelLabel").toString(), QStringLiteral("sporty")); // shown as its own text
        // 90 minutes are split into 1 hour and the 30 left over.
        QCOMPARE(home.children()->value(0, "screenTime").toString(), QStringLiteral("1 h 30 min"));
        // The reply held 2.0; the text must be "2", without a decimal part.
        QCOMPARE(home.children()->value(0, "blockedToday").toString(), QStringLiteral("2"));
        QVERIFY(!home.pinSet());
        QCOMPARE(home.pinShortcutTitle(), QStringLiteral("Set a parent PIN"));
        QCOMPARE(home.alertsShortcutSubtitle(), QStringLiteral("3 to review"));
        QVERIFY(!home.hasRecent());

        // A second reply on the same controller replaces the first one: the PIN and alert texts
        // change, and the three attention entries go away instead of piling up.
        home.setDashboard(dashboard(2, 2, 1, true, 0));
        QCOMPARE(home.pinShortcutTitle(), QStringLiteral("Change parent PIN"));
        QCOMPARE(home.alertsShortcutSubtitle(), QStringLiteral("Nothing needs you"));
        QCOMPARE(home.attention()->count(), 0);
    }

    void demoFamilyAtAGlance()
    {
        STEP(openFamilyPage(QSize(1280, 840)));
        QCOMPARE(home()->statusLabel(), QStringLiteral("Needs a look"));
        QCOMPARE(app.item(QStringLiteral("heroBigLine"))->property("text").toString(), QStringLiteral("1 of 2 devices protected"));
        QCOMPARE(app.item(QStringLiteral("heroSubLine"))->property("text").toString(),
                 QStringLiteral("Halcyne is watching over 2 children, quietly and in the open."));
        // Only the end is compared, because the first words follow the real time of day here.
        QCOMPARE(app.item(QStringLiteral("familyGreeting"))->property("title").toString().endsWith(QStringLiteral(", Sam.")), true);
        // The child cards can appear after the page itself, so the test waits for both names
        // before reading them.
        QTRY_COMPARE(app.allShown(QStringLiteral("childName")).size(), 2);
        QStringList names;
        for (QQuickItem *name : app.allShown(QStringLiteral("childName"))) {
            names.append(name->property("text").toString());
            // Family members type these names, so they must show as plain text and not be read as
            // rich text.
            QCOMPARE(name->property("textFormat").toInt(), int(Qt::PlainText));
        }
        // Sorted, so the check does not depend on the order in which the items are found.
        names.sort();
        QCOMPARE(names, (QStringList{QStringLiteral("Leo"), QStringLiteral("Mia")}));
        QVERIFY(app.shown(QStringLiteral("pinBanner")));
        QCOMPARE(app.shown(QStringLiteral("attentionBanner"))->property("text").toString(),
                 QStringLiteral("Living room tablet needs attention: part of its protection is off."));
        QCOMPARE(home()->events()->count(), 3);
        QCOMPARE(home()->events()->value(0, "title").toString(), QStringLiteral("App closed: TikTok"));
        // Wide: no Alerts button in the greeting; activity and shortcuts side by side.
        QVERIFY(!app.shown(QStringLiteral("headerAlerts")));
        QQuickItem *recent = app.shown(QStringLiteral("recentActivity"));
        QQuickItem *shortcuts = app.shown(QStringLiteral("shortcutsPanel"));
        QVERIFY(recent && shortcuts);
        // The two panels may have different parents, so their positions are compared in scene
        // coordinates. Equal y values mean they start on the same line.
        QCOMPARE(recent->mapToScene({0, 0}).y(), shortcuts->mapToScene({0, 0}).y());
    }

    void closingAlertsReloadsTheBadge()
    {
        // At 899 wide the page takes its narrow form, where the greeting has an Alerts button of
        // its own; the wide form leaves it out.
        STEP(openFamilyPage(QSize(899, 800)));
        QQuickItem *bell = app.shown(QStringLiteral("headerAlerts"));
        QVERIFY(bell);
        QVERIFY(bell->property("showDot").toBool());
        QCOMPARE(home()->alertsShortcutSubtitle(), QStringLiteral("1 to review"));
        // Narrow: the shortcuts come before the recent activity.
        QVERIFY(app.shown(QStringLiteral("shortcutsPanel"))->mapToScene({0, 0}).y()
                < app.shown(QStringLiteral("recentActivity"))->mapToScene({0, 0}).y());

        // Both counts are taken before the press, so the checks below measure just what opening
        // and closing Alerts adds.
        const int loads = dashboardLoads();
        const int pages = app.navigator()->pageCount();
        QVERIFY(AppJourney::press(bell));
        QTRY_COMPARE(app.navigator()->pageCount(), pages + 1);
        // The result of this press is not checked; what matters is that the page count stays at
        // one more than before.
        AppJourney::press(bell); // a second tap while Alerts is open opens nothing more
        QCOMPARE(app.navigator()->pageCount(), pages + 1);
        // What the Alerts page does while it is open: the alerts are read.
        app.server->store().markAlertsRead(app.server->store().account(accountId)->familyId);
        QVERIFY(app.navigator()->pop());
        // The reload is waited for in two steps: first the request shows up in the server's log,
        // then its reply changes the texts.
        QTRY_VERIFY(dashboardLoads() > loads);
        QTRY_COMPARE(home()->alertsShortcutSubtitle(), QStringLiteral("Nothing needs you"));
        QTRY_VERIFY(!app.shown(QStringLiteral("headerAlerts"))->property("showDot").toBool());
    }

    void shortcutsHistoryAndAlertsInTheShell()
    {
        // The app as it starts for a signed-in parent: the shell on its Family page, in a
        // window tall enough to show every section without scrolling.
        QVERIFY(app.startApp(QSize(1280, 1800)));
        QTRY_VERIFY(app.shown(QStringLiteral("shortcutsPanel")));
        auto *shell = app.object<ParentShellController>();
        QVERIFY(shell);
        QCOMPARE(shell->selectedPage(), 0);
        // Kept for the family id, with which the test later checks on the server's side that the
        // events are gone.
        const sd::Account *parent = app.server->store().account(accountId);

        // "Protect a device" and the PIN shortcut switch the shell's page.
        const struct {
            const char *shortcut;
            // Position in the shell's own pages, where 0 is Family; the two shortcuts lead to 2
            // and 3.
            int page;
        } jumps[] = {{"shortcutDevices", 2}, {"shortcutPin", 3}};
        for (const auto &jump : jumps) {
            app.click(app.shown(QString::fromLatin1(jump.shortcut)));
            QTRY_COMPARE(shell->selectedPage(), jump.page);
            // Switching the shell's page pushes nothing on the navigator, so there is still one
            // entry.
            QCOMPARE(app.navigator()->pageCount(), 1);
            shell->selectPage(0);
            // The next round clicks a shortcut on this same page, so the page has to be showing
            // again first.
            QTRY_VERIFY(app.shown(QString::fromLatin1(jump.shortcut)));
        }

        // "Clear history" asks with the activity chosen, clears it, and the page reloads.
        QCOMPARE(home()->events()->count(), 3);
        app.click(app.shown(QStringLiteral("clearHistoryButton")));
        QTRY_COMPARE(app.navigator()->topKind(), RouteKind::Sheet);
        QQuickItem *sheet = app.navigator()->itemOf(app.navigator()->topRouteId());
        QTRY_VERIFY(app.shown(QStringLiteral("confirmClearButton")));
        // Opened from the activity section, the sheet starts with that one kind ticked, hence the
        // count of 1.
        QCOMPARE(app.shown(QStringLiteral("confirmLabel"))->property("text").toString(), QStringLiteral("Clear 1 selected"));
        // Calls the sheet's method by name instead of clicking the button. invokeMethod gives
        // false if the item has no such method, so renaming it in the QML fails here.
        QVERIFY(QMetaObject::invokeMethod(sheet, "confirmChoice"));
        QTRY_COMPARE(ToastQueue::instance().text(), QStringLiteral("History cleared."));
        QTRY_VERIFY(!home()->hasRecent());
        // The toast and the reloaded page have been waited for, so the store can be read directly:
        // the events are gone on the server too, not just from the page.
        QVERIFY(app.server->store().events(parent->familyId).isEmpty());
        QTRY_VERIFY(!app.shown(QStringLiteral("clearHistoryButton")));
        // Waited for because the next step clicks the page, and a sheet still fading out would lie
        // over it.
        QTRY_VERIFY(app.item(QStringLiteral("modalLayer"))->childItems().isEmpty()); // the sheet has faded out

        // "Security alerts" opens the Alerts page over the shell, which marks them read;
        // closing it reloads the page, so the shortcut and the badge are not stale.
        QCOMPARE(home()->alertsShortcutSubtitle(), QStringLiteral("1 to review"));
        // Taken only now: clearing the history has reloaded the dashboard already, and a count
        // from before that would let the check below pass without the reload it is meant to see.
        const int pages = app.navigator()->pageCount();
        const int loads = dashboardLoads();
        app.click(app.shown(QStringLiteral("shortcutAlerts")));
        QTRY_COMPARE(app.navigator()->pageCount(), pages + 1);
        // Alerts must not be closed before its request to mark them read has reached the server,
        // or the reloaded dashboard could still count one to review.
        QTRY_VERIFY(std::any_of(app.server->requestLog().begin(), app.server->requestLog().end(), [](const auto &r) {
            return r.path == QLatin1String("/api/v1/parent/alerts/read");
        }));
        QTRY_VERIFY(app.pagesSettled());
        // Closes the page with the Back key, as a user would, where the narrow test pops the
        // navigator directly; both ways have to reload the dashboard.
        QTest::keyClick(app.view.get(), Qt::Key_Back);
        QTRY_COMPARE(app.navigator()->pageCount(), pages);
        QTRY_VERIFY(dashboardLoads() > loads);
        QTRY_COMPARE(home()->alertsShortcutSubtitle(), QStringLiteral("Nothing needs you"));
        // The number behind the badge is checked as well as the shortcut's text.
        QCOMPARE(home()->securityAlerts(), 0);
    }
};

QTEST_MAIN(TestFamilyHome)
#include "test_family_home.moc"
