#include "agent/backend/backend_selection.h"
#include "agent/backend/in_app_backend.h"
#include "agent/device/device_agent.h"
#include "agent/device/device_encoding.h"
#include "agent/secrets/parent_actions.h"
#include "agent/secrets/parent_secret_checks.h"
#include "core/standin_server.h"
#include "foundation/store/memory_secure_store.h"
#include "foundation/store/secure_store.h"

#include "await_task.h"
#include "native_agent_standin.h"
#include <QCoroTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace halcyne;

namespace {

// Goes into the stored payload and into computeUnlockCode() below; both must use the same text or
// the computed codes would be refused.
const QString kRfcSecret = QStringLiteral("GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ");

// Answers every device API call with 200 {} (the request log keeps them).
struct DeviceApi : standin::Module {
    std::optional<standin::Response> handle(const standin::Request &r) override
    {
        // Other paths are left unanswered by this module. Within the prefix every post succeeds,
        // so the tests judge reports by the request log and not by the answers.
        if (!r.path.startsWith(QLatin1String("/api/v1/device/")))
            return std::nullopt;
        return standin::Response::json(standin::Json::object());
    }
};

// The applied payload: PIN "2468" (PBKDF2-HMAC-SHA256, 1000 iterations) and the RFC
// 6238 secret as the unlock-code secret.
std::string payloadText()
{
    Json payload = Json::object();
    payload["typ"] = "halcyne-policy";
    payload["iss"] = "olvane-halcyne";
    payload["device"] = "dev-1";
    payload["version"] = 3;
    payload["policy"] = Json{{"time", Json{{"daily", Json::object()}, {"schedules", Json::array()}}}};
    payload["family"] = Json{{"time_zone", "UTC"}};
    payload["approvals"] = Json::array();
    payload["child"] = Json{{"name", "Mia"}, {"age_band", "9-12"}};
    // The hash belongs to exactly this salt and iteration count: change one of the three alone and
    // "2468" stops being the right PIN. It is written in hex here but stored as base64.
    payload["pin"] = Json{{"iter", 1000},
                          {"salt", "ZmFtaWx5LXNhbHQ="},
                          {"hash", ss(encodeBase64(QByteArray::fromHex(
                                       "f103f1b7730bca682fc74e50fede105640dec4cef1d4465224e1c37dcae6e8c8")))}};
    // Step 300 and 8 digits are repeated by hand in currentCode() and in the "wrong code" row, so
    // all three places have to change together.
    payload["unlock"] = Json{{"totp", ss(kRfcSecret)}, {"step", 300}, {"digits", 8}};
    return payload.dump();
}

// The in-memory store answering a few milliseconds later, as the desktop keychain does.
class SlowStore : public MemorySecureStore {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override
    {
        // The wait suspends the coroutine, which lets other attempts run between one attempt's
        // read and its write. The key is taken by value, so it lives in the coroutine frame across
        // that suspension.
        co_await QCoro::sleepFor(std::chrono::milliseconds(3));
        co_return co_await MemorySecureStore::read(std::move(key));
    }
    QCoro::Task<> write(QString key, std::optional<QString> value) override
    {
        // The value changes only after the wait; a check that did not queue behind this one would
        // still read the old counter.
        co_await QCoro::sleepFor(std::chrono::milliseconds(3));
        co_await MemorySecureStore::write(std::move(key), std::move(value));
    }
};

} // namespace

// Qt Test runs init() before and cleanup() after each test function and each data row, so no row
// sees the counter, lock-out or request log of another.
class TestParentActions : public QObject {
    Q_OBJECT

    MemorySecureStore *store = nullptr;
    std::unique_ptr<standin::StandinServer> cloud;
    std::unique_ptr<test::NativeAgentStandin> native;
    std::unique_ptr<DeviceAgent> agent;
    std::unique_ptr<InAppBackend> backend;
    // Stands still unless a test changes it, which is why lock and pause ends can be compared
    // exactly instead of within a tolerance.
    QDateTime clock;

    // Reads the store's map directly, past the agent, so a comparison shows what was really saved.
    Json storedState() const { return Json::parse(ss(store->values.value(QString::fromLatin1(kAgentStateKey)))); }

    void storeState(Json extra = Json::object())
    {
        // Starts from a fresh object, so a second call drops whatever was stored before, and extra
        // then adds or replaces top-level keys. The payload is kept as a string of JSON text, not
        // as a nested object.
        Json state = Json{{"device_id", "dev-1"}, {"version", 3}, {"bundle_json", payloadText()}};
        state.update(extra);
        store->values.insert(QString::fromLatin1(kAgentStateKey), qs(state.dump()));
    }

    // The events reported so far, oldest first.
    QList<Json> events()
    {
        // Running out of time only warns; the list then holds what has arrived so far and the
        // caller's own comparison fails.
        if (!halcyne::test::waitFor([this] { return agent->pendingWork() == 0; }, 5000))
            qWarning("detached work still running");
        QList<Json> out;
        // Takes the first event of each request, so the list has one entry per post, in log order.
        for (const auto &r : cloud->requestLog())
            if (r.path == QLatin1String("/api/v1/device/events"))
                out.append(Json::parse(r.body.toStdString()).at("events").at(0));
        return out;
    }

    QString currentCode() const
    {
        // Follows the test clock, not the wall clock. With a 300 second step, 12:01:30 and
        // 12:03:20 fall into the same step and give the same code.
        return computeUnlockCode(kRfcSecret, clock.toSecsSinceEpoch(), 8, 0, 300);
    }

    QCoro::Task<Json> act(QString secret, QString action, qint64 minutes = 30)
    {
        return backend->performParentAction(std::move(secret), std::move(action), minutes);
    }

private slots:
    void init()
    {
        auto memory = std::make_unique<MemorySecureStore>();
        // Non-owning: the pointer has to be taken before the store is moved away, and it must be
        // replaced whenever a test installs another store.
        store = memory.get();
        installSecureStore(std::move(memory));
        cloud = std::make_unique<standin::StandinServer>();
        cloud->addModule(std::make_unique<DeviceApi>());
        // Listening comes before baseUrl() is read below, since the address depends on the port
        // obtained here.
        QVERIFY(cloud->listenLoopback() != 0);
        native = std::make_unique<test::NativeAgentStandin>();
        // Noon UTC is a multiple of 300 seconds since the epoch, so each test starts at the
        // beginning of an unlock code step.
        clock = QDateTime(QDate(2026, 1, 5), QTime(12, 0), Qt::UTC);
        DeviceAgentOptions options;
        options.baseUrl = cloud->baseUrl();
        // Captures the fixture and not a copy of the time, so later changes to clock reach the
        // agent.
        options.clock = [this] { return clock; };
        agent = std::make_unique<DeviceAgent>(options);
        backend = std::make_unique<InAppBackend>(*agent);
        storeState();
    }
    void cleanup()
    {
        // Detached reports may still use the agent and the server, so they have to finish before
        // either is destroyed. The pointer is null if init() stopped at its port check.
        if (agent)
            QTRY_COMPARE_WITH_TIMEOUT(agent->pendingWork(), 0, 5000);
        // Users go before what they use: the backend was given a reference to the agent, and the
        // agent posts to the server.
        backend.reset();
        agent.reset();
        native.reset();
        cloud.reset();
    }

    void lockoutEndToEnd()
    {
        // The tries fall at 12:00:00, :02, :04, :06 and :08. The fifth starts a one minute lock,
        // so it ends at 12:01:08.
        for (int n = 1; n <= 5; ++n) {
            const auto e = test::awaitError<LocalServiceError>(act(QStringLiteral("0000"), QStringLiteral("verify")));
            QCOMPARE(e.code(), QStringLiteral("wrong_pin"));
            QCOMPARE(e.message(), QStringLiteral("That PIN or code is not correct."));
            clock = clock.addSecs(2);
        }
        QList<Json> reported = events();
        QCOMPARE(reported.size(), 5);
        for (int n = 0; n < 5; ++n) {
            QCOMPARE(qs(reported[n].at("kind")), QStringLiteral("pin_failed"));
            QCOMPARE(qs(reported[n].at("subject")), QStringLiteral("Wrong parent PIN on this device"));
            QCOMPARE(reported[n].at("hits").get<int>(), n + 1);
        }
        QCOMPARE(storedState().at("pin_failures").get<int>(), 5);

        // Within the minute even the right PIN is "locked", with no event and no change.
        clock = clock.addSecs(30);
        // Now 12:00:40, inside the lock. "pause" is used because an accepted one would change the
        // state, so an equal snapshot shows that nothing ran.
        const Json lockedState = storedState();
        const auto locked = test::awaitError<LocalServiceError>(act(QStringLiteral("2468"), QStringLiteral("pause")));
        QCOMPARE(locked.code(), QStringLiteral("locked"));
        QCOMPARE(locked.message(),
                 QStringLiteral("Too many wrong tries. Wait a moment, or use a parent unlock code from the parent app."));
        QVERIFY(storedState() == lockedState);
        QCOMPARE(events().size(), 5);

        // After the minute the counter is still there: one more wrong one locks for 2.
        clock = clock.addSecs(40);
        // Now 12:01:20, past the first lock. The count went on from five, so this sixth failure
        // locks for 120 seconds, until 12:03:20.
        QCOMPARE(test::awaitError<LocalServiceError>(act(QStringLiteral("1357"), QStringLiteral("verify"))).code(), QStringLiteral("wrong_pin"));
        QCOMPARE(qs(storedState().at("pin_locked_until")), formatIsoUtc(clock.addSecs(120)));
        QCOMPARE(events().last().at("hits").get<int>(), 6);

        // The unlock code is "locked" too while the lock-out runs, and accepted after it.
        clock = clock.addSecs(10);
        QCOMPARE(test::awaitError<LocalServiceError>(act(currentCode(), QStringLiteral("verify"))).code(),
                 QStringLiteral("locked"));
        // 12:01:30 plus 110 seconds is exactly 12:03:20, so this also checks that the lock is over
        // at its end time and not a second later. The code refused before is still accepted.
        clock = clock.addSecs(110);
        const Json ok = test::await(act(currentCode(), QStringLiteral("verify")));
        QCOMPARE(qs(ok.dump()), QStringLiteral(R"({"status":"ok","action":"verify"})"));
        // One accepted secret clears both the counter and the lock end; the next wrong one would
        // count from zero again.
        QCOMPARE(storedState().at("pin_failures").get<int>(), 0);
        QVERIFY(!storedState().contains("pin_locked_until"));
        QCOMPARE(events().size(), 6); // "verify" reports nothing
    }

    // Five wrong secrets in a row locked the device for a minute. While that runs every
    // secret, right or wrong, PIN or unlock code, is "locked": nothing is checked, counted
    // or reported, so the code space cannot be walked. Once it has ended secrets count
    // again.
    void secretsDuringAndAfterALockout_data()
    {
        QTest::addColumn<bool>("during");
        QTest::addColumn<QString>("secret"); // "pin", "code" or a wrong secret
        QTest::addColumn<QString>("outcome");
        // Gives eight rows, four secrets at two times. "pin", "code" and "wrong code" are markers
        // which the test swaps for real values, because a code depends on the clock.
        for (const bool during : {true, false}) {
            const char *when = during ? "during" : "after";
            QTest::addRow("right PIN %s", when) << during << "pin" << (during ? "locked" : "ok");
            QTest::addRow("wrong PIN %s", when) << during << "1357" << (during ? "locked" : "wrong_pin");
            QTest::addRow("right code %s", when) << during << "code" << (during ? "locked" : "ok");
            QTest::addRow("wrong code %s", when) << during << "wrong code" << (during ? "locked" : "wrong_pin");
        }
    }
    void secretsDuringAndAfterALockout()
    {
        QFETCH(bool, during);
        QFETCH(QString, secret);
        QFETCH(QString, outcome);
        // In the "after" rows the lock ends at the current moment, which must already count as
        // ended.
        const QDateTime lockedUntil = during ? clock.addSecs(30) : clock;
        // Seeding the state replaces five real failures, so the event list starts empty and the
        // checks below can count from zero.
        storeState(Json{{"pin_failures", 5}, {"pin_locked_until", ss(formatIsoUtc(lockedUntil))}});
        const Json before = storedState();
        if (secret == QLatin1String("pin"))
            secret = QStringLiteral("2468");
        else if (secret == QLatin1String("code"))
            secret = currentCode();
        else if (secret == QLatin1String("wrong code"))
            secret = computeUnlockCode(kRfcSecret, clock.toSecsSinceEpoch(), 8, 1, 300);

        // Stays "ok" when nothing is thrown, so success and the error codes are compared in the
        // same way.
        QString answer = QStringLiteral("ok");
        try {
            test::await(act(secret, QStringLiteral("verify")));
        } catch (const LocalServiceError &e) {
            answer = e.code();
            if (answer == QLatin1String("locked"))
                QCOMPARE(e.message(), QStringLiteral("Too many wrong tries. Wait a moment, or use a parent unlock code "
                                                     "from the parent app."));
        }
        QCOMPARE(answer, outcome);
        if (outcome == QLatin1String("locked")) {
            QVERIFY(storedState() == before);
            QVERIFY(events().isEmpty());
        } else if (outcome == QLatin1String("ok")) {
            QCOMPARE(storedState().at("pin_failures").get<int>(), 0);
            QVERIFY(!storedState().contains("pin_locked_until"));
            QVERIFY(events().isEmpty()); // "verify" reports nothing
        } else {
            // The old count of five is carried on: the sixth failure doubles the lock to 120
            // seconds and reports 6 hits in a single event.
            QCOMPARE(storedState().at("pin_failures").get<int>(), 6);
            QCOMPARE(qs(storedState().at("pin_locked_until")), formatIsoUtc(clock.addSecs(120)));
            QCOMPARE(events().size(), 1);
            QCOMPARE(qs(events().first().at("kind")), QStringLiteral("pin_failed"));
            QCOMPARE(events().first().at("hits").get<int>(), 6);
        }
    }

    // Twelve wrong PINs at once over a slow store: each check runs on the state the one
    // before it saved, so the fifth locks and the seven after it find the lock-out.
    void overlappingWrongSecretsAllCount()
    {
        auto slow = std::make_unique<SlowStore>();
        // Copies the seeded state before the old store is replaced; without it the device would
        // have no policy. The store pointer must follow, or storedState() would read the old one.
        slow->values = store->values;
        store = slow.get();
        installSecureStore(std::move(slow));
        QList<QString> codes;
        // The lambda is itself a coroutine, and its captures live in the lambda object, not in the
        // coroutine frame. Both attempt and codes therefore have to outlive the tasks in running.
        auto attempt = [&codes](QCoro::Task<Json> task) -> QCoro::Task<> {
            try {
                co_await std::move(task);
                codes.append(QStringLiteral("ok"));
            } catch (const LocalServiceError &e) {
                codes.append(e.code());
            }
        };
        // QCoro tasks start as soon as they are created, so each push sets off an attempt that
        // runs to its first suspension, and the twelve overlap.
        std::vector<QCoro::Task<>> running;
        for (int n = 0; n < 12; ++n)
            running.push_back(attempt(act(QStringLiteral("0000"), QStringLiteral("verify"))));
        QTRY_COMPARE_WITH_TIMEOUT(codes.size(), 12, 10000);
        QCOMPARE(codes.count(QStringLiteral("wrong_pin")), 5);
        QCOMPARE(codes.count(QStringLiteral("locked")), 7);
        QCOMPARE(storedState().at("pin_failures").get<int>(), 5);
        // The clock did not move, so the lock runs from the shared current time. The seven refused
        // tries have not lengthened it.
        QCOMPARE(qs(storedState().at("pin_locked_until")), formatIsoUtc(clock.addSecs(60)));
    }

    void pauseIsClamped_data()
    {
        // The accepted range is 5 to 240 minutes: 1 is raised to 5, 600 is cut to 240, and 30
        // passes unchanged.
        QTest::addColumn<qint64>("asked");
        QTest::addColumn<qint64>("paused");
        QTest::newRow("1 minute") << qint64(1) << qint64(5);
        QTest::newRow("default") << qint64(30) << qint64(30);
        QTest::newRow("600 minutes") << qint64(600) << qint64(240);
    }
    void pauseIsClamped()
    {
        QFETCH(qint64, asked);
        QFETCH(qint64, paused);
        const Json reply = test::await(act(QStringLiteral("2468"), QStringLiteral("pause"), asked));
        // Expects the end after clamping: for 600 minutes asked, 240 * 60 = 14400 seconds, so
        // 16:00 UTC.
        const QString until = formatIsoUtc(clock.addSecs(paused * 60));
        QCOMPARE(qs(reply.at("status")), QStringLiteral("ok"));
        QCOMPARE(qs(reply.at("action")), QStringLiteral("pause"));
        QCOMPARE(qs(reply.at("paused_until")), until);
        QCOMPARE(qs(storedState().at("paused_until")), until);
        // The native side got the new pause end with the policy.
        QCOMPARE(native->lastPausedUntil.toString(), until);
        QCOMPARE(native->lastBundle.toString(), qs(payloadText()));
        // The parent is told the minutes granted, not the minutes asked for.
        QCOMPARE(qs(events().last().at("subject")), QStringLiteral("Protection paused for %1 minutes").arg(paused));
        QCOMPARE(qs(events().last().at("kind")), QStringLiteral("unlock_used"));
    }

    void resumeEndsThePause()
    {
        storeState(Json{{"paused_until", ss(formatIsoUtc(clock.addSecs(600)))}});
        const Json reply = test::await(act(currentCode(), QStringLiteral("resume")));
        // The reply carries an explicit null for the pause end, while the stored state drops the
        // key altogether.
        QCOMPARE(qs(reply.dump()), QStringLiteral(R"({"status":"ok","action":"resume","paused_until":null})"));
        QVERIFY(!storedState().contains("paused_until"));
        QVERIFY(native->lastPausedUntil.isNull());
        QCOMPARE(qs(events().last().at("subject")), QStringLiteral("Protection resumed"));
    }

    void appsNeedTheNativeSide()
    {
        // Starting from three failures makes the reset visible: the counter must fall to zero even
        // though the action itself then fails.
        storeState(Json{{"pin_failures", 3}});
        native->pickAppsReady = false;
        const auto e = test::awaitError<LocalServiceError>(act(QStringLiteral("2468"), QStringLiteral("apps")));
        QCOMPARE(e.code(), QStringLiteral("not_ready"));
        QCOMPARE(e.message(), QString::fromUtf8(kNotReadyMessage));
        QCOMPARE(storedState().at("pin_failures").get<int>(), 0); // the accepted secret was saved

        native->silence(QStringLiteral("pickApps")); // no native agent: not ready either
        QCOMPARE(test::awaitError<LocalServiceError>(act(QStringLiteral("2468"), QStringLiteral("apps"))).code(), QStringLiteral("not_ready"));

        // Undoes the silencing, so that only pickAppsReady decides the answer from here on.
        native->reset(QStringLiteral("pickApps"));
        native->pickAppsReady = true;
        const Json reply = test::await(act(QStringLiteral("2468"), QStringLiteral("apps")));
        QCOMPARE(qs(reply.dump()), QStringLiteral(R"({"status":"ok","action":"apps"})"));
        QCOMPARE(qs(events().last().at("subject")), QStringLiteral("App choices changed on this device"));
        // Read after events() above has waited for pending work, so a heartbeat sent in the
        // background is already in the log.
        bool heartbeat = false;
        for (const auto &r : cloud->requestLog())
            heartbeat = heartbeat || r.path == QLatin1String("/api/v1/device/heartbeat");
        QVERIFY(heartbeat);
    }

    void exitForgetsTheDeviceAfterReporting()
    {
        const Json reply = test::await(act(QStringLiteral("2468"), QStringLiteral("exit")));
        QCOMPARE(qs(reply.dump()), QStringLiteral(R"({"status":"ok","action":"exit"})"));
        // The whole state is replaced by an empty object, so device id, policy and counters go
        // together.
        QCOMPARE(store->values.value(QString::fromLatin1(kAgentStateKey)), QStringLiteral("{}"));
        const auto &log = cloud->requestLog();
        // Checked before events() does any waiting: the report has to be sent by the time the
        // reply arrives. Its device header shows that it went out while the id was still known.
        QCOMPARE(log.size(), 1u);
        QCOMPARE(log[0].header("x-halcyne-device"), QByteArray("dev-1"));
        QCOMPARE(qs(events().last().at("subject")), QStringLiteral("Protection switched off with the parent PIN"));
        // Forgetting pushed the empty policy; stopping came last.
        const QStringList calls = native->methods();
        // Order matters here: a policy push after the stop would make some other call the last
        // one.
        QCOMPARE(calls.last(), QStringLiteral("stopProtection"));
        QVERIFY(native->lastBundle.isNull());
    }

    void unknownActionKeepsTheCounter()
    {
        storeState(Json{{"pin_failures", 3}});
        const auto e = test::awaitError<LocalServiceError>(act(QStringLiteral("2468"), QStringLiteral("dance")));
        QCOMPARE(e.code(), QStringLiteral("bad_action"));
        QCOMPARE(e.message(), QStringLiteral("Unknown action."));
        // The PIN was right, yet the count stays at three, unlike a known action that fails later,
        // as in appsNeedTheNativeSide().
        QCOMPARE(storedState().at("pin_failures").get<int>(), 3);
    }

    void withoutPolicyEverySecretIsWrong()
    {
        // This state has a device id but no bundle_json, so there is no PIN or code secret to
        // match and even "2468" is refused as wrong.
        store->values.insert(QString::fromLatin1(kAgentStateKey), QStringLiteral(R"({"device_id":"dev-1","version":0})"));
        QCOMPARE(test::awaitError<LocalServiceError>(act(QStringLiteral("2468"), QStringLiteral("verify"))).code(), QStringLiteral("wrong_pin"));
    }

    void pairingARegisteredDeviceIsRefused()
    {
        // init() has already stored a device_id, so the request meets a registered device and has
        // to fail with a code of its own.
        PairingRequest request;
        request.pairingCode = QStringLiteral("AB12CD");
        const auto e = test::awaitError<LocalServiceError>(backend->pairThisDevice(request));
        QCOMPARE(e.code(), QStringLiteral("already_registered"));
        QCOMPARE(e.message(), QStringLiteral("This device is already protected."));
    }

    void pendingAskPassesThrough()
    {
        native->pendingAsk = QVariantMap{{QStringLiteral("kind"), QStringLiteral("app")},
                                         {QStringLiteral("minutes"), 15}};
        const auto ask = test::await(backend->takePendingAsk());
        QVERIFY(ask.has_value());
        // The number 15 put in by the native side comes out as text. The second take below finds
        // nothing, since an ask is handed out once.
        QCOMPARE(qs(ask->at("minutes")), QStringLiteral("15"));
        QVERIFY(!test::await(backend->takePendingAsk()).has_value());
    }

    void runAgentCallConvertsOnlyDeviceApiErrors()
    {
        auto failing = [](bool apiError) -> QCoro::Task<int> {
            if (apiError)
                throw DeviceApiError(QStringLiteral("offline"), QStringLiteral("No internet."));
            throw std::logic_error("broken");
            // Not reached, but its co_return makes the lambda a coroutine. The exceptions are
            // thereby held in the task and surface when it is awaited, not at the call.
            co_return 0;
        };
        const auto e = test::awaitError<LocalServiceError>(runAgentCall(failing(true)));
        QCOMPARE(e.code(), QStringLiteral("offline"));
        QCOMPARE(e.message(), QStringLiteral("No internet."));
        // Other exception types must pass through unchanged, so that a programming error is not
        // shown as a service answer.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, test::await(runAgentCall(failing(false))));
    }

    void selectionIsFixedAtFirstUse()
    {
        QTemporaryDir folder;
        LocalServiceSettings settings;
        // The folder is new, so the token file does not exist until the test creates it. The path
        // is set before the first selection, which looks for that file.
        settings.tokenFile = folder.filePath(QStringLiteral("local-api.token"));
        setLocalServiceSettings(settings);

        // The token file exists at first use: the local service, even once it is gone.
        resetProtectionBackendForTesting();
        {
            QFile token(settings.tokenFile);
            QVERIFY(token.open(QIODevice::WriteOnly));
            token.write("t\n");
        }
        ProtectionBackend &first = selectProtectionBackend();
        QVERIFY(dynamic_cast<LocalServiceClient *>(&first));
        QCOMPARE(static_cast<LocalServiceClient &>(first).settings().tokenFile, settings.tokenFile);
        QVERIFY(QFile::remove(settings.tokenFile));
        // Compares addresses: the same object must come back although its token file is gone. Only
        // the reset below allows a new choice.
        QCOMPARE(&selectProtectionBackend(), &first);

        // No token file at first use: in the app, even once one appears.
        resetProtectionBackendForTesting();
        ProtectionBackend &second = selectProtectionBackend();
        QVERIFY(dynamic_cast<InAppBackend *>(&second));
        // The selected backend uses the process-wide agent, not the one built in init(), so this
        // test performs no parent action through it.
        QCOMPARE(&static_cast<InAppBackend &>(second).agent(), &DeviceAgent::instance());
        {
            QFile token(settings.tokenFile);
            QVERIFY(token.open(QIODevice::WriteOnly));
        }
        QCOMPARE(&selectProtectionBackend(), &second);
        // Drops the choice made here, so that later code in the process selects afresh.
        resetProtectionBackendForTesting();
    }
};

// Supplies an event loop without a GUI, which the awaited tasks and timers need. The moc include
// after it is required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestParentActions)
#include "test_parent_actions.moc"
