// Journeys through the real program as a family takes them: every step a fresh process
// of program_journey_steps (the program's own start-up, the keychain read ahead
// included), the real keychain store in this session's private keyring (the test runs
// inside scripts/with-keyring.sh), and the stand-in cloud served here on loopback. A
// restart in a journey is the next process; what each step left behind is read back
// from the keyring and the stand-in.

#include "foundation/cloud/parent_api_client.h"
#include "foundation/store/keychain_secure_store.h"

#include "account/account_module.h"
#include "await_task.h"
#include "core/standin_server.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace halcyne;
using namespace halcyne::test;
namespace sd = halcyne::standin;

namespace {

const QString kEmail = QStringLiteral("parent@demo.example");
const QString kPassword = QStringLiteral("demo-password-7");
const QString kPin = QStringLiteral("2468");

// A step that has not ended by then hangs: far below the keychain's 30 s guard.
constexpr int kStepMs = 20000;

// Everything the app keeps in the keyring.
const QStringList kStoredKeys{QStringLiteral("session"), QStringLiteral("theme"), QStringLiteral("mode"),
                              QStringLiteral("agent.key"), QStringLiteral("agent.state"),
                              QStringLiteral("agent.recent_blocks")};

} // namespace

class TestProgramJourneys : public QObject {
    Q_OBJECT
    std::unique_ptr<sd::StandinServer> server;
    KeychainSecureStore keyring;
    QTemporaryDir scratch;
    QString accountId, familyId;
    QStringList seededDevices; // the demo family's own, there before any journey

    void startStandin()
    {
        server = std::make_unique<sd::StandinServer>();
        sd::installStandardModules(*server);
        QVERIFY(server->listenLoopback());
        // The pairing codes are made through the parent's client, as the devices page does.
        ParentApiClient::instance().setBaseUrlForTesting(server->baseUrl());
    }

    std::optional<QString> stored(const QString &key) { return await(keyring.read(key), 5000); }

    // Runs one step in a process of its own while the stand-in answers here; true when
    // it passed. Its output is shown when it did not.
    bool runStep(const QString &step, const QMap<QString, QString> &extra = {},
                 const std::function<void(QProcess &)> &whileRunning = {})
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HALCYNE_JOURNEY_CLOUD"), server->baseUrl());
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            environment.insert(it.key(), it.value());
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QDir(qEnvironmentVariable("HALCYNE_TEST_BIN")).filePath(QStringLiteral("program_journey_steps")),
                      {step});
        if (!process.waitForStarted(5000)) {
            qWarning("%s did not start", qPrintable(step));
            return false;
        }
        const bool ended = waitFor([&] {
            if (whileRunning)
                whileRunning(process);
            return process.state() == QProcess::NotRunning;
        }, kStepMs);
        if (!ended) {
            process.kill();
            process.waitForFinished(2000);
        }
        const bool passed = ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        if (!passed)
            qWarning("step %s %s:\n%s", qPrintable(step), ended ? "failed" : "did not end in time",
                     process.readAll().constData());
        return passed;
    }

    QString newPairingCode(const QString &childName)
    {
        auto parent = ParentApiClient::createTransient();
        await(parent->signIn(kEmail, kPassword), 5000);
        QString childId;
        for (sd::Child *child : server->store().children(familyId))
            if (child->name == childName)
                childId = child->id;
        const CloudJson pairing = await(parent->createPairingCode(childId), 5000);
        return QString::fromStdString(pairing["code"].get<std::string>());
    }

    // The devices this computer registered that the family still has.
    QList<sd::Device *> pairedDevices() const
    {
        QList<sd::Device *> paired;
        for (sd::Device *device : server->store().devices(familyId))
            if (!seededDevices.contains(device->id))
                paired.append(device);
        return paired;
    }

    QStringList storedKeys()
    {
        QStringList keys;
        for (const QString &key : kStoredKeys)
            if (stored(key))
                keys.append(key);
        return keys;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(scratch.isValid());
        ParentApiClient::instance();
    }

    // Every journey starts on a computer that has nothing stored.
    void init()
    {
        for (const QString &key : kStoredKeys)
            await(keyring.write(key, std::nullopt), 5000);
        startStandin();
        sd::Account &parent = server->store().seedDemoFamily(kEmail, kPassword);
        server->store().setPin(parent, kPin);
        accountId = parent.id;
        familyId = parent.familyId;
        seededDevices.clear();
        for (sd::Device *device : server->store().devices(familyId))
            seededDevices.append(device->id);
    }

    void cleanup() { server.reset(); }

    void parentSignsInRestartsAndSignsOut()
    {
        const QMap<QString, QString> account{{QStringLiteral("JOURNEY_EMAIL"), kEmail},
                                             {QStringLiteral("JOURNEY_PASSWORD"), kPassword}};
        QVERIFY(runStep(QStringLiteral("parentSignsInFromWelcome"), account));
        const auto session = stored(QStringLiteral("session"));
        QVERIFY(session && server->store().accountForSession(*session));
        QCOMPARE(stored(QStringLiteral("mode")), QStringLiteral("parent"));

        QVERIFY(runStep(QStringLiteral("parentShellOnStart")));
        QVERIFY(runStep(QStringLiteral("parentSignsOut")));
        QVERIFY(!server->store().accountForSession(*session));
        QVERIFY(runStep(QStringLiteral("welcomeOnStart")));
        QCOMPARE(storedKeys(), QStringList());
    }

    void newParentVerifiesThenTheSessionEnds()
    {
        const QString email = QStringLiteral("noor@example.org");
        const QString codeFile = scratch.filePath(QStringLiteral("verification-code"));
        QFile::remove(codeFile);
        const QMap<QString, QString> account{{QStringLiteral("JOURNEY_EMAIL"), email},
                                             {QStringLiteral("JOURNEY_PASSWORD"), QStringLiteral("a long new password")},
                                             {QStringLiteral("JOURNEY_CODE_FILE"), codeFile}};
        // The code the service mails is handed to the step once the account exists.
        QVERIFY(runStep(QStringLiteral("parentCreatesAndVerifiesAccount"), account, [&](QProcess &) {
            if (QFile::exists(codeFile))
                return;
            if (const auto code = sd::pendingVerificationCode(server->store(), email)) {
                QFile file(codeFile);
                if (file.open(QIODevice::WriteOnly))
                    file.write(code->toUtf8());
            }
        }));
        const auto session = stored(QStringLiteral("session"));
        QVERIFY(session && server->store().accountForSession(*session));
        QCOMPARE(stored(QStringLiteral("mode")), QStringLiteral("parent"));

        // The service restarts and knows no session any more.
        startStandin();
        QVERIFY(runStep(QStringLiteral("parentSessionEnded")));
        QCOMPARE(stored(QStringLiteral("session")), std::nullopt);
        QCOMPARE(stored(QStringLiteral("mode")), QStringLiteral("parent"));
    }

    void childPairsRestartsAndIsTurnedOff()
    {
        QVERIFY(runStep(QStringLiteral("childPairsFromWelcome"),
                        {{QStringLiteral("JOURNEY_CODE"), newPairingCode(QStringLiteral("Mia"))}}));
        QCOMPARE(stored(QStringLiteral("mode")), QStringLiteral("child"));
        QVERIFY(stored(QStringLiteral("agent.key")));
        QVERIFY(stored(QStringLiteral("agent.state")));
        QCOMPARE(pairedDevices().size(), 1);

        QVERIFY(runStep(QStringLiteral("childHomeOnStart")));
        QVERIFY(runStep(QStringLiteral("childParentTurnsProtectionOff"), {{QStringLiteral("JOURNEY_PIN"), kPin}}));
        QCOMPARE(stored(QStringLiteral("mode")), std::nullopt);
        QVERIFY(runStep(QStringLiteral("welcomeOnStart")));
    }

    void setUpInterruptedBeforeTheModeIsStored()
    {
        QVERIFY(runStep(QStringLiteral("childPairsAndStopsBeforeTheMode"),
                        {{QStringLiteral("JOURNEY_CODE"), newPairingCode(QStringLiteral("Mia"))}}));
        QCOMPARE(stored(QStringLiteral("mode")), std::nullopt);
        QVERIFY(stored(QStringLiteral("agent.state")));
        const QList<sd::Device *> paired = pairedDevices();
        QCOMPARE(paired.size(), 1);
        const std::string deviceId = paired.first()->id.toStdString();

        // Setting up again ends in the child home, on the registration made before.
        QVERIFY(runStep(QStringLiteral("childSetsUpAgain"),
                        {{QStringLiteral("JOURNEY_CODE"), newPairingCode(QStringLiteral("Leo"))}}));
        QCOMPARE(stored(QStringLiteral("mode")), QStringLiteral("child"));
        QCOMPARE(pairedDevices().size(), 1);
        QCOMPARE(pairedDevices().first()->id.toStdString(), deviceId);
        QVERIFY(runStep(QStringLiteral("childHomeOnStart")));
    }
};

QTEST_GUILESS_MAIN(TestProgramJourneys)
#include "test_program_journeys.moc"
