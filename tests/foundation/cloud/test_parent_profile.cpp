#include "foundation/cloud/parent_api_client.h"
#include "foundation/state/app_notifiers.h"
#include "foundation/state/parent_profile.h"
#include "foundation/store/memory_secure_store.h"
#include "foundation/store/secure_store.h"

#include "core/standin_server.h"

#include "await_task.h"

#include <QSignalSpy>
#include <QTest>

using namespace halcyne;

namespace {
struct FailingModule : standin::Module {
    bool failing = false;
    std::optional<standin::Response> handle(const standin::Request &) override
    {
        if (!failing)
            return std::nullopt;
        return standin::Response::error(503, QStringLiteral("unavailable"), QStringLiteral("Down."));
    }
};
} // namespace

class TestParentProfile : public QObject {
    Q_OBJECT
    standin::StandinServer server;
    FailingModule *failing = nullptr;
    ParentApiClient &client = ParentApiClient::instance();
    QString token;

private slots:
    void initTestCase()
    {
        auto module = std::make_unique<FailingModule>();
        failing = module.get();
        server.addModule(std::move(module));
        standin::installStandardModules(server);
        QVERIFY(server.listenLoopback());
        installSecureStore(std::make_unique<MemorySecureStore>());
        client.setBaseUrlForTesting(server.baseUrl());
        standin::Account &parent = server.store().createAccount(
            QStringLiteral("p@example.org"), QStringLiteral("long enough pw"), QStringLiteral("Priya Shah"),
            QStringLiteral("IN"), QStringLiteral("Asia/Kolkata"));
        parent.verified = true;
        token = server.store().createSession(parent.id);
    }

    void refreshReplacesThenKeepsOnFailure()
    {
        auto &notifiers = AppNotifiers::instance();
        QSignalSpy changed(&notifiers, &AppNotifiers::parentProfileChanged);
        client.setSession(token);
        test::await(refreshParentProfile());
        QCOMPARE(changed.size(), 1);
        const QVariantMap record = notifiers.parentProfile().toMap();
        QCOMPARE(record.value("name").toString(), QStringLiteral("Priya Shah"));
        QCOMPARE(record.value("email").toString(), QStringLiteral("p@example.org"));
        QVERIFY(record.value("notify").toMap().contains("tamper"));

        test::await(refreshParentProfile()); // an equal record is still a new value
        QCOMPARE(changed.size(), 2);

        failing->failing = true;
        test::await(refreshParentProfile()); // no exception, record kept
        failing->failing = false;
        QCOMPARE(changed.size(), 2);
        QCOMPARE(notifiers.parentProfile().toMap().value("name").toString(), QStringLiteral("Priya Shah"));

        client.setSession(QStringLiteral("not-a-session"));
        test::await(refreshParentProfile());
        QCOMPARE(client.session(), std::nullopt); // signed out locally
        QCOMPARE(changed.size(), 2);
        QVERIFY(!notifiers.parentProfile().isNull()); // sign-out does not clear the record
    }
};

QTEST_MAIN(TestParentProfile)
#include "test_parent_profile.moc"
