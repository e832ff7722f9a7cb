// The child page in a real QML engine, driven the way a parent would, against the
// stand-in service, with the child's device agent in the same test reading what the
// parent saved. Every clock is pinned.

#include "family_fixture.h"
#include "fast_animations.h"
#include "qml_warnings.h"

#include "family/rules/child_page_controller.h"
#include "foundation/startup/app_init.h"
#include "foundation/ui/app_navigator.h"
#include "foundation/ui/app_theme.h"
#include "foundation/ui/presenters.h"

#include <QQuickItem>
#include <QQuickView>
#include <QSet>
#include <QSignalSpy>
#include <QWheelEvent>

using namespace halcyne;
using namespace halcyne::test;

namespace {

// Searches depth first and returns the first visible match in child order, or null. A hidden item
// of that name is passed over, so a null result means "not shown" as well as "not there".
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name && root->isVisible())
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

// Answers a PUT of the policy with a failure of the service.
class FailingSave : public sd::Module {
public:
    // Only the save fails. Reading the rules still works, so the page can load and be edited
    // first.
    std::optional<sd::Response> handle(const sd::Request &request) override
    {
        if (request.method != "PUT" || !request.path.endsWith(QLatin1String("/policy")))
            return std::nullopt;
        return sd::Response::error(503, QStringLiteral("unavailable"), QStringLiteral("Saving is paused. Try again soon."));
    }
};

// The bodies of the policy saves in the order they arrived. A request the service is still holding
// is already in the log and counts.
QList<Json> savedBodies(const sd::StandinServer &server)
{
    QList<Json> bodies;
    for (const auto &r : server.requestLog())
        if (r.method == "PUT" && r.path.endsWith(QLatin1String("/policy")))
            bodies.append(Json::parse(r.body.toStdString()));
    return bodies;
}

} // namespace

// Each journey opens the page with openPage() or pushPage(), acts through clicks and keys, and
// then checks both ends: `f.child()` for what the service stored and the device for what it
// enforces. A failed check inside a helper returns only from that helper, so the test function
// itself runs on.
class TestChildPageJourneys : public QObject {
    Q_OBJECT
    FamilyFixture f;
    std::unique_ptr<QQuickView> view;
    // The toast texts since init(), kept because each toast is on screen only for a moment.
    QStringList toasts;
    // Becomes null by itself when the page is destroyed, which controller() checks for.
    QPointer<QQuickItem> page;

    AppNavigator *nav() { return AppNavigator::root(); }
    ChildPageController *controller() { return page ? qobject_cast<ChildPageController *>(page->property("controller").value<QObject *>()) : nullptr; }
    // Needs an open page: controller() is null without one, and this does not check.
    ChildRulesController *rules() { return controller()->rules(); }
    QQuickItem *item(const QString &name) { return findItem(view->contentItem(), name); }

    // Waits until the item is visible, lets pending events run so that its position is current,
    // and clicks its centre. That point has to lie inside the window; init() chooses the window's
    // height for this.
    void click(const QString &name)
    {
        QQuickItem *target = nullptr;
        QTRY_VERIFY2((target = item(name)) != nullptr, qPrintable(name));
        QCoreApplication::processEvents();
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centre.toPoint());
    }
    void typeInto(const QString &fieldName, const QString &text)
    {
        click(fieldName);
        // Keys go to the item with the focus, so typing waits until the click has given it to the
        // field.
        QTRY_VERIFY(item(fieldName)->hasActiveFocus());
        // One key at a time and in Latin-1, so texts must stay within that range. The Return at
        // the end submits the field.
        for (const QChar c : text)
            QTest::keyClick(view.get(), c.toLatin1());
        QTest::keyClick(view.get(), Qt::Key_Return);
    }
    // Makes the child page the only one on the stack. Tests that leave the page need pushPage(),
    // which puts another page beneath it.
    void openPage()
    {
        nav()->replaceAll(QStringLiteral("qrc:/Halcyne/ChildPage.qml"),
                          {{QStringLiteral("childId"), f.childId}, {QStringLiteral("childName"), QStringLiteral("Mia")}});
        QTRY_VERIFY(nav()->itemOf(nav()->topRouteId()) != nullptr);
        page = nav()->itemOf(nav()->topRouteId());
        QVERIFY(controller());
        // The rules load after the page appears, and there is nothing to edit before that.
        QTRY_VERIFY(rules()->hasDocument());
    }
    // Pushes the page above a first page, so it can be left.
    void pushPage()
    {
        nav()->replaceAll(QStringLiteral("qrc:/Halcyne/FirstScreenPlaceholder.qml"),
                          {{QStringLiteral("screenName"), QStringLiteral("Family")}});
        // The first page has to be in place before the push, so that the counts of 2 and later 1
        // mean "on the page" and "left".
        QTRY_COMPARE(nav()->pageCount(), 1);
        nav()->push(QStringLiteral("qrc:/Halcyne/ChildPage.qml"),
                    {{QStringLiteral("childId"), f.childId}, {QStringLiteral("childName"), QStringLiteral("Mia")}});
        QTRY_COMPARE(nav()->pageCount(), 2);
        QTRY_VERIFY(nav()->itemOf(nav()->topRouteId()) != nullptr);
        page = nav()->itemOf(nav()->topRouteId());
        QTRY_VERIFY(rules()->hasDocument());
        // The stack takes no taps while the page slides in.
        QTRY_VERIFY(!findItem(view->contentItem(), QStringLiteral("pageStack"))->property("busy").toBool());
    }
    void waitForDialog() { QTRY_COMPARE(nav()->topKind(), RouteKind::Dialog); }
    // A closed dialog fades out over the page and takes taps until it has gone.
    void waitForModalsGone()
    {
        QQuickItem *layer = findItem(view->contentItem(), QStringLiteral("modalLayer"));
        QVERIFY(layer);
        QTRY_VERIFY(layer->childItems().isEmpty());
    }
    // Looks through the recorded texts, so a toast that has already gone still counts. To wait for
    // the same text a second time, clear `toasts` first.
    void waitForToast(const QString &text) { QTRY_VERIFY2(toasts.contains(text), qPrintable(toasts.join(" | "))); }
    // Day 0 is Monday. Option 0 is "No limit" and the next ones go up in quarters of an hour at
    // first, so option 2 is 30 minutes and option 3 is 45. The edit stays unsaved.
    void setDailyThroughTheView(int day, int optionIndex)
    {
        click(QStringLiteral("tab_Time"));
        click(QStringLiteral("dailyRow_%1").arg(day));
        waitForDialog();
        click(QStringLiteral("choice_%1").arg(optionIndex));
        waitForModalsGone();
    }
    void pickTime(const QString &button, int hour, int minute)
    {
        click(button);
        waitForDialog();
        QQuickItem *hours = nullptr;
        QTRY_VERIFY((hours = item(QStringLiteral("hourTumbler"))) != nullptr);
        // Sets the tumblers directly, as their index equals the hour or minute. Real input to the
        // picker has its own test below.
        hours->setProperty("currentIndex", hour);
        item(QStringLiteral("minuteTumbler"))->setProperty("currentIndex", minute);
        click(QStringLiteral("confirmTime"));
        waitForModalsGone();
    }
    void saveThroughTheView()
    {
        click(QStringLiteral("saveRulesButton"));
        waitForToast(QStringLiteral("Saved. Devices pick it up within a minute."));
        // The toast alone does not show that the save has ended, so this waits for the controller
        // as well.
        QTRY_VERIFY(!rules()->saving());
    }

    // The page's back button, or the system's back key (through the navigator).
    void goBack(bool backKey)
    {
        if (backKey)
            QTest::keyClick(view.get(), Qt::Key_Back);
        else
            click(QStringLiteral("backButton"));
    }

private slots:
    void initTestCase()
    {
        initApp();
        AppTheme::instance().setReduceMotion(true);
        FastAnimations::install();
        // Each toast gives way at once (all are recorded): a toast that waits for the one
        // before it would otherwise wait out that one's four seconds.
        ToastQueue::instance().durationMs = 1;
        // The queue can report a change while the same toast is showing, so a text equal to the
        // last one recorded is not added again. Two equal toasts in a row therefore count as one.
        connect(&ToastQueue::instance(), &ToastQueue::changed, this, [this] {
            ToastQueue &queue = ToastQueue::instance();
            if (queue.showing() && (toasts.isEmpty() || toasts.last() != queue.text()))
                toasts.append(queue.text());
        });
    }

    void init()
    {
        // The patterns last for one test function.
        failOnWarnings();
        // Before the view, because the page loads its rules through the client whose address and
        // session are set here.
        f.start();
        toasts.clear();
        // The queue lives as long as the process, so toasts of the previous test function could
        // still be waiting in it.
        ToastQueue::instance().clear();
        view = std::make_unique<QQuickView>();
        addAppImportPaths(*view->engine());
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        // The clicks need their targets inside the window. Most journeys stay near the
        // page's top; those that reach the lower cards get a window tall enough for the
        // whole page (a larger window costs more to draw in every frame).
        static const QSet<QByteArray> reachLowerCards{"aFridayNightScheduleLocksUntilSaturdayMorning",
                                                      "typedSitesBecomeHostsOrAreRefused",
                                                      "anAppAddedTwiceKeepsOneRulePerPlatform",
                                                      "aDialogAnswerIsDroppedWhenTheRulesWereReplaced",
                                                      "theTimePickerAnswersTheMouseAndTheKeys"};
        // The height is chosen by the test function's name: a renamed test, or a new one that
        // reaches the lower cards, needs its name in the set above.
        view->resize(1280, reachLowerCards.contains(QTest::currentTestFunction()) ? 2600 : 840);
        view->setSource(QUrl(QStringLiteral("qrc:/Halcyne/AppFrame.qml")));
        QVERIFY2(view->status() == QQuickView::Ready, qPrintable(view->errors().value(0).toString()));
        view->show();
        QVERIFY(nav());
    }

    void cleanup()
    {
        // The view goes first, so that no page is left talking to the service while the fixture
        // takes it down.
        view.reset();
        f.stop();
    }

    // The pinned clock stands at noon on Monday 5 January 2026, so row 0 is today's limit.
    void todaysLimitReachesTheDevice()
    {
        f.pairDevice();
        openPage();
        setDailyThroughTheView(0, 2); // Monday: "No limit", 15 min, 30 min
        QVERIFY(rules()->dirty());
        saveThroughTheView();
        JCOMPARE(f.child().policy["time"]["daily"]["mon"], 30);

        const DeviceVerdict fresh = f.deviceVerdict(0);
        QCOMPARE(fresh.minutesLeft, std::optional<qint64>(30));
        QCOMPARE(fresh.state, QStringLiteral("open"));
        // Asks the rules already fetched, without another sync. With 30 of 30 minutes used, none
        // are left and the device locks.
        const DeviceVerdict used = f.device->evaluate(30);
        QCOMPARE(used.minutesLeft, std::optional<qint64>(0));
        QCOMPARE(used.state, QStringLiteral("locked"));
    }

    void aFridayNightScheduleLocksUntilSaturdayMorning()
    {
        f.pairDevice();
        openPage();
        click(QStringLiteral("tab_Time"));
        // The family's bedtime becomes a Friday school night, 21:00 to 07:00.
        QQuickItem *card = nullptr;
        QTRY_VERIFY((card = item(QStringLiteral("scheduleCard_0"))) != nullptr);
        // The index 4, Friday, is left out. These are toggles, so this relies on the bedtime
        // covering all seven days at first; the saved list of just "fri" confirms it.
        for (int day : {0, 1, 2, 3, 5, 6}) // every day but Friday off
            QVERIFY(rules()->toggleScheduleDay(0, rules()->schedules()->value(0, QStringLiteral("scheduleId")).toString(), day));
        pickTime(QStringLiteral("scheduleStart"), 21, 0);
        // The end lies before the start, so the schedule runs past midnight into the next day.
        pickTime(QStringLiteral("scheduleEnd"), 7, 0);
        QCOMPARE(rules()->schedules()->value(0, QStringLiteral("startText")).toString(), QStringLiteral("From 21:00"));
        saveThroughTheView();
        JCOMPARE(f.child().policy["time"]["schedules"][0]["days"], Json::array({"fri"}));

        // Saturday morning still belongs to Friday's schedule. The end is exclusive: 06:59 is
        // locked and 07:00 is open.
        f.setNow(f.at(QDate(2026, 1, 10), QTime(6, 59))); // Saturday
        QCOMPARE(f.deviceVerdict(0).state, QStringLiteral("locked"));
        f.setNow(f.at(QDate(2026, 1, 10), QTime(7, 0)));
        QCOMPARE(f.deviceVerdict(0).state, QStringLiteral("open"));
        f.setNow(f.at(QDate(2026, 1, 10), QTime(22, 0))); // not a school night
        QCOMPARE(f.deviceVerdict(0).state, QStringLiteral("open"));
    }

    void bonusTimeCountsForTodayOnly()
    {
        // Monday and Tuesday get the same limit, so extra time carried over to Tuesday would show
        // as a difference.
        Json doc = f.child().policy;
        doc["time"]["daily"]["mon"] = 30;
        doc["time"]["daily"]["tue"] = 30;
        f.server->store().setPolicy(f.child(), doc);
        // Read after the setup's own change, so that it can show the bonus leaves the version
        // alone.
        const int rulesVersion = f.child().policyVersion;
        f.pairDevice();
        openPage();
        QCOMPARE(f.deviceVerdict(0).minutesLeft, std::optional<qint64>(30));

        click(QStringLiteral("bonusTimeButton"));
        click(QStringLiteral("bonusItem_0"));
        waitForModalsGone();
        waitForToast(QStringLiteral("Mia has 15 min extra today. Their devices update within a minute."));
        QCOMPARE(f.child().policyVersion, rulesVersion); // extra time is not a rules change
        QVERIFY(!rules()->dirty());

        // 30 + 15 of today's extra time. On Tuesday the limit is back to 30.
        QCOMPARE(f.deviceVerdict(0).minutesLeft, std::optional<qint64>(45));
        f.setNow(f.at(QDate(2026, 1, 6), QTime(12, 0))); // Tuesday
        QCOMPARE(f.deviceVerdict(0).minutesLeft, std::optional<qint64>(30));
    }

    void theSecondOfTwoParentsSeesTheFirstOnesRules()
    {
        f.pairDevice();
        // The page must load before the other parent saves, or it would already hold the new
        // version and there would be no conflict.
        openPage();
        // The other parent, on another computer, saves first.
        ChildRulesController other;
        other.setChildId(f.childId);
        await(other.loadRules());
        // Day 1 is Tuesday. The other parent changes a different day from this page, so the two
        // edits can be told apart below.
        QVERIFY(other.setDailyMinutes(1, 15));
        QCOMPARE(await(other.saveRules()).kind, SaveOutcome::Saved);

        setDailyThroughTheView(0, 2); // Monday 30 min, on the old version
        // Clicked directly, as saveThroughTheView() waits for the success toast, which does not
        // come here.
        click(QStringLiteral("saveRulesButton"));
        waitForToast(QStringLiteral("These rules were changed elsewhere. The latest rules are loaded; make your change again."));
        QTRY_VERIFY(!rules()->loading());
        QVERIFY(!rules()->dirty());
        // The edit of Monday to 30 minutes is gone: Monday shows the stored 120 minutes again, and
        // Tuesday shows the other parent's 15.
        QCOMPARE(rules()->daily()->value(0, QStringLiteral("valueText")).toString(), QStringLiteral("2 h"));
        QCOMPARE(rules()->daily()->value(1, QStringLiteral("valueText")).toString(), QStringLiteral("15 min"));
        // The button is there only while something is unsaved.
        QVERIFY(!item(QStringLiteral("saveRulesButton")));

        // Called for its sync; the verdict itself is not needed.
        f.deviceVerdict(0);
        JCOMPARE(f.appliedPayload()["policy"]["time"]["daily"]["tue"], 15);
        JCOMPARE(f.appliedPayload()["policy"]["time"]["daily"]["mon"], 120);
    }

    void anEditWhileTheSaveIsHeldIsSavedWhenLeaving()
    {
        f.pairDevice();
        pushPage();
        setDailyThroughTheView(0, 2); // Monday 30 min
        // Holds only saves, so that other requests are still answered in the meantime.
        f.server->holdRequestsWhen([](const sd::Request &r) { return r.method == "PUT"; });
        click(QStringLiteral("saveRulesButton"));
        // The request has reached the service with its body fixed, so the next edit cannot slip
        // into it.
        QTRY_COMPARE(f.server->heldCount(), 1);
        setDailyThroughTheView(1, 3); // Tuesday 45 min, while the save waits

        // Back: the guard asks, and its "Save" waits for the running save.
        click(QStringLiteral("backButton"));
        waitForDialog();
        click(QStringLiteral("saveButton"));
        waitForModalsGone();
        // The dialog has closed, but the page stays and no second save has been sent while the
        // first one is held.
        QCOMPARE(nav()->pageCount(), 2);
        QCOMPARE(savedBodies(*f.server).size(), 1);

        // Holding ends before the release. Otherwise the second save, sent once the first is
        // answered, would be held in turn and the page would never leave.
        f.server->holdRequestsWhen({});
        f.server->releaseHeld();
        QTRY_COMPARE(nav()->pageCount(), 1); // left once both edits were saved
        const QList<Json> bodies = savedBodies(*f.server);
        QCOMPARE(bodies.size(), 2);
        // The first body was sent before Tuesday was edited, so it still has 120.
        JCOMPARE(bodies[0]["policy"]["time"]["daily"]["tue"], 120);
        JCOMPARE(bodies[1]["policy"]["time"]["daily"]["tue"], 45);
        // The second save builds on the version the first one produced. Sent with the version the
        // page had loaded, it would be refused as a conflict.
        JCOMPARE(bodies[1]["version"], 2);
        JCOMPARE(f.child().policy["time"]["daily"]["mon"], 30);
        JCOMPARE(f.child().policy["time"]["daily"]["tue"], 45);
        f.deviceVerdict(0);
        JCOMPARE(f.appliedPayload()["policy"], f.child().policy);
    }

    void anEditWhileTheSaveIsHeldStaysUnsaved()
    {
        openPage();
        setDailyThroughTheView(0, 2);
        f.server->holdRequestsWhen([](const sd::Request &r) { return r.method == "PUT"; });
        click(QStringLiteral("saveRulesButton"));
        QTRY_COMPARE(f.server->heldCount(), 1);
        setDailyThroughTheView(1, 3);
        f.server->holdRequestsWhen({});
        f.server->releaseHeld();
        waitForToast(QStringLiteral("Saved. Devices pick it up within a minute."));
        QTRY_VERIFY(!rules()->saving());
        // The finished save covers only what it sent. Tuesday's later edit keeps the rules unsaved
        // and the save button in place.
        QVERIFY(rules()->dirty());
        QVERIFY(item(QStringLiteral("saveRulesButton")));
        // The same text was recorded for the first save. Without this, the wait in
        // saveThroughTheView() would be met at once by the old entry.
        toasts.clear();
        saveThroughTheView();
        JCOMPARE(f.child().policy["time"]["daily"]["tue"], 45);
        QVERIFY(!rules()->dirty());
    }

    // Back while a save runs and nothing else was edited: no question, the page waits for
    // the save and leaves; a failed save keeps the page with its edits.
    void backDuringASaveWithNothingElseUnsaved_data()
    {
        QTest::addColumn<bool>("backKey");
        QTest::addColumn<bool>("failSave");
        QTest::newRow("back button") << false << false;
        QTest::newRow("back key") << true << false;
        QTest::newRow("back button, save fails") << false << true;
    }
    void backDuringASaveWithNothingElseUnsaved()
    {
        QFETCH(bool, backKey);
        QFETCH(bool, failSave);
        if (failSave)
            f.server->prependModule(std::make_unique<FailingSave>());
        pushPage();
        setDailyThroughTheView(0, 2); // Monday 30 min
        f.server->holdRequestsWhen([](const sd::Request &r) { return r.method == "PUT"; });
        click(QStringLiteral("saveRulesButton"));
        QTRY_COMPARE(f.server->heldCount(), 1);

        goBack(backKey);
        // Gives the page a chance to react to the back request, so that a dialog it opened would
        // be seen by the next check.
        QCoreApplication::processEvents();
        QCOMPARE(nav()->topKind(), RouteKind::Page); // nothing asked
        QCOMPARE(nav()->pageCount(), 2);             // not before the save has ended
        goBack(backKey);                             // a second back changes nothing
        QCOMPARE(nav()->topKind(), RouteKind::Page);

        f.server->holdRequestsWhen({});
        f.server->releaseHeld();
        if (failSave) {
            waitForToast(QStringLiteral("Saving is paused. Try again soon."));
            // The page has given up leaving, and Monday's edit is still there to be saved again.
            QTRY_VERIFY(!controller()->leaving());
            QCOMPARE(nav()->pageCount(), 2);
            QCOMPARE(nav()->topKind(), RouteKind::Page);
            QVERIFY(rules()->dirty());
        } else {
            QTRY_COMPARE(nav()->pageCount(), 1);
            QCOMPARE(nav()->topKind(), RouteKind::Page);
            JCOMPARE(f.child().policy["time"]["daily"]["mon"], 30);
        }
    }

    void unknownMembersReachTheDeviceUnchanged()
    {
        // Adds members the editor does not know at several depths: the top level, an extra day,
        // inside a schedule, a category and an app rule, and whole new lists. One ordinary edit
        // and save must carry them all along.
        Json doc = f.child().policy;
        doc["version_note"] = "from a newer app";
        doc["time"]["grace_minutes"] = 5;
        doc["time"]["daily"]["holiday"] = 300;
        doc["time"]["schedules"][0]["color"] = "#334455";
        doc["apps"]["categories"]["games"]["why"] = "weekends only";
        doc["apps"]["rules"] = Json::array({Json{{"app", "x.exe"}, {"platform", "windows"}, {"name", "X"},
                                                  {"mode", "block"}, {"minutes", 0}, {"by", "sam"}}});
        doc["apps"]["limits_v2"] = Json::object({{"on", true}});
        doc["web"]["categories"]["ai"] = "block";
        doc["web"]["extra"] = Json::array({1, 2});
        f.server->store().setPolicy(f.child(), doc);
        f.pairDevice();
        openPage();
        setDailyThroughTheView(2, 5); // Wednesday: "No limit", 15, 30, 45, 60, 90 min
        saveThroughTheView();

        // The starting document with the one edited value changed. Comparing whole documents would
        // reveal a lost or altered member anywhere.
        Json expected = doc;
        expected["time"]["daily"]["wed"] = 90;
        JCOMPARE(f.child().policy, expected);
        f.deviceVerdict(0);
        JCOMPARE(f.appliedPayload()["policy"], expected);
    }

    void typedSitesBecomeHostsOrAreRefused()
    {
        f.pairDevice();
        openPage();
        click(QStringLiteral("tab_Websites"));
        QQuickItem *blocked = nullptr;
        QTRY_VERIFY((blocked = item(QStringLiteral("blockedSites"))) != nullptr);
        QQuickItem *field = findItem(blocked, QStringLiteral("siteField"));
        QVERIFY(field);
        // item() returns the first match in the window, so the blocked list's field gets a name of
        // its own that typeInto() can find without ambiguity.
        field->setObjectName(QStringLiteral("blockedField"));

        typeInto(QStringLiteral("blockedField"), QStringLiteral("HTTPS://WWW.Example.com/x"));
        QTRY_COMPARE(rules()->blockedSites()->count(), 1);
        QCOMPARE(rules()->blockedSites()->value(0, QStringLiteral("host")).toString(), QStringLiteral("example.com"));
        QCOMPARE(field->property("text").toString(), QString());

        typeInto(QStringLiteral("blockedField"), QStringLiteral("a.com:80"));
        QQuickItem *refusal = nullptr;
        QTRY_VERIFY((refusal = findItem(blocked, QStringLiteral("siteRefusal"))) != nullptr);
        QCOMPARE(refusal->property("text").toString(), QStringLiteral("Type the site without a port number."));
        QCOMPARE(field->property("text").toString(), QStringLiteral("a.com:80")); // kept to correct it
        // A refused text stays in the field, and typing would add to it, so it is emptied by hand.
        field->setProperty("text", QString());

        typeInto(QStringLiteral("blockedField"), QStringLiteral("co.uk"));
        QTRY_COMPARE(refusal->property("text").toString(),
                     QStringLiteral("That ending is shared by many sites. Type one site, such as example.co.uk."));
        // Neither refused entry was added: only "example.com" is in the list.
        QCOMPARE(rules()->blockedSites()->count(), 1);

        saveThroughTheView();
        JCOMPARE(f.child().policy["web"]["block"], Json::array({"example.com"}));
        f.deviceVerdict(0);
        JCOMPARE(f.appliedPayload()["policy"]["web"]["block"], Json::array({"example.com"}));
    }

    void anAppAddedTwiceKeepsOneRulePerPlatform()
    {
        openPage();
        click(QStringLiteral("tab_Apps"));
        // The second round picks the same app with another mode. It has to replace the rules of
        // the first round, so the count ends at 4 and not 8.
        for (const int mode : {1, 0}) { // "30 minutes a day", then "Block"
            click(QStringLiteral("addAppRuleButton"));
            waitForDialog();
            typeInto(QStringLiteral("appSearch"), QStringLiteral("mine"));
            QTRY_COMPARE(findItem(view->contentItem(), QStringLiteral("appList"))->property("count").toInt(), 1);
            click(QStringLiteral("pickApp_0")); // Minecraft, first in the catalogue
            // The choices of a mode appear after an app is picked; waiting for the third one makes
            // sure the list is there before one is clicked.
            QTRY_VERIFY(item(QStringLiteral("choice_2")) != nullptr);
            click(QStringLiteral("choice_%1").arg(mode));
            waitForModalsGone();
        }
        // Minecraft is listed for four platforms: four rules, all now blocked.
        QCOMPARE(rules()->appRules()->count(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(rules()->appRules()->value(i, QStringLiteral("name")).toString(), QStringLiteral("Minecraft"));
            QVERIFY(rules()->appRules()->value(i, QStringLiteral("subtitle")).toString().endsWith(QStringLiteral(" · Blocked")));
        }
        QCOMPARE(rules()->appRules()->value(0, QStringLiteral("subtitle")).toString(), QStringLiteral("windows · Blocked"));
        saveThroughTheView();
        QCOMPARE(f.child().policy["apps"]["rules"].size(), std::size_t(4));
    }

    // The bedtime's start (21:30) set the ways a desktop user tries: the mouse wheel, a
    // click on a number, the arrow keys and typed digits, then OK or Enter.
    void theTimePickerAnswersTheMouseAndTheKeys_data()
    {
        // Each step is an action and its arguments, split at colons: "wheel" and "click" take the
        // tumbler and a turn or number, "key" a key name and "type" the digits.
        QTest::addColumn<QString>("steps"); // space-separated; see below
        QTest::addColumn<QString>("start");
        // One notch of a wheel is 120. Turning it by -240 goes two hours forward, from 21 to 23.
        QTest::newRow("wheel towards you on the hours") << "wheel:hour:-240" << "From 23:30";
        QTest::newRow("wheel away on the minutes") << "wheel:minute:120" << "From 21:29";
        // Three half notches make one and a half: only the whole one counts, so 30 becomes 31 and
        // not 33.
        QTest::newRow("a fine touchpad turn") << "wheel:minute:-60 wheel:minute:-60 wheel:minute:-60" << "From 21:31";
        QTest::newRow("click a number") << "click:hour:23 click:minute:32" << "From 23:32";
        // Down takes the hour from 21 to 22, Right moves on to the minutes, and Up twice takes
        // them from 30 to 28.
        QTest::newRow("arrow keys") << "key:Down key:Right key:Up key:Up" << "From 22:28";
        QTest::newRow("typed digits, Enter") << "type:0745 key:Return" << "From 07:45";
        // No hour has two digits starting with 9, so it stands as 09 at once and the 5 goes to the
        // minutes.
        QTest::newRow("a digit that stands alone") << "type:95" << "From 09:05";
        // After 2, a 5 would make 25, so the 5 starts the hour afresh as 05. The 4 then goes to
        // the minutes.
        QTest::newRow("an hour that cannot be") << "type:2 type:5 type:4" << "From 05:04";
    }
    void theTimePickerAnswersTheMouseAndTheKeys()
    {
        QFETCH(QString, steps);
        QFETCH(QString, start);
        openPage();
        click(QStringLiteral("tab_Time"));
        click(QStringLiteral("scheduleStart"));
        waitForDialog();
        QQuickItem *hours = nullptr;
        QTRY_VERIFY((hours = item(QStringLiteral("hourTumbler"))) != nullptr);
        // The dialog opens at the schedule's present start, and the expected results count from
        // that 21:30. The steps begin only when the tumbler is at rest.
        QTRY_COMPARE(hours->property("currentIndex").toInt(), 21);
        QQuickItem *minutes = item(QStringLiteral("minuteTumbler"));
        QTRY_VERIFY(!hours->property("moving").toBool());
        bool confirmed = false;
        for (const QString &step : steps.split(QLatin1Char(' '))) {
            const QStringList part = step.split(QLatin1Char(':'));
            QQuickItem *wheel = part.value(1) == QLatin1String("hour") ? hours : minutes;
            if (part[0] == QLatin1String("wheel")) {
                const QPointF at = wheel->mapToScene(QPointF(wheel->width() / 2, wheel->height() / 2));
                // Built by hand so that the turn can be less than a full notch. Only the angle is
                // filled in, not the pixel distance.
                QWheelEvent event(at, view->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, part[2].toInt()), Qt::NoButton,
                                  Qt::NoModifier, Qt::NoScrollPhase, false);
                QGuiApplication::sendEvent(view.get(), &event);
            } else if (part[0] == QLatin1String("click")) {
                QQuickItem *number = nullptr;
                QTRY_VERIFY((number = findItem(wheel, QStringLiteral("timeNumber_") + part[2])) != nullptr);
                // The numbers move while the tumbler turns, so the position is taken only after it
                // has stopped.
                QTRY_VERIFY(!wheel->property("moving").toBool());
                const QPointF centre = number->mapToScene(QPointF(number->width() / 2, number->height() / 2));
                QTest::mouseClick(view.get(), Qt::LeftButton, {}, centre.toPoint());
                QTRY_COMPARE(wheel->property("currentIndex").toInt(), part[2].toInt());
            } else if (part[0] == QLatin1String("key")) {
                const QString key = part[1];
                // Any name other than the three listed means Return.
                const Qt::Key code = key == QLatin1String("Down") ? Qt::Key_Down
                                     : key == QLatin1String("Up") ? Qt::Key_Up
                                     : key == QLatin1String("Right") ? Qt::Key_Right
                                                                      : Qt::Key_Return;
                QTest::keyClick(view.get(), code);
                // Return already confirms and closes the dialog, so the OK button must not be
                // clicked afterwards: it would no longer be there.
                confirmed = confirmed || code == Qt::Key_Return;
            } else {
                for (const QChar c : part[1])
                    QTest::keyClick(view.get(), c.toLatin1());
            }
        }
        if (!confirmed)
            click(QStringLiteral("confirmTime"));
        waitForModalsGone();
        QCOMPARE(rules()->schedules()->value(0, QStringLiteral("startText")).toString(), start);
    }

    void aDialogAnswerIsDroppedWhenTheRulesWereReplaced()
    {
        openPage();
        click(QStringLiteral("tab_Time"));
        click(QStringLiteral("scheduleStart"));
        waitForDialog();
        // Meanwhile another parent replaces the schedules, and this page reloads.
        Json theirs = f.child().policy;
        // The schedule stays at index 0 under another id. Going by the index alone, the dialog's
        // answer would land on the wrong schedule.
        theirs["time"]["schedules"][0]["id"] = "s777";
        f.server->store().setPolicy(f.child(), theirs);
        // The reload runs while the dialog is still open above the page.
        await(rules()->loadRules());
        QQuickItem *hours = nullptr;
        QTRY_VERIFY((hours = item(QStringLiteral("hourTumbler"))) != nullptr);
        hours->setProperty("currentIndex", 5);
        click(QStringLiteral("confirmTime"));
        waitForModalsGone();
        // The 5 chosen in the dialog changed nothing: the start is still 21:30 and there is
        // nothing to save.
        QVERIFY(!rules()->dirty());
        QCOMPARE(rules()->schedules()->value(0, QStringLiteral("startText")).toString(), QStringLiteral("From 21:30"));
    }

    void leavingWithUnsavedRules_data()
    {
        QTest::addColumn<bool>("backKey");
        QTest::addColumn<QString>("choice"); // empty: the back key again, on the dialog
        QTest::addColumn<bool>("failSave");
        QTest::addColumn<bool>("leaves");
        // The limit the service holds at the end: 30 if the edit was saved, or the original 120 if
        // it was discarded, kept unsaved or refused.
        QTest::addColumn<int>("monday");
        QTest::newRow("keep editing") << false << "keepEditingButton" << false << false << 120;
        QTest::newRow("discard") << false << "discardButton" << false << true << 120;
        QTest::newRow("save") << false << "saveButton" << false << true << 30;
        QTest::newRow("save fails") << false << "saveButton" << true << false << 120;
        QTest::newRow("back key, discard") << true << "discardButton" << false << true << 120;
        QTest::newRow("back key, save") << true << "saveButton" << false << true << 30;
        QTest::newRow("back key, save fails") << true << "saveButton" << true << false << 120;
        QTest::newRow("back key twice") << true << "" << false << false << 120;
    }
    void leavingWithUnsavedRules()
    {
        QFETCH(bool, backKey);
        QFETCH(QString, choice);
        QFETCH(bool, failSave);
        QFETCH(bool, leaves);
        QFETCH(int, monday);
        if (failSave)
            f.server->prependModule(std::make_unique<FailingSave>());
        pushPage();
        setDailyThroughTheView(0, 2);
        goBack(backKey);
        waitForDialog();
        QCOMPARE(nav()->pageCount(), 2);
        if (choice.isEmpty())
            QTest::keyClick(view.get(), Qt::Key_Back);
        else
            click(choice);
        if (leaves) {
            QTRY_COMPARE(nav()->pageCount(), 1);
        } else {
            waitForModalsGone();
            // Set back once the attempt to leave is over, which for a failing save is after the
            // service has answered.
            QTRY_VERIFY(!controller()->leaving());
            QCOMPARE(nav()->pageCount(), 2);
            QVERIFY(rules()->dirty());
        }
        if (failSave)
            waitForToast(QStringLiteral("Saving is paused. Try again soon."));
        // Checked at the service, not in the page, which still shows 30 when the edit is kept.
        JCOMPARE(f.child().policy["time"]["daily"]["mon"], monday);
    }

    void withoutUnsavedRulesBackLeavesAtOnce_data()
    {
        QTest::addColumn<bool>("backKey");
        QTest::newRow("back button") << false;
        QTest::newRow("back key") << true;
    }
    // With nothing edited there is no question to answer, so one back request is enough to reach
    // the first page.
    void withoutUnsavedRulesBackLeavesAtOnce()
    {
        QFETCH(bool, backKey);
        pushPage();
        goBack(backKey);
        QTRY_COMPARE(nav()->pageCount(), 1);
        QCOMPARE(nav()->topKind(), RouteKind::Page);
    }

    void aFirstLoadFailureShowsTryAgain()
    {
        // Opened by hand because openPage() waits for a loaded document, and an id the service
        // does not know never gives one.
        nav()->replaceAll(QStringLiteral("qrc:/Halcyne/ChildPage.qml"),
                          {{QStringLiteral("childId"), QStringLiteral("child_gone")},
                           {QStringLiteral("childName"), QStringLiteral("Mia")}});
        page = nav()->itemOf(nav()->topRouteId());
        // The page may not exist yet, so it is tested before rules() is used, which needs it.
        QTRY_VERIFY(page && rules()->showErrorPanel());
        click(QStringLiteral("tab_Time"));
        QQuickItem *message = nullptr;
        QTRY_VERIFY((message = item(QStringLiteral("dataErrorText"))) != nullptr);
        QCOMPARE(message->property("text").toString(), QStringLiteral("That child is not in your family."));
        QVERIFY(item(QStringLiteral("tryAgainButton")));
    }
};

QTEST_MAIN(TestChildPageJourneys)
#include "test_child_page_journeys.moc"
