/*
 * Runs appMain() on a real QQuickView and checks which first screen the stored mode and session
 * lead to, how the window is set up before it shows, and what happens when the store is slow or
 * fails. init() installs a fresh in-memory store and resets the session and theme mode, which live
 * in shared instances and would otherwise leak from test to test. Tests that look at a half-done
 * start swap in GatedStore, whose reads hold until opened() is emitted. The viewReady signal marks
 * the point where the first screen, or the failure message, is in.
 */
#include "foundation/cloud/parent_api_client.h"
#include "foundation/kit/brand_painters.h"
#include "foundation/startup/app_main.h"
#include "foundation/startup/app_root_controller.h"
#include "foundation/state/app_notifiers.h"
#include "foundation/store/memory_secure_store.h"

#include "await_task.h"
#include "qml_warnings.h"

#include <QCoroSignal>
#include <QPointer>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

using namespace halcyne;
using Mode = AppNotifiers::ThemeMode;

namespace {
// A store whose reads wait until the test opens them, like a keychain that has not
// answered yet.
class GatedStore : public QObject, public SecureStore {
    Q_OBJECT
public:
    // Counted before and after the wait, so started minus finished is the number of reads still
    // pending.
    int started = 0;
    int finished = 0;
    QCoro::Task<std::optional<QString>> read(QString) override
    {
        ++started;
        // One emission resumes every read waiting at that moment, while a read that begins later
        // waits for the next one. Tests therefore wait for started to reach 3 before they emit
        // opened().
        co_await qCoro(this, &GatedStore::opened);
        ++finished;
        co_return std::nullopt;
    }
    // Ends at once and keeps nothing; reads answer none whatever was written.
    QCoro::Task<> write(QString, std::optional<QString>) override { co_return; }
Q_SIGNALS:
    void opened();
};
} // namespace

class TestStartup : public QObject {
    Q_OBJECT
    MemorySecureStore *store = nullptr;

    // Gives an empty string both when there is no root yet and when the root holds none of the
    // four screens. If two were present, the one earlier in the list would be named.
    QString shownScreen(QQuickView &view)
    {
        // Each first screen's root carries its type's name as its object name.
        if (!view.rootObject())
            return {};
        for (const char *name : {"WelcomeScreen", "SignInScreen", "ParentShell", "ChildHomeScreen"}) {
            if (view.rootObject()->findChild<QObject *>(QString::fromLatin1(name)))
                return QString::fromLatin1(name);
        }
        return {};
    }

private slots:
    void initTestCase() { test::failOnWarnings(); }

    void init()
    {
        auto owned = std::make_unique<MemorySecureStore>();
        store = owned.get();
        installSecureStore(std::move(owned));
        ParentApiClient::instance().setSession(std::nullopt);
        AppNotifiers::instance().setAppThemeMode(Mode::System);
    }

    // The mode has to match exactly: "child" leads to ChildHomeScreen with or without a session,
    // and "parent" needs a session to reach ParentShell. The other words, "Parent" included, end
    // at WelcomeScreen even where a session is stored.
    void firstScreenTable_data()
    {
        QTest::addColumn<QString>("mode"); // "<none>" for no stored mode
        QTest::addColumn<bool>("session");
        QTest::addColumn<QString>("screen");
        QTest::newRow("nothing stored") << "<none>" << false << "WelcomeScreen";
        QTest::newRow("child, signed out") << "child" << false << "ChildHomeScreen";
        QTest::newRow("child, with session") << "child" << true << "ChildHomeScreen";
        QTest::newRow("parent with session") << "parent" << true << "ParentShell";
        QTest::newRow("parent without session") << "parent" << false << "SignInScreen";
        QTest::newRow("capitalised Parent") << "Parent" << true << "WelcomeScreen";
        QTest::newRow("corrupted") << "chi ld" << false << "WelcomeScreen";
        QTest::newRow("empty") << "" << true << "WelcomeScreen";
        QTest::newRow("session but no mode") << "<none>" << true << "WelcomeScreen";
    }
    void firstScreenTable()
    {
        QFETCH(QString, mode);
        QFETCH(bool, session);
        QFETCH(QString, screen);
        if (mode != QLatin1String("<none>"))
            store->values.insert(QStringLiteral("mode"), mode);
        if (session)
            store->values.insert(QStringLiteral("session"), QStringLiteral("tok-1"));

        QQuickView view;
        AppStartup *startup = appMain(&view);
        // The spy is made after appMain() has returned, so viewReady must come later, from the
        // event loop; an emission inside the call would be missed and the wait would time out.
        QSignalSpy ready(startup, &AppStartup::viewReady);
        QVERIFY(ready.wait(5000));
        QCOMPARE(shownScreen(view), screen);
        // The stored word is kept as it is, even when it picks no screen: "chi ld" is expected
        // back unchanged. With nothing stored the expected string is null, which compares equal to
        // an empty one.
        QCOMPARE(startup->root()->startMode(), mode == QLatin1String("<none>") ? QString() : mode);
        // The session is handed to the client whatever the mode is, also for a child or with no
        // mode stored.
        QCOMPARE(ParentApiClient::instance().session(),
                 session ? std::optional<QString>(QStringLiteral("tok-1")) : std::nullopt);
    }

    // Exactly "light" and "dark" choose those modes; the other rows, "Dark" and an absent value
    // among them, end at System.
    void storedThemeWords_data()
    {
        QTest::addColumn<QString>("stored"); // "<none>" for nothing stored
        QTest::addColumn<Mode>("mode");
        QTest::newRow("light") << "light" << Mode::Light;
        QTest::newRow("dark") << "dark" << Mode::Dark;
        QTest::newRow("system") << "system" << Mode::System;
        QTest::newRow("empty") << "" << Mode::System;
        QTest::newRow("unknown") << "sepia" << Mode::System;
        QTest::newRow("capitalised") << "Dark" << Mode::System;
        QTest::newRow("absent") << "<none>" << Mode::System;
    }
    void storedThemeWords()
    {
        QFETCH(QString, stored);
        QFETCH(Mode, mode);
        // Starts from a mode other than the expected one, so the test can't pass when nothing is
        // applied: Dark before the Light row, Light before the others.
        AppNotifiers::instance().setAppThemeMode(Mode::Light == mode ? Mode::Dark : Mode::Light);
        if (stored != QLatin1String("<none>"))
            store->values.insert(QStringLiteral("theme"), stored);
        test::await(loadStoredThemeMode());
        QCOMPARE(AppNotifiers::instance().appThemeMode(), mode);
    }

    void windowIsSetUpBeforeItShows()
    {
        QQuickView view;
        // These settings are there to be overridden: the start-up has to undo the maximised state
        // and the small size, and raise the minimum height from 600 to 640.
        view.setMinimumSize(QSize(420, 600));
        view.resize(300, 200);
        view.setWindowStates(Qt::WindowMaximized);
        QSize sizeWhenShown, minimumWhenShown;
        QString titleWhenShown;
        bool framelessWhenShown = false;
        // The values are copied at the moment the window becomes visible. Reading them after the
        // start would also accept a size or title that was set too late.
        connect(&view, &QWindow::visibleChanged, this, [&](bool visible) {
            if (!visible)
                return;
            sizeWhenShown = view.size();
            minimumWhenShown = view.minimumSize();
            titleWhenShown = view.title();
            framelessWhenShown = view.flags().testFlag(Qt::FramelessWindowHint);
        });
        AppStartup *startup = appMain(&view);
        QSignalSpy ready(startup, &AppStartup::viewReady);
        QVERIFY(ready.wait(5000));
        QTRY_VERIFY(view.isVisible());
        QCOMPARE(sizeWhenShown, QSize(1280, 840));
        QCOMPARE(minimumWhenShown, QSize(420, 640));
        QCOMPARE(titleWhenShown, QStringLiteral("Olvane Halcyne"));
        QVERIFY(framelessWhenShown);
        QVERIFY(!view.windowStates().testFlag(Qt::WindowMaximized));
    }

    // The start-up paints the first window's backdrop, in the stored brightness, while the
    // view is built: the frame's and the first page's backdrops show that picture, neither
    // paints its own.
    void firstFrameShowsThePrepaintedBackdrop_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << "light" << false;
        QTest::newRow("dark") << "dark" << true;
    }
    void firstFrameShowsThePrepaintedBackdrop()
    {
        QFETCH(QString, theme);
        QFETCH(bool, dark);
        store->values.insert(QStringLiteral("theme"), theme);
        QQuickView view;
        QSignalSpy swapped(&view, &QQuickWindow::frameSwapped);
        AppStartup *startup = appMain(&view);
        QSignalSpy ready(startup, &AppStartup::viewReady);
        QVERIFY(ready.wait(5000));
        // wait() counts only signals that arrive from here on, so a frame is swapped after
        // viewReady. Without a drawn frame, a paint count of 0 would prove nothing.
        QVERIFY(swapped.wait(5000));
        const auto backdrops = view.rootObject()->findChildren<kit::BrandBackdropPainter *>();
        QCOMPARE(backdrops.size(), 2); // the frame's and the page's
        for (const kit::BrandBackdropPainter *backdrop : backdrops) {
            QCOMPARE(backdrop->dark(), dark);
            QCOMPARE(backdrop->paintCount(), 0);
        }
    }

    void centredOnTheVisibleArea()
    {
        // Across, (1440 - 1280) / 2 = 80. Down, (875 - 840) / 2 = 17.5 below the area's top at 25
        // gives 42.5, which becomes 42.
        QCOMPARE(WindowManager::centredPosition(QRect(0, 25, 1440, 875), QSize(1280, 840)), QPoint(80, 42));
        // The window is 40 taller than the area, so it sticks out by 20 at the top and at the
        // bottom instead of being moved inside. The area's left edge at 1920 stays part of the
        // result.
        QCOMPARE(WindowManager::centredPosition(QRect(1920, 0, 1280, 800), QSize(1280, 840)), QPoint(1920, -20));
    }

    // The window (and the start-up with it) may go while a read of the store is
    // pending; the read's answer then changes nothing and starts nothing more.
    void closingDuringAStoreReadStopsTheStartup()
    {
        auto gated = std::make_unique<GatedStore>();
        GatedStore *reads = gated.get();
        installSecureStore(std::move(gated));
        auto *view = new QQuickView;
        QPointer<AppStartup> startup = appMain(view);
        // The three stored values are read together.
        QTRY_COMPARE(reads->started, 3);
        delete view;
        // The QPointer turns null when its object is destroyed, so this shows that the start-up
        // went with the view.
        QVERIFY(!startup);
        // The store was handed to installSecureStore() and not to the view, so reads still points
        // to it after the delete. The three reads now resume with their start-up gone.
        Q_EMIT reads->opened();
        QTRY_COMPARE(reads->finished, 3);
        QCOMPARE(reads->started, 3);
    }

    // A keyring may be slow to answer: the window and the app's frame are made meanwhile,
    // and nothing is shown until the first screen is in.
    void frameIsBuiltWhileTheStoreIsRead()
    {
        auto gated = std::make_unique<GatedStore>();
        GatedStore *reads = gated.get();
        installSecureStore(std::move(gated));
        QQuickView view;
        AppStartup *startup = appMain(&view);
        QSignalSpy ready(startup, &AppStartup::viewReady);
        QTRY_COMPARE(reads->started, 3);
        QVERIFY(view.rootObject());
        QVERIFY(view.rootObject()->findChild<QObject *>(QStringLiteral("rootNavigator")));
        // The root and its navigator were found just above, so the empty name means that no first
        // screen is in, not that nothing was built.
        QCOMPARE(shownScreen(view), QString());
        QCOMPARE(view.size(), QSize(1280, 840));
        QVERIFY(!view.isVisible());
        QCOMPARE(ready.count(), 0);

        Q_EMIT reads->opened();
        QVERIFY(ready.wait(5000));
        QCOMPARE(shownScreen(view), QStringLiteral("WelcomeScreen"));
        QTRY_VERIFY(view.isVisible());
    }

    // A failed start emits viewReady too, with a message where the screen would be. retry() then
    // reads the store again for the same view, and this time the mode leads to a screen.
    void storeFailureShowsMessageAndRetries()
    {
        store->failWith = QStringLiteral("The keyring is locked.");
        QQuickView view;
        AppStartup *startup = appMain(&view);
        QSignalSpy ready(startup, &AppStartup::viewReady);
        QVERIFY(ready.wait(5000));
        QTRY_VERIFY(view.isVisible());
        QVERIFY(startup->failureDetail().contains(QStringLiteral("The keyring is locked.")));
        auto *title = view.rootObject()->findChild<QObject *>(QStringLiteral("failureTitle"));
        QVERIFY(title);
        QVERIFY(!title->property("text").toString().isEmpty());

        // Both changes come before retry(), which has to find a store that answers and a mode in
        // it.
        store->failWith.reset();
        store->values.insert(QStringLiteral("mode"), QStringLiteral("child"));
        startup->retry();
        // The failed start was already counted as 1, so 2 means that the retry has finished as
        // well.
        QTRY_COMPARE(ready.count(), 2);
        QCOMPARE(shownScreen(view), QStringLiteral("ChildHomeScreen"));
    }
};

// Makes a GUI application, which the views need; QTEST_GUILESS_MAIN would not.
QTEST_MAIN(TestStartup)
#include "test_startup.moc"
