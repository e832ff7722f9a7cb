/*
 * Runs updateFilterDatabase() against a loopback cloud and a test native side, and judges it by
 * the requests the cloud logged, the files in the staging folder and the calls the native side
 * received. init() builds these afresh for each test; a test then bends one of them and calls
 * update(). Together the tests pin the order of the steps: installed version, network check when a
 * database is already there, manifest and signature, names, staging folder, files one after
 * another with their hashes, and last the install. A step that fails ends the update as false,
 * with no install taking effect.
 */
#include "agent/device/device_agent.h"
#include "agent/filters/filter_update.h"
#include "core/standin_server.h"
#include "filters/filters_module.h"
#include "foundation/store/memory_secure_store.h"
#include "foundation/store/secure_store.h"

#include "await_task.h"
#include "native_agent_standin.h"
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace halcyne;
using standin::FiltersModule;

namespace {

// Gives lower-case hex, the form a manifest hash must have: fileThatDoesNotMatchStopsTheUpdate()
// shows that the same digest in upper case is refused.
QByteArray sha256Hex(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// A cloud that serves the manifest and its signature, then answers a category file
// with its headers and a first part of the body, and then never sends more.
class StallingCloud : public QTcpServer {
public:
    QByteArray manifest, signature;
    // Sockets left in the middle of a body. They are children of the server, as
    // nextPendingConnection() hands them out, so this list does not own them.
    QList<QTcpSocket *> held;

    StallingCloud()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // Takes every connection that is waiting, as several may have queued up. The socket is
            // the context of the inner connection, so the handler goes away with it.
            while (QTcpSocket *s = nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, s, [this, s] { answer(s); });
        });
        listen(QHostAddress::LocalHost, 0);
    }
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }

private:
    void answer(QTcpSocket *s)
    {
        const QByteArray request = s->readAll();
        // Splitting "GET /path HTTP/1.1" at spaces puts the path at index 1. value() gives an
        // empty array when there is none, and such a request ends in the stalling branch.
        const QByteArray path = request.split(' ').value(1);
        auto reply = [s](const QByteArray &body) {
            s->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        };
        if (path == "/filters/latest.json")
            reply(manifest);
        else if (path == "/filters/latest.json.sig")
            reply(signature);
        else {
            // The header promises 100000 bytes and 1000 follow, so the client goes on waiting for
            // the other 99000 on a connection that stays open.
            s->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + QByteArray(1000, 'x'));
            held.append(s); // and nothing more
        }
    }
};

} // namespace

class TestFilterUpdate : public QObject {
    Q_OBJECT

    std::unique_ptr<standin::StandinServer> cloud;
    // Points into a module that the cloud owns, so it is valid only until cloud is reset.
    FiltersModule *filters = nullptr;
    std::unique_ptr<test::NativeAgentStandin> native;
    std::unique_ptr<QTemporaryDir> staging;
    std::unique_ptr<DeviceAgent> agent;

    void makeAgent(const QString &baseUrl)
    {
        DeviceAgentOptions options;
        options.baseUrl = baseUrl;
        agent = std::make_unique<DeviceAgent>(options);
    }

    // Waits for the whole update and gives its result: true when a newer database was installed.
    // The inactivity limit is a parameter so that stalledDownloadEndsAsFalse() can make it much
    // shorter than the request timeout.
    bool update(std::chrono::milliseconds inactivity = std::chrono::milliseconds(5000))
    {
        FilterUpdateOptions options;
        options.downloadInactivityTimeout = inactivity;
        options.requestTimeout = std::chrono::milliseconds(5000);
        options.chunkSize = 4096; // several chunks even for the small test files
        return test::await(updateFilterDatabase(*agent, options));
    }

    // Paths in the order of the cloud's log, so comparing the list checks the order of the
    // requests as well as their number.
    QStringList requestedPaths() const
    {
        QStringList out;
        for (const auto &r : cloud->requestLog())
            out.append(r.path);
        return out;
    }

    QStringList stagedFiles() const { return QDir(staging->path()).entryList(QDir::Files, QDir::Name); }

    // A file that is missing or cannot be opened reads as empty, the same as an empty file; use
    // stagedFiles() to tell whether it exists.
    QByteArray staged(const QString &name) const
    {
        QFile f(staging->filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        installSecureStore(std::make_unique<MemorySecureStore>());
        cloud = std::make_unique<standin::StandinServer>();
        auto module = std::make_unique<FiltersModule>();
        // The raw pointer must be taken before the move, which leaves module null.
        filters = module.get();
        cloud->addModule(std::move(module));
        QVERIFY(cloud->listenLoopback() != 0);
        staging = std::make_unique<QTemporaryDir>();
        native = std::make_unique<test::NativeAgentStandin>();
        // The folder has to exist and be known to the native side before an update asks for it
        // with filtersStaging.
        native->stagingFolder = staging->path();
        makeAgent(cloud->baseUrl());
    }
    void cleanup()
    {
        // The agent goes first, while the cloud and the native side it talks to still exist.
        agent.reset();
        native.reset();
        cloud.reset();
        staging.reset();
    }

    void firstDatabaseDownloadsOnAnyNetwork()
    {
        // The network is metered, yet the update goes through. The call list below has no
        // "unmetered", so with no database installed the question is not even asked.
        native->unmetered = false;
        QVERIFY(update());
        QCOMPARE(requestedPaths(), (QStringList{"/filters/latest.json", "/filters/latest.json.sig",
                                                "/filters/adult-5.ohf", "/filters/games-5.ohf",
                                                "/filters/social_media-5.ohf"}));
        // Staged under the category's name, byte for byte.
        QCOMPARE(stagedFiles(), (QStringList{"adult.ohf", "games.ohf", "social_media.ohf"}));
        for (const auto &c : filters->categories)
            QCOMPARE(staged(c.name + QStringLiteral(".ohf")), c.bytes);
        QCOMPARE(native->methods(), (QStringList{"filtersVersion", "filtersStaging", "installFilters"}));
        QCOMPARE(native->callsOf(QStringLiteral("installFilters")).first().arguments.toMap().value("version").toLongLong(), 5);
        // The requests are plain: not signed.
        for (const auto &r : cloud->requestLog())
            QVERIFY(!r.hasHeader("x-halcyne-signature"));
    }

    void installedDatabaseWaitsForAnUnmeteredNetwork()
    {
        // The cloud offers version 5, so an update is due and only the network holds it back. It
        // is held before the manifest is fetched, hence the empty request log.
        native->filtersVersion = 3;
        native->unmetered = false;
        QVERIFY(!update());
        QVERIFY(cloud->requestLog().empty());
        QCOMPARE(native->methods(), (QStringList{"filtersVersion", "unmetered"}));

        native->silence(QStringLiteral("unmetered")); // no answer counts as metered too
        QVERIFY(!update());
        QVERIFY(cloud->requestLog().empty());

        // Ends the silence set above; without this the native side would still not answer and the
        // value on the next line would have no effect.
        native->reset(QStringLiteral("unmetered"));
        native->unmetered = true;
        QVERIFY(update());
        QCOMPARE(native->filtersVersion, 5);
    }

    void manifestSignedWithAnotherKeyDownloadsNothing()
    {
        // The manifest is now signed with a key other than the one the client checks against; its
        // content stays the same, so only the signature can stop the update.
        filters->signingSeed = QByteArray(32, '\x07');
        // Must be set up before the update runs. It also acts as a check: the test fails if this
        // exact message does not appear.
        QTest::ignoreMessage(QtDebugMsg, "Halcyne: filter database signature is not valid; ignoring it");
        QVERIFY(!update());
        QCOMPARE(requestedPaths(), (QStringList{"/filters/latest.json", "/filters/latest.json.sig"}));
        QVERIFY(stagedFiles().isEmpty());
        QVERIFY(native->callsOf(QStringLiteral("filtersStaging")).isEmpty());
    }

    // The cloud's version is 5. It is known only from the manifest, so both manifest requests
    // still happen, and the update stops before it asks for the staging folder.
    void equalOrOlderVersionDownloadsNothing_data()
    {
        QTest::addColumn<qint64>("installed");
        QTest::newRow("equal") << qint64(5);
        QTest::newRow("newer installed") << qint64(9);
    }
    void equalOrOlderVersionDownloadsNothing()
    {
        QFETCH(qint64, installed);
        native->filtersVersion = installed;
        QVERIFY(!update());
        QCOMPARE(requestedPaths(), (QStringList{"/filters/latest.json", "/filters/latest.json.sig"}));
        QVERIFY(native->callsOf(QStringLiteral("filtersStaging")).isEmpty());
    }

    void fileThatDoesNotMatchStopsTheUpdate_data()
    {
        QTest::addColumn<bool>("upperCaseHex");
        QTest::newRow("one byte changed") << false;
        QTest::newRow("upper-case hex in the manifest") << true;
    }
    void fileThatDoesNotMatchStopsTheUpdate()
    {
        QFETCH(bool, upperCaseHex);
        // The middle one of three categories, so the test can see both a file finished before the
        // failure and one that must not be requested after it.
        auto &games = filters->categories[1];
        if (upperCaseHex) {
            games.sha256Override = QString::fromLatin1(sha256Hex(games.bytes).toUpper());
        } else {
            // The hash is taken before the byte is changed, so the manifest names the old content.
            // Flipping one bit keeps the length, and only the hash can tell the difference.
            games.sha256Override = QString::fromLatin1(sha256Hex(games.bytes));
            games.bytes[10] = char(games.bytes[10] ^ 0x20);
        }
        QTest::ignoreMessage(QtDebugMsg,
                             "Halcyne: filter file games does not match its hash; keeping the current database");
        QVERIFY(!update());
        // The file was written (and the one before it stays); nothing after it.
        QCOMPARE(stagedFiles(), (QStringList{"adult.ohf", "games.ohf"}));
        // The refused file stays in the staging folder. What protects the installed database is
        // that installFilters is never called after a mismatch.
        QCOMPARE(staged(QStringLiteral("games.ohf")), games.bytes);
        QVERIFY(!requestedPaths().contains(QStringLiteral("/filters/social_media-5.ohf")));
        QVERIFY(native->callsOf(QStringLiteral("installFilters")).isEmpty());
        QCOMPARE(native->filtersVersion, 0);
    }

    // The category name becomes the name of the staged file and the file name becomes part of the
    // request path, so both are checked. Each row spoils just one of the two.
    void unsafeNamesFailBeforeAnythingIsWritten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("category ../") << QStringLiteral("../evil") << QStringLiteral("evil.ohf");
        QTest::newRow("category with slash") << QStringLiteral("a/b") << QStringLiteral("ab.ohf");
        QTest::newRow("category ..") << QStringLiteral("..") << QStringLiteral("x.ohf");
        QTest::newRow("category with dot") << QStringLiteral("games.old") << QStringLiteral("x.ohf");
        QTest::newRow("empty category") << QString() << QStringLiteral("x.ohf");
        QTest::newRow("file ../") << QStringLiteral("evil") << QStringLiteral("../../etc/passwd");
        QTest::newRow("file with ..") << QStringLiteral("evil") << QStringLiteral("a..b");
        QTest::newRow("file with query") << QStringLiteral("evil") << QStringLiteral("x.ohf?y=1");
        QTest::newRow("file with backslash") << QStringLiteral("evil") << QStringLiteral("..\\x");
    }
    void unsafeNamesFailBeforeAnythingIsWritten()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        // The unsafe entry comes last, so nothing may be staged before the check.
        filters->categories.push_back({name, file, QByteArray("bad\n"), {}});
        // The pattern ends after "unsafe ", so it fits a refused category as well as a refused
        // file name.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Halcyne: filter update failed: unsafe "));
        QVERIFY(!update());
        QVERIFY(stagedFiles().isEmpty());
        QCOMPARE(requestedPaths(), (QStringList{"/filters/latest.json", "/filters/latest.json.sig"}));
        QVERIFY(native->callsOf(QStringLiteral("filtersStaging")).isEmpty());
        // In the first row the name "../evil" plus ".ohf" would land beside the staging folder,
        // where stagedFiles() does not look.
        QVERIFY(!QFileInfo::exists(staging->filePath(QStringLiteral("../evil.ohf"))));
    }

    // allowDot is the difference between the two uses: file names may hold a dot, category names
    // may not. Even where dots are allowed, a name that is just "." is refused, and letters must
    // be ASCII.
    void plainNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("allowDot");
        QTest::addColumn<bool>("plain");
        QTest::newRow("letters digits - _") << QStringLiteral("Social_media-2") << false << true;
        QTest::newRow("dot in a file") << QStringLiteral("games-5.ohf") << true << true;
        QTest::newRow("dot in a category") << QStringLiteral("games.ohf") << false << false;
        QTest::newRow("non-ASCII letter") << QStringLiteral("sp\u00e9l") << false << false;
        QTest::newRow("space") << QStringLiteral("a b") << true << false;
        QTest::newRow("single dot") << QStringLiteral(".") << true << false;
    }
    void plainNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, allowDot);
        QFETCH(bool, plain);
        QCOMPARE(isPlainFilterName(name, allowDot), plain);
    }

    void nativeAnswersDecide_data()
    {
        QTest::addColumn<QString>("silent");
        // The count shows how far the update got before the missing answer stopped it: nothing
        // without the installed version, manifest and signature (2) without a staging folder, and
        // those plus three files (5) without an install answer.
        QTest::addColumn<int>("requests");
        QTest::newRow("no filtersVersion") << QStringLiteral("filtersVersion") << 0;
        QTest::newRow("no filtersStaging") << QStringLiteral("filtersStaging") << 2;
        QTest::newRow("no installFilters") << QStringLiteral("installFilters") << 5;
    }
    void nativeAnswersDecide()
    {
        QFETCH(QString, silent);
        QFETCH(int, requests);
        native->silence(silent);
        QVERIFY(!update());
        QCOMPARE(int(cloud->requestLog().size()), requests);
    }

    void failedInstallIsFalse()
    {
        native->installSucceeds = false;
        QVERIFY(!update());
        // One call also means that a failed install is not tried again within the same update.
        QCOMPARE(native->callsOf(QStringLiteral("installFilters")).size(), 1);
    }

    void missingFileIsFalse()
    {
        // The service lists a file it then does not have.
        struct Gone : standin::Module {
            std::optional<standin::Response> handle(const standin::Request &r) override
            {
                if (r.path == QLatin1String("/filters/games-5.ohf"))
                    return standin::Response::error(404, QStringLiteral("not_found"), QStringLiteral("Not found."));
                // No value passes the request on to the next module, so the manifest and the other
                // files are still served as usual. The module must be put in front, or the filters
                // module would answer for the games file first.
                return std::nullopt;
            }
        };
        cloud->prependModule(std::make_unique<Gone>());
        QVERIFY(!update());
        QVERIFY(!requestedPaths().contains(QStringLiteral("/filters/social_media-5.ohf")));
        // The file before the missing one stays staged, and the 404 reply leaves no file of its
        // own.
        QCOMPARE(stagedFiles(), QStringList{QStringLiteral("adult.ohf")});
        QVERIFY(native->callsOf(QStringLiteral("installFilters")).isEmpty());
    }

    void stalledDownloadEndsAsFalse()
    {
        StallingCloud stalling;
        // Serves no requests here; it only supplies a manifest with a matching signature. Both
        // must come from the same module, or the update would stop at the signature and never
        // reach the stalled file.
        FiltersModule content;
        stalling.manifest = content.manifest();
        stalling.signature = content.signature();
        makeAgent(stalling.baseUrl());
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Halcyne: filter update failed: "));
        QElapsedTimer timer;
        timer.start();
        // The request timeout in update() is 5000 ms, so an end before that must come from the 500
        // ms without new data.
        QVERIFY(!update(std::chrono::milliseconds(500)));
        QVERIFY2(timer.elapsed() < 5000, "the stalled download was not given up");
        QVERIFY(native->callsOf(QStringLiteral("installFilters")).isEmpty());
    }

    // The background round finds the update without being told: it registers itself
    // as every agent's filter updater.
    void backgroundRoundRunsTheUpdate()
    {
        installSecureStore(std::make_unique<MemorySecureStore>());
        test::await(writeSecureValue(QString::fromLatin1(kAgentStateKey),
                                     QStringLiteral(R"({"device_id":"dev-1","version":0})")));
        native->drainQueue = QStringList{QStringLiteral("{}")};
        native->installedApps.reset();
        test::await(agent->runAgentRound());
        // update() is not called in this test and the round's own result is not looked at; the
        // version reported by the native side and the staged files are the proof.
        QCOMPARE(native->filtersVersion, 5);
        QCOMPARE(stagedFiles(), (QStringList{"adult.ohf", "games.ohf", "social_media.ohf"}));
    }

    void unreachableCloudEndsAsFalse()
    {
        // The agent keeps the address it got in init(), which now refuses connections. The filters
        // pointer must not be used after this line, and the reset in cleanup() then finds nothing
        // to do.
        cloud.reset(); // nothing listens there any more
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Halcyne: filter update failed: "));
        QVERIFY(!update());
    }
};

QTEST_GUILESS_MAIN(TestFilterUpdate)
#include "test_filter_update.moc"
