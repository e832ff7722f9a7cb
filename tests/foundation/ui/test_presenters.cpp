/*
 * Drives the app frame in a real QQuickView and checks what happens to routes, toasts, overlays,
 * dialogs, sheets, menus and the title bar. Before each test init() installs a new manual clock,
 * clears the toast queue and loads a new frame with one page, so the tests start from a route
 * count of 1. A typical test starts a coroutine that awaits a presenter, drives it with clock
 * steps, key and mouse events or a pop, and then checks the awaited value and the routes left.
 * Operations under test hang on a gate, so the test decides when they end. Checks that depend on
 * animation, focus or a resumed coroutine poll with the QTRY macros, while clock-driven ones
 * compare at once.
 */
#include "foundation/startup/app_init.h"
#include "foundation/state/app_notifiers.h"
#include "foundation/ui/app_navigator.h"
#include "foundation/ui/app_theme.h"
#include "foundation/ui/presenters.h"
#include "foundation/ui/window_controls.h"

#include "await_task.h"
#include "fast_animations.h"
#include "qml_warnings.h"

#include <QCoroSignal>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <stdexcept>

using namespace halcyne;

namespace {
// An operation that ends when told to, with a value or an error.
class Gate : public QObject {
    Q_OBJECT
public:
    // The signal is not remembered: only a coroutine already waiting on it resumes, so start the
    // task first and open the gate afterwards. The same gate can be opened again for a later wait.
    void open() { Q_EMIT opened(); }
Q_SIGNALS:
    void opened();
};

// Runs up to the co_await as soon as it is called, since QCoro tasks start eagerly, and stays
// there until the gate opens. The gate must therefore outlive the task.
QCoro::Task<int> waitFor(Gate *gate, bool fail)
{
    co_await qCoro(gate, &Gate::opened);
    if (fail)
        throw std::runtime_error("offline");
    // An arbitrary non-zero value, so a result that was never delivered differs from the 0 the
    // caller starts with.
    co_return 7;
}

// A page guard that counts how often it was asked and answers once the gate opens.
QCoro::Task<bool> askAtGate(Gate *gate, int *asked, const bool *answer)
{
    // Counted before the first suspension, so a test can check the count right after the key
    // press, without turning the event loop.
    ++*asked;
    co_await qCoro(gate, &Gate::opened);
    // Read only after the gate has opened, so a test may change the answer while the guard waits.
    // All three pointers must stay valid until then.
    co_return *answer;
}
} // namespace

class TestPresenters : public QObject {
    Q_OBJECT
    std::unique_ptr<QQuickView> view;
    // Replaced by init() for each test, so keep no copy of it from one test to the next. Time
    // moves only through advance().
    ManualUiClock *clock = nullptr;

    // Looked up anew on each call because every test has its own frame; a stored pointer would
    // refer to the frame of an earlier test.
    AppNavigator *nav() { return AppNavigator::root(); }
    void typeText(const char *text)
    {
        // Sends one key click per char up to the terminating null, so it suits plain ASCII text
        // only. The keys go to the window and reach whichever item has the focus, so wait for the
        // focus before calling it.
        for (const char *c = text; *c; ++c)
            QTest::keyClick(view.get(), *c);
    }
    // The second pass delivers events that were posted while the first one ran. It does not wait
    // for time to pass, so use a QTRY check for anything that needs a timer or an animation.
    void settle() { QCoreApplication::processEvents(); QCoreApplication::processEvents(); }

private slots:
    void initTestCase()
    {
        // These settings hold for the whole run, since Qt Test calls this function once, before
        // the first test. The warning hook comes first so that it is already in place during
        // initApp().
        test::failOnWarnings();
        initApp();
        AppTheme::instance().setReduceMotion(true);
        test::FastAnimations::install();
    }

    void init()
    {
        // Installed before the frame is loaded, so that each test counts its milliseconds from a
        // clock nothing has advanced yet.
        clock = ManualUiClock::installNew();
        // The queue is a singleton and outlives the view: a toast left by one test would otherwise
        // stand in front of the next test's first one.
        ToastQueue::instance().clear();
        view = std::make_unique<QQuickView>();
        // Must come before setSource(), because the frame's imports are resolved while it loads.
        addAppImportPaths(*view->engine());
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(800, 600);
        view->setSource(QUrl(QStringLiteral("qrc:/Halcyne/AppFrame.qml")));
        // A qrc source loads synchronously, so the status is final here. If a check in init()
        // fails, Qt Test skips the test function itself.
        QVERIFY2(view->status() == QQuickView::Ready, qPrintable(view->errors().value(0).toString()));
        view->show();
        QVERIFY(nav());
        // Gives every test the same start: one page and nothing above it. The later checks for a
        // route count of 1 rest on this.
        nav()->replaceAll(QStringLiteral("qrc:/Halcyne/FirstScreenPlaceholder.qml"),
                          {{QStringLiteral("screenName"), QStringLiteral("Home")}});
        settle();
    }

    void cleanup()
    {
        // The view goes first and the events it leaves behind are handled next, so they do not run
        // in the middle of the next test's set-up.
        view.reset();
        settle();
    }

    void toastsQueueOneAfterAnother()
    {
        auto &toasts = ToastQueue::instance();
        showToast(QStringLiteral("First"));
        showToast(QStringLiteral("<b>Second</b>"));
        QCOMPARE(toasts.text(), QStringLiteral("First"));
        // Checks both sides of the 4000 ms a toast stays: at 3999 the first is still there, and
        // one more millisecond brings the second.
        clock->advance(3999);
        QCOMPARE(toasts.text(), QStringLiteral("First"));
        clock->advance(1);
        QCOMPARE(toasts.text(), QStringLiteral("<b>Second</b>"));
        auto *label = view->rootObject()->findChild<QObject *>(QStringLiteral("toastText"));
        QVERIFY(label);
        // The markup must come through as literal characters. The format is checked as well,
        // because the text property holds the same string whether or not the label would render it
        // as bold.
        QCOMPARE(label->property("text").toString(), QStringLiteral("<b>Second</b>"));
        QCOMPARE(label->property("textFormat").toInt(), int(Qt::PlainText));
        // The second toast gets its own full 4000 ms, counted from when it appeared, so the queue
        // is empty at 8000 ms in all and not before.
        clock->advance(3999);
        QVERIFY(toasts.showing());
        clock->advance(1);
        QVERIFY(!toasts.showing());
    }

    void overlayAppearsOnlyAfter180ms_data()
    {
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<bool>("shown");
        // The rows stand one millisecond either side of 180, so a delay changed by even a few
        // milliseconds makes one of them fail. The exact value 180 is not pinned down.
        QTest::newRow("179 ms") << 179 << false;
        QTest::newRow("181 ms") << 181 << true;
    }
    void overlayAppearsOnlyAfter180ms()
    {
        QFETCH(int, elapsed);
        QFETCH(bool, shown);
        Gate gate;
        bool done = false;
        int value = 0;
        // The captures live in the closure and not in the coroutine, so this lambda and the locals
        // it refers to must outlive the task. The lambda is therefore kept in a variable and not
        // called as a temporary; the other tests follow the same pattern.
        auto run = [&]() -> QCoro::Task<> {
            value = co_await runWithProgress(waitFor(&gate, false), QStringLiteral("Saving…"));
            done = true;
        };
        auto task = run();
        clock->advance(elapsed);
        // One comparison serves both rows: at 179 the top route is still the page, so both sides
        // are false, and at 181 both are true.
        QCOMPARE(nav()->topKind() == RouteKind::Overlay, shown);
        if (shown) {
            auto *label = view->rootObject()->findChild<QObject *>(QStringLiteral("progressLabel"));
            QVERIFY(label);
            QCOMPARE(label->property("text").toString(), QStringLiteral("Saving…"));
        }
        gate.open();
        QTRY_VERIFY(done);
        // The operation's own result passes through runWithProgress() unchanged, whether or not
        // the overlay was ever shown.
        QCOMPARE(value, 7);
        // In the 181 row this shows that the overlay was removed, in the 179 row that none was
        // left behind by an operation that ended early.
        QCOMPARE(nav()->routeCount(), 1);
        QCOMPARE(nav()->topKind(), RouteKind::Page);
    }

    void failureRemovesTheOverlayBeforeTheError()
    {
        Gate gate;
        // Starts at -1, which no route count can be, so a catch block that never ran cannot pass
        // for a correct count.
        int routesWhenCaught = -1;
        QString error;
        auto run = [&]() -> QCoro::Task<> {
            try {
                co_await runWithProgress(waitFor(&gate, true));
            } catch (const std::runtime_error &e) {
                // Counted inside the handler, because the order is what matters: a caller that
                // opens an error dialog here must not find the overlay still up. A count taken
                // after the task had ended would miss a late removal.
                routesWhenCaught = AppNavigator::root()->routeCount();
                error = QString::fromUtf8(e.what());
            }
        };
        auto task = run();
        // Well past the 180 ms delay, so there is an overlay to remove when the failure comes.
        clock->advance(500);
        QCOMPARE(nav()->topKind(), RouteKind::Overlay);
        gate.open();
        QTRY_COMPARE(error, QStringLiteral("offline"));
        QCOMPARE(routesWhenCaught, 1);
    }

    void overlayIgnoresEscapeAndClosesOnlyItself()
    {
        Gate gate;
        bool done = false;
        auto run = [&]() -> QCoro::Task<> {
            co_await runWithProgress(waitFor(&gate, false));
            done = true;
        };
        auto task = run();
        clock->advance(200);
        // The id is kept because later checks must tell this route from the dialog opened above
        // it; a count alone could not say which of the two had gone.
        const int overlay = nav()->topRouteId();
        QTest::keyClick(view.get(), Qt::Key_Escape);
        // Returns false and leaves the overlay where it is, so neither the Escape key nor a back
        // request can end a running operation.
        QVERIFY(!nav()->maybePop());
        QCOMPARE(nav()->topRouteId(), overlay);
        // A dialog opened above the overlay stays when the operation ends.
        const int dialog = nav()->openModal(RouteKind::Dialog, QStringLiteral("qrc:/Halcyne/AppDialog.qml"));
        gate.open();
        QTRY_VERIFY(done);
        // The overlay is taken out from below the dialog by its own id. Popping whatever is on top
        // would close the dialog instead and leave the overlay.
        QVERIFY(!nav()->hasRoute(overlay));
        QVERIFY(nav()->hasRoute(dialog));
        QCOMPARE(nav()->topRouteId(), dialog);
    }

    void dialogReturnsItsValueAndHonoursBarrierDismissible()
    {
        // A valid starting value, so that a result which was never written cannot be mistaken for
        // the invalid QVariant that stands for "closed without a value".
        QVariant result = QStringLiteral("unset");
        bool done = false;
        auto run = [&](bool dismissible) -> QCoro::Task<> {
            result = co_await showAppDialog(QStringLiteral("qrc:/Halcyne/AppDialog.qml"), {}, dismissible);
            done = true;
        };
        // Not dismissible: barrier taps and Escape leave it; its own button closes it.
        auto task = run(false);
        settle();
        const int id = nav()->topRouteId();
        QCOMPARE(nav()->topKind(), RouteKind::Dialog);
        // The point lies at the left edge of the 800 by 600 window, clear of the dialog, so the
        // click lands on the barrier.
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(5, 300));
        QTest::keyClick(view.get(), Qt::Key_Escape);
        settle();
        QVERIFY(nav()->hasRoute(id));
        QVERIFY(!done);
        QQuickItem *content = nav()->itemOf(id);
        QVERIFY(content);
        // The dialog's own way out works even when the barrier does not: it is given the content
        // item and closes the route with the value true.
        popWithTrue(content);
        QTRY_VERIFY(done);
        QCOMPARE(result, QVariant(true));

        // Dismissible: a barrier tap closes it without a value.
        done = false;
        auto second = run(true);
        settle();
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(5, 300));
        QTRY_VERIFY(done);
        // The result still held true from the first dialog, so an invalid value here proves that
        // this closing wrote its own answer.
        QVERIFY(!result.isValid());

        // ... and so does Escape.
        done = false;
        auto third = run(true);
        settle();
        QCOMPARE(nav()->topKind(), RouteKind::Dialog);
        QTest::keyClick(view.get(), Qt::Key_Escape);
        QTRY_VERIFY(done);
        QVERIFY(!result.isValid());
        QCOMPARE(nav()->routeCount(), 1);
    }

    void sheetReturnsItsValue()
    {
        QVariant result;
        bool done = false;
        auto run = [&]() -> QCoro::Task<> {
            QVariantMap properties;
            properties.insert(QStringLiteral("height"), 120);
            result = co_await showAppSheet(QStringLiteral("qrc:/Halcyne/FirstScreenPlaceholder.qml"),
                                           std::move(properties));
            done = true;
        };
        auto task = run();
        settle();
        QCOMPARE(nav()->topKind(), RouteKind::Sheet);
        // A Presenters object made on the spot can close a route it did not open: the item passed
        // to popWith() is enough to find the route, and the value travels back to whoever awaits
        // the sheet.
        Presenters presenters;
        presenters.popWith(nav()->itemOf(nav()->topRouteId()), QStringLiteral("Asia/Kolkata"));
        QTRY_VERIFY(done);
        QCOMPARE(result.toString(), QStringLiteral("Asia/Kolkata"));
    }

    // A closed route's value reaches its awaiter even when deferred deletions run before
    // the next event-loop turn (as QTest::qWait and nested loops do).
    void closedRouteAnswersDespiteEarlyDeferredDeletes()
    {
        QVariant result;
        bool done = false;
        auto run = [&]() -> QCoro::Task<> {
            result = co_await showAppSheet(QStringLiteral("qrc:/Halcyne/FirstScreenPlaceholder.qml"), {});
            done = true;
        };
        auto task = run();
        settle();
        QCOMPARE(nav()->topKind(), RouteKind::Sheet);
        // The order matters: the route is closed first, then its deferred deletions are forced
        // through, and only then may the awaiter run. The value must not depend on an object that
        // is already deleted by that time.
        nav()->pop(QStringLiteral("exit"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(done);
        QCOMPARE(result.toString(), QStringLiteral("exit"));
    }

    void menuIsNotAPageAndClosesOnAnOutsideTap()
    {
        QVariant result = QStringLiteral("unset");
        bool done = false;
        auto run = [&]() -> QCoro::Task<> {
            result = co_await showAppMenu(QStringLiteral("qrc:/Halcyne/AppDialog.qml"), QPointF(500, 400));
            done = true;
        };
        auto task = run();
        settle();
        QCOMPARE(nav()->topKind(), RouteKind::Menu);
        // The menu is a route of its own but adds nothing to the page count, on which the title
        // bar rule depends.
        QCOMPARE(nav()->pageCount(), 1);
        QQuickItem *menu = nav()->itemOf(nav()->topRouteId());
        QVERIFY(menu);
        // Kept inside the layer.
        const QPointF corner = menu->mapToScene(QPointF(menu->width(), menu->height()));
        // The menu is asked for at (500, 400) in a window of 800 by 600, so a large one would run
        // over the edge if it were not moved. Only the right and bottom edges are checked.
        QVERIFY(corner.x() <= view->width() && corner.y() <= view->height());
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(10, 300));
        QTRY_VERIFY(done);
        QVERIFY(!result.isValid());
    }

    void aPopGuardHoldsTheUsersBack()
    {
        Gate gate;
        int asked = 0;
        bool answer = false;
        // Owns the guards set below; a guard is dropped once its context object is destroyed, as
        // the last part of this test shows.
        QObject context;
        const PopGuard guard = [&]() { return askAtGate(&gate, &asked, &answer); };

        // The first page cannot be left: its guard is never asked.
        QQuickItem *first = nav()->itemOf(nav()->topRouteId());
        QVERIFY(first);
        AppNavigator::setPopGuard(first, &context, guard);
        // False means there was nothing to go back to. The guard is set and would count the
        // question, so a count of 0 shows that it was passed over.
        QVERIFY(!nav()->maybePop());
        QCOMPARE(asked, 0);

        auto pushed = nav()->push(QStringLiteral("qrc:/Halcyne/FirstScreenPlaceholder.qml"));
        // The item of a pushed page need not exist at once, so wait for it before a guard is
        // attached to it.
        QTRY_VERIFY(nav()->itemOf(nav()->topRouteId()));
        AppNavigator::setPopGuard(nav()->itemOf(nav()->topRouteId()), &context, guard);

        // The back key asks the guard once; more backs while it asks do nothing.
        QTest::keyClick(view.get(), Qt::Key_Back);
        // Compared without waiting: the guard runs up to its first suspension within the key event
        // itself.
        QCOMPARE(asked, 1);
        QTest::keyClick(view.get(), Qt::Key_Back);
        // True means that the back request was taken, not that the page closed: the guard is still
        // waiting and both pages are still there.
        QVERIFY(nav()->maybePop());
        QCOMPARE(asked, 1);
        QCOMPARE(nav()->pageCount(), 2);
        gate.open(); // "stay"
        settle();
        QCOMPARE(nav()->pageCount(), 2);

        // Set before the next request, and read by the guard only after the gate has opened. The
        // earlier refusal does not stick, so the guard is asked a second time.
        answer = true;
        QVERIFY(nav()->maybePop());
        QCOMPARE(asked, 2);
        // The page must still be there while the question is open, even though the answer is going
        // to be yes.
        QCOMPARE(nav()->pageCount(), 2);
        gate.open(); // "leave"
        QTRY_COMPARE(nav()->pageCount(), 1);

        // Closing in code does not ask, and a guard whose owner is gone holds nothing.
        auto second = nav()->push(QStringLiteral("qrc:/Halcyne/FirstScreenPlaceholder.qml"));
        QTRY_VERIFY(nav()->itemOf(nav()->topRouteId()));
        AppNavigator::setPopGuard(nav()->itemOf(nav()->topRouteId()), &context, guard);
        // A plain pop() passes the guard by and closes the page at once, so the page count can be
        // compared directly afterwards.
        QVERIFY(nav()->pop());
        QCOMPARE(nav()->pageCount(), 1);
        auto third = nav()->push(QStringLiteral("qrc:/Halcyne/FirstScreenPlaceholder.qml"));
        QTRY_VERIFY(nav()->itemOf(nav()->topRouteId()));
        {
            QObject shortLived;
            AppNavigator::setPopGuard(nav()->itemOf(nav()->topRouteId()), &shortLived, guard);
        }
        // The context was destroyed at the closing brace above, so the page closes with no gate
        // opened.
        QVERIFY(nav()->maybePop());
        QCOMPARE(nav()->pageCount(), 1);
        // Still 2, from the two back requests answered earlier: neither the pop in code nor the
        // orphaned guard added a question.
        QCOMPARE(asked, 2);
    }

    // A real click on a sheet, dialog or menu reaches only that route: the kit button that
    // fills the page under it neither takes the click on the route nor the barrier tap
    // that closes it.
    void tapsOnARouteStayOnIt_data()
    {
        QTest::addColumn<int>("kind");
        // Names the property on the layer's child that reaches 1 when the route has finished
        // entering. The menu has none to wait for, so its row leaves the name empty.
        QTest::addColumn<QByteArray>("enterProgress");
        QTest::newRow("sheet") << int(RouteKind::Sheet) << QByteArray("progress");
        QTest::newRow("dialog") << int(RouteKind::Dialog) << QByteArray("fadeProgress");
        QTest::newRow("menu") << int(RouteKind::Menu) << QByteArray();
    }
    void tapsOnARouteStayOnIt()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, enterProgress);
        // The page and the box each count their own taps, so a click that reaches the wrong one,
        // or both, shows up in the numbers.
        QQmlComponent page(view->engine());
        page.setData(QByteArray("import QtQuick\nimport Halcyne\n"
                                "Item { id: page; property int taps\n"
                                "  PrimaryButton { anchors.fill: parent; label: 'Under'\n"
                                "    action: function() { page.taps += 1 } } }"),
                     QUrl(QStringLiteral("qrc:/Halcyne/UnderPageProbe.qml")));
        QQmlComponent box(view->engine());
        box.setData(QByteArray("import QtQuick\n"
                               "Item { id: box; property int taps; width: 200; height: 120\n"
                               "  TapHandler { onTapped: box.taps += 1 } }"),
                    QUrl(QStringLiteral("qrc:/Halcyne/RouteBoxProbe.qml")));
        nav()->replaceAll(QVariant::fromValue(&page));
        settle();
        QQuickItem *under = nav()->itemOf(nav()->topRouteId());
        QVERIFY(under);

        bool done = false;
        auto run = [&]() -> QCoro::Task<> {
            const QVariant content = QVariant::fromValue(&box);
            if (kind == int(RouteKind::Sheet))
                co_await showAppSheet(content);
            else if (kind == int(RouteKind::Dialog))
                co_await showAppDialog(content);
            else
                co_await showAppMenu(content, QPointF(300, 200));
            done = true;
        };
        auto task = run();
        settle();
        QCOMPARE(int(nav()->topKind()), kind);
        QQuickItem *route = nav()->itemOf(nav()->topRouteId());
        QVERIFY(route);
        auto *layer = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("modalLayer"));
        // Exactly one child belongs to the open route, which makes constFirst() below the right
        // item to read the progress from.
        QVERIFY(layer && layer->childItems().size() == 1);
        // Without this wait the middle worked out next could be a point that the route is still
        // moving through, and the click might miss it.
        if (!enterProgress.isEmpty())
            QTRY_COMPARE(layer->childItems().constFirst()->property(enterProgress).toReal(), 1.0);

        const QPointF middle = route->mapToScene(QPointF(route->width() / 2, route->height() / 2));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, middle.toPoint());
        QTRY_COMPARE(route->property("taps").toInt(), 1);
        QCOMPARE(under->property("taps").toInt(), 0);

        // A tap on the barrier closes the route and nothing else.
        const QPoint outside(10, 300);
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, outside);
        QTRY_VERIFY(done);
        // Wait until the layer is empty as well as the awaiter answered; a route still leaving
        // could swallow the next click.
        QTRY_VERIFY(layer->childItems().isEmpty());
        QCOMPARE(under->property("taps").toInt(), 0);

        // With the route gone, a click there reaches the button (a menu closes on the
        // press already, so its row stops here).
        if (kind == int(RouteKind::Menu))
            return;
        // Clicks at (40, 300), which the button under the route fills as well. This also shows
        // that the zeros before came from the route shielding the page and not from a button that
        // never reacts.
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, outside + QPoint(30, 0));
        QTRY_COMPARE(under->property("taps").toInt(), 1);
    }

    void routeCountAndTitleBarRule()
    {
        auto &n = AppNotifiers::instance();
        auto *titleBar = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("frameTitleBar"));
        QVERIFY(titleBar);
        // The count is published from the event loop, so it is polled here and after each later
        // change of pages.
        QTRY_COMPARE(n.openPageRouteCount(), 1);
        QVERIFY(titleBar->isVisible()); // no own title area: the frame's bar shows

        // A screen with its own title area as the only page hides the bar.
        QQmlComponent marker(view->engine());
        marker.setData(QByteArray("import QtQuick\nimport Halcyne\n"
                                  "OwnTitleBarMarker { Item { width: 10; height: 10 } }"),
                       QUrl(QStringLiteral("qrc:/Halcyne/MarkerProbe.qml")));
        nav()->replaceAll(QVariant::fromValue(&marker));
        // With one marker and one page the bar goes; both counts take part in the rule that
        // hideRule() checks on its own.
        QTRY_COMPARE(n.ownTitleBarCount(), 1);
        QTRY_VERIFY(!titleBar->isVisible());

        auto pushed = nav()->push(QStringLiteral("qrc:/Halcyne/FirstScreenPlaceholder.qml"));
        QCOMPARE(n.openPageRouteCount(), 1); // published after the event, not during it
        QTRY_COMPARE(n.openPageRouteCount(), 2);
        // The marker's page is still there underneath, but the pushed page has no title area, so
        // two pages bring the bar back.
        QVERIFY(titleBar->isVisible());
        QVERIFY(nav()->pop(QStringLiteral("done")));
        QTRY_COMPARE(n.openPageRouteCount(), 1);
        QVERIFY(!titleBar->isVisible());

        // A dialog over the shell does not bring the bar back.
        nav()->openModal(RouteKind::Dialog, QStringLiteral("qrc:/Halcyne/AppDialog.qml"));
        settle();
        // Only pages count. If the dialog were counted too, the total would be 2 and the bar would
        // come back over the shell.
        QCOMPARE(n.openPageRouteCount(), 1);
        QVERIFY(!titleBar->isVisible());

        // Replacing everything (sign-out) removes the marker: the bar returns.
        nav()->replaceAll(QStringLiteral("qrc:/Halcyne/FirstScreenPlaceholder.qml"));
        QTRY_COMPARE(n.ownTitleBarCount(), 0);
        QCOMPARE(nav()->routeCount(), 1);
        QTRY_VERIFY(titleBar->isVisible());
        QVERIFY(!nav()->pop()); // the only page stays
    }

    void hideRule_data()
    {
        QTest::addColumn<int>("own");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("hidden");
        // The rows fit one rule: the bar is hidden when there is at least one marker and no more
        // than one page. With 1 marker, 1 page hides it and 2 pages show it; with no marker it is
        // shown.
        QTest::newRow("welcome") << 0 << 1 << false;
        QTest::newRow("shell alone") << 1 << 1 << true;
        QTest::newRow("shell and a page") << 1 << 2 << false;
        QTest::newRow("two markers, one page") << 2 << 1 << true;
        QTest::newRow("nothing open") << 1 << 0 << true;
    }
    void hideRule()
    {
        QFETCH(int, own);
        QFETCH(int, pages);
        QFETCH(bool, hidden);
        QCOMPARE(shouldHideTitleBar(own, pages), hidden);
    }

    void zoneFieldPicksFromThePicker()
    {
        QQmlComponent page(view->engine());
        // The handler writes the choice to both picked and zone. Since picked starts empty, it
        // tells a dismissed picker from one that returned a zone.
        page.setData(QByteArray("import QtQuick\nimport Halcyne\n"
                                "Item { property string picked\n"
                                "  TimeZoneField { objectName: 'field'; width: 400; zone: 'UTC';\n"
                                "    onZonePicked: (z) => { parent.picked = z; zone = z } } }"),
                     QUrl(QStringLiteral("qrc:/Halcyne/ZoneFieldProbe.qml")));
        nav()->replaceAll(QVariant::fromValue(&page));
        settle();
        QQuickItem *probe = nav()->itemOf(nav()->topRouteId());
        QVERIFY(probe);
        auto *field = probe->findChild<QQuickItem *>(QStringLiteral("field"));
        QVERIFY(field);
        QMetaObject::invokeMethod(field, "openPicker");
        settle();
        QCOMPARE(nav()->topKind(), RouteKind::Dialog);
        QQuickItem *picker = nav()->itemOf(nav()->topRouteId());
        auto *search = picker->findChild<QQuickItem *>(QStringLiteral("zoneSearch"));
        QVERIFY(search);
        QTRY_VERIFY(search->hasActiveFocus()); // the search takes the focus at once
        // Typed in capitals, so finding the one row also shows that the search ignores case.
        typeText("KOLKATA");
        auto *list = picker->findChild<QQuickItem *>(QStringLiteral("zoneList"));
        QTRY_COMPARE(list->property("count").toInt(), 1);
        // Dismissing changes nothing.
        typeText("zzz");
        // The new letters are added to the text already there, giving a search that matches no
        // zone.
        QTRY_VERIFY(picker->findChild<QQuickItem *>(QStringLiteral("noZoneMatches"))->isVisible());
        QMetaObject::invokeMethod(picker->findChild<QObject *>(QStringLiteral("cancelButton")), "clicked");
        QTRY_COMPARE(nav()->topKind(), RouteKind::Page);
        QCOMPARE(probe->property("picked").toString(), QString());

        // A tap on a row returns its identifier.
        QMetaObject::invokeMethod(field, "openPicker");
        settle();
        // This is a new picker route, so the picker and its list must be looked up again; the
        // earlier pointers belong to the one that was cancelled.
        picker = nav()->itemOf(nav()->topRouteId());
        picker->setProperty("query", QStringLiteral("new york"));
        list = picker->findChild<QQuickItem *>(QStringLiteral("zoneList"));
        QTRY_COMPARE(list->property("count").toInt(), 1);
        // The count can be right before the rows are laid out, so give the list a moment before
        // clicking at a position in it.
        QTest::qWait(50);
        const QPointF row = list->mapToScene(QPointF(40, 20));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, row.toPoint());
        QTRY_COMPARE(probe->property("picked").toString(), QStringLiteral("America/New_York"));
        auto *text = field->findChild<QQuickItem *>(QStringLiteral("zoneFieldText"));
        // Only the start is compared, because the offset of New York changes between UTC-5 and
        // UTC-4 over the year.
        QVERIFY(text->property("text").toString().startsWith(QStringLiteral("New York  ·  UTC")));
    }

    // A window button builds its tooltip only once the pointer comes: none exists before,
    // and the one built shows the button's text after the delay and hides on leaving.
    void windowButtonTooltipComesWithThePointer()
    {
        QQuickView own;
        addAppImportPaths(*own.engine());
        // The controls object belongs to the main frame and is only borrowed. The local window is
        // destroyed when the test returns, before cleanup() deletes that frame.
        own.setInitialProperties({{QStringLiteral("controls"),
                                   QVariant::fromValue(view->rootObject()->property("windowControls").value<QObject *>())}});
        own.setSource(QUrl(QStringLiteral("qrc:/Halcyne/WindowButtons.qml")));
        QVERIFY2(own.status() == QQuickView::Ready, qPrintable(own.errors().value(0).toString()));
        own.resize(200, 60); // the buttons take the top 32 px
        own.show();
        QVERIFY(QTest::qWaitForWindowExposed(&own));
        auto *close = own.rootObject()->findChild<QQuickItem *>(QStringLiteral("closeButton"));
        QVERIFY(close);
        // Searches afresh on each call, since the tooltip comes into being during the test. The
        // type is matched by its class name, so no private Qt header is needed.
        const auto tooltips = [&] {
            QList<QObject *> found;
            for (QObject *o : close->findChildren<QObject *>())
                if (o->inherits("QQuickToolTip"))
                    found.append(o);
            return found;
        };
        // Parks the pointer below the 32 px strip of buttons, so that the move onto the button
        // counts as an entry.
        QTest::mouseMove(&own, QPoint(2, 58));
        QVERIFY(tooltips().isEmpty());
        const QPoint centre = close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint();
        QTest::mouseMove(&own, centre);
        QTRY_COMPARE(tooltips().size(), 1);
        QObject *tip = tooltips().first();
        QCOMPARE(tip->property("text").toString(), QStringLiteral("Close"));
        QTRY_VERIFY(tip->property("visible").toBool());
        QTest::mouseMove(&own, QPoint(2, 58));
        QTRY_VERIFY(!tip->property("visible").toBool());
        // Leaving only hides the tooltip: the one object stays, and no second one was built beside
        // it.
        QCOMPARE(tooltips().size(), 1);
    }

    void maximiseButtonFollowsTheWindow()
    {
        auto *button = view->rootObject()->findChild<QObject *>(QStringLiteral("maximiseButton"));
        QVERIFY(button);
        QCOMPARE(button->property("tooltip").toString(), QStringLiteral("Maximise"));
        // A double-click on the empty part of the title bar maximises the window.
        QTest::mouseDClick(view.get(), Qt::LeftButton, {}, QPoint(100, 20));
        // The window system may apply a new state later, so the state and the button that follows
        // it are polled.
        QTRY_VERIFY(view->windowStates().testFlag(Qt::WindowMaximized));
        QTRY_COMPARE(button->property("tooltip").toString(), QStringLiteral("Restore"));
        QCOMPARE(button->property("icon").toString(), QStringLiteral("filter_none"));
        QCOMPARE(button->property("iconSize").toReal(), 14.0);
        // Restored through the window and not through the button, which shows that the button
        // follows the real state and not its own clicks.
        view->setWindowStates(Qt::WindowNoState);
        QTRY_COMPARE(button->property("tooltip").toString(), QStringLiteral("Maximise"));
    }
};

// The .moc include below is needed because classes with Q_OBJECT, Gate among them, are defined in
// this .cpp file; without it their meta-object code would be missing at link time.
QTEST_MAIN(TestPresenters)
#include "test_presenters.moc"
