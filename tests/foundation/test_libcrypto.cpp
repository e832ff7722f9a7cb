/*
 * Checks that starting the app as far as its first screen leaves libcrypto out of the process, and
 * that the first libCrypto() call brings it in with working functions. The steps of the single
 * test depend on their order: the check that the library is absent has to come before the first
 * libCrypto() call.
 */
#include "foundation/cloud/parent_api_client.h"
#include "foundation/crypto/libcrypto.h"
#include "foundation/startup/app_main.h"
#include "foundation/store/memory_secure_store.h"

#include "qml_warnings.h"

#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <dlfcn.h>

using namespace halcyne;

namespace {
bool libCryptoLoaded()
{
    // RTLD_NOLOAD looks the library up without loading it and gives null when it is not in the
    // process, so asking does not change the answer. A found handle counts as one more reference,
    // which dlclose gives back.
    void *library = dlopen("libcrypto.so.3", RTLD_NOW | RTLD_NOLOAD);
    if (library)
        dlclose(library);
    return library != nullptr;
}
} // namespace

class TestLibCrypto : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::failOnWarnings(); }

    // A new install starts to its welcome screen without libcrypto; the first
    // cryptographic operation loads it, and its functions work.
    void loadedOnlyWhenFirstNeeded()
    {
        installSecureStore(std::make_unique<MemorySecureStore>());
        ParentApiClient::instance().setSession(std::nullopt);
        QQuickView view;
        QSignalSpy swapped(&view, &QQuickWindow::frameSwapped);
        appMain(&view);
        QVERIFY(swapped.wait(5000));
        QVERIFY(view.rootObject()->findChild<QObject *>(QStringLiteral("WelcomeScreen")));
        QVERIFY(!libCryptoLoaded());

        const LibCrypto *api = libCrypto();
        QVERIFY(api);
        QVERIFY(libCryptoLoaded());
        QCOMPARE(libCrypto(), api);

        unsigned char mac[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        const char key[] = "key", message[] = "The quick brown fox jumps over the lazy dog";
        // sizeof message counts the terminating NUL, so 1 is taken off; the key's 3 leaves its NUL
        // out too.
        QVERIFY(api->HMAC(api->EVP_sha256(), key, 3, reinterpret_cast<const unsigned char *>(message),
                          sizeof message - 1, mac, &length));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(mac), int(length)).toHex(),
                 QByteArray("f7bc83f430538424b13298e6aa6fb143ef4d59a14946175997479dbc2d1a3cd8"));
    }
};

QTEST_MAIN(TestLibCrypto)
#include "test_libcrypto.moc"
