// The device side and the parent side each say "offline" in their own words, also
// when both live in one program (as in the app).

#include "agent/device/device_agent.h"
#include "foundation/cloud/parent_api_client.h"
#include "foundation/store/memory_secure_store.h"

#include "await_task.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTest>

using namespace halcyne;

class TestOfflineTexts : public QObject {
    Q_OBJECT

private slots:
    void eachSideShowsItsOwnOfflineText()
    {
        installSecureStore(std::make_unique<MemorySecureStore>());
        // The address has to be read while the probe still listens, since serverPort() gives 0
        // after close(). Once closed, nothing answers on that port, so both requests below fail at
        // connecting and need no real network.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const QString closed = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
        probe.close();

        DeviceAgentOptions options;
        options.baseUrl = closed;
        DeviceAgent agent(options);
        test::await(agent.loadKeyAndState());
        const auto device = test::awaitError<DeviceApiError>(agent.sendDeviceRequest(QStringLiteral("GET"), QStringLiteral("/x")));
        QCOMPARE(device.code(), QStringLiteral("offline"));
        QCOMPARE(errorMessageToShow(device), QStringLiteral("Halcyne can't reach the internet right now. Try again in a moment."));

        // instance() hands out one shared client, so the address set here also holds for the later
        // instance() call in the next statement.
        ParentApiClient::instance().setBaseUrlForTesting(closed);
        const auto parent = test::awaitError<ParentApiError>(ParentApiClient::instance().getJson(QStringLiteral("/x")));
        // The code equals the device side's, yet the text below differs: the code alone does not
        // decide the wording, the error's type does too.
        QCOMPARE(parent.code(), QStringLiteral("offline"));
        QCOMPARE(errorMessageToShow(parent), QStringLiteral("Can't reach Olvane Halcyne. Check your internet connection."));
    }
};

QTEST_GUILESS_MAIN(TestOfflineTexts)
#include "test_offline_texts.moc"
