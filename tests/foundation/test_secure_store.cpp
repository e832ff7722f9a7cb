/*
 * Checks reading, writing and deleting through the free secure-value functions against an
 * in-memory store. init() installs a fresh store before each test, so no value or failure carries
 * over, and keeps a plain pointer to it for looking inside or making it fail.
 */
#include "foundation/store/memory_secure_store.h"
#include "foundation/store/secure_store.h"

#include "await_task.h"
#include <QTest>

using namespace halcyne;

class TestSecureStore : public QObject {
    Q_OBJECT
    MemorySecureStore *store = nullptr;

private slots:
    void init()
    {
        auto owned = std::make_unique<MemorySecureStore>();
        // Taken before the move, which leaves owned empty.
        store = owned.get();
        installSecureStore(std::move(owned));
    }

    void missingKeyReadsAsNone()
    {
        QCOMPARE(test::await(readSecureValue(QStringLiteral("mode"))), std::nullopt);
    }

    void writeNoneDeletes()
    {
        test::await(writeSecureValue(QStringLiteral("mode"), QStringLiteral("child")));
        QCOMPARE(test::await(readSecureValue(QStringLiteral("mode"))), QStringLiteral("child"));
        test::await(writeSecureValue(QStringLiteral("mode"), std::nullopt));
        QCOMPARE(test::await(readSecureValue(QStringLiteral("mode"))), std::nullopt);
        // Deleting what is not there is not an error either.
        test::await(deleteSecureValue(QStringLiteral("mode")));
        // Looks into the store's own map, so the entry itself must be gone and not merely read as
        // none.
        QVERIFY(!store->values.contains(QStringLiteral("mode")));
    }

    void storeErrorsReachTheCaller()
    {
        store->failWith = QStringLiteral("locked");
        QVERIFY_THROWS_EXCEPTION(SecureStoreError, test::await(readSecureValue(QStringLiteral("theme"))));
    }
};

QTEST_GUILESS_MAIN(TestSecureStore)
#include "test_secure_store.moc"
