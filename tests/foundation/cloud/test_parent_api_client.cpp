#include "foundation/cloud/parent_api_client.h"
#include "foundation/store/memory_secure_store.h"
#include "foundation/store/secure_store.h"

#include "core/standin_server.h"

#include "await_task.h"
#include "raw_http_server.h"

#include <QNetworkReply>
#include <QTest>

#include <functional>
#include <map>

using namespace halcyne;
using standin::Response;

namespace {

// Answers chosen paths with fixed replies; with `fallback` set, answers every path.
struct ScriptedModule : standin::Module {
    // Keyed by path alone, so one entry answers GET and POST alike.
    std::map<QString, Response> replies;
    std::optional<Response> fallback;
    std::optional<Response> handle(const standin::Request &request) override
    {
        if (auto it = replies.find(request.path); it != replies.end())
            return it->second;
        return fallback;
    }
};

// Builds a scripted reply with exactly these bytes as its body, so replies that aren't valid JSON
// can be served too.
Response raw(int status, const QByteArray &body)
{
    Response response;
    response.status = status;
    response.body = body;
    // An empty reply carries no content type, since there is nothing for it to describe.
    if (!body.isEmpty())
        response.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    return response;
}

// Where runInto leaves the end of a call, for a test that has to act while the request is still
// open. Once done is true, either error is set or result holds the reply.
struct Outcome {
    bool done = false;
    std::exception_ptr error;
    CloudJson result;
};

// Runs a call without making the test wait for it. The task and the shared pointer are taken by
// value, so the coroutine keeps both for as long as it runs, even if the test function has already
// returned.
QCoro::Task<> runInto(QCoro::Task<CloudJson> task, std::shared_ptr<Outcome> out)
{
    try {
        out->result = co_await std::move(task);
    } catch (...) {
        // Nobody awaits this coroutine for its result, so the exception is kept for the test to
        // look at instead of being thrown on.
        out->error = std::current_exception();
    }
    // Set last on both paths, so a test that polls done finds error and result in their final
    // state.
    out->done = true;
}

// Waits for the task and returns the exception of type E it ended with. Success and an exception
// of another type both give nullopt, so a QVERIFY on the result fails in either case. E is named
// by the caller and T is deduced.
template <typename E, typename T>
std::optional<E> failure(QCoro::Task<T> task)
{
    try {
        test::await(std::move(task));
    } catch (const E &error) {
        return error;
    } catch (...) {
    }
    return std::nullopt;
}

// Gives a task without a result the return type the endpoint table needs, so rows for such calls
// fit the same Call. An exception from the inner task passes through.
QCoro::Task<CloudJson> asJson(QCoro::Task<> task)
{
    co_await std::move(task);
    co_return CloudJson::object();
}

using Call = std::function<QCoro::Task<CloudJson>(ParentApiClient &)>;
} // namespace
// The macro specializes a Qt template and has to stand outside the unnamed namespace, which is why
// that is closed before this line. Without it Call could not be a column of the endpoint table.
Q_DECLARE_METATYPE(Call)
namespace {

} // namespace

// Holds one server for the run and a reference to the shared client. A private slot here can rely
// on the state init() sets up, but not on anything an earlier test left.
class TestParentApiClient : public QObject {
    Q_OBJECT
    standin::StandinServer *server = nullptr;
    // Points into a module the server owns, and stays valid until the server goes.
    ScriptedModule *scripted = nullptr;
    MemorySecureStore *store = nullptr;
    ParentApiClient &client = ParentApiClient::instance();

    // Use it only after a request has been logged, since back() needs a log that isn't empty. The
    // reference points into the log, so clearing the log ends its use.
    const standin::Request &lastRequest() { return server->requestLog().back(); }

    // Looks through the whole log and ignores method and position, so it can also show that a path
    // was not asked at all.
    bool loggedPath(const QString &path)
    {
        for (const auto &request : server->requestLog())
            if (request.path == path)
                return true;
        return false;
    }

    // Reads the saved copy of the session. Tests compare it apart from client.session(), because
    // the two can change separately.
    std::optional<QString> stored()
    {
        return test::await(readSecureValue(QString::fromLatin1(kSessionKey)));
    }

private slots:
    void initTestCase()
    {
        server = new standin::StandinServer(this);
        // The plain pointer is taken before the module is moved into the server. The scripted
        // module goes in ahead of the standard ones so that it can answer paths they also serve.
        auto module = std::make_unique<ScriptedModule>();
        scripted = module.get();
        server->addModule(std::move(module));
        standin::installStandardModules(*server);
        // A failure here ends the run, since none of the tests could reach a server.
        QVERIFY(server->listenLoopback());
    }

    void init()
    {
        auto owned = std::make_unique<MemorySecureStore>();
        store = owned.get();
        // A new store for each test means a token saved by an earlier one can't be read back.
        installSecureStore(std::move(owned));
        // Several tests point the client at a server that lives only inside them; this brings it
        // back to the shared one.
        client.setBaseUrlForTesting(server->baseUrl());
        // Long enough not to interfere. The offline test sets far shorter times for itself, and
        // they must not stay in force.
        client.setTimeoutsForTesting(std::chrono::seconds(30), std::chrono::seconds(30));
        client.setSession(std::nullopt);
        scripted->replies.clear();
        scripted->fallback.reset();
        // Cleared last, so counts of requests start from zero whatever the previous test sent.
        server->clearRequestLog();
    }

    void headers_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QByteArray>("expectedBody");
        QTest::newRow("GET signed out") << false << "GET" << QByteArray();
        QTest::newRow("GET signed in") << true << "GET" << QByteArray();
        // A POST without a body still sends an empty object, while a GET sends no body at all.
        QTest::newRow("POST without body") << true << "POST" << QByteArray("{}");
        QTest::newRow("POST signed out") << false << "POST" << QByteArray("{}");
    }

    void headers()
    {
        QFETCH(bool, signedIn);
        QFETCH(QString, verb);
        QFETCH(QByteArray, expectedBody);
        scripted->replies[QStringLiteral("/probe")] = raw(200, "{}");
        if (signedIn)
            client.setSession(QStringLiteral("tok-1"));
        if (verb == QLatin1String("GET"))
            test::await(client.getJson(QStringLiteral("/probe")));
        else
            test::await(client.postJson(QStringLiteral("/probe")));
        const auto &request = lastRequest();
        QCOMPARE(request.method, verb.toLatin1());
        QCOMPARE(request.header("content-type"), QByteArray("application/json"));
        // Compares presence, not text: signed out, the header must be left out rather than sent
        // empty.
        QCOMPARE(request.hasHeader("x-olvane-session"), signedIn);
        if (signedIn)
            QCOMPARE(request.header("x-olvane-session"), QByteArray("tok-1"));
        QCOMPARE(request.body, expectedBody);
    }

    void replies_data()
    {
        // The rows fall into three groups: replies that are returned, errors the service reported,
        // and bodies the client can't accept. A missing member of an error gets a default; one of
        // the wrong type makes the whole reply malformed.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("outcome"); // "ok", "api" or "malformed"
        QTest::addColumn<QString>("code");    // api: the code; ok: the reply's dump
        QTest::addColumn<QString>("message");
        QTest::newRow("200 empty") << 200 << QByteArray() << "ok" << "{}" << "";
        QTest::newRow("204") << 204 << QByteArray() << "ok" << "{}" << "";
        // z stands before a in the text and must stay there, so this would fail if the client
        // sorted the members.
        QTest::newRow("201 object, order kept")
            << 201 << QByteArray(R"({"z":1,"a":[2,1]})") << "ok" << R"({"z":1,"a":[2,1]})" << "";
        QTest::newRow("400 full error")
            << 400 << QByteArray(R"({"error":{"code":"bad","message":"No way."}})") << "api" << "bad"
            << "No way.";
        QTest::newRow("500 empty body") << 500 << QByteArray() << "api" << "error" << kGenericErrorMessage;
        QTest::newRow("403 message only")
            << 403 << QByteArray(R"({"error":{"message":"Nope."}})") << "api" << "error" << "Nope.";
        QTest::newRow("409 code only")
            << 409 << QByteArray(R"({"error":{"code":"policy_changed"}})") << "api" << "policy_changed"
            << kGenericErrorMessage;
        // The status alone doesn't end the session. Of the codes tried here, invalid_session is
        // the one that does, as a later test shows.
        QTest::newRow("401 other code keeps session")
            << 401 << QByteArray(R"({"error":{"code":"wrong_password","message":"M"}})") << "api"
            << "wrong_password" << "M";
        QTest::newRow("not JSON") << 200 << QByteArray("<html>") << "malformed" << "" << "";
        QTest::newRow("array") << 200 << QByteArray("[1,2]") << "malformed" << "" << "";
        // The bytes ff and fe can't occur in UTF-8, so the text is refused although its brackets
        // and quotes are in order.
        QTest::newRow("bad UTF-8") << 200 << QByteArray("{\"a\":\"\xff\xfe\"}") << "malformed" << "" << "";
        QTest::newRow("error not object") << 400 << QByteArray(R"({"error":"x"})") << "malformed" << "" << "";
        QTest::newRow("code not text") << 400 << QByteArray(R"({"error":{"code":5}})") << "malformed" << "" << "";
        // Null counts as the wrong type, not as a missing message, so the default text for a
        // missing one doesn't apply.
        QTest::newRow("message not text")
            << 400 << QByteArray(R"({"error":{"message":null}})") << "malformed" << "" << "";
    }

    void replies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, outcome);
        QFETCH(QString, code);
        QFETCH(QString, message);
        scripted->replies[QStringLiteral("/probe")] = raw(status, body);
        client.setSession(QStringLiteral("tok-1"));
        if (outcome == QLatin1String("ok")) {
            const CloudJson reply = test::await(client.getJson(QStringLiteral("/probe")));
            QCOMPARE(QString::fromStdString(reply.dump()), code);
        } else if (outcome == QLatin1String("api")) {
            const auto error = failure<ParentApiError>(client.getJson(QStringLiteral("/probe")));
            QVERIFY(error);
            QCOMPARE(error->code(), code);
            QCOMPARE(error->message(), message);
            // The service's own message reaches the parent when there is one; a malformed reply
            // shows the general text instead.
            QCOMPARE(errorMessageToShow(*error), message);
        } else {
            const auto error = failure<MalformedReplyError>(client.getJson(QStringLiteral("/probe")));
            QVERIFY(error);
            QCOMPARE(errorMessageToShow(*error), QString::fromLatin1(kGenericErrorMessage));
        }
        // Checked after every row, including the 401, so neither an ordinary error nor an
        // unreadable reply signs the parent out.
        QCOMPARE(client.session(), QStringLiteral("tok-1"));
    }

    // Nesting far deeper than any real reply is malformed: copying, printing or
    // converting such a value would recurse until the stack overflows.
    void deeplyNestedRepliesAreMalformed_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("kept");
        // Built as plain text, so the test itself has no deep value to walk through.
        const QByteArray deep = QByteArray(100000, '[') + QByteArray(100000, ']');
        QTest::newRow("reply 100000 levels deep") << 200 << "{\"a\":" + deep + "}" << false;
        // The depth sits in a member beside code, and the code itself is fine. The limit therefore
        // covers the whole body and not just the members an error is built from.
        QTest::newRow("error member 100000 levels deep")
            << 400 << "{\"error\":{\"code\":\"x\",\"details\":" + deep + "}}" << false;
        // The outer object counts as a level: 1 + 127 arrays make 128, which is kept. The next row
        // has 1 + 128 = 129 and is refused.
        QTest::newRow("128 levels kept") << 200 << "{\"a\":" + QByteArray(127, '[') + QByteArray(127, ']') + "}" << true;
        QTest::newRow("129 levels refused") << 200 << "{\"a\":" + QByteArray(128, '[') + QByteArray(128, ']') + "}" << false;
    }
    void deeplyNestedRepliesAreMalformed()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, kept);
        scripted->replies[QStringLiteral("/probe")] = raw(status, body);
        if (kept) {
            const CloudJson reply = test::await(client.getJson(QStringLiteral("/probe")));
            // Comparing the dump with the sent bytes shows that nothing was cut off at the limit.
            QCOMPARE(QByteArray::fromStdString(reply.dump()), body);
            return;
        }
        const auto error = failure<MalformedReplyError>(client.getJson(QStringLiteral("/probe")));
        QVERIFY(error);
        QCOMPARE(errorMessageToShow(*error), QStringLiteral("Something went wrong."));
    }

    void invalidSessionSignsOutLocally()
    {
        // The token is put in both places, the store and the client, so the test can see that both
        // are emptied.
        test::await(writeSecureValue(QString::fromLatin1(kSessionKey), QStringLiteral("tok-1")));
        client.setSession(QStringLiteral("tok-1"));
        const auto error = failure<ParentApiError>(client.fetchProfile()); // the real stand-in refuses it
        QVERIFY(error);
        QCOMPARE(error->code(), QStringLiteral("invalid_session"));
        QCOMPARE(client.session(), std::nullopt);
        QCOMPARE(stored(), std::nullopt);
        // The server has just refused this token, so asking it to sign the same token out would be
        // pointless.
        QVERIFY(!loggedPath(QStringLiteral("/api/account/signout")));
    }

    void invalidSessionOfOlderTokenKeepsNewSession()
    {
        // No onRequest is set, so the peer collects the request and stays silent until the test
        // replies.
        RawHttpServer slow;
        client.setBaseUrlForTesting(slow.baseUrl());
        client.setSession(QStringLiteral("old"));
        auto out = std::make_shared<Outcome>();
        auto running = runInto(client.fetchProfile(), out);
        // The request must have left with the old token before the session changes. Otherwise it
        // might carry the new one, and the case would not arise.
        QTRY_COMPARE_WITH_TIMEOUT(slow.received.size(), size_t(1), 5000);
        QCOMPARE(RawHttpServer::headerOf(slow.received[0].head, "X-Olvane-Session"), QByteArray("old"));
        // Replaces the session while the old request is still open, in memory and in the store.
        test::await(client.adoptSession(CloudJson{{"token", "new"}}));
        // The refusal belongs to the request sent with old. A client that just cleared its current
        // session on invalid_session would throw away new, which the server has not refused.
        RawHttpServer::reply(slow.received[0].socket, "401 Unauthorized", "",
                             R"({"error":{"code":"invalid_session","message":"Gone."}})");
        QTRY_VERIFY_WITH_TIMEOUT(out->done, 5000);
        QVERIFY(out->error);
        QCOMPARE(client.session(), QStringLiteral("new"));
        QCOMPARE(stored(), QStringLiteral("new"));
    }

    // Five different ways of getting no usable answer, which must look the same to the parent: one
    // code and one message.
    void offline_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::newRow("no headers in time") << "silent";
        QTest::newRow("body stalls") << "stall";
        QTest::newRow("connection refused") << "refused";
        QTest::newRow("connection closed mid-body") << "closed";
        QTest::newRow("redirect to another origin") << "cross";
    }

    void offline()
    {
        QFETCH(QString, scenario);
        RawHttpServer peer;
        client.setSession(QStringLiteral("secret-token"));
        // Both limits are short by default; the silent and stall cases then raise the one that
        // should not be the cause.
        client.setTimeoutsForTesting(std::chrono::milliseconds(400), std::chrono::milliseconds(400));
        if (scenario == QLatin1String("silent") || scenario == QLatin1String("stall")) {
            // A long time-out for the other phase shows which one ended the request.
            if (scenario == QLatin1String("silent"))
                client.setTimeoutsForTesting(std::chrono::milliseconds(400), std::chrono::seconds(60));
            else
                client.setTimeoutsForTesting(std::chrono::seconds(60), std::chrono::milliseconds(400));
        }
        // The silent case has no branch here: the request is read and nothing is written. In the
        // stall and closed cases the header promises 100 bytes and 5 arrive; they differ in
        // whether the connection then stays open.
        peer.onRequest = [&](const QByteArray &, QTcpSocket *socket) {
            if (scenario == QLatin1String("stall")) {
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"a\":");
            } else if (scenario == QLatin1String("closed")) {
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"a\":");
                socket->flush();
                socket->disconnectFromHost();
            } else if (scenario == QLatin1String("cross")) {
                RawHttpServer::reply(socket, "307 Temporary Redirect",
                                     "Location: " + server->baseUrl().toUtf8() + "/api/v1/parent/me\r\n", "");
            }
        };
        QString base = peer.baseUrl();
        if (scenario == QLatin1String("refused")) {
            // Listening on port 0 gets a free port from the system. The server is destroyed at the
            // end of this block, so nothing listens on that port when the client connects.
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
            base = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
        }
        client.setBaseUrlForTesting(base);
        QElapsedTimer clock;
        clock.start();
        const auto error = failure<ParentApiError>(client.postJson(QStringLiteral("/api/v1/parent/pin"),
                                                                   CloudJson{{"password", "pw"}}));
        QVERIFY(error);
        QCOMPARE(error->code(), QStringLiteral("offline"));
        QCOMPARE(error->message(), QStringLiteral("Can't reach Olvane Halcyne. Check your internet connection."));
        // Well below the 60 seconds given to the other phase, so the request was ended by the 400
        // ms limit under test.
        QVERIFY(clock.elapsed() < 20000);
        QVERIFY(server->requestLog().empty()); // the other origin never saw the session or the password
        // Being unreachable says nothing about the token, so the parent stays signed in.
        QCOMPARE(client.session(), QStringLiteral("secret-token"));
    }

    void sameOriginRedirectIsFollowed()
    {
        RawHttpServer peer;
        peer.onRequest = [&](const QByteArray &head, QTcpSocket *socket) {
            // The space after the path makes the match exact; a longer path starting with /old
            // would get the other answer.
            if (head.startsWith("GET /old "))
                RawHttpServer::reply(socket, "302 Found", "Location: /new\r\n", "");
            else
                RawHttpServer::reply(socket, "200 OK", "", R"({"moved":true})");
        };
        client.setBaseUrlForTesting(peer.baseUrl());
        client.setSession(QStringLiteral("tok"));
        const CloudJson reply = test::await(client.getJson(QStringLiteral("/old")));
        QCOMPARE(reply.value("moved", false), true);
        // Qt's connection may repeat the idempotent GET /old on its own before following
        // the redirect; what matters is that /new was asked once, last, with the session.
        QVERIFY(peer.received.size() >= 2);
        // Written as i + 1 < size so that the last entry is left out without subtracting from an
        // unsigned number.
        for (size_t i = 0; i + 1 < peer.received.size(); ++i)
            QVERIFY(peer.received[i].head.startsWith("GET /old "));
        QVERIFY(peer.received.back().head.startsWith("GET /new "));
        QCOMPARE(RawHttpServer::headerOf(peer.received.back().head, "X-Olvane-Session"), QByteArray("tok"));
    }

    // A 3xx that was not followed is no answer of the service: a redirect loop is
    // "offline", a 3xx without a usable Location the default error.
    void unfollowedRedirectsFail_data()
    {
        // Holds the status line to send. The word loop is no status line but picks the redirect
        // that points back to /probe.
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("code");
        QTest::newRow("302 without Location") << QByteArray("302 Found") << "error";
        QTest::newRow("300") << QByteArray("300 Multiple Choices") << "error";
        QTest::newRow("304 not asked for") << QByteArray("304 Not Modified") << "error";
        QTest::newRow("loop") << QByteArray("loop") << "offline";
    }
    void unfollowedRedirectsFail()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, code);
        RawHttpServer peer;
        // The 300 and the 302 without Location carry a valid JSON object. A client that looked at
        // the body and not at the status would take it for a good answer. A 304 has no body by
        // definition, so none is sent.
        peer.onRequest = [&](const QByteArray &, QTcpSocket *socket) {
            if (reply == "loop")
                RawHttpServer::reply(socket, "302 Found", "Location: /probe\r\n", "");
            else
                RawHttpServer::reply(socket, reply, "", reply.startsWith("304") ? QByteArray() : QByteArray(R"({"ok":true})"));
        };
        client.setBaseUrlForTesting(peer.baseUrl());
        const auto error = failure<ParentApiError>(client.getJson(QStringLiteral("/probe")));
        QVERIFY(error);
        QCOMPARE(error->code(), code);
        QCOMPARE(error->message(), code == QLatin1String("offline")
                                       ? QStringLiteral("Can't reach Olvane Halcyne. Check your internet connection.")
                                       : QStringLiteral("Something went wrong."));
    }

    // "." and ".." are refused as ids before anything is sent: Qt drops them as dot
    // segments (also when written "%2E") and would send the request, and the password,
    // to the parent path.
    void dotSegmentIdsAreRefused_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("requestLine"); // empty: refused
        QTest::newRow(".") << "." << QByteArray();
        QTest::newRow("..") << ".." << QByteArray();
        // Just one or two dots have a special meaning in a path. Three dots are an ordinary name
        // and must be sent as they are.
        QTest::newRow("... is a plain segment") << "..." << QByteArray("DELETE /api/v1/parent/devices/... HTTP/1.1");
        QTest::newRow("a.b") << "a.b" << QByteArray("DELETE /api/v1/parent/devices/a.b HTTP/1.1");
    }
    void dotSegmentIdsAreRefused()
    {
        QFETCH(QString, id);
        QFETCH(QByteArray, requestLine);
        RawHttpServer peer;
        peer.onRequest = [](const QByteArray &, QTcpSocket *socket) { RawHttpServer::reply(socket, "200 OK", "", "{}"); };
        client.setBaseUrlForTesting(peer.baseUrl());
        if (requestLine.isEmpty()) {
            // The refusal is an invalid_argument, not an API error, because the call is wrong
            // before any server is involved.
            const auto error = failure<std::invalid_argument>(client.removeDevice(id, QStringLiteral("pw")));
            QVERIFY(error);
            QCOMPARE(errorMessageToShow(*error), QStringLiteral("Something went wrong."));
            // Shows that the id was checked before sending: no request, and so no password,
            // reached the peer.
            QVERIFY(peer.received.empty());
            return;
        }
        test::await(client.removeDevice(id, QStringLiteral("pw")));
        QCOMPARE(peer.received.size(), size_t(1));
        // The head starts with the request line, so the part before the first carriage return is
        // exactly that line, with the path as it was sent.
        QCOMPARE(peer.received[0].head.split('\r').value(0), requestLine);
    }

    void endpoints_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("target"); // path and query as sent
        QTest::addColumn<QByteArray>("body");   // exact JSON text, or empty
        QTest::addColumn<Call>("call");
        using C = ParentApiClient;
        // Adds one row from plain strings. The name is used twice, as the row's tag in the output
        // and as its first column.
        const auto row = [](const char *name, const char *method, const char *target, const char *body, Call call) {
            QTest::newRow(name) << QString::fromLatin1(name) << QByteArray(method) << QByteArray(target)
                                << QByteArray(body) << call;
        };
        // Bodies are compared as exact text, so the order of the members is part of what a row
        // fixes.
        row("signIn", "POST", "/api/account/login", R"({"email":"a@b.co","password":"pw 1"})",
            [](C &c) { return asJson(c.signIn(QStringLiteral("a@b.co"), QStringLiteral("pw 1"))); });
        row("registerAccount", "POST", "/api/account/register",
            R"({"email":"a@b.co","password":"pw","name":"Ann","country":"IN","time_zone":"Asia/Kolkata"})",
            [](C &c) {
                return c.registerAccount(QStringLiteral("a@b.co"), QStringLiteral("pw"), QStringLiteral("Ann"),
                                         QStringLiteral("IN"), QStringLiteral("Asia/Kolkata"));
            });
        row("verifyEmail", "POST", "/api/account/verify", R"({"email":"a@b.co","code":"123456"})",
            [](C &c) { return asJson(c.verifyEmail(QStringLiteral("a@b.co"), QStringLiteral("123456"))); });
        row("resend", "POST", "/api/account/resend", R"({"email":"a@b.co"})",
            [](C &c) { return c.resendVerificationCode(QStringLiteral("a@b.co")); });
        row("requestPasswordReset", "POST", "/api/account/forgot", R"({"email":"a@b.co"})",
            [](C &c) { return c.requestPasswordReset(QStringLiteral("a@b.co")); });
        row("resetPassword", "POST", "/api/account/reset", R"({"email":"a@b.co","code":"42","password":"new"})",
            [](C &c) { return c.resetPassword(QStringLiteral("a@b.co"), QStringLiteral("42"), QStringLiteral("new")); });
        row("signOut", "POST", "/api/account/signout", "{}", [](C &c) { return asJson(c.signOut(true)); });
        row("deleteAccount", "POST", "/api/account/delete", R"({"password":"pw"})",
            [](C &c) { return asJson(c.deleteAccount(QStringLiteral("pw"))); });
        row("fetchProfile", "GET", "/api/v1/parent/me", "", [](C &c) { return c.fetchProfile(); });
        row("notification choice", "PATCH", "/api/v1/parent/me",
            R"({"notify":{"tamper":{"push":false,"email":true}}})",
            [](C &c) { return c.saveNotificationChoice(QStringLiteral("tamper"), false, true); });
        row("fetchDashboard", "GET", "/api/v1/parent/dashboard", "", [](C &c) { return c.fetchDashboard(); });
        row("listChildren", "GET", "/api/v1/parent/children", "", [](C &c) { return c.listChildren(); });
        row("addChild", "POST", "/api/v1/parent/children", R"({"name":"Mia","age_band":"9-12","level":"balanced"})",
            [](C &c) { return c.addChild(QStringLiteral("Mia"), QStringLiteral("9-12"), QStringLiteral("balanced")); });
        // The slash and the question mark inside the id must be encoded. Sent as they are, the
        // slash would start a new path segment and the question mark would start the query.
        row("fetchPolicy, id encoded", "GET", "/api/v1/parent/children/c%2F1%3Fx/policy", "",
            [](C &c) { return c.fetchPolicy(QStringLiteral("c/1?x")); });
        // The version the edit was based on travels beside the policy, not inside it.
        row("savePolicy", "PUT", "/api/v1/parent/children/c1/policy", R"({"policy":{"time":{},"web":{}},"version":3})",
            [](C &c) {
                CloudJson policy{{"time", CloudJson::object()}, {"web", CloudJson::object()}};
                return c.savePolicy(QStringLiteral("c1"), policy, 3);
            });
        row("addExtraTime", "POST", "/api/v1/parent/children/c1/extra-time", R"({"minutes":15})",
            [](C &c) { return c.addExtraTime(QStringLiteral("c1"), 15); });
        // The caller passes the child alone; the seven days come from the client.
        row("fetchChildReport", "GET", "/api/v1/parent/children/c1/report?days=7", "",
            [](C &c) { return c.fetchChildReport(QStringLiteral("c1")); });
        row("fetchAppCatalog", "GET", "/api/v1/catalog", "", [](C &c) { return c.fetchAppCatalog(); });
        row("listDevices", "GET", "/api/v1/parent/devices", "", [](C &c) { return c.listDevices(); });
        row("createPairingCode for a child", "POST", "/api/v1/parent/devices/pairing", R"({"child_id":"c1"})",
            [](C &c) { return c.createPairingCode(QStringLiteral("c1")); });
        // Without a child the member is left out, not sent as null.
        row("createPairingCode without child", "POST", "/api/v1/parent/devices/pairing", "{}",
            [](C &c) { return c.createPairingCode(std::nullopt); });
        row("fetchUnlockCode", "GET", "/api/v1/parent/devices/d%201/unlock-code", "",
            [](C &c) { return c.fetchUnlockCode(QStringLiteral("d 1")); });
        row("updateDevice name only", "PATCH", "/api/v1/parent/devices/d1", R"({"name":"Tab"})",
            [](C &c) { return c.updateDevice(QStringLiteral("d1"), QStringLiteral("Tab"), std::nullopt); });
        // A child id that is present but null means no child and is sent as null. The row above
        // passes nullopt, which means leave the child as it is, and the member is missing.
        row("updateDevice to no child", "PATCH", "/api/v1/parent/devices/d1", R"({"child_id":null})",
            [](C &c) { return c.updateDevice(QStringLiteral("d1"), std::nullopt, QString()); });
        row("updateDevice both", "PATCH", "/api/v1/parent/devices/d1", R"({"name":"Tab","child_id":"c1"})",
            [](C &c) { return c.updateDevice(QStringLiteral("d1"), QStringLiteral("Tab"), QStringLiteral("c1")); });
        // With nothing to change the request is still made, with an empty object.
        row("updateDevice neither", "PATCH", "/api/v1/parent/devices/d1", "{}",
            [](C &c) { return c.updateDevice(QStringLiteral("d1"), std::nullopt, std::nullopt); });
        row("removeDevice", "DELETE", "/api/v1/parent/devices/d1", R"({"password":"pw"})",
            [](C &c) { return c.removeDevice(QStringLiteral("d1"), QStringLiteral("pw")); });
        row("listRequests", "GET", "/api/v1/parent/requests", "", [](C &c) { return c.listRequests(); });
        row("decideRequest with minutes", "POST", "/api/v1/parent/requests/r1/decide", R"({"approve":true,"minutes":30})",
            [](C &c) { return c.decideRequest(QStringLiteral("r1"), true, 30); });
        // When no minutes are given the member is left out, so the server sees a plain refusal.
        row("decideRequest decline", "POST", "/api/v1/parent/requests/r1/decide", R"({"approve":false})",
            [](C &c) { return c.decideRequest(QStringLiteral("r1"), false, std::nullopt); });
        row("listAlerts", "GET", "/api/v1/parent/alerts", "", [](C &c) { return c.listAlerts(); });
        row("clearHistory for a child", "POST", "/api/v1/parent/history/clear",
            R"({"what":["activity","alerts"],"child_id":"c1"})", [](C &c) {
                return c.clearHistory({QStringLiteral("activity"), QStringLiteral("alerts")}, QStringLiteral("c1"));
            });
        // Leaving out child_id asks for the whole family, so the client must not drop an id it was
        // given.
        row("clearHistory for all", "POST", "/api/v1/parent/history/clear", R"({"what":["requests"]})",
            [](C &c) { return c.clearHistory({QStringLiteral("requests")}, std::nullopt); });
        row("setParentPin", "POST", "/api/v1/parent/pin", R"({"pin":"1234","password":"pw"})",
            [](C &c) { return c.setParentPin(QStringLiteral("1234"), QStringLiteral("pw")); });
        row("export", "GET", "/api/v1/parent/export", "", [](C &c) { return c.exportFamilyData(); });
    }

    void endpoints()
    {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, body);
        QFETCH(Call, call);
        // One reply serves the whole table: the token is there for calls that adopt a session, and
        // the four arrays for those that insist on their list.
        scripted->fallback = raw(200, R"({"token":"t2","children":[],"devices":[],"requests":[],"alerts":[]})");
        client.setSession(QStringLiteral("tok"));
        test::await(call(client));
        // One call must make one request; a hidden second one would show up here.
        QCOMPARE(server->requestLog().size(), size_t(1));
        const auto &request = lastRequest();
        QCOMPARE(request.method, method);
        // The raw path is compared because the decoded one would hide whether an id such as c/1?x
        // was encoded. The query is put back in its encoded form for the same reason.
        QByteArray sent = request.rawPath;
        if (!request.query.isEmpty())
            sent += "?" + request.query.toString(QUrl::FullyEncoded).toUtf8();
        QCOMPARE(sent, target);
        QCOMPARE(request.body, body);
        QCOMPARE(request.header("content-type"), QByteArray("application/json"));
        QCOMPARE(request.header("x-olvane-session"), QByteArray("tok"));
    }

    void sessionEffects()
    {
        // Follows one client through several steps, each starting from the session the step before
        // left or set, so their order matters.
        scripted->fallback = raw(200, R"({"token":"t2"})");
        client.setSession(QStringLiteral("tok"));
        // The token from the reply replaces the old one in memory and in the store, where a later
        // start could find it.
        test::await(client.signIn(QStringLiteral("a@b.co"), QStringLiteral("pw")));
        QCOMPARE(client.session(), QStringLiteral("t2"));
        QCOMPARE(stored(), QStringLiteral("t2"));

        // Forgets the sign-in request, so the count below covers the deletion alone.
        server->clearRequestLog();
        test::await(client.deleteAccount(QStringLiteral("pw")));
        QCOMPARE(client.session(), std::nullopt);
        QCOMPARE(stored(), std::nullopt);
        QCOMPARE(server->requestLog().size(), size_t(1)); // no sign-out call after deletion

        // A failed sign-in leaves the session as it was.
        client.setSession(QStringLiteral("keep"));
        // This 401 is about the typed password and not about the session, so the session already
        // in use must survive it.
        scripted->fallback = raw(401, R"({"error":{"code":"invalid_credentials","message":"No."}})");
        QVERIFY(failure<ParentApiError>(client.signIn(QStringLiteral("a@b.co"), QStringLiteral("x"))));
        QCOMPARE(client.session(), QStringLiteral("keep"));

        // A reply without a text token changes nothing.
        QVERIFY(failure<MalformedReplyError>(client.adoptSession(CloudJson{{"token", 5}})));
        QCOMPARE(client.session(), QStringLiteral("keep"));

        // Sign-out whose server call fails still signs out; signed out, no call is made.
        scripted->fallback = raw(500, "");
        test::await(client.signOut(true));
        QCOMPARE(client.session(), std::nullopt);
        // The request of the sign-out above is cleared, so an empty log proves that the second
        // one, made without a session, sent nothing.
        server->clearRequestLog();
        test::await(client.signOut(true));
        QVERIFY(server->requestLog().empty());
    }

    void listKeyMissingIsMalformed_data()
    {
        QTest::addColumn<QByteArray>("body");
        // Absent, an object and null are three ways to have no list under the key.
        QTest::newRow("missing") << QByteArray("{}");
        QTest::newRow("wrong type") << QByteArray(R"({"devices":{}})");
        QTest::newRow("null") << QByteArray(R"({"devices":null})");
    }

    void listKeyMissingIsMalformed()
    {
        QFETCH(QByteArray, body);
        scripted->replies[QStringLiteral("/api/v1/parent/devices")] = raw(200, body);
        client.setSession(QStringLiteral("tok"));
        // An empty list in place of the error would look like a family without devices.
        QVERIFY(failure<MalformedReplyError>(client.listDevices()));
    }

    void markAlertsReadIgnoresFailure()
    {
        client.setSession(QStringLiteral("tok"));
        // Fails in two ways at once, by its status and by a body that can't be read.
        scripted->replies[QStringLiteral("/api/v1/parent/alerts/read")] = raw(500, "not json");
        // There is nothing to await: the call returns before the reply is in, so the test polls
        // the log to learn that the request arrived.
        client.markAlertsRead();
        QTRY_VERIFY_WITH_TIMEOUT(loggedPath(QStringLiteral("/api/v1/parent/alerts/read")), 5000);
        QCOMPARE(lastRequest().body, QByteArray("{}"));
        // Points at a port where no server is expected, so this time the connection itself fails.
        client.setBaseUrlForTesting(QStringLiteral("http://127.0.0.1:1"));
        client.markAlertsRead(); // refused: nothing escapes
        // Until the refusal has been handled (its reply is then released).
        QTRY_VERIFY((QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete),
                     client.findChildren<QNetworkReply *>().isEmpty()));
    }

    void variantForm()
    {
        const CloudJson reply = CloudJson::parse(R"({"b":[3,1,2],"a":null,"n":7,"f":1.5,"s":"x","t":true})");
        const QVariantMap map = jsonToVariant(reply).toMap();
        // Whole numbers must come out as qint64 and the array must keep its order, 3, 1, 2.
        QCOMPARE(map.value("b").toList(), (QVariantList{qint64(3), qint64(1), qint64(2)}));
        QVERIFY(map.value("a").isNull());
        // A null member and a missing one both give an invalid or null variant; contains() is what
        // tells them apart.
        QVERIFY(map.contains("a"));
        QCOMPARE(map.value("n").typeId(), QMetaType::LongLong);
        QCOMPARE(map.value("f").toDouble(), 1.5);
        QCOMPARE(map.value("t").toBool(), true);
        // A QVariantMap sorts by key, so the order of the reply is lost in it. This list form
        // keeps it: b comes first here, where the map would start with a.
        const QVariantList entries = cloudJsonEntries(reply);
        QCOMPARE(entries.first().toMap().value("key").toString(), QStringLiteral("b"));
        QCOMPARE(entries.last().toMap().value("key").toString(), QStringLiteral("t"));
        // A double without a fraction is written as a whole number, 3.0 as 3. The l comes before
        // the n because the map handed in is already sorted.
        QCOMPARE(jsonFromVariant(QVariantMap{{"n", 3.0}, {"l", QVariantList{true}}}).dump(),
                 std::string(R"({"l":[true],"n":3})"));
    }
};

QTEST_GUILESS_MAIN(TestParentApiClient)
#include "test_parent_api_client.moc"
