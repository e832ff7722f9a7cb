// The device agent against the stand-in cloud service on loopback: registration,
// status, asks, the stand-in's signature checks, and background rounds.

#include "agent_fixture.h"
#include "await_task.h"

#include "core/standin_server.h"
#include "device/device_module.h"

#include "agent/round/background_entry.h"

#include <QRegularExpression>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

using namespace halcyne;
using namespace halcyne::test;
namespace sd = halcyne::standin;

namespace {
// Runs real DeviceAgents over HTTP against a service on loopback and compares three sides: the
// requests the service logged, what its store holds, and what the agent stored or sent to the
// platform channel. init starts the service with one parent and one child; registeredAgent then
// takes a device through pairing and empties both logs, so a test sees only its own traffic.
// Agents leave some work running after a call returns, so tests wait for it to end before they
// read the logs.
const char kExpectedRegistration[] =
    "{\"public_key\":\"%1\",\"platform\":\"macos\",\"name\":\"Mia's Mac\",\"model\":\"MacBookAir10,1\","
    "\"os_version\":\"14.5\",\"app_version\":\"1.0.0\",\"fingerprint\":\"macos:HW-1\",\"pairing_code\":\"AB12CD\"}";
}

// Every agent of a test shares the one memory store, so a second agent finds the registration made
// by the first. The background tests use this to play the app and its background copy side by
// side.
class TestAgentStandin : public QObject {
    Q_OBJECT

    MemorySecureStore *store = nullptr;
    std::unique_ptr<ChannelStub> channel;
    std::unique_ptr<sd::StandinServer> server;
    // The agents' time. The service keeps its own copy, and setNow moves both; assigning now alone
    // sets the device's clock apart from the service's.
    QDateTime now;
    QString familyId, childId, accountId;

    // Without an address the agent talks to this test's service; the upload test passes one where
    // nothing listens. No random source is set, so keys and nonces differ between runs and tests
    // must not expect fixed values.
    std::unique_ptr<DeviceAgent> makeAgent(QString baseUrl = {})
    {
        DeviceAgentOptions options;
        options.baseUrl = baseUrl.isEmpty() ? server->baseUrl() : baseUrl;
        options.clock = [this] { return now; };
        options.responseStartTimeout = std::chrono::milliseconds(2000);
        return std::make_unique<DeviceAgent>(options);
    }
    // Requests are refused once the two clocks are more than 300 s apart, so ordinary tests must
    // move time through here.
    void setNow(const QDateTime &t)
    {
        now = t;
        server->store().setNow(t);
    }
    void advance(qint64 seconds) { setNow(now.addSecs(seconds)); }
    // One "METHOD path" entry per request in order of arrival. Comparing the whole list also
    // catches requests that were not expected.
    QStringList paths() const
    {
        QStringList out;
        for (const auto &r : server->requestLog())
            out.append(QString::fromLatin1(r.method) + QLatin1Char(' ') + r.path);
        return out;
    }
    // Runs the event loop until the agent's detached work is done, for 5 s at most. On a timeout
    // the macro marks the test as failed but returns only from this function, so the caller still
    // goes on.
    void waitIdle(DeviceAgent &agent) { QTRY_COMPARE_WITH_TIMEOUT(agent.pendingWork(), 0, 5000); }
    // Reads as the parent's app would, with a session header instead of a device signature.
    Json parentGet(const QString &session, const QString &path)
    {
        QNetworkAccessManager http;
        QNetworkRequest request(QUrl(server->baseUrl() + path));
        request.setRawHeader("X-Olvane-Session", session.toUtf8());
        QNetworkReply *reply = http.get(request);
        // The spy can be attached after get, because finished is emitted from the event loop,
        // which does not run before wait.
        QSignalSpy done(reply, &QNetworkReply::finished);
        done.wait(5000);
        // Exceptions are off: a timeout or a body that is not JSON gives a discarded value, and
        // the caller's comparison fails instead.
        const Json answer = Json::parse(reply->readAll().toStdString(), nullptr, false);
        reply->deleteLater();
        return answer;
    }
    Json storedState() const { return Json::parse(store->values.value(QString::fromLatin1(kAgentStateKey)).toStdString()); }

    // Registers through a pairing code and waits for the forced heartbeat.
    std::unique_ptr<DeviceAgent> registeredAgent()
    {
        // The generated code is overwritten through the reference, so that tests can type a known
        // one. It is entered in lower case below, which must make no difference.
        sd::PairingCode &code = server->store().createPairingCode(familyId, childId);
        code.code = QStringLiteral("AB12CD");
        auto agent = makeAgent();
        await(agent->registerDevice(std::nullopt, QStringLiteral("ab12cd"), std::nullopt));
        waitIdle(*agent);
        // Registration leaves two requests and several channel calls behind. Clearing comes after
        // the wait, or the heartbeat could still land in the emptied log.
        server->clearRequestLog();
        channel->calls.clear();
        return agent;
    }

private slots:
    void init()
    {
        store = installMemoryStore();
        channel = std::make_unique<ChannelStub>();
        // These answers are what kExpectedRegistration spells out, so the two must change
        // together.
        channel->answers[QStringLiteral("deviceInfo")] =
            QVariantMap{{QStringLiteral("name"), QStringLiteral("Mia's Mac")}, {QStringLiteral("model"), QStringLiteral("MacBookAir10,1")},
                        {QStringLiteral("os_version"), QStringLiteral("14.5")}, {QStringLiteral("id"), QStringLiteral("HW-1")}};
        server = std::make_unique<sd::StandinServer>();
        sd::installStandardModules(*server);
        QVERIFY(server->listenLoopback());
        // Starts from the present, cut to whole seconds, and needs the server to exist, since
        // setNow reaches into its store.
        setNow(QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), Qt::UTC));
        sd::Account &parent = server->store().createAccount(QStringLiteral("p@example.com"), QStringLiteral("pw-123456"),
                                                            QStringLiteral("Sam"), QStringLiteral("DE"),
                                                            QStringLiteral("Europe/Berlin"));
        // Only the ids are kept, and tests look the records up again when they need them, so no
        // reference into the service's store outlives this function.
        accountId = parent.id;
        familyId = parent.familyId;
        childId = server->store().addChild(familyId, QStringLiteral("Mia"), QStringLiteral("9-12"), QStringLiteral("balanced")).id;
    }
    // Agents held by the tests are gone by now, so nothing but the sleeping loop of
    // backgroundLoopLogsAFailedRound can outlast the channel and the service.
    void cleanup()
    {
        channel.reset();
        server.reset();
    }

    void registersWithAPairingCode()
    {
        sd::PairingCode &code = server->store().createPairingCode(familyId, childId);
        code.code = QStringLiteral("AB12CD");
        auto agent = makeAgent();
        // Blanks and the hyphen are removed and letters raised, so " ab-12 cd " reaches the
        // service as AB12CD.
        const Json result = await(agent->registerDevice(std::nullopt, QStringLiteral(" ab-12 cd "), std::nullopt));
        QVERIFY(result["device_id"].is_string());
        JCOMPARE(result["child"], "Mia");
        waitIdle(*agent);

        // Registering sends a heartbeat by itself. It is not part of the awaited call, hence the
        // wait before the log is read.
        QCOMPARE(paths(), (QStringList{QStringLiteral("POST /api/v1/device/register"), QStringLiteral("POST /api/v1/device/heartbeat")}));
        const sd::Request &reg = server->requestLog()[0];
        // Compared as text, so member order and any extra member count. With a pairing code there
        // must be no child_id.
        QCOMPARE(QString::fromUtf8(reg.body),
                 QString::fromUtf8(kExpectedRegistration).arg(encodeBase64(agent->publicKey())));
        // The first request cannot name a device, as the service has yet to give out the id. The
        // heartbeat after it must carry that id.
        QVERIFY(!reg.hasHeader("x-halcyne-device"));
        QCOMPARE(QString::fromUtf8(server->requestLog()[1].header("x-halcyne-device")), qs(result["device_id"].get<std::string>()));

        const Json state = storedState();
        JCOMPARE(state["device_id"], result["device_id"]);
        JCOMPARE(state["version"], 1);
        // The bundle is stored as a string inside the state's JSON, so it has to be parsed a
        // second time.
        const Json payload = Json::parse(state["bundle_json"].get<std::string>());
        JCOMPARE(payload["family"]["time_zone"], "Europe/Berlin");
        JCOMPARE(payload["unlock"]["digits"], 8);
        QCOMPARE(channel->methods().filter(QStringLiteral("applyBundle")).size(), 1);
        // Protection must start with the rules already in place. The count above has to come
        // first: indexOf gives -1 for a missing call, and a missing applyBundle would then pass
        // this comparison.
        QVERIFY(channel->methods().indexOf(QStringLiteral("applyBundle")) < channel->methods().indexOf(QStringLiteral("startProtection")));

        // The parent sees the device, its protection report from the heartbeat.
        sd::Device *device = server->store().device(qs(result["device_id"].get<std::string>()));
        QVERIFY(device);
        JCOMPARE(device->record["name"], "Mia's Mac");
        JCOMPARE(device->record["child_id"], childId.toStdString());
        JCOMPARE(device->record["policy_current"], true);
        // A code works once; registering has used it up.
        QVERIFY(!server->store().validPairingCode(QStringLiteral("AB12CD")));

        try {
            await(agent->registerDevice(std::nullopt, QStringLiteral("AB12CD"), std::nullopt));
            QFAIL("registered twice");
        } catch (const DeviceApiError &e) {
            // The code is spent as well, yet the answer is not invalid_code: being registered
            // already is what decides.
            QCOMPARE(e.code(), QStringLiteral("already_registered"));
            QCOMPARE(e.message(), QStringLiteral("This device is already protected."));
        }
    }

    // The other way in: a signed-in parent names the child, so the body has child_id and no
    // pairing code, and the session travels in a header.
    void registersWithAParentSession()
    {
        const QString session = server->store().createSession(accountId);
        auto agent = makeAgent();
        await(agent->registerDevice(childId, std::nullopt, session));
        waitIdle(*agent);
        const sd::Request &reg = server->requestLog()[0];
        QCOMPARE(QString::fromUtf8(reg.header("x-olvane-session")), session);
        const Json body = Json::parse(reg.body.toStdString());
        JCOMPARE(body["child_id"], childId.toStdString());
        QVERIFY(!body.contains("pairing_code"));
        QVERIFY(agent->isRegistered());

        // The parent's device and request lists show what the device reported.
        await(agent->submitAsk(QStringLiteral("website"), QStringLiteral("Scratch"), QStringLiteral("For school"), 60,
                               QStringLiteral("scratch.mit.edu")));
        const Json devices = parentGet(session, QStringLiteral("/api/v1/parent/devices"));
        QCOMPARE(devices["devices"].size(), size_t(1));
        JCOMPARE(devices["devices"][0]["id"], ss(*agent->readDeviceId()));
        JCOMPARE(devices["devices"][0]["os_version"], "14.5");
        const Json requests = parentGet(session, QStringLiteral("/api/v1/parent/requests"));
        QCOMPARE(requests["requests"].size(), size_t(1));
        // The ask was sent with both a title, "Scratch", and an address. For a website the address
        // becomes the subject the parent sees.
        JCOMPARE(requests["requests"][0]["subject"], "scratch.mit.edu");
        JCOMPARE(requests["requests"][0]["status"], "pending");
    }

    void detachedWorkLogsItsOwnFailure()
    {
        // Registration has to finish with the real policy first; the broken module is put in front
        // only afterwards.
        auto agent = registeredAgent();
        // A policy reply whose bundle is malformed past its signature: the status
        // still answers, and the policy sync it started logs its failure.
        class BrokenPolicy : public sd::Module {
        public:
            std::optional<sd::Response> handle(const sd::Request &r) override
            {
                if (r.path != QLatin1String("/api/v1/device/policy"))
                    return std::nullopt;
                // Signed with the service's own seed, so the signature check passes and the array
                // inside is what makes the sync throw.
                return sd::Response::json(Json{{"bundle", ss(signBundle(sd::standinPolicySeed(), "[1,2]"))}});
            }
        };
        // Modules are asked from the front, and nullopt hands the request on, so this one replaces
        // the policy route and leaves all others working.
        server->prependModule(std::make_unique<BrokenPolicy>());
        // Must be set before the message can appear. It also works as a check, since Qt Test fails
        // the test if no such message arrives.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Halcyne policy sync failed: ")));
        const Json status = await(agent->buildStatus());
        JCOMPARE(status["registered"], true);
        waitIdle(*agent);
        // A failed sync is no reason to forget the device.
        QVERIFY(agent->isRegistered());
    }

    void backgroundLoopLogsAFailedRound()
    {
        // Makes the load throw, so the round fails before it sends anything and the test does not
        // hang on the network.
        store->values[QString::fromLatin1(kAgentStateKey)] = QStringLiteral("not json");
        auto agent = makeAgent();
        // The failure has to be caught and logged inside the loop; if it escaped, the loop would
        // end and no later round would run.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Halcyne background round failed: ")));
        // The loop never ends; its first round fails at once and it goes to sleep.
        // The agent is left alive for it.
        auto loop = runBackgroundLoop(*agent.release());
        // Gives the event loop a moment for the first round to fail and be logged. The test then
        // leaves the loop asleep.
        QTest::qWait(20);
    }

    // A code of nothing but blanks is still sent as a member, so the service gets to refuse it. An
    // empty QString counts as no code and leaves the member out, even though the optional holds a
    // value.
    void pairingCodeForms()
    {
        const Json info{{"name", "n"}, {"model", "m"}, {"os_version", "o"}, {"fingerprint", "f"}};
        Json body = DeviceAgent::registrationBody(QByteArray(32, 'k'), info, std::nullopt, QStringLiteral("   "));
        JCOMPARE(body["pairing_code"], "");
        body = DeviceAgent::registrationBody(QByteArray(32, 'k'), info, std::nullopt, QString());
        QVERIFY(!body.contains("pairing_code"));
        QVERIFY(!body.contains("child_id"));
    }

    void wrongCodeIsTheServiceError()
    {
        auto agent = makeAgent();
        try {
            await(agent->registerDevice(std::nullopt, QStringLiteral("ZZZZZZ"), std::nullopt));
            QFAIL("registered");
        } catch (const DeviceApiError &e) {
            QCOMPARE(e.code(), QStringLiteral("invalid_code"));
        }
        // Nothing was written at all. This differs from a registration that got an id and was then
        // undone, which leaves an empty object behind.
        QVERIFY(!store->values.contains(QString::fromLatin1(kAgentStateKey)));
    }

    // Three ways for the reply to give an id without usable rules: a well-formed bundle from a
    // foreign key, a signature of the wrong length, and no bundle, which the null string stands
    // for in the last row.
    void unusableBundleUndoesTheRegistration_data()
    {
        QTest::addColumn<QString>("bundle");
        QTest::newRow("signed by another key")
            << signBundle(testSeed(0x33), QByteArray::fromStdString(payloadFor(QStringLiteral("dev_fake"), 1).dump()));
        QTest::newRow("short signature") << encodeBase64Url("{}") + QStringLiteral(".AAAA");
        QTest::newRow("missing") << QString();
    }
    void unusableBundleUndoesTheRegistration()
    {
        QFETCH(QString, bundle);
        // Gives out an id to any request on the register route without looking at the code, so the
        // agent gets as far as checking the bundle.
        class FakeRegister : public sd::Module {
        public:
            QString bundle;
            std::optional<sd::Response> handle(const sd::Request &r) override
            {
                if (r.path != QLatin1String("/api/v1/device/register"))
                    return std::nullopt;
                Json reply{{"device_id", "dev_fake"}};
                if (!bundle.isEmpty())
                    reply["bundle"] = bundle.toStdString();
                return sd::Response::json(reply);
            }
        };
        auto fake = std::make_unique<FakeRegister>();
        fake->bundle = bundle;
        // The bundle has to be set before this line, because the move leaves fake null.
        server->prependModule(std::move(fake));
        auto agent = makeAgent();
        try {
            await(agent->registerDevice(std::nullopt, QStringLiteral("AB12CD"), std::nullopt));
            QFAIL("registered");
        } catch (const DeviceApiError &e) {
            QCOMPARE(e.code(), QStringLiteral("bad_bundle"));
            QCOMPARE(e.message(), QStringLiteral("The rules from Olvane Halcyne couldn't be checked. Update the app and try again."));
        }
        // The id from the reply must not stay behind, or the device would count as registered
        // without any rules. For the same reason protection was never started.
        QCOMPARE(store->values.value(QString::fromLatin1(kAgentStateKey)), QStringLiteral("{}"));
        QVERIFY(!agent->isRegistered());
        QCOMPARE(channel->methods().filter(QStringLiteral("startProtection")).size(), 0);
    }

    // Sends hand-built requests next to the agent's own, because the agent would sign each one
    // afresh and could not repeat or alter a signed request.
    void standinChecksEverySignature()
    {
        auto agent = registeredAgent();
        const QString deviceId = *agent->readDeviceId();
        QNetworkAccessManager http;
        // Returns the HTTP status and the error code, which stays empty if the answer has no error
        // member.
        auto send = [&](const HeaderList &headers, const QByteArray &body) {
            QNetworkRequest request(QUrl(server->baseUrl() + QStringLiteral("/api/v1/device/events")));
            request.setRawHeader("Content-Type", "application/json");
            for (const auto &[k, v] : headers)
                request.setRawHeader(k, v);
            QNetworkReply *reply = http.post(request, body);
            QSignalSpy done(reply, &QNetworkReply::finished);
            done.wait(5000);
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            const Json answer = Json::parse(reply->readAll().toStdString(), nullptr, false);
            reply->deleteLater();
            return std::make_pair(status, answer.is_object() && answer.contains("error") ? answer["error"]["code"].get<std::string>() : std::string());
        };
        const QByteArray body = R"({"events":[]})";
        const HeaderList headers = await(agent->signRequest(QStringLiteral("POST"), QStringLiteral("/api/v1/device/events"), body, true));
        // Changed after signing.
        auto [status, code] = send(headers, R"({"events":[{}]})");
        QCOMPARE(status, 401);
        // The refused request has not used up its nonce: the same headers are accepted just below
        // with the body they were signed for.
        QCOMPARE(code, std::string("bad_signature"));
        // As signed: accepted once, then refused as a replay.
        std::tie(status, code) = send(headers, body);
        QCOMPARE(status, 200);
        std::tie(status, code) = send(headers, body);
        QCOMPARE(status, 401);
        // Everything still matches, including the time; only the nonce having been seen before
        // makes the second copy fail.
        QCOMPARE(code, std::string("replayed_nonce"));

        // A clock more than 300 s off.
        now = now.addSecs(-301);
        try {
            await(agent->sendDeviceRequest(QStringLiteral("GET"), QStringLiteral("/api/v1/device/requests")));
            QFAIL("accepted a stale request");
        } catch (const DeviceApiError &e) {
            QCOMPARE(e.code(), QStringLiteral("stale_request"));
        }
        now = now.addSecs(2); // 299 s off
        await(agent->sendDeviceRequest(QStringLiteral("GET"), QStringLiteral("/api/v1/device/requests")));
        // A stale_request error must not make the agent drop its registration.
        QCOMPARE(*agent->readDeviceId(), deviceId);
    }

    void statusAsksAndRemoval()
    {
        auto agent = registeredAgent();
        const Json status = await(agent->buildStatus());
        JCOMPARE(status["registered"], true);
        JCOMPARE(status["child"], (Json{{"name", "Mia"}, {"age_band", "9-12"}}));
        JCOMPARE(status["policy_version"], 1);
        QVERIFY(status["state"].is_string());
        // buildStatus returns before its policy sync ends. Waiting here keeps that request apart
        // from the asks that follow.
        waitIdle(*agent); // the policy sync it started

        await(agent->submitAsk(QStringLiteral("time"), QStringLiteral("More time"), QStringLiteral("Please"), 30, QString()));
        const Json mine = await(agent->fetchDeviceRequests());
        QCOMPARE(mine.size(), size_t(1));
        JCOMPARE(mine[0]["status"], "pending");
        JCOMPARE(mine[0]["minutes"], 30);
        QCOMPARE(server->store().requests(familyId).size(), 1);

        // A parent removes the device: the next call forgets it.
        server->store().removeDevice(*agent->readDeviceId());
        try {
            await(agent->fetchDeviceRequests());
            QFAIL("no error");
        } catch (const DeviceApiError &e) {
            // This code makes the agent forget itself on the spot, as the emptied state shows;
            // other refusals leave the registration alone.
            QCOMPARE(e.code(), QStringLiteral("device_removed"));
        }
        QCOMPARE(store->values.value(QString::fromLatin1(kAgentStateKey)), QStringLiteral("{}"));
        // Now unregistered, the agent answers with an empty list instead of raising the error
        // again.
        JCOMPARE(await(agent->fetchDeviceRequests()), Json::array());
    }

    // Follows the timing of rounds: everything is due in the first, nothing after 59 s, and only
    // the policy after 60 s.
    void backgroundRounds()
    {
        auto app = registeredAgent();
        // The background copy of the agent: its own clocks, the same stored state.
        auto agent = makeAgent();
        int filterChecks = 0;
        // Counts how often a round asks for the filter check. Returning false without any request
        // keeps the check out of the request log.
        agent->setFilterUpdater([&filterChecks](DeviceAgent &) -> QCoro::Task<bool> {
            ++filterChecks;
            co_return false;
        });
        const Json drained{{"events", Json::array({Json{{"kind", "web_blocked"}, {"subject", "Example.COM "}, {"category", "games"}, {"at", ss(formatIsoUtc(now.addSecs(-3600)))}},
                                                   Json{{"kind", "web_blocked"}, {"subject", "bad.example"}, {"category", "adult"}}})},
                           {"unknown_domains", Json::array({"new.example"})},
                           {"usage", Json{{"minutes", 12}}}};
        channel->answers[QStringLiteral("drain")] = qs(drained.dump());
        channel->answers[QStringLiteral("installedApps")] = QVariantList{QVariantMap{{QStringLiteral("id"), QStringLiteral("com.game")}}};

        await(agent->runAgentRound());
        waitIdle(*agent);
        // The order is part of the check: the policy comes first, and what was drained goes out
        // only after the heartbeat.
        QCOMPARE(paths(), (QStringList{QStringLiteral("GET /api/v1/device/policy"), QStringLiteral("POST /api/v1/device/heartbeat"),
                                       QStringLiteral("POST /api/v1/device/events"), QStringLiteral("POST /api/v1/device/unknown-domains"),
                                       QStringLiteral("POST /api/v1/device/usage"), QStringLiteral("POST /api/v1/device/apps")}));
        // The stored version, 1, is sent as a quoted entity tag, so the service can answer that
        // nothing changed.
        QCOMPARE(server->requestLog()[0].header("if-none-match"), QByteArray("\"1\""));
        QCOMPARE(filterChecks, 1);
        const Json blocks = await(agent->loadRecentBlocks());
        // The adult site is left out of the list shown on the device, though both events were sent
        // on to the service.
        QCOMPARE(blocks.size(), size_t(1));
        JCOMPARE(blocks[0]["subject"], "example.com");
        QCOMPARE(server->store().events(familyId).size(), 2); // both forwarded

        // 59 s later nothing is due; at 60 s only the policy is fetched (not modified).
        server->clearRequestLog();
        // The usage has moved from 12 to 13 minutes, so there is something new to report, and it
        // still has to wait for its own interval.
        channel->answers[QStringLiteral("drain")] = qs(Json{{"events", Json::array()}, {"usage", Json{{"minutes", 13}}}}.dump());
        advance(59);
        await(agent->runAgentRound());
        QCOMPARE(paths(), QStringList());
        advance(1);
        await(agent->runAgentRound());
        waitIdle(*agent);
        QCOMPARE(paths(), QStringList{QStringLiteral("GET /api/v1/device/policy")});
        QCOMPARE(filterChecks, 1);

        // New rules: the heartbeat learns the newer version and fetches at once.
        server->clearRequestLog();
        sd::Child *child = server->store().child(childId);
        Json rules = child->policy;
        // rules is a copy, so the edit has no effect until setPolicy, which also raises the
        // version from 1 to 2.
        rules["time"]["daily"]["mon"] = 30;
        server->store().setPolicy(*child, rules);
        await(agent->loadKeyAndState());
        // Forced, because only 60 s have passed and the round above showed that a heartbeat is not
        // yet due. The policy request is part of this awaited call, so no wait is needed before
        // the log is read.
        await(agent->sendHeartbeat(true));
        QCOMPARE(paths(), (QStringList{QStringLiteral("POST /api/v1/device/heartbeat"), QStringLiteral("GET /api/v1/device/policy")}));
        JCOMPARE(storedState()["version"], 2);
    }

    // A policy reply the agent cannot use (here a signature of 3 bytes) is refused and
    // logged; the heartbeat, events, usage, apps and filter check of the round still run.
    void unusablePolicyReplyLeavesTheRestOfTheRound()
    {
        // Keeps the app's agent alive and leaves a valid policy of version 1 in the store, the one
        // that has to survive the refusal.
        auto app = registeredAgent();
        class ShortSignature : public sd::Module {
        public:
            std::optional<sd::Response> handle(const sd::Request &r) override
            {
                if (r.path != QLatin1String("/api/v1/device/policy"))
                    return std::nullopt;
                return sd::Response::json(Json{{"bundle", "e30.AAAA"}});
            }
        };
        server->prependModule(std::make_unique<ShortSignature>());
        auto agent = makeAgent();
        int filterChecks = 0;
        agent->setFilterUpdater([&filterChecks](DeviceAgent &) -> QCoro::Task<bool> {
            ++filterChecks;
            co_return false;
        });
        // There are no unknown domains in this drain, so the request for them is missing from the
        // list below.
        const Json events = Json::array({Json{{"kind", "app_opened"}, {"subject", "com.game"}}});
        channel->answers[QStringLiteral("drain")] = qs(Json{{"events", events}, {"usage", Json{{"minutes", 12}}}}.dump());
        // An empty list still counts as an answer: the apps request is sent all the same.
        channel->answers[QStringLiteral("installedApps")] = QVariantList();
        const Json before = storedState();
        QTest::ignoreMessage(QtDebugMsg, "Halcyne: policy bundle refused; keeping the applied policy");
        await(agent->runAgentRound());
        waitIdle(*agent);
        QCOMPARE(paths(), (QStringList{QStringLiteral("GET /api/v1/device/policy"), QStringLiteral("POST /api/v1/device/heartbeat"),
                                       QStringLiteral("POST /api/v1/device/events"), QStringLiteral("POST /api/v1/device/usage"),
                                       QStringLiteral("POST /api/v1/device/apps")}));
        QCOMPARE(filterChecks, 1);
        // Only the policy members are compared, since the rest of the round may change other parts
        // of the state.
        JCOMPARE(storedState()["version"], before["version"]);
        JCOMPARE(storedState()["bundle_json"], before["bundle_json"]);
    }

    void failedEventUploadIsRequeued()
    {
        auto app = registeredAgent();
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        // Takes a port the system just gave out and closes it again, so connections there are
        // refused at once. The port must be read before close, after which serverPort returns 0.
        const QString closed = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
        probe.close();
        auto agent = makeAgent(closed);
        const Json events = Json::array({Json{{"kind", "web_blocked"}, {"subject", "a.example"}, {"category", "games"}}});
        channel->answers[QStringLiteral("drain")] = qs(Json{{"events", events}, {"unknown_domains", Json::array({"x"})}}.dump());
        channel->answers[QStringLiteral("installedApps")] = QVariantList();
        // The policy and heartbeat requests fail here as well, but the round goes on to the drain;
        // losing the events is what it must prevent.
        await(agent->runAgentRound());
        waitIdle(*agent);
        const auto requeued = channel->callsOf(QStringLiteral("requeue"));
        QCOMPARE(requeued.size(), 1);
        // Draining took the events out of the platform's queue, so a failed upload has to hand
        // them back unchanged, or they would be lost.
        QCOMPARE(requeued[0].arguments.toMap().value(QStringLiteral("events")).toString(), qs(events.dump()));
        // The round stops after the failed upload and never asks for the installed apps. Being
        // offline does not undo the registration either.
        QCOMPARE(channel->callsOf(QStringLiteral("installedApps")).size(), 0);
        QVERIFY(agent->isRegistered());
    }

    // The stub has no answer for drain here, as on a platform without that handler. The round must
    // then end quietly, with no upload of events, usage or apps.
    void noDrainHandlerEndsAfterPolicyAndHeartbeat()
    {
        auto app = registeredAgent();
        auto agent = makeAgent();
        await(agent->runAgentRound());
        waitIdle(*agent);
        QCOMPARE(paths(), (QStringList{QStringLiteral("GET /api/v1/device/policy"), QStringLiteral("POST /api/v1/device/heartbeat")}));
    }
};

QTEST_GUILESS_MAIN(TestAgentStandin)
#include "test_agent_standin.moc"
