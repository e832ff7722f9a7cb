// The keychain in the order the program uses it: the start-up read ahead is the first
// keychain call of the process, and every later call, on the main thread, must still
// answer at once. Runs against the real Secret Service (gnome-keyring in a private
// session bus, see scripts/with-keyring.sh), a process of its own so that nothing
// touches the keychain before the read ahead does.
#include "foundation/store/keychain_prefetch.h"
#include "foundation/store/keychain_secure_store.h"
#include "foundation/store/secure_store.h"

#include "await_task.h"
#include <QTest>
#include <QUuid>

using namespace halcyne;

namespace {
// Far below the store's own guard: a call that waits on a stalled keyring fails here.
constexpr int kAnswerMs = 1000;
} // namespace

class TestKeychainReadAhead : public QObject {
    Q_OBJECT
    const QString prefix = QStringLiteral("test.") + QUuid::createUuid().toString(QUuid::WithoutBraces);

private slots:
    void everyCallAnswersAfterTheReadAhead()
    {
        const QString session = prefix + QStringLiteral(".session");
        const QString mode = prefix + QStringLiteral(".mode");
        KeychainPrefetch::start({session, prefix + QStringLiteral(".theme"), mode});

        // The start-up takes what was read ahead (nothing is stored yet)...
        QCOMPARE(test::await(readSecureValue(session), kAnswerMs), std::nullopt);
        QCOMPARE(test::await(readSecureValue(mode), kAnswerMs), std::nullopt);
        // ...then the user chooses a mode.
        test::await(writeSecureValue(mode, QStringLiteral("parent")), kAnswerMs);
        QCOMPARE(test::await(readSecureValue(mode), kAnswerMs), QStringLiteral("parent"));

        // Then what a sign-in, a pairing and a sign-out do, several times over.
        const QString agentKey = prefix + QStringLiteral(".agent.key");
        for (int round = 0; round < 3; ++round) {
            const QString token = QStringLiteral("token %1").arg(round);
            test::await(writeSecureValue(session, token), kAnswerMs);
            test::await(writeSecureValue(agentKey, QStringLiteral("key %1").arg(round)), kAnswerMs);
            QCOMPARE(test::await(readSecureValue(session), kAnswerMs), token);
            QCOMPARE(test::await(readSecureValue(agentKey), kAnswerMs), QStringLiteral("key %1").arg(round));
            test::await(deleteSecureValue(session), kAnswerMs);
            QCOMPARE(test::await(readSecureValue(session), kAnswerMs), std::nullopt);
        }
        for (const QString &key : {mode, agentKey})
            test::await(deleteSecureValue(key), kAnswerMs);
    }
};

QTEST_GUILESS_MAIN(TestKeychainReadAhead)
#include "test_keychain_read_ahead.moc"
