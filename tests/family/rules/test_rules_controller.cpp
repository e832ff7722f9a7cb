// The rules controller against the stand-in service: loading, edits addressed by index,
// saving with versions, edits made while a save runs, and unknown members.

#include "family_fixture.h"

#include "family/rules/child_rules_controller.h"
#include "foundation/startup/app_init.h"

#include <QCoroSignal>
#include <QSignalSpy>

using namespace halcyne;
using namespace halcyne::test;

namespace {

// Answers the policy path with a reply the app cannot read.
class UnreadablePolicy : public sd::Module {
public:
    // Cleared by a test to make the module step aside, so a retry can reach a proper answer
    // without taking the module out of the server.
    bool active = true;
    std::optional<sd::Response> handle(const sd::Request &request) override
    {
        // An empty optional declines the request and leaves it to the other modules. Only a GET of
        // the policy is answered here.
        if (!active || request.method != "GET" || !request.path.endsWith(QLatin1String("/policy")))
            return std::nullopt;
        // Valid JSON with a version, but the policy is a string where an object is needed, so the
        // load fails on reading the document and not on the transport.
        return sd::Response::json(Json{{"policy", "not an object"}, {"version", 1}});
    }
};

// Not a lambda: a coroutine must not capture what may be gone when it resumes.
QCoro::Task<> saveInto(ChildRulesController *rules, std::optional<SaveOutcome> *outcome)
{
    *outcome = co_await rules->saveRules();
}

// Searches the log by method and path ending, so callers need not know the child id in the path.
// Each match adds one, as a true comparison converts to 1.
int countRequests(const sd::StandinServer &server, const QByteArray &method, const QString &suffix)
{
    int n = 0;
    for (const auto &r : server.requestLog())
        n += r.method == method && r.path.endsWith(suffix);
    return n;
}

} // namespace

// Qt Test runs init() and cleanup() around each private slot below, so every test gets a started
// fixture and no controller. loadFresh() stands outside the slots section and is therefore a
// helper, not a test.
class TestRulesController : public QObject {
    Q_OBJECT
    FamilyFixture f;
    std::unique_ptr<ChildRulesController> rules;

    // Gives a test a controller with a loaded document and no edits. Policy changes that the
    // controller should start from must be made on the server before this call, as
    // unknownMembersSurviveASave does.
    void loadFresh()
    {
        rules = std::make_unique<ChildRulesController>();
        rules->setChildId(f.childId);
        // A fixed clock keeps generated schedule ids repeatable; schedulesAreEditedInPlace
        // compares them as exact strings.
        rules->setClockForTesting([] { return qint64(1767610800000); });
        await(rules->loadRules());
        QVERIFY(rules->hasDocument());
    }

private slots:
    void initTestCase() { initApp(); }
    void init() { f.start(); }
    void cleanup()
    {
        // The controller goes first, so it does not outlive the server it talks to.
        rules.reset();
        f.stop();
    }

    void loadsTheDocumentAndShowsItsRows()
    {
        rules = std::make_unique<ChildRulesController>();
        rules->setChildId(f.childId);
        QVERIFY(rules->showSkeleton());
        QVERIFY(!rules->showErrorPanel());
        // Written straight into the stored policy, not through setPolicy(), so the version checked
        // below is still 1.
        f.child().policy["time"]["daily"]["mon"] = 60;
        // A null day and a missing day are two spellings of the same thing: Sunday (row 6) and
        // Wednesday (row 2) must both read "No limit".
        f.child().policy["time"]["daily"]["sun"] = nullptr;
        f.child().policy["time"]["daily"].erase("wed");
        await(rules->loadRules());
        QVERIFY(!rules->showSkeleton());
        QCOMPARE(rules->version(), qint64(1));
        // Rows run from Monday at 0 to Sunday at 6. Daily limits are shown in hours where they
        // fit, so 60 becomes "1 h", while the category subtitle below keeps "60 min a day".
        QCOMPARE(rules->daily()->value(0, QStringLiteral("valueText")).toString(), QStringLiteral("1 h"));
        QCOMPARE(rules->daily()->value(2, QStringLiteral("valueText")).toString(), QStringLiteral("No limit"));
        QCOMPARE(rules->daily()->value(6, QStringLiteral("valueText")).toString(), QStringLiteral("No limit"));
        QCOMPARE(rules->schedules()->count(), 1);
        QCOMPARE(rules->schedules()->value(0, QStringLiteral("note")).toString(),
                 QStringLiteral("Only always-allowed apps work."));
        QCOMPARE(rules->appCategories()->value(0, QStringLiteral("subtitle")).toString(), QStringLiteral("60 min a day"));
        // Filling the rows from a reply must not count as an edit.
        QVERIFY(!rules->dirty());
        QVERIFY(!rules->showSaveButton());
    }

    void anUnreadableFirstReplyShowsTheErrorPanel()
    {
        auto module = std::make_unique<UnreadablePolicy>();
        // Taken before the move, because the server owns the module afterwards. The pointer is
        // used later to switch the module off.
        UnreadablePolicy *unreadable = module.get();
        // In front of the other modules, so it sees the policy request before the one that would
        // answer it properly.
        f.server->prependModule(std::move(module));
        rules = std::make_unique<ChildRulesController>();
        rules->setChildId(f.childId);
        await(rules->loadRules());
        QVERIFY(!rules->hasDocument());
        QVERIFY(!rules->loading());
        QVERIFY(!rules->showSkeleton());
        // With no document to fall back on, a failed load replaces the skeleton with the panel.
        // Compare aFailedLaterLoadKeepsTheDocument, where the panel stays hidden.
        QVERIFY(rules->showErrorPanel());
        QCOMPARE(rules->errorText(), QStringLiteral("Something went wrong."));

        // "Try again" once the service answers properly.
        unreadable->active = false;
        await(rules->loadRules());
        QVERIFY(rules->hasDocument());
        QVERIFY(!rules->showErrorPanel());
        QVERIFY(rules->errorText().isEmpty());
    }

    void aFailedLaterLoadKeepsTheDocument()
    {
        loadFresh();
        // An id the server does not know makes the second load fail. The document from the first
        // load is still held, so the error appears as text only.
        rules->setChildId(QStringLiteral("child_unknown"));
        await(rules->loadRules());
        QVERIFY(rules->hasDocument());
        QVERIFY(!rules->showErrorPanel());
        QVERIFY(!rules->errorText().isEmpty());
    }

    void savesAsANewVersionAndTellsSavedFromNothingToSave()
    {
        loadFresh();
        QCOMPARE(await(rules->saveRules()).kind, SaveOutcome::NothingToSave);
        // Nothing to save is decided without asking the service. The GET from loadFresh() is in
        // the log too, but the method filter leaves it out.
        QCOMPARE(countRequests(*f.server, "PUT", QStringLiteral("/policy")), 0);

        QVERIFY(rules->setDailyMinutes(0, 30));
        QVERIFY(rules->dirty());
        QVERIFY(rules->showSaveButton());
        const SaveOutcome outcome = await(rules->saveRules());
        QCOMPARE(outcome.kind, SaveOutcome::Saved);
        QVERIFY(!rules->dirty());
        QCOMPARE(rules->version(), qint64(2));
        JCOMPARE(f.child().policy["time"]["daily"]["mon"], 30);
        QCOMPARE(f.child().policyVersion, 2);
    }

    // The unsaved mark follows from the edit itself, not from a comparison with the loaded value.
    void sameValueStillMarksUnsaved()
    {
        loadFresh();
        QVERIFY(rules->setDailyMinutes(0, 120)); // what Monday already has
        QVERIFY(rules->dirty());
        // A category without a chosen limit starts at an hour; one with a limit keeps it.
        QVERIFY(rules->setAppCategoryMode(1, QStringLiteral("limit")));
        QCOMPARE(rules->appCategories()->value(1, QStringLiteral("subtitle")).toString(), QStringLiteral("60 min a day"));
        QVERIFY(rules->setAppCategoryMinutes(1, 45));
        // Blocking must not wipe the chosen minutes: row 1 goes from 60 to 45, is blocked, and
        // returns to 45 when the limit comes back.
        QVERIFY(rules->setAppCategoryMode(1, QStringLiteral("block")));
        QVERIFY(rules->setAppCategoryMode(1, QStringLiteral("limit")));
        QCOMPARE(rules->appCategories()->value(1, QStringLiteral("subtitle")).toString(), QStringLiteral("45 min a day"));
    }

    void aStaleSaveShowsTheServiceMessageThenItsCopy()
    {
        loadFresh();
        // Another parent saves first.
        Json theirs = f.child().policy;
        theirs["time"]["daily"]["tue"] = 15;
        // Moves the server to version 2 while the controller still holds version 1, which is what
        // makes its save stale.
        f.server->store().setPolicy(f.child(), theirs);

        // Same day as the other parent's edit, so the outcome is unambiguous: 15 means theirs was
        // kept, 300 would mean it was overwritten.
        QVERIFY(rules->setDailyMinutes(1, 300));
        QSignalSpy state(rules.get(), &ChildRulesController::stateChanged);
        const SaveOutcome outcome = await(rules->saveRules());
        QCOMPARE(outcome.kind, SaveOutcome::Failed);
        QCOMPARE(outcome.message,
                 QStringLiteral("These rules were changed elsewhere. The latest rules are loaded; make your change again."));
        // Until the service's copy is here, Save is hidden and edits wait.
        QVERIFY(rules->loading());
        QVERIFY(!rules->showSaveButton());
        QVERIFY(!rules->editable());
        // Refused, not queued: an edit accepted now would be made on a document about to be
        // replaced.
        QVERIFY(!rules->setDailyMinutes(2, 15));
        QTRY_VERIFY(!rules->loading());
        QVERIFY(!rules->dirty());
        QVERIFY(rules->editable());
        QCOMPARE(rules->version(), qint64(2));
        QCOMPARE(rules->daily()->value(1, QStringLiteral("valueText")).toString(), QStringLiteral("15 min"));
        // The refused save left nothing behind on the server either.
        JCOMPARE(f.child().policy["time"]["daily"]["tue"], 15);
    }

    void anEditDuringASaveIsKeptForTheNextSave()
    {
        loadFresh();
        // Holds back only the PUT, which keeps the save running for as long as the test needs.
        f.server->holdRequestsWhen([](const sd::Request &r) { return r.method == "PUT"; });
        QVERIFY(rules->setDailyMinutes(0, 30));
        std::optional<SaveOutcome> first;
        auto saving = saveInto(rules.get(), &first);
        // Once the PUT has reached the server its content is settled, so the Tuesday edit further
        // down cannot slip into it.
        QTRY_COMPARE(f.server->heldCount(), 1);
        QVERIFY(rules->saving());
        QCOMPARE(rules->saveLabel(), QStringLiteral("Saving…"));

        // A second tap waits for the running save and gets its outcome; no second request.
        std::optional<SaveOutcome> second;
        auto waiting = saveInto(rules.get(), &second);
        QVERIFY(rules->setDailyMinutes(1, 45)); // edited while the save runs
        QVERIFY(!second);

        // The condition is lifted before the release; otherwise the second save at the end of this
        // test would be held as well.
        f.server->holdRequestsWhen({});
        f.server->releaseHeld();
        QTRY_VERIFY(first.has_value());
        QTRY_VERIFY(second.has_value());
        QCOMPARE(first->kind, SaveOutcome::Saved);
        QCOMPARE(second->kind, SaveOutcome::Saved);
        QCOMPARE(countRequests(*f.server, "PUT", QStringLiteral("/policy")), 1);
        // The save carried Monday only; Tuesday is still unsaved.
        JCOMPARE(f.child().policy["time"]["daily"]["mon"], 30);
        JCOMPARE(f.child().policy["time"]["daily"]["tue"], 120);
        QVERIFY(rules->dirty());
        QVERIFY(rules->showSaveButton());
        // The controller takes over the new version even though an edit is pending. The next save
        // builds on 2 and ends at 3, instead of being refused as stale.
        QCOMPARE(rules->version(), qint64(2));

        QCOMPARE(await(rules->saveRules()).kind, SaveOutcome::Saved);
        JCOMPARE(f.child().policy["time"]["daily"]["tue"], 45);
        QVERIFY(!rules->dirty());
        QCOMPARE(rules->version(), qint64(3));
    }

    void unknownMembersSurviveASave()
    {
        // Adds members at several depths: the top level, the time section, a schedule, a known
        // category, a whole extra category, an app rule and the web section.
        Json doc = f.child().policy;
        doc["future"] = Json{{"x", 1}};
        doc["time"]["note"] = "kept";
        doc["time"]["schedules"][0]["color"] = "#123456";
        doc["apps"]["categories"]["games"]["reason"] = "homework first";
        doc["apps"]["categories"]["vr"] = Json{{"mode", "block"}, {"minutes", 0}};
        doc["apps"]["rules"] = Json::array({Json{{"app", "x.exe"}, {"platform", "windows"}, {"name", "X"},
                                                  {"mode", "block"}, {"minutes", 0}, {"added_by", "sam"}}});
        doc["web"]["categories"]["crypto"] = "block";
        doc["web"]["report"] = true;
        f.server->store().setPolicy(f.child(), doc);
        loadFresh();

        QVERIFY(rules->setDailyMinutes(2, 90));
        QCOMPARE(await(rules->saveRules()).kind, SaveOutcome::Saved);
        // Compares the entire document, so a dropped or rewritten member anywhere fails the test.
        // Wednesday's 90 is the one permitted difference.
        Json expected = doc;
        expected["time"]["daily"]["wed"] = 90;
        JCOMPARE(f.child().policy, expected);
    }

    // An index alone is not enough: the id given with it must belong to that row, so a tap on a
    // row that has since moved cannot change another one. Refused edits return false and leave the
    // document unmarked.
    void editsCheckTheirTarget()
    {
        loadFresh();
        const QString id = rules->schedules()->value(0, QStringLiteral("scheduleId")).toString();
        QVERIFY(!rules->removeSchedule(0, QStringLiteral("other")));
        // The reverse case: the id exists, but the index is past the end.
        QVERIFY(!rules->removeSchedule(5, id));
        QVERIFY(!rules->toggleScheduleDay(0, QStringLiteral("other"), 0));
        QVERIFY(!rules->setScheduleTime(0, id, QStringLiteral("start"), QStringLiteral("25:00")));
        QVERIFY(!rules->removeAppRule(0, QStringLiteral("x"), QStringLiteral("ios")));
        QVERIFY(!rules->dirty());
        QVERIFY(rules->removeSchedule(0, id));
        QCOMPARE(rules->schedules()->count(), 0);
    }

    void schedulesAreEditedInPlace()
    {
        loadFresh();
        QVERIFY(rules->addHomeworkSchedule());
        QVERIFY(rules->addHomeworkSchedule()); // same clock: the id moves on, past the bedtime's "s1"
        QCOMPARE(rules->schedules()->count(), 3);
        const QString a = rules->schedules()->value(1, QStringLiteral("scheduleId")).toString();
        const QString b = rules->schedules()->value(2, QStringLiteral("scheduleId")).toString();
        QCOMPARE(a, QStringLiteral("s0"));
        QCOMPARE(b, QStringLiteral("s2"));
        QCOMPARE(rules->schedules()->value(1, QStringLiteral("note")).toString(),
                 QStringLiteral("Allowed: Education, Communication"));

        // A homework schedule starts with Monday to Friday. Switching off 0 to 4 and switching on
        // 6 leaves just "sun".
        for (int day = 0; day < 5; ++day)
            QVERIFY(rules->toggleScheduleDay(1, a, day));
        QVERIFY(rules->toggleScheduleDay(1, a, 6));
        QVERIFY(rules->setScheduleTime(1, a, QStringLiteral("start"), QStringLiteral("22:00")));
        // An end earlier than the start is accepted, so a schedule may run past midnight.
        QVERIFY(rules->setScheduleTime(1, a, QStringLiteral("end"), QStringLiteral("06:00")));
        // Removing the last row leaves row 1 where it was, so the checks below can still use that
        // index.
        QVERIFY(rules->removeSchedule(2, b));
        const Json &s = (*rules->document())["time"]["schedules"][1];
        JCOMPARE(s["days"], Json::array({"sun"}));
        JCOMPARE(s["start"], "22:00");
        QCOMPARE(rules->schedules()->value(1, QStringLiteral("startText")).toString(), QStringLiteral("From 22:00"));
        QCOMPARE(rules->schedules()->value(1, QStringLiteral("endText")).toString(), QStringLiteral("to 06:00"));
    }

    // addSite() returns an empty string on success and otherwise a message for the user.
    void typedSitesAreStoredAsHosts()
    {
        loadFresh();
        QCOMPARE(rules->addSite(QStringLiteral("block"), QStringLiteral("zz.example.com")), QString());
        QCOMPARE(rules->addSite(QStringLiteral("block"), QStringLiteral("HTTPS://WWW.Example.com/x")), QString());
        QVERIFY(rules->addSite(QStringLiteral("block"), QStringLiteral("a.com:80")).contains(QStringLiteral("port")));
        // A public suffix is refused, since it names no single site.
        QVERIFY(!rules->addSite(QStringLiteral("block"), QStringLiteral("co.uk")).isEmpty());
        QCOMPARE(rules->addSite(QStringLiteral("block"), QStringLiteral("example.com")), QString()); // listed already
        // The list is kept sorted, as "zz.example.com" was added first but stands last. Adding a
        // listed host again succeeds without a second entry.
        JCOMPARE((*rules->document())["web"]["block"], Json::array({"example.com", "zz.example.com"}));
        QVERIFY(rules->removeSite(QStringLiteral("block"), QStringLiteral("zz.example.com")));
        JCOMPARE((*rules->document())["web"]["block"], Json::array({"example.com"}));
    }

    void aControllerGoneDuringItsLoadIsLeftAlone()
    {
        rules = std::make_unique<ChildRulesController>();
        rules->setChildId(f.childId);
        f.server->holdRequestsWhen([](const sd::Request &r) { return r.path.endsWith(QLatin1String("/policy")); });
        rules->reload();
        // Waits until the request is at the server, so the controller is destroyed with its load
        // truly under way.
        QTRY_COMPARE(f.server->heldCount(), 1);
        // The reply released below then arrives for a controller that no longer exists, and must
        // not touch it.
        rules.reset();
        f.server->holdRequestsWhen({});
        f.server->releaseHeld();
        // A later load of the same path ends after the released one has been answered.
        ChildRulesController other;
        other.setChildId(f.childId);
        await(other.loadRules());
        QVERIFY(other.hasDocument());
    }
};

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included here, after the
// class.
QTEST_MAIN(TestRulesController)
#include "test_rules_controller.moc"
