// The signed request core against a scripted HTTP peer on loopback: the bytes and
// headers sent, the reply and error rules, the forget rules, and the time-outs.

#include "agent_fixture.h"
#include "await_task.h"
#include "raw_http_server.h"

#include <QTest>

using namespace halcyne;
using namespace halcyne::test;

// Each test loads a device agent from an in-memory store, lets it send requests to a local HTTP
// server that plays back canned replies, then checks the bytes that arrived, the reply or error
// the caller got, and what is left in the store. The fixture is rebuilt around every test row.
// Order matters within a test: stored state and canned replies are set first, because creating the
// agent loads its state at once. The data-driven tests pair a table of server behaviour with the
// expected error code and message, and some also check the side effects: a forgotten registration
// or requeued events.
class TestDeviceRequests : public QObject {
    Q_OBJECT

    MemorySecureStore *store = nullptr;
    // The stub stands in for the native side: tests put answers into it by method name, such as
    // "drain", and read back the calls it received, such as "requeue".
    std::unique_ptr<ChannelStub> channel;
    std::unique_ptr<RawHttpServer> server;

    // Short time-outs only where a test waits for them to pass.
    std::unique_ptr<DeviceAgent> makeAgent(QString baseUrl = {}, int timeoutMs = 5000)
    {
        // An empty baseUrl means the scripted server; offlineCases passes another address to reach
        // a closed port. Both time-outs get the same value, so one number bounds the wait for the
        // first response bytes as well as gaps in the body.
        DeviceAgentOptions options;
        options.baseUrl = baseUrl.isEmpty() ? server->baseUrl() : baseUrl;
        options.responseStartTimeout = std::chrono::milliseconds(timeoutMs);
        options.bodyInactivityTimeout = std::chrono::milliseconds(timeoutMs);
        auto agent = std::make_unique<DeviceAgent>(options);
        // Loading finishes before the agent is handed out, so whatever is in the store at this
        // moment decides whether it is registered. Changing the stored state after makeAgent would
        // not have that effect.
        await(agent->loadKeyAndState());
        return agent;
    }

    // Must run before makeAgent, which reads this state. A test that skips it gets an unregistered
    // agent, whose requests carry no device header.
    void registered() { store->values[QString::fromLatin1(kAgentStateKey)] = QStringLiteral(R"({"device_id":"dev_9","version":0})"); }

    // The request's signature checks out for the body bytes that arrived.
    static bool signatureHolds(const DeviceAgent &agent, const RawRequest &r, const QString &path)
    {
        // The method, time, nonce and body come from the request as it arrived, while the path
        // comes from the caller. A body changed between signing and sending would therefore fail
        // the check, and so would a signature made over a different path.
        const QByteArray method = r.requestLine.split(' ').value(0);
        const QByteArray text = DeviceAgent::signingString(QString::fromLatin1(method), path,
                                                           QString::fromLatin1(r.header("X-Halcyne-Time")),
                                                           QString::fromLatin1(r.header("X-Halcyne-Nonce")), r.body);
        return Ed25519PublicKey(agent.publicKey())
            .verify(text, decodeBase64Url(QString::fromLatin1(r.header("X-Halcyne-Signature"))));
    }

private slots:
    // Qt Test runs this before every test function and every data row, so requests recorded by one
    // row can't be counted in the next. The default reply is a plain success, which tests that
    // need something else overwrite.
    void init()
    {
        store = installMemoryStore();
        channel = std::make_unique<ChannelStub>();
        server = std::make_unique<RawHttpServer>();
        server->replies = {RawHttpServer::reply(200, R"({"ok":true})")};
    }
    void cleanup()
    {
        // The agents are locals of the test functions, so they are already gone when the channel
        // and the server go away here.
        channel.reset();
        server.reset();
    }

    void getCarriesNoBodyAndNoContentType()
    {
        registered();
        auto agent = makeAgent();
        const DeviceReply reply = await(agent->sendDeviceRequest(QStringLiteral("GET"), QStringLiteral("/api/v1/device/requests")));
        QCOMPARE(reply.status, 200);
        JCOMPARE(*reply.body, (Json{{"ok", true}}));
        // Checked before indexing: a failed QCOMPARE returns from the test, so requests[0] is not
        // read from an empty list.
        QCOMPARE(server->requests.size(), 1);
        const RawRequest &r = server->requests[0];
        QCOMPARE(r.requestLine, QByteArray("GET /api/v1/device/requests HTTP/1.1"));
        QCOMPARE(r.count("Content-Type"), 0);
        QVERIFY(r.body.isEmpty());
        // The id comes from the state that registered() stored, which shows that the agent loaded
        // it.
        QCOMPARE(r.header("X-Halcyne-Device"), QByteArray("dev_9"));
        QCOMPARE(r.header("X-Halcyne-Nonce").size(), 32);
        QVERIFY(signatureHolds(*agent, r, QStringLiteral("/api/v1/device/requests")));
    }

    void postSendsTheSignedBytesWithHeadersInOrder()
    {
        registered();
        auto agent = makeAgent();
        // The keys are deliberately out of alphabetical order and one value is not ASCII. The body
        // must keep b before a and carry ü as the two UTF-8 bytes C3 BC, not as an escape, since
        // the signature is checked over exactly these bytes.
        const Json body = Json{{"b", 1}, {"a", "ü"}};
        HeaderList extra;
        extra.append(qMakePair(QByteArray("X-Extra"), QByteArray("1")));
        // The method is passed in lower case on purpose. It must arrive as POST, and
        // signatureHolds then checks the signature against that upper-case form.
        await(agent->sendDeviceRequest(QStringLiteral("post"), QStringLiteral("/api/v1/device/events"), body, true, extra));
        const RawRequest &r = server->requests[0];
        QVERIFY(r.requestLine.startsWith("POST "));
        QCOMPARE(r.body, QByteArray("{\"b\":1,\"a\":\"\xc3\xbc\"}"));
        QCOMPARE(r.header("Content-Type"), QByteArray("application/json"));
        QVERIFY(signatureHolds(*agent, r, QStringLiteral("/api/v1/device/events")));
        const int time = r.indexOf("X-Halcyne-Time"), nonce = r.indexOf("X-Halcyne-Nonce"),
                  signature = r.indexOf("X-Halcyne-Signature"), device = r.indexOf("X-Halcyne-Device"),
                  extraAt = r.indexOf("X-Extra"), type = r.indexOf("Content-Type");
        // The full order is content type, time, nonce, signature, device, then the caller's own
        // headers.
        QVERIFY(type < time && time < nonce && nonce < signature && signature < device && device < extraAt);
    }

    void extraHeaderReplacesASignatureHeader()
    {
        auto agent = makeAgent(); // unregistered: no device header
        HeaderList extra;
        extra.append(qMakePair(QByteArray("X-Halcyne-Signature"), QByteArray("replaced")));
        await(agent->sendDeviceRequest(QStringLiteral("GET"), QStringLiteral("/api/v1/device/policy"), std::nullopt, true, extra));
        const RawRequest &r = server->requests[0];
        // The count matters as much as the value: an extra header with the same name takes the
        // place of the agent's own instead of being sent beside it.
        QCOMPARE(r.count("X-Halcyne-Signature"), 1);
        QCOMPARE(r.header("X-Halcyne-Signature"), QByteArray("replaced"));
        QCOMPARE(r.count("X-Halcyne-Device"), 0);
    }

    void errorRepliesAndForgetting_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        // Forgetting depends on status and code together. In these rows device_removed forgets
        // under both 401 and 403, unknown_device only under 401, and a 401 with another code keeps
        // the registration.
        QTest::addColumn<bool>("forgotten");
        const QByteArray removed = R"({"error":{"code":"device_removed","message":"Removed by a parent."}})";
        const QByteArray unknown = R"({"error":{"code":"unknown_device","message":"Unknown."}})";
        QTest::newRow("401 device_removed") << 401 << removed << "device_removed" << "Removed by a parent." << true;
        QTest::newRow("403 device_removed") << 403 << removed << "device_removed" << "Removed by a parent." << true;
        QTest::newRow("403 unknown_device") << 403 << unknown << "unknown_device" << "Unknown." << false;
        QTest::newRow("401 unknown_device") << 401 << unknown << "unknown_device" << "Unknown." << true;
        QTest::newRow("401 other code") << 401 << QByteArray(R"({"error":{"code":"stale_request","message":"Clock."}})")
                                        << "stale_request" << "Clock." << false;
        QTest::newRow("500 html") << 500 << QByteArray("<html>oops</html>") << "http_500" << "Something went wrong." << false;
        // A null message costs only the message: the code "nope" survives and the default text
        // fills the gap. Compare the row with the numeric code below, where the valid message "M"
        // is dropped too and the code becomes http_401.
        QTest::newRow("404 code only") << 404 << QByteArray(R"({"error":{"code":"nope","message":null}})") << "nope"
                                       << "Something went wrong." << false;
        QTest::newRow("400 no error member") << 400 << QByteArray("{}") << "http_400" << "Something went wrong." << false;
        // An error reply of the wrong shape is one without a usable error object.
        QTest::newRow("400 error not an object") << 400 << QByteArray(R"({"error":"bad"})") << "http_400"
                                                 << "Something went wrong." << false;
        QTest::newRow("401 code not text") << 401 << QByteArray(R"({"error":{"code":5,"message":"M"}})") << "http_401"
                                           << "Something went wrong." << false;
    }
    void errorRepliesAndForgetting()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, code);
        QFETCH(QString, message);
        QFETCH(bool, forgotten);
        registered();
        // Seeded so that forgetting has something to remove; without it the last check would fail
        // for the rows that keep the registration.
        store->values[QString::fromLatin1(kAgentRecentBlocksKey)] = QStringLiteral("[]");
        server->replies = {RawHttpServer::reply(status, body)};
        auto agent = makeAgent();
        try {
            await(agent->sendDeviceRequest(QStringLiteral("GET"), QStringLiteral("/api/v1/device/policy")));
            QFAIL("no error");
        } catch (const DeviceApiError &e) {
            QCOMPARE(e.code(), code);
            QCOMPARE(e.message(), message);
        }
        // Forgetting shows in three places: the agent reports itself unregistered, the state entry
        // stays but holds an empty object, and the recent blocks entry is removed altogether.
        QCOMPARE(agent->isRegistered(), !forgotten);
        QCOMPARE(store->values.value(QString::fromLatin1(kAgentStateKey)) == QLatin1String("{}"), forgotten);
        QCOMPARE(store->values.contains(QString::fromLatin1(kAgentRecentBlocksKey)), !forgotten);
    }

    // Nesting far deeper than any real value is refused when read: copying or printing
    // it would recurse until the stack overflows.
    void deeplyNestedJsonIsRefused_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("error member") << "error";
        QTest::newRow("request list") << "requests";
        QTest::newRow("stored state") << "state";
    }
    void deeplyNestedJsonIsRefused()
    {
        QFETCH(QString, where);
        // The brackets balance, so the text is well-formed JSON and only its depth of 100000 can
        // be the reason for refusing it.
        const QByteArray deep = QByteArray(100000, '[') + QByteArray(100000, ']');
        registered();
        if (where == QLatin1String("error")) {
            server->replies = {RawHttpServer::reply(400, R"({"error":{"code":"x","details":)" + deep + "}}")};
            auto agent = makeAgent();
            const auto e = awaitError<DeviceApiError>(agent->sendDeviceRequest(QStringLiteral("GET"), QStringLiteral("/x")));
            // The reply does contain the code "x", so getting http_400 shows that the whole body
            // was dropped, not just the deep member.
            QCOMPARE(e.code(), QStringLiteral("http_400"));
            QCOMPARE(e.message(), QStringLiteral("Something went wrong."));
        } else if (where == QLatin1String("requests")) {
            server->replies = {RawHttpServer::reply(200, R"({"requests":)" + deep + "}")};
            auto agent = makeAgent();
            // For the request list, a refused body yields an empty list and not an error.
            QCOMPARE(QString::fromStdString(await(agent->fetchDeviceRequests()).dump()), QStringLiteral("[]"));
        } else {
            store->values[QString::fromLatin1(kAgentStateKey)] = QString::fromLatin1(R"({"device_id":"dev_9","x":)" + deep + "}");
            // The agent is built by hand because makeAgent loads the state itself, and the
            // exception has to be thrown inside the macro below.
            DeviceAgentOptions options;
            options.baseUrl = server->baseUrl();
            DeviceAgent agent(options);
            QVERIFY_THROWS_EXCEPTION(std::runtime_error, await(agent.loadKeyAndState()));
        }
    }

    // However the event upload fails, the drained events go back to the native side;
    // a body cut short is "offline" and a malformed error reply the default error.
    void everyFailedEventUploadIsRequeued_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        const QString generic = QStringLiteral("Something went wrong.");
        // The header announces 100 bytes and only 4 follow. The status is 200, yet the upload
        // counts as failed.
        QTest::newRow("body cut short") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"a\"")
                                        << "offline" << "Halcyne can't reach the internet right now. Try again in a moment.";
        QTest::newRow("error not an object") << RawHttpServer::reply(500, R"({"error":["busy"]})") << "http_500" << generic;
        QTest::newRow("message not text") << RawHttpServer::reply(503, R"({"error":{"message":{"t":1}}})") << "http_503"
                                          << generic;
    }
    void everyFailedEventUploadIsRequeued()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, code);
        QFETCH(QString, message);
        registered();
        // Closing the connection makes the short body end early; in offlineCases the same bytes
        // are used for a body that stalls until the time-out.
        server->closeAfterReply = true;
        const QByteArray ok = RawHttpServer::reply(200, "{}");
        // The policy fetch and the heartbeat go through; then every request gets the reply.
        server->replies = {"HTTP/1.1 304 Not Modified\r\nConnection: close\r\n\r\n", ok, reply};
        const Json events = Json::array({Json{{"kind", "web_blocked"}, {"subject", "a.example"}, {"category", "games"}}});
        channel->answers[QStringLiteral("drain")] = qs(Json{{"events", events}}.dump());
        auto agent = makeAgent();
        // The round itself must finish without throwing even though its upload fails.
        await(agent->runAgentRound());
        // Work can outlast the round, so this keeps the event loop running until nothing is
        // pending; only then are the request and requeue counts final.
        QTRY_COMPARE(agent->pendingWork(), 0);
        // Policy, heartbeat and one upload: the failed upload is not tried again within the round.
        QCOMPARE(server->requests.size(), 3);
        QVERIFY(server->requests[2].requestLine.startsWith("POST /api/v1/device/events "));
        const auto requeued = channel->callsOf(QStringLiteral("requeue"));
        QCOMPARE(requeued.size(), 1);
        // The events go back as JSON text equal to the drained array, with nothing lost or
        // reordered.
        QCOMPARE(requeued[0].arguments.toMap().value(QStringLiteral("events")).toString(), qs(events.dump()));

        // The round hides the error from its caller, so the same upload is sent directly to see
        // the code and message. This fourth request gets the last scripted reply again.
        const auto e = awaitError<DeviceApiError>(agent->sendDeviceRequest(QStringLiteral("POST"), QStringLiteral("/api/v1/device/events"),
                                                                           Json{{"events", events}}));
        QCOMPARE(e.code(), code);
        QCOMPARE(e.message(), message);
    }

    void notModifiedAndNonObjectReplies()
    {
        // The replies are used in order, one for each call below. None of them is an error, and
        // none gives the caller a body: 304 has none, [1,2] is valid JSON but not an object, and
        // the 201 is empty.
        server->replies = {"HTTP/1.1 304 Not Modified\r\nConnection: close\r\n\r\n", RawHttpServer::reply(200, "[1,2]"),
                           RawHttpServer::reply(201, "")};
        auto agent = makeAgent();
        DeviceReply reply = await(agent->sendDeviceRequest(QStringLiteral("GET"), QStringLiteral("/a")));
        QCOMPARE(reply.status, 304);
        QVERIFY(!reply.body);
        reply = await(agent->sendDeviceRequest(QStringLiteral("GET"), QStringLiteral("/b")));
        QCOMPARE(reply.status, 200);
        QVERIFY(!reply.body);
        reply = await(agent->sendDeviceRequest(QStringLiteral("GET"), QStringLiteral("/c")));
        QCOMPARE(reply.status, 201);
        QVERIFY(!reply.body);
    }

    void offlineCases_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("closedPort");
        QTest::newRow("nothing listens") << QByteArray() << true;
        QTest::newRow("no response starts") << QByteArray() << false;
        // The headers come, then the body stops: the call must not hang.
        QTest::newRow("body stalls") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"a\"") << false;
    }
    void offlineCases()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, closedPort);
        server->replies = {reply};
        QString base;
        if (closedPort) {
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost, 0);
            // Port 0 lets the system pick a free port. The probe stops listening when this block
            // ends, which leaves an address where a connection is refused.
            base = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
        }
        // In the other rows base is still empty, so makeAgent uses the scripted server. The 300 ms
        // limit is what ends the two rows where the server goes quiet.
        auto agent = makeAgent(base, 300);
        try {
            await(agent->sendDeviceRequest(QStringLiteral("GET"), QStringLiteral("/api/v1/device/policy")));
            QFAIL("no error");
        } catch (const DeviceApiError &e) {
            QCOMPARE(e.code(), QStringLiteral("offline"));
            QCOMPARE(e.message(), QStringLiteral("Halcyne can't reach the internet right now. Try again in a moment."));
        }
    }

    // A 3xx that was not followed is no answer of the service: a refused redirect (to
    // another origin, or one that loops) is "offline", any other the default error.
    void unfollowedRedirectsFail_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("code");
        QTest::newRow("to another origin") << "cross" << "offline";
        QTest::newRow("loop") << "loop" << "offline";
        QTest::newRow("302 without Location") << "nolocation" << "http_302";
        QTest::newRow("300") << "300" << "http_300";
    }
    void unfollowedRedirectsFail()
    {
        QFETCH(QString, scenario);
        QFETCH(QString, code);
        // A second server on the same host has a different port, which is enough to make it
        // another origin.
        RawHttpServer elsewhere;
        if (scenario == QLatin1String("cross"))
            server->replies = {RawHttpServer::reply(302, "", "Location: " + elsewhere.baseUrl().toLatin1() + "/steal\r\n")};
        else if (scenario == QLatin1String("loop"))
            server->replies = {RawHttpServer::reply(302, "", "Location: /api/v1/device/policy\r\n")};
        else if (scenario == QLatin1String("nolocation"))
            server->replies = {RawHttpServer::reply(302, R"({"bundle":"x"})")};
        else
            server->replies = {RawHttpServer::reply(300, "{}", "Location: /elsewhere\r\n")};
        registered();
        auto agent = makeAgent();
        const auto e = awaitError<DeviceApiError>(agent->sendDeviceRequest(QStringLiteral("GET"), QStringLiteral("/api/v1/device/policy")));
        QCOMPARE(e.code(), code);
        QCOMPARE(e.message(), code == QLatin1String("offline")
                                  ? QStringLiteral("Halcyne can't reach the internet right now. Try again in a moment.")
                                  : QStringLiteral("Something went wrong."));
        // Holds for every row, but it matters most for the cross-origin one: the signed request
        // must never reach the other server.
        QCOMPARE(elsewhere.requests.size(), 0);
        // A redirect says nothing about the device, so the registration stays.
        QVERIFY(agent->isRegistered());
    }
};

// The agent's network work needs an event loop but no GUI, so this main creates a
// QCoreApplication. The moc include after it is needed because a class with Q_OBJECT is defined in
// a source file.
QTEST_GUILESS_MAIN(TestDeviceRequests)
#include "test_device_requests.moc"
