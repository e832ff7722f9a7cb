// The pairing and unlock-code dialogs' controllers against the stand-in, on a manual UI
// clock: the countdown's deadline, one request in flight, back-off after failures, only
// the newest reply shown, the period of the unlock ring, and the copied code's lifetime.

#include "pairing_controller.h"
#include "unlock_code_controller.h"

#include "foundation/cloud/parent_api_client.h"
#include "foundation/state/app_notifiers.h"
#include "foundation/store/memory_secure_store.h"
#include "foundation/store/secure_store.h"
#include "foundation/ui/presenters.h"

#include "core/standin_server.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QNetworkReply>
#include <QTest>

using namespace halcyne;
using namespace halcyne::devices;
namespace sd = halcyne::standin;

namespace {

// Fails the paths that contain `failing` with 503 while set; counts every request to them.
struct Outage : sd::Module {
    QString path;
    bool failing = false;
    int seen = 0;
    std::optional<sd::Response> handle(const sd::Request &r) override
    {
        if (path.isEmpty() || !r.path.contains(path))
            return std::nullopt;
        ++seen;
        if (!failing)
            return std::nullopt;
        return sd::Response::error(503, QStringLiteral("unavailable"), QStringLiteral("The service is busy."));
    }
};

} // namespace

class TestDevicesDialogs : public QObject {
    Q_OBJECT

    std::unique_ptr<sd::StandinServer> server;
    Outage *outage = nullptr;
    ManualUiClock *clock = nullptr;
    QString familyId, deviceId;

    // Whether every request the app sent has had its reply handled (a reply is deleted
    // once the code awaiting it has run).
    static bool repliesLanded()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return ParentApiClient::instance().findChildren<QNetworkReply *>().isEmpty();
    }

    // Moves the interface's clock one second at a time; a tick that sent a request waits
    // for its reply to land before the next.
    void advance(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            clock->advance(1000);
            QVERIFY(halcyne::test::waitFor(repliesLanded, 5000));
        }
    }

    // Opens the pairing dialog's controller the way the devices page does, knowing the
    // family's one device.
    void open(PairingController &pairing)
    {
        pairing.setProperty("knownDeviceIds", QStringList{deviceId});
        pairing.componentComplete();
    }

private slots:
    void init()
    {
        installSecureStore(std::make_unique<MemorySecureStore>());
        server = std::make_unique<sd::StandinServer>();
        auto module = std::make_unique<Outage>();
        outage = module.get();
        server->addModule(std::move(module));
        sd::installStandardModules(*server);
        QVERIFY(server->listenLoopback());
        sd::Account &parent = server->store().createAccount(QStringLiteral("p@example.org"), QStringLiteral("a long password"),
                                                            QStringLiteral("Sam"), QStringLiteral("DE"),
                                                            QStringLiteral("Europe/Berlin"));
        familyId = parent.familyId;
        deviceId = server->store().addDevice(familyId, sd::Json{{"name", "Mia's Mac"}}).id;
        ParentApiClient::instance().setBaseUrlForTesting(server->baseUrl());
        ParentApiClient::instance().setSession(server->store().createSession(parent.id));
        clock = ManualUiClock::installNew();
        ToastQueue::instance().clear();
    }

    void cleanup()
    {
        QVERIFY(halcyne::test::waitFor(repliesLanded, 5000)); // replies still on their way find their dialog gone
        server.reset();
    }

    void countdownRunsToTheRepliesDeadline()
    {
        PairingController pairing;
        open(pairing);
        QTRY_COMPARE(pairing.state(), QStringLiteral("showing"));
        QCOMPARE(pairing.secondsLeft(), 600);
        QCOMPARE(pairing.validityText(), QStringLiteral("Works once · 10:00 left"));
        // Late ticks do not stretch the code's life: the time is read, not counted.
        clock->advance(2500);
        QCOMPARE(pairing.secondsLeft(), 598);
        clock->advance(597'500);
        QCOMPARE(pairing.state(), QStringLiteral("expired"));
        QCOMPARE(pairing.ringValue(), 0.0);
        QCOMPARE(pairing.caption(), QStringLiteral("PAIR A DEVICE"));
        QCOMPARE(pairing.foundText(), QStringLiteral("Halcyne is on and visible on the device."));
    }

    void oneDeviceListingAtATimeAndLongerPausesAfterFailures()
    {
        outage->path = QStringLiteral("/parent/devices");
        PairingController pairing;
        open(pairing);
        QTRY_COMPARE(pairing.state(), QStringLiteral("showing"));
        outage->seen = 0;
        outage->failing = true;
        advance(60);
        // 3 s, then 6, 12, 24, 30: five tries in a minute instead of twenty.
        QVERIFY2(outage->seen >= 4 && outage->seen <= 5, qPrintable(QString::number(outage->seen)));
        outage->failing = false;
        const int before = outage->seen;
        advance(40);
        QVERIFY(outage->seen > before);
        QVERIFY(!pairing.errorText().size()); // a failed poll is silent
        QCOMPARE(pairing.state(), QStringLiteral("showing"));
    }

    void aCodeRequestThatFailsOffersTryAgain()
    {
        outage->path = QStringLiteral("/devices/pairing");
        outage->failing = true;
        PairingController pairing;
        open(pairing);
        QTRY_COMPARE(pairing.state(), QStringLiteral("failed"));
        QCOMPARE(pairing.errorText(), QStringLiteral("The service is busy."));
        outage->failing = false;
        pairing.startPairing();
        QCOMPARE(pairing.state(), QStringLiteral("requesting"));
        QTRY_COMPARE(pairing.state(), QStringLiteral("showing"));
    }

    void closingBeforeTheCodeArrivesStartsNothing()
    {
        const int pending = clock->pending();
        {
            PairingController pairing;
            open(pairing);
            UnlockCodeController unlock;
            unlock.setProperty("deviceId", deviceId);
            unlock.componentComplete();
        }
        // The replies land with no dialog left to take them: no countdown starts.
        QVERIFY(halcyne::test::waitFor(repliesLanded, 5000));
        QCOMPARE(clock->pending(), pending);
    }

    void onlyTheNewestCodeIsShown()
    {
        PairingController pairing;
        open(pairing);
        pairing.startPairing(); // a second tap while the first request runs does nothing
        QTRY_COMPARE(pairing.state(), QStringLiteral("showing"));
        const QString first = pairing.code();
        clock->advance(600'000);
        pairing.startPairing();
        QTRY_COMPARE(pairing.state(), QStringLiteral("showing"));
        QVERIFY(pairing.code() != first);
        QCOMPARE(pairing.secondsLeft(), 600);
    }

    void unlockPeriodOnlyGrows()
    {
        QList<int> expiries{120, 600, 300};
        server->store().unlockCodeProvider = [&](sd::Device &) {
            const int e = expiries.isEmpty() ? 300 : expiries.takeFirst();
            return std::make_pair(QStringLiteral("1234567%1").arg(expiries.size()), e);
        };
        UnlockCodeController unlock;
        unlock.setProperty("deviceId", deviceId);
        unlock.componentComplete();
        QTRY_VERIFY(!unlock.code().isEmpty());
        QCOMPARE(unlock.period(), 300);
        QCOMPARE(unlock.ringValue(), 0.4);
        QCOMPARE(unlock.shownCode(), QStringLiteral("1234 5672"));
        QCOMPARE(unlock.spokenCode(), QStringLiteral("1 2 3 4 5 6 7 2"));
        advance(120); // the tick that reaches 0:00 fetches the next code
        QTRY_COMPARE(unlock.code(), QStringLiteral("12345671"));
        QCOMPARE(unlock.period(), 600);
        advance(600);
        QTRY_COMPARE(unlock.code(), QStringLiteral("12345670"));
        QCOMPARE(unlock.period(), 600);
        QCOMPARE(unlock.ringValue(), 0.5);
    }

    void aFailingRefreshIsRetriedWithPausesNotEverySecond()
    {
        outage->path = QStringLiteral("/unlock-code");
        server->store().unlockCodeProvider = [](sd::Device &) { return std::make_pair(QStringLiteral("87654321"), 10); };
        UnlockCodeController unlock;
        unlock.setProperty("deviceId", deviceId);
        unlock.componentComplete();
        QTRY_COMPARE(unlock.code(), QStringLiteral("87654321"));
        outage->failing = true;
        outage->seen = 0;
        advance(70);
        // At 0:00 one fetch, then retries after 2, 4, 8, 16, 30 s.
        QVERIFY2(outage->seen >= 5 && outage->seen <= 6, qPrintable(QString::number(outage->seen)));
        QCOMPARE(unlock.errorText(), QStringLiteral("The service is busy."));
        QVERIFY(unlock.canCopy());   // the older code stays
        QVERIFY(!unlock.canRetry()); // a code was shown: no "Try again", retries go on
        QCOMPARE(unlock.countdownText(), QStringLiteral("new code in 0:00"));
        outage->failing = false;
        advance(31);
        QTRY_COMPARE(unlock.errorText(), QString());
    }

    // A reply whose code is already over is a failed fetch: the next try waits like
    // after any failure instead of coming at every tick, and a first reply like that
    // offers "Try again" rather than being fetched again on its own.
    void aCodeAlreadyOverIsAFailedFetch_data()
    {
        QTest::addColumn<int>("expiresIn");
        QTest::newRow("0") << 0;
        QTest::newRow("negative") << -30;
    }
    void aCodeAlreadyOverIsAFailedFetch()
    {
        QFETCH(int, expiresIn);
        auto replies = std::make_shared<int>(0);
        server->store().unlockCodeProvider = [replies, expiresIn](sd::Device &) {
            return ++*replies == 1 ? std::make_pair(QStringLiteral("87654321"), 10)
                                   : std::make_pair(QStringLiteral("12345678"), expiresIn);
        };
        {
            UnlockCodeController unlock;
            unlock.setProperty("deviceId", deviceId);
            unlock.componentComplete();
            QTRY_COMPARE(unlock.code(), QStringLiteral("87654321"));
            advance(70);
            // At 0:00 one fetch, then tries after 2, 4, 8, 16, 30 s.
            const int refetches = *replies - 1;
            QVERIFY2(refetches >= 5 && refetches <= 6, qPrintable(QString::number(refetches)));
            QCOMPARE(unlock.errorText(), QStringLiteral("Something went wrong."));
            QCOMPARE(unlock.code(), QStringLiteral("87654321")); // the older code stays
            QCOMPARE(unlock.countdownText(), QStringLiteral("new code in 0:00"));
        }
        QVERIFY(halcyne::test::waitFor(repliesLanded, 5000));

        UnlockCodeController first;
        first.setProperty("deviceId", deviceId);
        first.componentComplete();
        QTRY_VERIFY(first.canRetry());
        QVERIFY(first.code().isEmpty());
        const int seen = *replies;
        advance(30);
        QCOMPARE(*replies, seen);
    }

    void aFailedFirstFetchOffersTryAgain()
    {
        outage->path = QStringLiteral("/unlock-code");
        outage->failing = true;
        UnlockCodeController unlock;
        unlock.setProperty("deviceId", deviceId);
        unlock.componentComplete();
        QTRY_VERIFY(unlock.canRetry());
        outage->seen = 0;
        advance(30);
        QCOMPARE(outage->seen, 0); // not retried on its own
        outage->failing = false;
        unlock.retry();
        QTRY_VERIFY(!unlock.code().isEmpty());
        QVERIFY(!unlock.canRetry());
        QCOMPARE(unlock.code().size(), 8); // what the device accepts
    }

    void aCopiedCodeIsSecretAndLeavesWithTheDialog()
    {
        QClipboard *clipboard = QGuiApplication::clipboard();
        for (const bool replacedMeanwhile : {false, true}) {
            {
                UnlockCodeController unlock;
                unlock.setProperty("deviceId", deviceId);
                unlock.componentComplete();
                QTRY_VERIFY(!unlock.code().isEmpty());
                unlock.copyCode();
                QCOMPARE(ToastQueue::instance().text(), QStringLiteral("Code copied"));
                QCOMPARE(clipboard->text(), unlock.code());
                QCOMPARE(clipboard->mimeData()->data(QStringLiteral("x-kde-passwordManagerHint")), QByteArray("secret"));
                if (replacedMeanwhile)
                    clipboard->setText(QStringLiteral("a note of the parent's"));
            }
            QCOMPARE(clipboard->text(), replacedMeanwhile ? QStringLiteral("a note of the parent's") : QString());
        }
    }
};

QTEST_MAIN(TestDevicesDialogs)
#include "test_devices_dialogs.moc"
