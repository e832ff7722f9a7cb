#include "foundation/cloud/parent_api_client.h"
#include "foundation/store/memory_secure_store.h"
#include "foundation/store/secure_store.h"

#include "core/standin_server.h"

#include "await_task.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace halcyne;

namespace {

// Awaits the task and turns a ParentApiError into its code. A task that succeeds gives "(no
// error)", which matches no expected code, so an unexpected success shows up as a readable
// mismatch. Exceptions of other types pass through to the caller.
template <typename T>
QString failureCode(QCoro::Task<T> task)
{
    try {
        test::await(std::move(task));
    } catch (const ParentApiError &error) {
        return error.code();
    }
    return QStringLiteral("(no error)");
}

// A missing key makes at() throw and a value that is not a string makes get() throw, so a wrongly
// shaped reply ends the test instead of passing as an empty text.
QString text(const CloudJson &value, const char *key)
{
    return QString::fromStdString(value.at(key).get<std::string>());
}

} // namespace

class TestStandinCloud : public QObject {
    Q_OBJECT
    standin::StandinServer server;
    // One instance for the whole process: its session and base URL outlive a slot, which is why
    // init() drops the session.
    ParentApiClient &client = ParentApiClient::instance();
    QString demoToken;

    standin::FamilyStore &store() { return server.store(); }

private slots:
    void initTestCase()
    {
        standin::installStandardModules(server);
        QVERIFY(server.listenLoopback());
        installSecureStore(std::make_unique<MemorySecureStore>());
        // The address is read after listening has succeeded, because the port is part of it.
        client.setBaseUrlForTesting(server.baseUrl());
        // Later slots rely on this password where the service asks for it again, for removing a
        // device and for setting the PIN.
        standin::Account &parent = store().seedDemoFamily(QStringLiteral("demo@example.org"),
                                                          QStringLiteral("demo password 1"));
        demoToken = store().createSession(parent.id);
    }

    void init()
    {
        client.setSession(std::nullopt);
        server.clearRequestLog();
    }

    void accountLifecycle()
    {
        const QString email = QStringLiteral("new.parent@example.org");
        test::await(client.registerAccount(email, QStringLiteral("0123456789"), QStringLiteral("Ana"),
                                           QStringLiteral("IN"), QStringLiteral("Asia/Kolkata")));
        // The password is right, yet sign-in is refused until the address has been verified.
        QCOMPARE(failureCode(client.signIn(email, QStringLiteral("0123456789"))), QStringLiteral("email_not_verified"));
        // Seven characters with a letter at the end cannot equal a six-character code, so this
        // guess is sure to be wrong.
        QCOMPARE(failureCode(client.verifyEmail(email, QStringLiteral("000000x"))), QStringLiteral("invalid_code"));

        const QString oldCode = store().accountByEmail(email)->verifyCode;
        test::await(client.resendVerificationCode(email));
        const QString code = store().accountByEmail(email)->verifyCode;
        QVERIFY(code.size() == 6);
        // Two codes drawn at random can be equal. Then the old code would be a valid one, and
        // trying it would verify the account too early, so the check is skipped in that case.
        if (code != oldCode)
            QCOMPARE(failureCode(client.verifyEmail(email, oldCode)), QStringLiteral("invalid_code"));
        test::await(client.verifyEmail(email, code));
        // Verifying the address also signs the parent in; there has been no successful signIn up
        // to this point.
        QVERIFY(client.hasSession());
        const QString firstSession = *client.session();
        QCOMPARE(text(test::await(client.fetchProfile()), "email"), email);

        // A password reset ends every session.
        test::await(client.requestPasswordReset(email));
        // The code is taken from the store, in place of reading it in an e-mail.
        const QString resetCode = store().accountByEmail(email)->resetCode;
        // First a wrong code, then the right code with a password that is too short, then both
        // right. The third attempt succeeds, so the refused ones must not spend the code.
        QCOMPARE(failureCode(client.resetPassword(email, QStringLiteral("bad"), QStringLiteral("another password"))),
                 QStringLiteral("invalid_code"));
        QCOMPARE(failureCode(client.resetPassword(email, resetCode, QStringLiteral("short"))),
                 QStringLiteral("invalid_request"));
        test::await(client.resetPassword(email, resetCode, QStringLiteral("another password")));
        // The client still sends the token from before the reset. The service refuses it, and the
        // client must then forget it by itself, which the next line checks.
        QCOMPARE(failureCode(client.fetchProfile()), QStringLiteral("invalid_session"));
        QCOMPARE(client.session(), std::nullopt);
        QCOMPARE(failureCode(client.signIn(email, QStringLiteral("0123456789"))), QStringLiteral("invalid_credentials"));
        test::await(client.signIn(email, QStringLiteral("another password")));
        QVERIFY(*client.session() != firstSession);

        // Sign-out ends the session on the service too.
        const QString session = *client.session();
        // The token was copied first because it is looked up in the store once the client has
        // signed out.
        test::await(client.signOut(true));
        QVERIFY(!store().accountForSession(session));

        // Deletion needs the password and removes the account.
        test::await(client.signIn(email, QStringLiteral("another password")));
        // A refused deletion must leave the account as it was, or the next call with the right
        // password would fail.
        QCOMPARE(failureCode(client.deleteAccount(QStringLiteral("wrong"))), QStringLiteral("wrong_password"));
        test::await(client.deleteAccount(QStringLiteral("another password")));
        QVERIFY(!store().accountByEmail(email));
    }

    void registrationRefusals_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("code");
        // Nine characters, one fewer than the ten-character password that accountLifecycle
        // registers with successfully.
        QTest::newRow("short password") << "x@example.org" << "123456789" << "invalid_request";
        QTest::newRow("no e-mail") << "not-an-email" << "0123456789" << "invalid_request";
        // This address belongs to the family seeded in initTestCase, and the password is long
        // enough, so the address is the reason for the refusal.
        QTest::newRow("taken") << "demo@example.org" << "0123456789" << "email_taken";
    }

    void registrationRefusals()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, code);
        QCOMPARE(failureCode(client.registerAccount(email, password, QStringLiteral("X"), QStringLiteral("US"),
                                                    QStringLiteral("America/New_York"))),
                 code);
    }

    void dashboardCarriesWhatTheFamilyPageReads()
    {
        client.setSession(demoToken);
        const CloudJson d = test::await(client.fetchDashboard());
        // The size is checked here because operator[] on a const JSON array does not check its
        // index, and the loops below read element 0.
        QVERIFY(d.at("children").is_array() && d.at("children").size() == 2);
        for (const char *key : {"id", "name", "age_band", "level"})
            QVERIFY(d.at("children")[0].at(key).is_string());
        // is_number_integer() refuses 1.0, "1" and true, so the counts have to be sent as whole
        // numbers.
        for (const char *key : {"devices", "pending_requests", "screen_time_today", "blocked_today"})
            QVERIFY(d.at("children")[0].at(key).is_number_integer());
        QVERIFY(d.at("recent").is_array() && !d.at("recent").empty());
        for (const char *key : {"kind", "subject", "at"})
            QVERIFY(d.at("recent")[0].at(key).is_string());
        QVERIFY(d.at("pin_set").is_boolean());
        QVERIFY(d.at("security_alerts").is_number_integer());
        // These exact counts describe the freshly seeded family. They hold because this slot runs
        // before devicesAndPairing removes a device and requestsAlertsAndHistory decides the
        // pending request.
        QCOMPARE(d.at("devices").at("total").get<int>(), 2);
        QCOMPARE(d.at("devices").at("protected").get<int>(), 1);
        QCOMPARE(d.at("devices").at("attention").size(), size_t(1));
        QVERIFY(d.at("blocked").at("websites_today").is_number_integer());
        QCOMPARE(d.at("pending_requests").get<int>(), 1);
    }

    void policyVersions()
    {
        client.setSession(demoToken);
        const CloudJson children = test::await(client.listChildren());
        const QString childId = text(children[0], "id");
        CloudJson loaded = test::await(client.fetchPolicy(childId));
        // A save names the version it was based on. If 4 was loaded, the first save is accepted
        // and makes it 5; the second still says 4 and is refused with policy_changed, so it cannot
        // overwrite a change its sender has not seen.
        const qint64 version = loaded.at("version").get<qint64>();
        CloudJson policy = loaded.at("policy");
        QVERIFY(policy.at("time").at("daily").contains("sun"));
        QVERIFY(policy.at("web").at("safe_search").is_boolean());
        // The whole loaded policy is sent back with this one member changed, not a patch holding
        // the change alone.
        policy["web"]["block"] = CloudJson::array({"example.com"});
        const CloudJson saved = test::await(client.savePolicy(childId, policy, version));
        QCOMPARE(saved.at("version").get<qint64>(), version + 1);
        QCOMPARE(failureCode(client.savePolicy(childId, policy, version)), QStringLiteral("policy_changed"));
        QVERIFY(test::await(client.fetchPolicy(childId)).at("policy").at("web").at("block")[0] == "example.com");
        const CloudJson report = test::await(client.fetchChildReport(childId));
        QCOMPARE(report.at("screen_time").size(), size_t(7));
        QVERIFY(report.at("top_apps").is_array() && report.at("blocked_by_category").is_array());
        QVERIFY(test::await(client.addExtraTime(childId, 15)).at("ok").get<bool>());
    }

    void devicesAndPairing()
    {
        client.setSession(demoToken);
        const QString childId = text(test::await(client.listChildren())[1], "id");
        const CloudJson code = test::await(client.createPairingCode(childId));
        // The pointer is null when the code is not valid, so it is checked before childId is read
        // through it.
        standin::PairingCode *pairing = store().validPairingCode(text(code, "code"));
        QVERIFY(pairing);
        QCOMPARE(pairing->childId, childId);
        QVERIFY(text(code, "qr").contains(text(code, "code")));

        CloudJson devices = test::await(client.listDevices());
        const QString deviceId = text(devices[0], "id");
        for (const char *key : {"id", "name", "model", "platform", "last_seen_at"})
            QVERIFY(devices[0].at(key).is_string());
        // The third argument is a null QString, and the listing afterwards shows child_id as JSON
        // null, not as an empty text.
        test::await(client.updateDevice(deviceId, QStringLiteral("Desk PC"), QString()));
        devices = test::await(client.listDevices());
        QCOMPARE(text(devices[0], "name"), QStringLiteral("Desk PC"));
        QVERIFY(devices[0].at("child_id").is_null());

        const CloudJson unlock = test::await(client.fetchUnlockCode(deviceId));
        QCOMPARE(text(unlock, "code").size(), 8); // what the child's device accepts: 8-digit TOTP
        const int left = unlock.at("expires_in").get<int>();
        // The time left depends on when the code is fetched, so a range of 1 to 300 seconds is
        // accepted.
        QVERIFY(left > 0 && left <= 300);

        // A wrong password removes nothing. The right one takes away one of the two seeded
        // devices, which leaves the single device counted below.
        QCOMPARE(failureCode(client.removeDevice(deviceId, QStringLiteral("wrong"))), QStringLiteral("wrong_password"));
        test::await(client.removeDevice(deviceId, QStringLiteral("demo password 1")));
        QCOMPARE(test::await(client.listDevices()).size(), size_t(1));
    }

    void requestsAlertsAndHistory()
    {
        client.setSession(demoToken);
        CloudJson requests = test::await(client.listRequests());
        QVERIFY(requests[0].at("status") == "pending");
        for (const char *key : {"id", "kind", "status", "created_at", "child_name"})
            QVERIFY(requests[0].at(key).is_string());
        const QString id = text(requests[0], "id");
        test::await(client.decideRequest(id, true, 45));
        // A decision is final: a second one is refused although it says the opposite, and the list
        // still shows the request approved with 45 minutes.
        QCOMPARE(failureCode(client.decideRequest(id, false, std::nullopt)), QStringLiteral("already_decided"));
        requests = test::await(client.listRequests());
        QVERIFY(requests[0].at("status") == "approved");
        QVERIFY(requests[0].at("minutes") == 45);

        CloudJson alerts = test::await(client.listAlerts());
        QVERIFY(alerts[0].at("read") == false);
        QVERIFY(alerts[0].at("title").is_string() && alerts[0].at("at").is_string());
        client.markAlertsRead();
        // markAlertsRead() is not awaited, so the change may reach the service later. The list is
        // fetched again at each try until it shows the alert as read, for up to five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(test::await(client.listAlerts())[0].at("read") == true, 5000);

        const CloudJson cleared = test::await(client.clearHistory(
            {QStringLiteral("requests"), QStringLiteral("alerts")}, std::nullopt));
        // Both demo requests go: the one decided above and another that the dashboard did not
        // count as pending.
        QCOMPARE(cleared.at("removed").at("requests").get<int>(), 2);
        // The demo's alert and the one raised when a device was removed above.
        QCOMPARE(cleared.at("removed").at("alerts").get<int>(), 2);

        // Setting the PIN takes the account password as well. The new PIN is the same in both
        // calls, so the password makes the difference.
        QCOMPARE(failureCode(client.setParentPin(QStringLiteral("1234"), QStringLiteral("nope"))),
                 QStringLiteral("wrong_password"));
        test::await(client.setParentPin(QStringLiteral("1234"), QStringLiteral("demo password 1")));
        QVERIFY(test::await(client.fetchProfile()).at("pin_set") == true);
        test::await(client.saveNotificationChoice(QStringLiteral("tamper"), false, true));
        QVERIFY(test::await(client.fetchProfile()).at("notify").at("tamper").at("push") == false);
        const CloudJson exported = test::await(client.exportFamilyData());
        QVERIFY(exported.at("children").size() == 2 && exported.at("account").is_object());
        QVERIFY(test::await(client.fetchAppCatalog()).at("apps").at(0).at("ids").is_object());
    }

    void otherFamiliesAreOutOfReach()
    {
        standin::Account &stranger = store().createAccount(QStringLiteral("s@example.org"), QStringLiteral("0123456789"),
                                                           QStringLiteral("S"), QStringLiteral("US"),
                                                           QStringLiteral("America/Chicago"));
        // Set straight in the store, without going through the e-mailed code.
        stranger.verified = true;
        client.setSession(demoToken);
        const QString childId = text(test::await(client.listChildren())[0], "id");
        // From here on the client acts as the stranger while childId still names a child of the
        // demo family. The service answers not_found, which does not tell the stranger that such a
        // child exists.
        client.setSession(store().createSession(stranger.id));
        QCOMPARE(failureCode(client.fetchPolicy(childId)), QStringLiteral("not_found"));
        QCOMPARE(test::await(client.listChildren()).size(), size_t(0));
        QCOMPARE(failureCode(client.createPairingCode(childId)), QStringLiteral("not_found"));
    }

    void requestLogKeepsWhatWasSent()
    {
        client.setSession(demoToken);
        test::await(client.postJson(QStringLiteral("/api/v1/parent/alerts/read")));
        // init() emptied the log and one request has been made since, so the last entry is that
        // request.
        const standin::Request &request = server.requestLog().back();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QStringLiteral("/api/v1/parent/alerts/read"));
        QCOMPARE(request.header("X-Olvane-Session"), demoToken.toUtf8());
        QVERIFY(request.hasHeader("content-type"));
        // Header names are kept in lower case, while header() and hasHeader() find them however
        // the caller writes them.
        for (const auto &header : request.headers)
            QCOMPARE(header.first, header.first.toLower());
        // postJson() was called without a body and still sends an empty JSON object.
        QCOMPARE(request.body, QByteArray("{}"));
    }

    void programServesADemoFamily()
    {
        QProcess program;
        program.setProcessChannelMode(QProcess::MergedChannels);
        // Port 0 lets the system pick a free port, so the address has to be read from what the
        // program prints.
        program.start(qEnvironmentVariable("HALCYNE_TEST_BIN") + QStringLiteral("/standin_cloud"),
                      {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--demo")});
        QVERIFY(program.waitForStarted(5000));
        QString output;
        // The dot must match line ends too, because the address and the sign-in details stand on
        // different lines of the output.
        const QRegularExpression ready(QStringLiteral("listening on (\\S+)\\n.*sign in as (\\S+) with password (\\S+)"),
                                       QRegularExpression::DotMatchesEverythingOption);
        QRegularExpressionMatch match;
        // The output can arrive in pieces. At each try the comma expression appends what has come
        // in and matches the whole text again, so a line split between two reads is still found.
        QTRY_VERIFY_WITH_TIMEOUT((output += QString::fromUtf8(program.readAll()), match = ready.match(output)).hasMatch(),
                                 5000);
        client.setBaseUrlForTesting(match.captured(1));
        test::await(client.signIn(match.captured(2), match.captured(3)));
        QCOMPARE(test::await(client.listChildren()).size(), size_t(2));
        // init() does not restore the base URL, so it is put back here before the program it
        // pointed at is ended.
        client.setBaseUrlForTesting(server.baseUrl());
        program.kill();
        // Waits for the process to end, since a QProcess should not be destroyed while its program
        // is still running.
        program.waitForFinished(5000);
    }
};

QTEST_GUILESS_MAIN(TestStandinCloud)
#include "test_standin_cloud.moc"
