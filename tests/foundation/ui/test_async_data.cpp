/*
 * Checks when AsyncDataController starts a load and which value, error or skeleton it then offers,
 * first on the controller alone and then through QML views in real windows. PendingSource supplies
 * the data: its started count shows each reload, and settle() decides which load ends and how. A
 * controller test sets the source and then calls componentComplete(), which starts load 1. init()
 * installs a new manual clock before each test, so the reload period passes through advance() and
 * not by waiting.
 */
#include "foundation/cloud/parent_api_client.h"
#include "foundation/startup/app_init.h"
#include "foundation/state/app_notifiers.h"
#include "foundation/ui/app_theme.h"
#include "foundation/ui/async_data.h"

#include "qml_warnings.h"

#include <QCoroSignal>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

using namespace halcyne;

namespace {
// A loader whose loads end when the test says so.
class PendingSource : public AsyncDataSource {
    Q_OBJECT
public:
    struct Outcome {
        QVariant value;
        QString error; // non-empty: fail with this ParentApiError message
    };
    // Also the number of the newest load, as loads are numbered from 1 in the order they start.
    int started = 0;
    bool settleAtOnce = false;
    // The answer of a load for which settle() stored nothing, as happens with settleAtOnce.
    Outcome nextOutcome{QStringLiteral("v"), {}};

    QCoro::Task<QVariant> load() override
    {
        // Each load keeps its own number, since started moves on when another begins while this
        // one waits.
        const int mine = ++started;
        if (!settleAtOnce) {
            // settled() wakes every waiting load, and those with another number go back to
            // waiting. With loads 2 and 3 pending, settle(3) ends load 3 and leaves load 2
            // waiting.
            for (;;) {
                const int which = co_await qCoro(this, &PendingSource::settled);
                if (which == mine)
                    break;
            }
        }
        const Outcome o = m_outcomes.value(mine, nextOutcome);
        if (!o.error.isEmpty())
            throw ParentApiError(QStringLiteral("offline"), o.error);
        co_return o.value;
    }
    // The load must already be waiting: an emission before it reaches its co_await is lost, and
    // the load would wait on for another.
    void settle(int load, Outcome outcome)
    {
        // Stored before the signal, because the woken load looks its outcome up as soon as it
        // resumes.
        m_outcomes.insert(load, std::move(outcome));
        Q_EMIT settled(load);
    }
Q_SIGNALS:
    void settled(int load);

private:
    QHash<int, Outcome> m_outcomes;
};
} // namespace

class TestAsyncData : public QObject {
    Q_OBJECT
    ManualUiClock *clock = nullptr;

private slots:
    void initTestCase()
    {
        test::failOnWarnings();
        initApp();
        AppTheme::instance().setReduceMotion(true);
    }

    void init()
    {
        clock = ManualUiClock::installNew();
    }

    // Takes one view through the reload triggers and counts loads. The 60 s period and page
    // revisits reload it while it is shown; a family data change reloads it even when hidden.
    void reloadRules()
    {
        PendingSource source;
        source.settleAtOnce = true;
        AsyncDataController view;
        view.setSource(&source);
        view.componentComplete(); // first build
        QTRY_COMPARE(source.started, 1);

        clock->advance(60000);
        QCOMPARE(source.started, 2); // shown: every 60 s
        clock->advance(60000);
        QCOMPARE(source.started, 3);

        view.setShown(false); // another tab is shown
        // Three whole periods pass, and a hidden view loads in none of them.
        clock->advance(180000);
        QCOMPARE(source.started, 3);
        AppNotifiers::instance().bumpPageRevisitRevision(); // revisit of another page
        QCOMPARE(source.started, 3);
        AppNotifiers::instance().bumpFamilyDataRevision(); // family data change: hidden too
        QCOMPARE(source.started, 4);

        // Showing the view and the revisit together make one load, from 4 to 5, not one each.
        view.setShown(true);
        AppNotifiers::instance().bumpPageRevisitRevision(); // coming back: at once
        QCOMPARE(source.started, 5);
        view.reloadIfActive();
        QCOMPARE(source.started, 6);
    }

    void onlyTheNewestLoadIsShown()
    {
        // Declared before the controller, so it is destroyed after it and the controller's source
        // pointer stays valid to the end.
        PendingSource source;
        AsyncDataController view;
        view.setSource(&source);
        view.componentComplete();
        QVERIFY(view.showSkeleton());
        source.settle(1, {QStringLiteral("first"), {}});
        QTRY_COMPARE(view.value().toString(), QStringLiteral("first"));

        // Load 2 is still pending when load 3 starts; a reload does not wait for the one before
        // it.
        view.reloadData(); // load 2: slow
        view.reloadData(); // load 3: the newest
        QCOMPARE(view.value().toString(), QStringLiteral("first")); // kept while reloading
        source.settle(3, {QStringLiteral("newest"), {}});
        QTRY_COMPARE(view.value().toString(), QStringLiteral("newest"));
        source.settle(2, {QString(), QStringLiteral("late failure")});
        // Nothing is expected to change, so there is no condition to wait for. The pause gives
        // load 2 time to end, and its late failure the chance to show if it were wrongly taken.
        QTest::qWait(10);
        QCOMPARE(view.value().toString(), QStringLiteral("newest"));
        QVERIFY(!view.hasError());
        QVERIFY(!view.loading());
    }

    // A failed load shows what every screen shows for that error: the own message of a
    // service error, "Something went wrong." for anything else (never internal text).
    void failuresShowTheirMessageToShow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("shown");
        QTest::newRow("service error") << 0 << "You're offline.";
        QTest::newRow("reply without its list") << 1 << "Something went wrong.";
        QTest::newRow("JSON type error") << 2 << "Something went wrong.";
        QTest::newRow("other error") << 3 << "Something went wrong.";
    }
    void failuresShowTheirMessageToShow()
    {
        QFETCH(int, kind);
        QFETCH(QString, shown);
        FunctionDataSource source([kind]() -> QCoro::Task<QVariant> {
            switch (kind) {
            case 0:
                throw ParentApiError(QStringLiteral("offline"), QStringLiteral("You're offline."));
            case 1:
                throw MalformedReplyError("reply has no list \"devices\"");
            case 2:
                (void)CloudJson("text").get<int>();
                break;
            default:
                throw std::logic_error("internal detail");
            }
            // None of the four kinds is meant to get here. The co_return makes the lambda a
            // coroutine, so its exceptions reach whoever awaits the task instead of leaving the
            // call itself.
            co_return QVariant();
        });
        AsyncDataController view;
        view.setSource(&source);
        view.componentComplete();
        QTRY_VERIFY(view.hasError());
        QCOMPARE(view.errorText(), shown);
    }

    void errorsAndEmptyValues()
    {
        PendingSource source;
        AsyncDataController view;
        view.setSource(&source);
        view.componentComplete();
        source.settle(1, {QStringLiteral("content"), {}});
        QTRY_VERIFY(view.hasValue());
        view.reloadData();
        source.settle(2, {QVariant(), QStringLiteral("You're offline.")});
        QTRY_VERIFY(view.hasError()); // a failed reload replaces the content
        QCOMPARE(view.errorText(), QStringLiteral("You're offline."));
        view.reloadData(); // "Try again" while still offline
        QVERIFY(view.hasError()); // the panel stays during the attempt
        source.settle(3, {QVariant(), QStringLiteral("You're offline.")});
        // The error is expected both before and after load 3 ends, so a fixed pause has to stand
        // in for a condition.
        QTest::qWait(5);
        QVERIFY(view.hasError());
        view.reloadData();
        // The load succeeds, but its variant holds a null pointer, which counts as no value. The
        // old error goes, and the earlier content does not come back.
        source.settle(4, {QVariant::fromValue(nullptr), {}});
        QTRY_VERIFY(!view.hasError());
        QVERIFY(view.showSkeleton()); // no value: the skeleton
    }

    void qmlViewShowsEachState()
    {
        PendingSource source;
        QQuickView window;
        // Import paths and initial properties have to be set before setSource(), which loads the
        // QML and builds the root with them.
        addAppImportPaths(*window.engine());
        window.setInitialProperties({{QStringLiteral("source"), QVariant::fromValue<AsyncDataSource *>(&source)}});
        window.setSource(QUrl::fromLocalFile(QFINDTESTDATA("data_view_probe.qml")));
        QVERIFY2(window.status() == QQuickView::Ready, qPrintable(window.errors().value(0).toString()));
        window.resize(600, 500);
        window.show();
        auto *root = window.rootObject();
        // Searches anew on each call and gives null while there is no such item; probeText is
        // waited for because it comes with the content.
        auto find = [&](const char *name) { return root->findChild<QQuickItem *>(QString::fromLatin1(name)); };
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(20); // showing the window may also count as an app resume
        QVERIFY(source.started >= 1);
        QVERIFY(find("dataSkeleton")->property("active").toBool());

        // Settles the newest load by its count and not as load 1, since showing the window may
        // have started more than one.
        source.settle(source.started, {QVariant(), QStringLiteral("<i>Service down</i>")});
        QTRY_VERIFY(find("dataErrorPanel")->isVisible());
        auto *text = find("dataErrorText");
        QCOMPARE(text->property("text").toString(), QStringLiteral("<i>Service down</i>"));
        // Plain text shows the tags of the message as typed; a rich format would turn them into
        // italics.
        QCOMPARE(text->property("textFormat").toInt(), int(Qt::PlainText));

        // Counts from here on are relative, as the number of loads so far can differ between runs.
        const int before = source.started;
        QMetaObject::invokeMethod(find("tryAgainButton"), "clicked");
        QCOMPARE(source.started, before + 1);
        source.settle(source.started, {QStringLiteral("Two devices"), {}});
        QTRY_VERIFY(find("dataContent")->property("active").toBool());
        QTRY_VERIFY(find("probeText"));
        QCOMPARE(find("probeText")->property("text").toString(), QStringLiteral("Two devices"));
        QVERIFY(!find("dataErrorPanel")->isVisible());

        // The content asks for a reload itself.
        QMetaObject::invokeMethod(find("probeText"), "askReload");
        QCOMPARE(source.started, before + 2);
    }

    void pullingTheContentDownReloads()
    {
        PendingSource source;
        // Loads end by themselves, so the content is there to be pulled without a settle() call.
        source.settleAtOnce = true;
        QQuickView window;
        addAppImportPaths(*window.engine());
        window.setInitialProperties({{QStringLiteral("source"), QVariant::fromValue<AsyncDataSource *>(&source)}});
        window.setResizeMode(QQuickView::SizeRootObjectToView);
        window.setSource(QUrl::fromLocalFile(QFINDTESTDATA("data_view_pull_probe.qml")));
        QVERIFY2(window.status() == QQuickView::Ready, qPrintable(window.errors().value(0).toString()));
        window.resize(400, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(window.rootObject()->findChild<QQuickItem *>(QStringLiteral("probeFlickable")));
        QTest::qWait(20);
        const int before = source.started;
        QPoint p(200, 60);
        QTest::mousePress(&window, Qt::LeftButton, {}, p);
        // Twenty steps of 12 take the pointer from y = 60 to y = 300, inside the 400 high window.
        // The small timed moves make it a drag that the flickable can follow; a single jump would
        // not resemble one.
        for (int i = 0; i < 20; ++i) {
            p.ry() += 12;
            QTest::mouseMove(&window, p, 10);
        }
        QTest::mouseRelease(&window, Qt::LeftButton, {}, p, 10);
        // One pull is expected to add one load, however many moves it took.
        QTRY_COMPARE(source.started, before + 1);
    }
};

QTEST_MAIN(TestAsyncData)
#include "test_async_data.moc"
