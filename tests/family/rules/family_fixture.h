#pragma once

// The parent side and a child's device against one in-process stand-in: a family with a
// parent ("Sam", zone Europe/Berlin) and a child ("Mia"), the app's cloud client signed
// in to it, and, on request, the child's device agent registered through a pairing code.
// Both sides and the service read the same pinned clock.

#include <QCoroTask>

#include "await_task.h"
#include "child_device.h"

#include "core/standin_server.h"
#include "foundation/cloud/parent_api_client.h"
#include "foundation/store/memory_secure_store.h"
#include "foundation/store/secure_store.h"

#include <QTest>
#include <QTimeZone>

#include <memory>

#define JCOMPARE(actual, expected) \
    QCOMPARE(QString::fromStdString(::halcyne::Json(actual).dump()), QString::fromStdString(::halcyne::Json(expected).dump()))

namespace halcyne::test {

namespace sd = halcyne::standin;

struct FamilyFixture {
    std::unique_ptr<sd::StandinServer> server;
    std::unique_ptr<ChildDevice> device;
    QString accountId, familyId, childId, session;
    QDateTime now;
    const QTimeZone zone{QByteArrayLiteral("Europe/Berlin")};

    void start()
    {
        installSecureStore(std::make_unique<MemorySecureStore>());
        server = std::make_unique<sd::StandinServer>();
        sd::installStandardModules(*server);
        QVERIFY(server->listenLoopback());
        // Monday 5 January 2026, 12:00 in Berlin.
        setNow(QDateTime(QDate(2026, 1, 5), QTime(12, 0), zone));
        sd::Account &parent = server->store().createAccount(QStringLiteral("sam@example.com"), QStringLiteral("pw-123456"),
                                                            QStringLiteral("Sam"), QStringLiteral("DE"),
                                                            QStringLiteral("Europe/Berlin"));
        parent.verified = true;
        accountId = parent.id;
        familyId = parent.familyId;
        childId = server->store().addChild(familyId, QStringLiteral("Mia"), QStringLiteral("9-12"),
                                           QStringLiteral("balanced")).id;
        session = server->store().createSession(accountId);
        ParentApiClient::instance().setBaseUrlForTesting(server->baseUrl());
        ParentApiClient::instance().setSession(session);
    }

    void stop()
    {
        device.reset();
        ParentApiClient::instance().setSession(std::nullopt);
        server.reset();
    }

    void setNow(const QDateTime &time)
    {
        now = time;
        if (server)
            server->store().setNow(time.toUTC());
    }
    // A wall-clock time in the family's zone.
    QDateTime at(QDate date, QTime time) const { return QDateTime(date, time, zone); }

    sd::Child &child() { return *server->store().child(childId); }

    // The child's device, registered with a pairing code for the child.
    void pairDevice()
    {
        sd::PairingCode &code = server->store().createPairingCode(familyId, childId);
        code.code = QStringLiteral("AB12CD");
        device = std::make_unique<ChildDevice>(server->baseUrl(), [this] { return now; });
        device->registerWithCode(QStringLiteral("AB12CD"));
    }

    // The device fetches its rules now and answers what they allow after `used` minutes.
    DeviceVerdict deviceVerdict(qint64 usedMinutes)
    {
        device->syncPolicy();
        return device->evaluate(usedMinutes);
    }

    Json appliedPayload() const { return device->appliedPayload(); }
};

} // namespace halcyne::test
