// The stand-in raises the family's alerts from what a real device agent does: being
// added, reporting tampering, protection off and wrong PINs, and being removed.

#include "agent_fixture.h"
#include "await_task.h"

#include "core/standin_server.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

using namespace halcyne;
using namespace halcyne::test;
namespace sd = halcyne::standin;

class TestDeviceAlerts : public QObject {
    Q_OBJECT

    std::unique_ptr<ChannelStub> channel;
    std::unique_ptr<sd::StandinServer> server;
    QString familyId, childId, session;

    // Reads the titles straight from the server's store, so no parent client takes part. The store
    // lists the newest alert first, which the front() checks below also rely on; prepending turns
    // that round.
    QStringList alertTitles()
    {
        QStringList titles;
        for (auto *a : server->store().alerts(familyId))
            titles.prepend(QString::fromStdString(a->record.value("title", std::string())));
        return titles; // oldest first
    }

private slots:
    void init()
    {
        installMemoryStore();
        channel = std::make_unique<ChannelStub>();
        // What the agent is told about its hardware. The name matters: the alert bodies below
        // quote "Mia's Mac".
        channel->answers[QStringLiteral("deviceInfo")] =
            QVariantMap{{QStringLiteral("name"), QStringLiteral("Mia's Mac")}, {QStringLiteral("id"), QStringLiteral("HW-1")}};
        server = std::make_unique<sd::StandinServer>();
        sd::installStandardModules(*server);
        QVERIFY(server->listenLoopback());
        sd::Account &parent = server->store().createAccount(QStringLiteral("p@example.com"), QStringLiteral("pw-123456"),
                                                            QStringLiteral("Sam"), QStringLiteral("DE"),
                                                            QStringLiteral("Europe/Berlin"));
        familyId = parent.familyId;
        // The parent's session, sent as a header when the test removes the device over HTTP.
        session = server->store().createSession(parent.id);
        childId = server->store().addChild(familyId, QStringLiteral("Mia"), QStringLiteral("9-12"),
                                           QStringLiteral("balanced")).id;
    }
    void cleanup()
    {
        // Both are built anew in init(), so no alerts, accounts or channel answers pass from one
        // test function to the next.
        channel.reset();
        server.reset();
    }

    void deviceActivityRaisesAlerts()
    {
        sd::PairingCode &code = server->store().createPairingCode(familyId, childId);
        // Written through the reference into the store's own record, so the device can register
        // with a code the test knows.
        code.code = QStringLiteral("AB12CD");
        DeviceAgentOptions options;
        options.baseUrl = server->baseUrl();
        DeviceAgent agent(options);
        const Json registered = await(agent.registerDevice(std::nullopt, QStringLiteral("AB12CD"), std::nullopt));
        const QString deviceId = QString::fromStdString(registered["device_id"].get<std::string>());
        QCOMPARE(alertTitles(), QStringList{QStringLiteral("A device was added")});
        // The newest alert, here the only one. The body names the device and the record carries
        // the child's id, which ties the alert to Mia.
        const auto &added = server->store().alerts(familyId).front()->record;
        QCOMPARE(QString::fromStdString(added["body"].get<std::string>()), QStringLiteral("Mia's Mac is now protected."));
        QCOMPARE(QString::fromStdString(added["child_id"].get<std::string>()), childId);
        // Compared as JSON, so a null or a string in place of the bool would fail.
        QVERIFY(added["read"] == Json(false));

        // Lets the agent's pending work drain first, so the counts below depend on the events
        // logged here.
        QTRY_COMPARE(agent.pendingWork(), 0);
        await(agent.logDeviceEvent(QStringLiteral("web_blocked"), QStringLiteral("casino.example")));
        QCOMPARE(alertTitles().size(), 1); // ordinary activity raises none
        // Awaited one after the other, so the order of the titles compared below is fixed.
        await(agent.logDeviceEvent(QStringLiteral("tamper"), QString()));
        await(agent.logDeviceEvent(QStringLiteral("protection_off"), QString()));
        await(agent.logDeviceEvent(QStringLiteral("pin_failed"), QString()));
        QCOMPARE(alertTitles(), (QStringList{QStringLiteral("A device was added"), QStringLiteral("Protection needs a look"),
                                             QStringLiteral("Protection was switched off"),
                                             QStringLiteral("Wrong parent PIN")}));

        // The parent removes the device.
        QNetworkAccessManager http;
        // One request object serves both attempts; they differ only in the password in the body.
        QNetworkRequest request(QUrl(server->baseUrl() + QStringLiteral("/api/v1/parent/devices/") + deviceId));
        request.setRawHeader("X-Olvane-Session", session.toUtf8());
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        // QNetworkAccessManager::deleteResource takes no body, and the password has to travel with
        // the DELETE, hence the custom request.
        QNetworkReply *reply = http.sendCustomRequest(request, "DELETE", R"({"password":"wrong"})");
        // The finished signal arrives through the event loop that wait() runs, so a spy made right
        // after sending does not miss it. On a timeout wait() gives false and the test fails.
        QSignalSpy done(reply, &QNetworkReply::finished);
        QVERIFY(done.wait(5000));
        reply->deleteLater();
        QCOMPARE(alertTitles().size(), 4); // refused: nothing removed, no alert
        // The same request with the account's real password goes through, which shows that the
        // password alone made the difference.
        reply = http.sendCustomRequest(request, "DELETE", R"({"password":"pw-123456"})");
        QSignalSpy done2(reply, &QNetworkReply::finished);
        QVERIFY(done2.wait(5000));
        reply->deleteLater();
        QCOMPARE(alertTitles().last(), QStringLiteral("A device was removed"));
        // The newest alert is last in alertTitles() but first in the store's list. Its body still
        // names the device after the removal.
        QCOMPARE(QString::fromStdString(server->store().alerts(familyId).front()->record["body"].get<std::string>()),
                 QStringLiteral("Mia's Mac is no longer protected."));
    }
};

QTEST_MAIN(TestDeviceAlerts)
#include "test_device_alerts.moc"
