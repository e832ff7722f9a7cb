/*
 * Drives LocalServiceClient against a test service on the loopback address, or against a bare
 * server that sends fixed bytes where the reply has to break the usual form. A test sets replies
 * first, makes the call, then reads the logged requests to see what was sent, or that nothing was.
 * Failed calls end in LocalServiceError, whose code separates a missing or unreadable token
 * ("not_installed"), no usable answer ("not_running") and the service's own refusals. init() gives
 * each test a fresh service, and cleanup() also takes back a replaced settings runner, which is
 * shared state.
 */
#include "agent/backend/local_service_client.h"
#include "agent/backend/settings_page_opener.h"
#include "local_service/local_service_standin.h"

#include "../core/raw_http_server.h"
#include "await_task.h"
#include <QFile>
#include <QTemporaryDir>
#include <QTcpServer>
#include <QTest>

#include <unistd.h>

using namespace halcyne;
using standin::LocalServiceStandin;

namespace {

using J = BackendJson;

// Gives a string without its quotes and anything else as dumped JSON. The type check comes first
// because get<std::string>() throws on a value that is not a string.
QString text(const J &value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString::fromStdString(value.dump());
}

} // namespace

class TestLocalServiceClient : public QObject {
    Q_OBJECT

    std::unique_ptr<LocalServiceStandin> service;

    // Call this only while the service listens, since the address holds the port it got in init().
    // The timeout is far below the default of 30 seconds, so a hanging call fails the test soon.
    LocalServiceSettings settings() const
    {
        LocalServiceSettings s;
        s.address = service->address();
        s.tokenFile = service->tokenFile();
        s.timeout = std::chrono::milliseconds(1500);
        return s;
    }

private slots:
    void init()
    {
        service = std::make_unique<LocalServiceStandin>();
        QVERIFY(service->listenLoopback() != 0);
    }
    void cleanup()
    {
        service.reset();
        // openingAStepRunsTheSettingsProgramWithArguments() installs a runner that refers to one
        // of its local variables; it must be gone before another test could call it.
        SettingsPageOpener::resetRunner();
    }

    void statusAndStepsComeFromStatus()
    {
        LocalServiceClient client(settings());
        const J status = test::await(client.getProtectionStatus());
        QCOMPARE(text(status.at("device_id")), QStringLiteral("dev-local-1"));
        QCOMPARE(text(status.at("child").at("name")), QStringLiteral("Mia"));

        // Asks the service for the status again instead of reusing the first answer, which is why
        // two requests are counted below.
        const J steps = test::await(client.getSetupSteps());
        QCOMPARE(steps.size(), 4u);
        // Comparing the dumped text also fixes the order of the keys and shows that the step has
        // no further ones.
        QCOMPARE(QString::fromStdString(steps[0].dump()), QStringLiteral(R"({"id":"service","title":"Protection service running","body":"Installed with Olvane Halcyne; starts with the Mac.","done":true})"));
        QCOMPARE(text(steps[1].at("id")), QStringLiteral("filter"));
        QCOMPARE(steps[1].at("done").get<bool>(), true);
        QCOMPARE(text(steps[2].at("id")), QStringLiteral("standard_account"));
        // The test service's default status leaves this step open, so one reply shows both a
        // finished and an unfinished step.
        QCOMPARE(steps[2].at("done").get<bool>(), false);
        QCOMPARE(text(steps[2].at("body")), QStringLiteral("On an administrator account a child could remove Halcyne. Create a "
                                                          "standard account for your child in System Settings > Users & Groups."));
        // No "extension" flag counts as done.
        QCOMPARE(text(steps[3].at("id")), QStringLiteral("extension"));
        QCOMPARE(text(steps[3].at("title")), QStringLiteral("Browser protection"));
        QCOMPARE(steps[3].at("done").get<bool>(), true);

        // Every request carried the token without the token file's line feed.
        QCOMPARE(service->requests().size(), 2u);
        for (const auto &r : service->requests()) {
            QCOMPARE(r.token, QByteArray(LocalServiceStandin::kToken));
            QCOMPARE(r.method, QByteArray("GET"));
            QCOMPARE(r.path, QStringLiteral("/status"));
            QVERIFY(r.body.isEmpty());
        }
    }

    // The defaults differ by step. The first step is done in each row, since a status that arrived
    // means the service runs. The filter and the standard account are done only on a true flag,
    // while the extension is done unless its flag is false.
    void stepsFromStatusFlags_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QString>("done"); // done flags of the four steps, as 1/0
        QTest::newRow("no protection") << QByteArray("{}") << QStringLiteral("1001");
        QTest::newRow("protection not a map") << QByteArray(R"({"protection":[true]})") << QStringLiteral("1001");
        QTest::newRow("all true") << QByteArray(R"({"protection":{"filter":true,"standard_account":true,"extension":true}})")
                                  << QStringLiteral("1111");
        QTest::newRow("extension false") << QByteArray(R"({"protection":{"extension":false}})") << QStringLiteral("1000");
        // Neither value is a bool, so both count as absent: "yes" does not finish the filter step
        // and 0 does not undo the extension step.
        QTest::newRow("flags not bools") << QByteArray(R"({"protection":{"filter":"yes","extension":0}})")
                                         << QStringLiteral("1001");
    }
    void stepsFromStatusFlags()
    {
        QFETCH(QByteArray, status);
        QFETCH(QString, done);
        // Works on a parsed status alone, so these rows send no request to the service.
        const J steps = LocalServiceClient::setupStepsFromStatus(J::parse(status.toStdString()));
        QString flags;
        for (const auto &s : steps)
            flags += s.at("done").get<bool>() ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(flags, done);
    }

    void postsCarryTextBodiesInOrder()
    {
        LocalServiceClient client(settings());
        // The empty last argument is the subject. It is still sent as an empty string, as the
        // first logged body shows, not left out.
        test::await(client.askParent(QStringLiteral("time"), QStringLiteral("More time"), QStringLiteral("please"), 20,
                                     QStringLiteral("")));
        // No minutes are passed here, yet the logged body carries 30, so the client fills in that
        // value itself.
        const J action = test::await(client.performParentAction(QStringLiteral("2468"), QStringLiteral("pause")));
        QCOMPARE(QString::fromStdString(action.dump()), QStringLiteral(R"({"status":"ok","action":"pause"})"));
        // A pairing goes either by session and child or by code. The logged bodies hold just the
        // fields of the way chosen, with no empty keys for the other.
        PairingRequest bySession;
        bySession.sessionToken = QStringLiteral("sess-1");
        bySession.childId = QStringLiteral("child-9");
        QCOMPARE(text(test::await(client.pairThisDevice(bySession)).at("device_id")), QStringLiteral("dev-local-1"));
        PairingRequest byCode;
        byCode.pairingCode = QStringLiteral("ab-12 cd");
        test::await(client.pairThisDevice(byCode));

        const auto &log = service->requests();
        QCOMPARE(log.size(), 4u);
        for (const auto &r : log) {
            QCOMPARE(r.method, QByteArray("POST"));
            // The bodies are JSON text but are declared as plain text, and the token travels with
            // each of them.
            QCOMPARE(r.contentType, QByteArray("text/plain; charset=utf-8"));
            QCOMPARE(r.token, QByteArray(LocalServiceStandin::kToken));
        }
        QCOMPARE(log[0].path, QStringLiteral("/request"));
        // Bodies are compared byte for byte, so the order of the keys counts, and minutes must be
        // a number without quotes.
        QCOMPARE(log[0].body, QByteArray(R"({"kind":"time","subject":"","label":"More time","minutes":20,"message":"please"})"));
        QCOMPARE(log[1].path, QStringLiteral("/unlock"));
        QCOMPARE(log[1].body, QByteArray(R"({"secret":"2468","action":"pause","minutes":30})"));
        QCOMPARE(log[2].path, QStringLiteral("/pair"));
        QCOMPARE(log[2].body, QByteArray(R"({"session":"sess-1","child_id":"child-9"})"));
        // The code goes exactly as typed; the service normalises it.
        QCOMPARE(log[3].body, QByteArray(R"({"code":"ab-12 cd"})"));
    }

    void requestsListAndPendingAsk()
    {
        LocalServiceClient client(settings());
        const J list = test::await(client.listDeviceRequests());
        QCOMPARE(list.size(), 1u);
        QCOMPARE(text(list[0].at("id")), QStringLiteral("r1"));
        // The reply is a valid object, but "requests" is a map instead of a list. That gives an
        // empty list, not an error.
        service->setReply("GET", QStringLiteral("/requests"), {200, R"({"requests":{"r1":1}})"});
        QVERIFY(test::await(client.listDeviceRequests()) == J::array());
        // The service keeps no ask waiting on the device: nothing is asked for.
        const size_t before = service->requests().size();
        QVERIFY(!test::await(client.takePendingAsk()).has_value());
        QCOMPARE(service->requests().size(), before);
    }

    // In an error reply a missing or null code becomes "error", a missing message becomes the
    // generic text, and a code that is not a string is turned into text, so 7 gives "7". A body
    // that is not a JSON object counts as coming from something other than the service and gives
    // "not_running", whatever the status.
    void errorReplies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        const QString generic = QStringLiteral("Something went wrong.");
        const QString notRunning = QString::fromUtf8(kNotRunningMessage);
        QTest::newRow("wrong pin") << 403 << QByteArray(R"({"error":"wrong_pin","message":"That PIN or code is not correct."})")
                                   << QStringLiteral("wrong_pin") << QStringLiteral("That PIN or code is not correct.");
        QTest::newRow("code only") << 409 << QByteArray(R"({"error":"locked"})") << QStringLiteral("locked") << generic;
        QTest::newRow("null code") << 400 << QByteArray(R"({"error":null,"message":"Bad."})") << QStringLiteral("error")
                                   << QStringLiteral("Bad.");
        // An empty body is treated like an empty object, not like unreadable text, so the result
        // is the generic error and not "not_running".
        QTest::newRow("empty error body") << 500 << QByteArray() << QStringLiteral("error") << generic;
        QTest::newRow("numeric code") << 400 << QByteArray(R"({"error":7,"message":"x"})") << QStringLiteral("7")
                                      << QStringLiteral("x");
        QTest::newRow("html error") << 502 << QByteArray("<html>bad gateway</html>") << QStringLiteral("not_running")
                                    << notRunning;
        // Valid JSON with a success status is not enough: the answer must be an object.
        QTest::newRow("list on success") << 200 << QByteArray("[]") << QStringLiteral("not_running") << notRunning;
        QTest::newRow("not json on success") << 200 << QByteArray("ok") << QStringLiteral("not_running") << notRunning;
    }
    void errorReplies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, code);
        QFETCH(QString, message);
        // performParentAction() posts to /unlock, so the prepared reply must be set for that
        // method and path.
        service->setReply("POST", QStringLiteral("/unlock"), {status, body});
        LocalServiceClient client(settings());
        const auto e = test::awaitError<LocalServiceError>(client.performParentAction(QStringLiteral("1"), QStringLiteral("verify")));
        QCOMPARE(e.code(), code);
        QCOMPARE(e.message(), message);
    }

    // Replies no service of ours gives, from a bare server: only a 2xx status is an
    // answer (1xx and 3xx fail like an error status), and a chunk size or a length
    // that does not fit or passes the reply limit ends the reading as "not_running"
    // instead of overflowing, looping or filling memory.
    void onlyWholeTwoHundredRepliesWithinTheLimitAnswer_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("code"); // "ok" for an answer
        QTest::addColumn<QString>("message");
        using test::RawHttpServer;
        const QString generic = QStringLiteral("Something went wrong.");
        const QString notRunning = QString::fromUtf8(kNotRunningMessage);
        const QByteArray ok = R"({"status":"ok"})";
        // The chunked rows add their chunks by hand to this header, so that a size line can
        // disagree with the data after it.
        const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
        // "{}" padded with spaces to one byte more than the limit: valid JSON.
        const QByteArray oversized = "{}" + QByteArray(kMaxLocalReplyBytes - 1, ' ');

        QTest::newRow("200") << RawHttpServer::reply(200, ok) << "ok" << QString();
        QTest::newRow("204 empty") << RawHttpServer::reply(204, {}) << "ok" << QString();
        QTest::newRow("101 with a body") << RawHttpServer::reply(101, ok) << "error" << generic;
        QTest::newRow("100 alone") << QByteArray("HTTP/1.1 100 Continue\r\n\r\n") << "error" << generic;
        // The redirect is not followed but taken as the reply itself, and its "ok" body does not
        // turn it into an answer.
        QTest::newRow("302 with a Location")
            << RawHttpServer::reply(302, ok, "Location: http://127.0.0.1:1/unlock\r\n") << "error" << generic;
        QTest::newRow("304") << RawHttpServer::reply(304, {}) << "error" << generic;
        // A status outside 2xx is read like an error reply, so the code and message in its body
        // are used.
        QTest::newRow("300 with an error body")
            << RawHttpServer::reply(300, R"({"error":"moved","message":"Gone elsewhere."})") << "moved"
            << QStringLiteral("Gone elsewhere.");
        // The sizes fit the pieces: five bytes {"a": and two bytes 1} join to {"a":1}.
        QTest::newRow("two chunks") << chunked + "5\r\n{\"a\":\r\n2\r\n1}\r\n0\r\n\r\n" << "ok" << QString();
        // This size is the largest value a signed 64-bit number holds. It can be read, but adding
        // even the two bytes of the line end to it would overflow.
        QTest::newRow("chunk size past 63 bits")
            << chunked + "7FFFFFFFFFFFFFFF\r\n{}\r\n0\r\n\r\n" << "not_running" << notRunning;
        // This size does not fit in 64 bits at all, so reading the number itself has to fail.
        QTest::newRow("chunk size past 64 bits")
            << chunked + "1FFFFFFFFFFFFFFFF\r\n{}\r\n0\r\n\r\n" << "not_running" << notRunning;
        QTest::newRow("chunk past the limit")
            << chunked + QByteArray::number(oversized.size(), 16) + "\r\n" + oversized + "\r\n0\r\n\r\n"
            << "not_running" << notRunning;
        // Each chunk alone is within the limit, but 2 + (limit - 1) is one byte too many. The
        // limit must therefore be held against the running total, not against single chunks.
        QTest::newRow("chunks adding up past the limit")
            << chunked + "2\r\n{}\r\n" + QByteArray::number(kMaxLocalReplyBytes - 1, 16) + "\r\n"
                   + QByteArray(kMaxLocalReplyBytes - 1, ' ') + "\r\n0\r\n\r\n"
            << "not_running" << notRunning;
        QTest::newRow("length past the limit") << RawHttpServer::reply(200, oversized) << "not_running" << notRunning;
    }
    void onlyWholeTwoHundredRepliesWithinTheLimitAnswer()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, code);
        QFETCH(QString, message);
        test::RawHttpServer raw;
        raw.replies = {reply};
        // Closing the connection ends the rows whose reply stops short of what it announces, so
        // they do not have to wait for the timeout.
        raw.closeAfterReply = true;
        LocalServiceSettings s = settings(); // the stand-in's token file, which is ours like the server
        s.address = raw.baseUrl();
        s.timeout = std::chrono::milliseconds(5000);
        LocalServiceClient client(s);
        // The call is created once and awaited in one of the two branches below. It is moved there
        // because a task is handed over to its waiter.
        auto call = client.performParentAction(QStringLiteral("2468"), QStringLiteral("verify"));
        if (code == QLatin1String("ok")) {
            test::await(std::move(call));
        } else {
            const auto e = test::awaitError<LocalServiceError>(std::move(call));
            QCOMPARE(e.code(), code);
            QCOMPARE(e.message(), message);
        }
        // One request for each row: the client does not repeat the call, and with it the PIN,
        // after a bad reply.
        QCOMPARE(raw.requests.size(), 1);
    }

    void emptySuccessIsAnEmptyObject()
    {
        service->setReply("POST", QStringLiteral("/unlock"), {200, QByteArray()});
        LocalServiceClient client(settings());
        // The result is an empty object, not null, so a caller can look up keys in it as in other
        // answers.
        QVERIFY(test::await(client.performParentAction(QStringLiteral("2468"), QStringLiteral("verify"))) == J::object());
    }

    void silentServiceIsNotRunning()
    {
        service->setReply("GET", QStringLiteral("/status"), {200, {}, true});
        LocalServiceSettings s = settings();
        s.timeout = std::chrono::milliseconds(200); // only the wait for silence ends it
        LocalServiceClient client(s);
        const auto e = test::awaitError<LocalServiceError>(client.getProtectionStatus());
        // Silence gives the same code as a refused connection in nothingListeningIsNotRunning(),
        // so a caller cannot tell the two apart by code.
        QCOMPARE(e.code(), QStringLiteral("not_running"));
    }

    void missingTokenIsNotInstalled()
    {
        // The service itself keeps running. The empty request log below shows that the token is
        // read before anything is sent.
        QVERIFY(QFile::remove(service->tokenFile()));
        LocalServiceClient client(settings());
        const auto e = test::awaitError<LocalServiceError>(client.getProtectionStatus());
        QCOMPARE(e.code(), QStringLiteral("not_installed"));
        QCOMPARE(e.message(), QString::fromUtf8(kNotInstalledMessage));
        QVERIFY(service->requests().empty());
    }

    void unreadableTokenIsNotInstalled()
    {
        QFile token(service->tokenFile());
        QVERIFY(token.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // These bytes are not valid UTF-8, so the file exists and can be opened but holds no
        // usable token. Closing it next makes sure they are on disk before the client reads them.
        token.write("\xff\xfe\xfd");
        token.close();
        LocalServiceClient client(settings());
        QCOMPARE(test::awaitError<LocalServiceError>(client.getProtectionStatus()).code(), QStringLiteral("not_installed"));
        QVERIFY(service->requests().empty());
    }

    void defaultsAreTheInstalledService()
    {
        // Built directly and not through settings(), so the values compared are those the struct
        // has when nobody sets them.
        const LocalServiceSettings defaults;
        QCOMPARE(defaults.address, QStringLiteral("http://127.0.0.1:47341"));
        QCOMPARE(defaults.tokenFile,
                 QStringLiteral("/Library/Application Support/OlvaneLabs/Halcyne/public/local-api.token"));
        QCOMPARE(defaults.timeout, std::chrono::milliseconds(30000));
    }

    void nothingListeningIsNotRunning()
    {
        LocalServiceSettings s = settings();
        s.timeout = std::chrono::milliseconds(200);
        // The settings were taken before this, while the address still had its port. The service
        // may hold more than one listener, and each must be closed for the connection to be
        // refused.
        for (QTcpServer *server : service->servers())
            server->close();
        LocalServiceClient client(s);
        QCOMPARE(test::awaitError<LocalServiceError>(client.getProtectionStatus()).code(), QStringLiteral("not_running"));
    }

    // The PIN must reach only the token file's owner: what counts is the owner of the
    // socket that accepted this very connection, not of any listener on the port. The
    // kernel's real tables are read, with a made-up IPv6 table where a row says so.
    void ownerOfTheAcceptingSocketDecides_data()
    {
        // The method compares this text to choose its setup, so a renamed scenario must be changed
        // in both places.
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<bool>("reaches");
        // Another user's IPv6-only listener on the same port neither passes nor fails it.
        QTest::newRow("another owner listens on [::] too") << "foreign_ipv6_listener" << true;
        QTest::newRow("the accepting socket is another owner's") << "foreign_owner" << false;
        QTest::newRow("the connection is not in the tables") << "no_tables" << false;
    }
    void ownerOfTheAcceptingSocketDecides()
    {
        QFETCH(QString, scenario);
        QFETCH(bool, reaches);
        QTemporaryDir tables;
        const QString tcp6 = tables.filePath(QStringLiteral("tcp6"));
        const QByteArray header =
            "  sl  local_address                         remote_address                        st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n";
        // The owner is read before the "foreign_owner" row changes it. Adding 4242 gives a user id
        // that differs from the one running the test.
        const uint me = QFileInfo(service->tokenFile()).ownerId();
        // The kernel's table writes ports as four upper-case hex digits, so port 80 would appear
        // as 0050. Without the padding a low port would not match.
        const QByteArray port = QByteArray::number(QUrl(service->address()).port(), 16).toUpper().rightJustified(4, '0');
        QByteArray rows;
        // The row describes a listener (state 0A) on the IPv6 any-address with the service's port
        // and a foreign owner. It is no accepted connection, so it must not affect the result.
        if (scenario == QLatin1String("foreign_ipv6_listener"))
            rows = "   0: 00000000000000000000000000000000:" + port + " 00000000000000000000000000000000:0000 0A "
                   "00000000:00000000 00:00000000 00000000  " + QByteArray::number(me + 4242) + "        0 999 1\n";
        {
            // The inner block closes the file, and so writes it out, before the client reads it.
            QFile f(tcp6);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(header + rows);
        }
        LocalServiceSettings s = settings();
        // The IPv6 table is the made-up one in each row of data, while the IPv4 table stays the
        // kernel's own unless the next lines replace it.
        s.procNetTcp6 = tcp6;
        // Both tables now hold just the header line, so the owner of the connection cannot be
        // found. Not knowing the owner must count as a refusal.
        if (scenario == QLatin1String("no_tables"))
            s.procNetTcp = tcp6;
        if (scenario == QLatin1String("foreign_owner")) {
            // Instead of changing the socket's owner, the token file is given to another user, so
            // the two no longer agree. The group argument of -1 leaves the group as it is. Without
            // root the change fails and this row is skipped.
            if (::chown(QFile::encodeName(service->tokenFile()).constData(), me + 4242, uid_t(-1)) != 0)
                QSKIP("changing the token file's owner needs root");
        }
        LocalServiceClient client(s);
        auto call = client.performParentAction(QStringLiteral("2468"), QStringLiteral("verify"));
        if (reaches) {
            test::await(std::move(call));
            QCOMPARE(service->requests().size(), 1u);
        } else {
            QCOMPARE(test::awaitError<LocalServiceError>(std::move(call)).code(), QStringLiteral("not_running"));
            // Refusing afterwards would be too late: the empty log shows that the request with the
            // PIN was not sent.
            QVERIFY(service->requests().empty());
        }
    }

    void openingAStepRunsTheSettingsProgramWithArguments()
    {
        QList<QPair<QString, QStringList>> runs;
        // The parameters are taken by value because this is a coroutine, whose frame then keeps
        // its own copies. The list is held by reference, so it must outlive the runner.
        SettingsPageOpener::setRunnerForTesting([&runs](QString program, QStringList arguments) -> QCoro::Task<bool> {
            runs.append({program, arguments});
            co_return true;
        });
        LocalServiceClient client(settings());
        // The filter step has no settings page to open, so the call finishes without error and
        // starts no program.
        test::await(client.openSetupStep(QStringLiteral("filter")));
        QVERIFY(runs.isEmpty());
        test::await(client.openSetupStep(QStringLiteral("standard_account")));
        QCOMPARE(runs.size(), 1);
#if defined(Q_OS_MACOS)
        // The program and its arguments are checked apart: the page is passed as one argument of
        // its own, not joined into a command line.
        QCOMPARE(runs[0].first, QStringLiteral("open"));
        QCOMPARE(runs[0].second,
                 QStringList{QStringLiteral("x-apple.systempreferences:com.apple.Users-Groups-Settings.extension")});
#else
        QCOMPARE(runs[0].first, QStringLiteral("gnome-control-center"));
        QCOMPARE(runs[0].second, QStringList{QStringLiteral("user-accounts")});
#endif
        // Opening a step is done on the device alone, so the service receives no request for
        // either step.
        QVERIFY(service->requests().empty());
    }
};

QTEST_GUILESS_MAIN(TestLocalServiceClient)
#include "test_local_service_client.moc"
