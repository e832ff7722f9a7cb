#include "parent/welcome/welcome_controller.h"

#include "parent_ui_fixture.h"
#include "qml_warnings.h"

#include <QCoroSignal>
#include <QFile>

using namespace halcyne;

namespace {

// Whether any of Qt's image format plugins is loaded in this process.
bool imageFormatPluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

// A secure store whose writes wait until the test opens the gate: the keychain's
// answer taking its time.
class GatedStore : public QObject, public SecureStore {
    Q_OBJECT
public:
    MemorySecureStore inner;
    bool gated = true;
    int writes = 0;

    QCoro::Task<std::optional<QString>> read(QString key) override { co_return co_await inner.read(key); }
    QCoro::Task<> write(QString key, std::optional<QString> value) override
    {
        ++writes;
        if (gated)
            co_await qCoro(this, &GatedStore::opened);
        co_await inner.write(key, value);
    }
    void open()
    {
        gated = false;
        Q_EMIT opened();
    }
Q_SIGNALS:
    void opened();
};

} // namespace

class TestWelcome : public QObject {
    Q_OBJECT
    test::ParentUi ui;

private slots:
    void initTestCase()
    {
        test::failOnWarnings();
        QVERIFY(ui.startServer());
    }
    void init() { ui.freshDevice(); }
    void cleanup() { ui.view.reset(); }

    void frameFormFollowsTheWindow_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<bool>("largeGlyph");
        QTest::newRow("900 wide") << QSize(900, 800) << true << true;
        QTest::newRow("899 wide") << QSize(899, 800) << false << false;
        QTest::newRow("wide, 760 high") << QSize(1280, 760) << true << true;
        QTest::newRow("wide, 759 high") << QSize(1280, 759) << true << false;
        QTest::newRow("narrow and tall") << QSize(600, 1400) << false << false;
    }
    void frameFormFollowsTheWindow()
    {
        QFETCH(QSize, window);
        QFETCH(bool, wide);
        QFETCH(bool, largeGlyph);
        QCOMPARE(onboardingIsWide(window.width()), wide);
        QCOMPARE(onboardingShowsLargeGlyph(window.width(), window.height()), largeGlyph);

        QVERIFY(ui.startApp(window));
        QTRY_COMPARE(ui.topScreenName(), QStringLiteral("WelcomeScreen"));
        auto *panel = ui.control(QStringLiteral("brandPanel"));
        auto *glyph = ui.control(QStringLiteral("largeGlyph"));
        QVERIFY(panel && glyph);
        // Wide: the panel fills the height beside the content; narrow: it heads the list.
        QTRY_COMPARE(panel->height() > window.height() - 100, wide);
        QCOMPARE(glyph->isVisible(), largeGlyph);
    }

    // The brand pictures decoded ahead for the first screen are the ones the onboarding
    // frame shows, at its sizes, in both forms: none is left to decode while it is built.
    void brandPicturesOfTheFrameAreTheOnesDecodedAhead()
    {
        const QList<kit::BrandImageRequest> ahead = onboardingBrandImages();
        const auto normalized = [](QSize size) { return QSize(std::max(size.width(), 0), std::max(size.height(), 0)); };
        for (const QSize window : {QSize(1280, 1000), QSize(600, 1000)}) {
            // Not even for a moment does the frame ask for a picture that is not ahead.
            kit::BrandImages::prefetch(ahead);
            const int decodedBefore = kit::BrandImages::decodedOnRequest();
            QVERIFY(ui.startApp(window));
            QTRY_COMPARE(ui.topScreenName(), QStringLiteral("WelcomeScreen"));
            QCOMPARE(kit::BrandImages::decodedOnRequest(), decodedBefore);
            // The pictures are PNGs read by the built-in reader: no plugin is loaded for them.
            QVERIFY(!imageFormatPluginLoaded());
            kit::BrandImages::release();
            QList<QQuickItem *> images;
            const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
                if (item->property("source").toUrl().host() == QLatin1String("halcynebrand"))
                    images << item;
                for (QQuickItem *child : item->childItems())
                    collect(child);
            };
            collect(ui.topScreen());
            QVERIFY(images.size() >= 2);
            for (QQuickItem *image : std::as_const(images)) {
                const kit::BrandImageRequest shown{image->property("source").toUrl().path().mid(1),
                                                   normalized(image->property("sourceSize").toSize())};
                QVERIFY2(ahead.contains(shown), qPrintable(QStringLiteral("%1 at %2x%3 is not decoded ahead")
                                                               .arg(shown.name)
                                                               .arg(shown.sourceSize.width())
                                                               .arg(shown.sourceSize.height())));
                // Linear filtering shrinks a picture decoded at twice its size; mip levels
                // would only add their building at upload to the first frame.
                QVERIFY2(!image->property("mipmap").toBool(), qPrintable(shown.name + QStringLiteral(" is mipmapped")));
            }
        }
    }

    void parentChoiceStoresTheModeBeforeSignIn()
    {
        auto owned = std::make_unique<GatedStore>();
        GatedStore *store = owned.get();
        installSecureStore(std::move(owned));
        QVERIFY(ui.startApp());
        QTRY_COMPARE(ui.topScreenName(), QStringLiteral("WelcomeScreen"));
        auto *controller = ui.controllerOf<WelcomeController>(ui.topScreen());
        QVERIFY(controller);

        ui.tap(QStringLiteral("parentOption"));
        QTRY_VERIFY(controller->busy());
        QCOMPARE(store->writes, 1);
        // While the mode is being stored, neither answer starts anything more.
        ui.tap(QStringLiteral("parentOption"));
        ui.tap(QStringLiteral("childOption"));
        controller->chooseParentMode();
        QCOMPARE(store->writes, 1);
        QCOMPARE(ui.navigator()->pageCount(), 1);
        QCOMPARE(ui.topScreenName(), QStringLiteral("WelcomeScreen"));

        store->open();
        QTRY_COMPARE(ui.topScreenName(), QStringLiteral("SignInScreen"));
        QCOMPARE(store->inner.values.value(QStringLiteral("mode")), QStringLiteral("parent"));
        QCOMPARE(store->writes, 1);
        // The welcome screen left the stack: nothing to go back to.
        QCOMPARE(ui.navigator()->pageCount(), 1);
        QVERIFY(!ui.control(QStringLiteral("backButton"))->isVisible());
        QVERIFY(!ui.control(QStringLiteral("backButtonWide"))->isVisible());
    }

    void refusedStoreKeepsTheWelcomeScreen()
    {
        QVERIFY(ui.startApp());
        QTRY_COMPARE(ui.topScreenName(), QStringLiteral("WelcomeScreen"));
        auto *controller = ui.controllerOf<WelcomeController>(ui.topScreen());
        QVERIFY(controller);
        ui.store->failWith = QStringLiteral("The keyring is locked.");
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("could not store the device's mode")));
        ui.tap(QStringLiteral("parentOption"));
        QTRY_VERIFY(!controller->busy());
        QCOMPARE(ui.topScreenName(), QStringLiteral("WelcomeScreen"));
        QVERIFY(!ui.stored("mode"));

        // The parent may tap again once the store works.
        ui.store->failWith.reset();
        ui.tap(QStringLiteral("parentOption"));
        QTRY_COMPARE(ui.topScreenName(), QStringLiteral("SignInScreen"));
        QCOMPARE(ui.stored("mode"), QStringLiteral("parent"));
    }

    void childChoiceOpensSetUpAndStoresNothing()
    {
        QVERIFY(ui.startApp());
        QTRY_COMPARE(ui.topScreenName(), QStringLiteral("WelcomeScreen"));
        auto *controller = ui.controllerOf<WelcomeController>(ui.topScreen());
        QVERIFY(controller);

        ui.tap(QStringLiteral("childOption"));
        controller->openChildSetup(); // a second tap before the set-up screen is drawn
        QTRY_COMPARE(ui.topScreenName(), QStringLiteral("ChildSetupScreen"));
        QCOMPARE(ui.navigator()->pageCount(), 2);
        QCOMPARE(ui.store->writes, 0);

        // Back from the set-up returns to the welcome screen underneath.
        QVERIFY(ui.navigator()->maybePop());
        QTRY_COMPARE(ui.topScreenName(), QStringLiteral("WelcomeScreen"));

        // Without a finished set-up, the next start asks again.
        QVERIFY(ui.startApp());
        QTRY_COMPARE(ui.topScreenName(), QStringLiteral("WelcomeScreen"));
    }
};

QTEST_MAIN(TestWelcome)
#include "test_welcome.moc"
