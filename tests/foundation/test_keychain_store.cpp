// Runs against the real Secret Service (gnome-keyring in a private session bus, see
// scripts/with-keyring.sh), so the store's contract holds for the real keychain.
#include "foundation/store/keychain_prefetch.h"
#include "foundation/store/keychain_secure_store.h"

#include "await_task.h"
#include <QTest>
#include <QUuid>

using namespace halcyne;

class TestKeychainStore : public QObject {
    Q_OBJECT
    KeychainSecureStore store;
    const QString key = QStringLiteral("test.") + QUuid::createUuid().toString(QUuid::WithoutBraces);

private slots:
    void roundTripAndDelete()
    {
        QCOMPARE(test::await(store.read(key)), std::nullopt);
        test::await(store.write(key, QStringLiteral("tøken ✓")));
        QCOMPARE(test::await(store.read(key)), QStringLiteral("tøken ✓"));
        test::await(store.write(key, QStringLiteral("second")));
        QCOMPARE(test::await(store.read(key)), QStringLiteral("second"));
        test::await(store.write(key, std::nullopt));
        QCOMPARE(test::await(store.read(key)), std::nullopt);
        // A missing key deleted again is fine.
        test::await(store.write(key, std::nullopt));
    }

    // Values read ahead on the prefetch's own thread are handed out once each, through the
    // app's reads; a write before the hand-out wins, and reads after it go to the store.
    void prefetchedValuesAreHandedOutOnce()
    {
        const QString held = key + QStringLiteral(".held");
        const QString absent = key + QStringLiteral(".absent");
        const QString rewritten = key + QStringLiteral(".rewritten");
        test::await(store.write(held, QStringLiteral("stored before")));
        test::await(store.write(rewritten, QStringLiteral("old")));

        KeychainPrefetch::start({held, absent, rewritten});
        QVERIFY(KeychainPrefetch::holding(held));
        test::await(writeSecureValue(rewritten, QStringLiteral("new")));
        QVERIFY(!KeychainPrefetch::holding(rewritten));

        QCOMPARE(test::await(readSecureValue(held)), QStringLiteral("stored before"));
        QCOMPARE(test::await(readSecureValue(absent)), std::nullopt);
        QCOMPARE(test::await(readSecureValue(rewritten)), QStringLiteral("new"));
        QVERIFY(!KeychainPrefetch::holding(held));
        QVERIFY(!KeychainPrefetch::holding(absent));

        test::await(writeSecureValue(held, QStringLiteral("changed")));
        QCOMPARE(test::await(readSecureValue(held)), QStringLiteral("changed"));
        for (const QString &k : {held, rewritten})
            test::await(store.write(k, std::nullopt));
    }
};

QTEST_GUILESS_MAIN(TestKeychainStore)
#include "test_keychain_store.moc"
