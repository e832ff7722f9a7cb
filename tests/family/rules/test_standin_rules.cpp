// The stand-in service's part in rules: what a save must hold, who learns of new rules,
// what a device without a child gets, and devices that went quiet.

#include "family_fixture.h"

#include "rules/rules_module.h"

using namespace halcyne;
using namespace halcyne::test;

// The fixture is started before and stopped after each test function and each data row, so stored
// policies, versions and devices don't carry over from one to the next.
class TestStandinRules : public QObject {
    Q_OBJECT
    FamilyFixture f;
    ParentApiClient &api() { return ParentApiClient::instance(); }
    // Looks the device up anew on each call and returns the server's own record, not a copy. The
    // family must have a device by then, because first() needs a list that isn't empty.
    sd::Device &device() { return *f.server->store().devices(f.familyId).first(); }

private slots:
    void init() { f.start(); }
    void cleanup() { f.stop(); }

    void aMalformedTimeSectionIsRefused_data()
    {
        QTest::addColumn<QString>("path"); // a JSON pointer into the policy
        QTest::addColumn<QString>("value");
        // The value column holds JSON text, so a string needs its own quotes inside the raw
        // literal.
        QTest::newRow("hour 25") << "/time/schedules/0/start" << R"("25:00")";
        QTest::newRow("no colon") << "/time/schedules/0/end" << R"("0700")";
        // This writes null at the path and leaves the member in place; a start that is null counts
        // as no start.
        QTest::newRow("missing start") << "/time/schedules/0/start" << "null";
        QTest::newRow("unknown day") << "/time/schedules/0/days" << R"(["someday"])";
        QTest::newRow("days not a list") << "/time/schedules/0/days" << R"("mon")";
        QTest::newRow("schedules not a list") << "/time/schedules" << R"({"a": 1})";
        QTest::newRow("minutes as text") << "/time/daily/mon" << R"("lots")";
        QTest::newRow("negative minutes") << "/time/daily/tue" << "-5";
        QTest::newRow("fractional minutes") << "/time/daily/tue" << "12.5";
        QTest::newRow("daily not an object") << "/time/daily" << "[]";
    }
    void aMalformedTimeSectionIsRefused()
    {
        QFETCH(QString, path);
        QFETCH(QString, value);
        const Json before = f.child().policy;
        Json policy = before;
        // Indexing with a JSON pointer writes at that path, so one row breaks one spot and the
        // rest of the policy stays valid.
        policy[Json::json_pointer(path.toStdString())] = Json::parse(value.toStdString());
        // Version 1 is the child's current version, so the refusal comes from the contents and not
        // from a save based on old rules.
        const auto error = awaitError<ParentApiError>(api().savePolicy(f.childId, policy, 1));
        QCOMPARE(error.code(), QStringLiteral("invalid_policy"));
        QVERIFY(!error.message().isEmpty());
        // The check must come before anything is stored: neither the version nor the rules may
        // have moved.
        QCOMPARE(f.child().policyVersion, 1);
        JCOMPARE(f.child().policy, before);
    }

    void aWellFormedSaveIsTaken()
    {
        Json policy = f.child().policy;
        // 23:59 is the last minute a day has. Null for a day's minutes is accepted, unlike null
        // for a schedule's start.
        policy["time"]["schedules"][0]["start"] = "23:59";
        policy["time"]["daily"]["mon"] = nullptr;
        const Json reply = await(api().savePolicy(f.childId, policy, 1));
        JCOMPARE(reply["version"], 2);
        QCOMPARE(timeSectionProblemForTest(policy), QString());
    }

    void newRulesAndExtraTimeLeaveDevicesBehindUntilTheyFetch()
    {
        f.pairDevice();
        const QString otherChild = f.server->store().addChild(f.familyId, QStringLiteral("Leo"), QStringLiteral("6-8"),
                                                              QStringLiteral("strict")).id;
        // This device belongs to another child of the same family and starts out current. It sends
        // nothing during the test, so its flag would change only if a save for the first child
        // reached too far.
        sd::Device &other = f.server->store().addDevice(f.familyId, Json{{"name", "Leo's tablet"},
                                                                         {"child_id", otherChild.toStdString()},
                                                                         {"policy_current", true}});
        f.device->sendHeartbeat();
        JCOMPARE(device().record["policy_current"], true);

        Json policy = f.child().policy;
        policy["time"]["daily"]["mon"] = 30;
        await(api().savePolicy(f.childId, policy, 1));
        JCOMPARE(device().record["policy_current"], false);
        JCOMPARE(other.record["policy_current"], true);
        // The device fetches the rules first and then reports in; both steps are done before it is
        // expected to count as current again.
        f.device->syncPolicy();
        f.device->sendHeartbeat();
        JCOMPARE(device().record["policy_current"], true);

        // Extra time makes the device stale while the version stays 2, so comparing version
        // numbers alone would not notice it.
        await(api().addExtraTime(f.childId, 15));
        JCOMPARE(device().record["policy_current"], false);
        QCOMPARE(f.child().policyVersion, 2); // extra time is not new rules
        f.device->syncPolicy();
        f.device->sendHeartbeat();
        JCOMPARE(device().record["policy_current"], true);
    }

    void aDeviceWithoutAChildGetsBasicRules()
    {
        sd::PairingCode &code = f.server->store().createPairingCode(f.familyId, std::nullopt);
        // The code is overwritten through the reference into the store, which lets the test
        // register with a text it knows.
        code.code = QStringLiteral("ZZ99ZZ");
        // The device gets its time from a function that reads f.now at each call, so setNow moves
        // the device's clock too.
        f.device = std::make_unique<ChildDevice>(f.server->baseUrl(), [this] { return f.now; },
                                                 QStringLiteral("Spare Mac"));
        f.device->registerWithCode(QStringLiteral("ZZ99ZZ"));

        JCOMPARE(f.appliedPayload()["policy"], sd::basicPolicy());
        // No time limit and no schedule, even at night.
        f.setNow(f.at(QDate(2026, 1, 5), QTime(23, 30)));
        const DeviceVerdict verdict = f.deviceVerdict(600);
        QCOMPARE(verdict.state, QStringLiteral("open"));
        // No value means there is no limit, which differs from a limit with 0 minutes left.
        QCOMPARE(verdict.minutesLeft, std::nullopt);
    }

    void quietDevicesAreFlaggedAsNotCheckingIn()
    {
        f.pairDevice();
        f.device->sendHeartbeat();
        JCOMPARE(device().record["protection_ok"], true);
        // Fetches the dashboard again on each call. The device does nothing between the calls, so
        // only the moved clock can change the answer.
        const auto attention = [&] { return await(api().fetchDashboard())["devices"]["attention"]; };
        JCOMPARE(attention(), Json::array());

        // First one minute short of the limit, then 120 seconds on, which is one minute past it.
        f.setNow(f.now.addSecs(qint64(sd::kSilentDeviceMinutes) * 60 - 60));
        JCOMPARE(attention(), Json::array());
        f.setNow(f.now.addSecs(120));
        // Protection reads as fine: the family home gives the "hasn't checked in" reason.
        JCOMPARE(attention(), Json::array({Json{{"id", device().id.toStdString()}, {"name", "Mia's Mac"},
                                                {"protection_ok", true}}}));
    }

private:
    // Declared under private and not under private slots, so Qt Test doesn't run it as a test.
    static QString timeSectionProblemForTest(const Json &policy) { return sd::timeSectionProblem(policy); }
};

QTEST_MAIN(TestStandinRules)
#include "test_standin_rules.moc"
