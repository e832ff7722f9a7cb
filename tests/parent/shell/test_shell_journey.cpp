// The parent shell in a real QML engine against the stand-in cloud service: its two
// forms, page switches and revisits, clearing history, the Alerts page, and the end of
// a session.

#include "foundation/cloud/parent_api_client.h"
#include "fast_animations.h"
#include "foundation/platform/haptics.h"
#include "foundation/startup/app_init.h"
#include "foundation/state/app_notifiers.h"
#include "foundation/store/memory_secure_store.h"
#include "foundation/store/secure_store.h"
#include "foundation/ui/app_navigator.h"
#include "foundation/ui/app_theme.h"
#include "foundation/ui/async_data.h"
#include "foundation/ui/presenters.h"
#include "parent/history/clear_history.h"
#include "parent/shell/parent_navigation.h"
#include "parent/shell/parent_shell.h"

#include "core/standin_server.h"

#include "await_task.h"
#include "qml_warnings.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace halcyne;
namespace sd = halcyne::standin;

namespace {

using Json = sd::Json;

// Answers the clear request its own way while `mode` is set.
struct ClearFailure : sd::Module {
    // Empty lets the request pass on, so the shell can load as usual before a case is chosen. The
    // test sets this through a raw pointer it kept when it gave the module to the server.
    QString mode; // "", "refused" or "malformed"
    std::optional<sd::Response> handle(const sd::Request &request) override
    {
        if (mode.isEmpty() || request.path != QLatin1String("/api/v1/parent/history/clear"))
            return std::nullopt;
        // The message given here is the text the test expects in the toast, so a refusal shows the
        // service's own words and not a general one.
        if (mode == QLatin1String("refused"))
            return sd::Response::error(503, QStringLiteral("unavailable"), QStringLiteral("Down for a moment."));
        // The body alone is set and the rest of the response keeps its defaults. The client gets
        // an answer it can't read as JSON, which is a different failure from a refusal.
        sd::Response broken;
        broken.body = "<html>not json</html>";
        return broken;
    }
};

// Converting to UTC first makes the text end in "Z" instead of a local offset or none, for example
// 2026-03-05T15:07:00.000Z.
QString iso(const QDateTime &t) { return t.toUTC().toString(Qt::ISODateWithMs); }

// Starts a task and keeps its outcome for the test to look at later.
template <typename T>
struct Running {
    // Empty until the task has finished, so tests wait on has_value() before they read it.
    std::optional<T> result;
    QCoro::Task<> task;
};

// QCoro tasks begin at once, so the given task has already run up to its first real suspension
// when this returns. One that never suspends has its result set by then. The coroutine writes
// through a raw pointer, so keep the returned object until the result has arrived.
template <typename T>
std::unique_ptr<Running<T>> start(QCoro::Task<T> task)
{
    auto running = std::make_unique<Running<T>>();
    // The unique_ptr is moved out to the caller but the object stays where it is, so this address
    // remains good inside the coroutine.
    auto *slot = running.get();
    // The task and the pointer go in as parameters, not captures. Parameters are moved into the
    // coroutine's frame, while captures live in the lambda object, a temporary that is gone after
    // this statement and would dangle once the coroutine resumes.
    running->task = [](QCoro::Task<T> t, Running<T> *out) -> QCoro::Task<> {
        out->result = co_await std::move(t);
    }(std::move(task), slot);
    return running;
}

} // namespace

class TestShellJourney : public QObject {
    Q_OBJECT

    std::unique_ptr<sd::StandinServer> server;
    // Not owned: the installed secure store is the owner. init() replaces it for each test
    // function, so don't keep a copy of this pointer across functions.
    MemorySecureStore *secure = nullptr;
    QString accountId, familyId, token, miaId, leoId;
    // Null until openShell() has run, and root() and find() dereference it without a check.
    std::unique_ptr<QQuickView> view;

    ParentApiClient &api() { return ParentApiClient::instance(); }
    AppNavigator *nav() { return AppNavigator::root(); }
    QQuickItem *root() { return view->rootObject(); }
    // Items made by repeaters and loaders are found through the item tree.
    static QQuickItem *findIn(QQuickItem *item, const QString &name)
    {
        // Accepting null lets find() be polled while the root item is not there yet.
        if (!item)
            return nullptr;
        if (item->objectName() == name)
            return item;
        // Depth first in child order, and the first match wins. Hidden items are found too, so
        // finding an item doesn't prove that it shows; the tests check isVisible() separately.
        for (QQuickItem *child : item->childItems())
            if (QQuickItem *found = findIn(child, name))
                return found;
        return nullptr;
    }
    QQuickItem *find(const QString &name) { return findIn(root(), name); }
    // Null when there is no navigator, so it can be polled; callers test the pointer before they
    // read the object name.
    QQuickItem *topItem() { return nav() ? nav()->itemOf(nav()->topRouteId()) : nullptr; }
    ParentShellController *shell()
    {
        QQuickItem *s = find(QStringLiteral("ParentShell"));
        // An empty name matches a child of any name, so the type alone picks the controller. The
        // search stops at direct children, which keeps it from reaching into the pages inside the
        // shell.
        return s ? s->findChild<ParentShellController *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    }

    void openShell(QSize size)
    {
        // The order matters: import paths must be known before the source is loaded, and the size
        // is set before that too, so the shell is first laid out in the form the test asked for.
        view = std::make_unique<QQuickView>();
        addAppImportPaths(*view->engine());
        // The root item follows the window, which is what lets a test switch between the wide and
        // the narrow form with view->resize().
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(size);
        view->setSource(QUrl::fromLocalFile(QFINDTESTDATA("shell_host.qml")));
        // A local file is loaded synchronously, so the status is final here. If it failed, the
        // first QML error becomes the test's message.
        QVERIFY2(view->status() == QQuickView::Ready, qPrintable(view->errors().value(0).toString()));
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        // The window can be shown before the shell inside it exists, so wait for its controller,
        // then for the transition, before any test clicks.
        QTRY_VERIFY(shell());
        waitForPageTransition();
    }

    // Taps reach a page only once the navigator's page transition has ended.
    void waitForPageTransition()
    {
        // Allows 10 seconds, twice the usual wait of QTRY_VERIFY.
        QTRY_VERIFY_WITH_TIMEOUT(!find(QStringLiteral("pageStack"))->property("busy").toBool(), 10000);
    }

    void click(QQuickItem *item)
    {
        QVERIFY(item);
        // The root fills the window, so scene coordinates serve as window coordinates. A 40 by 20
        // item at (100, 50) is pressed at (120, 60). The press goes to whatever lies at that
        // point, so an item that is covered or outside the window won't receive it.
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centre.toPoint());
    }

    // A data view put into page `page` of the shell, loading through a counting source.
    struct Probe {
        // Counts how often the source was asked, and doubles as the value it delivers, so each
        // load gives the view different data.
        int loads = 0;
        std::unique_ptr<FunctionDataSource> source;
        // Belongs to the page item, not to the probe, and stays null when the page had not been
        // built.
        QQuickItem *view = nullptr;
    };
    // Makes page reloads countable: the data view sits inside the page, so it loads when the page
    // is built into and again when the shell revisits the page. The source counts through a raw
    // pointer to the probe, so the probe must outlive its loads.
    std::unique_ptr<Probe> probeIn(int page)
    {
        auto probe = std::make_unique<Probe>();
        Probe *p = probe.get();
        probe->source = std::make_unique<FunctionDataSource>([p]() -> QCoro::Task<QVariant> {
            ++p->loads;
            co_return QVariant(p->loads);
        });
        auto *layer = find(QStringLiteral("pageLayer%1").arg(page));
        // A page not yet selected has no item in its layer. The probe then comes back without a
        // view and with loads at 0, and the caller's wait for the first load fails.
        auto *pageItem = layer ? layer->property("item").value<QQuickItem *>() : nullptr;
        if (!pageItem)
            return probe;
        QQmlComponent component(view->engine(), QUrl::fromLocalFile(QFINDTESTDATA("data_probe.qml")));
        // Creation is split in two so that the source and both parents are in place before the
        // component completes. With a plain create() the view would complete without a source and
        // outside the page.
        QObject *made = component.beginCreate(view->engine()->rootContext());
        made->setProperty("source", QVariant::fromValue<AsyncDataSource *>(probe->source.get()));
        probe->view = qobject_cast<QQuickItem *>(made);
        // The visual parent puts the view inside the page; the QObject parent below makes the page
        // its owner, so it is destroyed along with the page.
        probe->view->setParentItem(pageItem);
        probe->view->setParent(pageItem);
        component.completeCreate();
        return probe;
    }

    // The sheet's confirm button may lie below its fold; press it as a keyboard or a
    // scrolled pointer would.
    void confirmSheet()
    {
        // The choice is confirmed by a direct call, which would work on a hidden button too, so
        // first check that the button exists and is visible. Callers wait for sheetContent()
        // beforehand, as the call needs the content.
        QQuickItem *button = find(QStringLiteral("confirmClearButton"));
        QVERIFY(button && button->isVisible());
        QVERIFY(QMetaObject::invokeMethod(sheetContent(), "confirmChoice"));
    }

    // The open sheet's content, once the sheet has come up all the way.
    QQuickItem *sheetContent()
    {
        if (!nav() || nav()->topKind() != RouteKind::Sheet)
            return nullptr;
        QQuickItem *content = topItem();
        // The route's item is what lies inside the sheet, so climb through its visual parents to
        // the frame named "sheet", whose position tells how far it has risen.
        QQuickItem *sheet = content;
        while (sheet && sheet->objectName() != QLatin1String("sheet"))
            sheet = sheet->parentItem();
        // While the sheet slides up, its bottom edge is below the window's. In a window 840 high a
        // bottom at 900 still counts as moving, while 840.4 is accepted as rounding. Returning
        // null meanwhile lets QTRY_VERIFY wait out the slide.
        if (!sheet || sheet->mapToScene(QPointF(0, sheet->height())).y() > view->height() + 0.5)
            return nullptr;
        return content;
    }

    // Writes straight into the service's store, bypassing the API, so a test can set up states
    // such as an unlock that ended an hour ago. Add the requests before the page loads, or it
    // won't list them until its next load.
    Json &addRequest(const QString &childId, const QString &status, Json extra = Json::object())
    {
        Json record{{"kind", "app"}, {"minutes", 30}, {"status", status.toStdString()},
                    {"created_at", iso(QDateTime::currentDateTimeUtc().addSecs(-300)).toStdString()},
                    {"child_id", childId.toStdString()}};
        // Fields in extra win over the defaults above, so a caller can also replace minutes or
        // kind.
        for (auto it = extra.begin(); it != extra.end(); ++it)
            record[it.key()] = it.value();
        return server->store().addRequest(familyId, childId, QString(), record).record;
    }
    int requestsOf(const QString &childId, const QString &status = {})
    {
        // An empty status counts the child's requests whatever their status. A record without a
        // status reads as empty text and so matches no named one.
        int n = 0;
        for (auto *r : server->store().requests(familyId))
            if (r->childId == childId
                && (status.isEmpty() || QString::fromStdString(r->record.value("status", std::string())) == status))
                ++n;
        return n;
    }

private slots:
    void initTestCase()
    {
        // Done once for the whole run, before any window is created.
        initApp();
        AppTheme::instance().setReduceMotion(true);
        halcyne::test::FastAnimations::install();
    }

    void init()
    {
        // The patterns last for one test function.
        test::failOnWarnings();
        // Take the raw pointer before the store is moved away, since the tests look into its
        // values later.
        auto store = std::make_unique<MemorySecureStore>();
        secure = store.get();
        installSecureStore(std::move(store));
        server = std::make_unique<sd::StandinServer>();
        // The modules go in before the server listens, so no request can arrive while there is
        // nothing to answer it.
        sd::installStandardModules(*server);
        QVERIFY(server->listenLoopback());
        sd::Account &parent = server->store().seedDemoFamily(QStringLiteral("parent@example.org"),
                                                             QStringLiteral("a long password"));
        accountId = parent.id;
        familyId = parent.familyId;
        const auto children = server->store().children(familyId);
        QCOMPARE(children.size(), 2);
        // The order of the children isn't assumed: whichever is named Mia gives miaId and the
        // other gives leoId. The size check above keeps both at() calls in range.
        miaId = children.at(0)->name == QLatin1String("Mia") ? children.at(0)->id : children.at(1)->id;
        leoId = children.at(0)->name == QLatin1String("Mia") ? children.at(1)->id : children.at(0)->id;
        // The session is made at the service directly, so no test has to go through the sign-in
        // form. The same token goes to the API client and into the secure store, as after a real
        // sign-in.
        token = server->store().createSession(accountId);
        api().setBaseUrlForTesting(server->baseUrl());
        api().setSession(token);
        secure->values.insert(QStringLiteral("mode"), QStringLiteral("parent"));
        secure->values.insert(QStringLiteral("session"), token);
        // The queue outlives a test function, and a text left from the last one could satisfy a
        // toast check too early.
        ToastQueue::instance().clear();
    }

    void cleanup()
    {
        // The view goes first, because its pages may still be talking to the server.
        view.reset();
        server.reset();
    }

    // One shell is taken from wide to narrow and back, with a probe in Family and one in Requests.
    // Their load counts tell a first visit, a revisit and a tap on the current page apart.
    void formsPagesAndRevisits()
    {
        openShell(QSize(1280, 840));
        // Wide: the rail and the top bar; no menu.
        QTRY_VERIFY(find(QStringLiteral("sideRail"))->isVisible());
        QVERIFY(find(QStringLiteral("topBar"))->isVisible());
        QVERIFY(!find(QStringLiteral("navigationMenu"))->isVisible());
        QVERIFY(!find(QStringLiteral("compactHeader"))->isVisible());
        QCOMPARE(AppNotifiers::instance().ownTitleBarCount(), 1); // the frame hides its title bar
        QCOMPARE(find(QStringLiteral("sideRail"))->width(), 256.0);
        QTRY_COMPARE(AppNotifiers::instance().parentProfile().toMap().value("email").toString(),
                     QStringLiteral("parent@example.org"));

        // Family is built first; the others only when first selected.
        QTRY_VERIFY(find(QStringLiteral("FamilyHomePage")));
        QVERIFY(!find(QStringLiteral("RequestsPage")));
        auto family = probeIn(0);
        // The probe's own creation causes the first load, so the counts start at 1, not 0, and
        // each later step is measured from there.
        QTRY_COMPARE(family->loads, 1);

        click(find(QStringLiteral("railItem1")));
        // The selection changes within the click, so it is compared at once, while the page itself
        // may take longer and is waited for.
        QCOMPARE(shell()->selectedPage(), 1);
        QTRY_VERIFY(find(QStringLiteral("RequestsPage")));
        auto requests = probeIn(1);
        QTRY_COMPARE(requests->loads, 1);
        QCOMPARE(find(QStringLiteral("breadcrumbLabel"))->property("text").toString(), QStringLiteral("Requests"));

        click(find(QStringLiteral("railItem0"))); // back to Family: it reloads, Requests does not
        QTRY_COMPARE(family->loads, 2);
        // A wait loop would stop at the first match and couldn't show that nothing more happens.
        // The pause gives an unwanted extra load time to appear before the counts are compared.
        QTest::qWait(50);
        QCOMPARE(requests->loads, 1);
        QCOMPARE(family->loads, 2);
        click(find(QStringLiteral("railItem0"))); // the page shown: nothing
        QTest::qWait(50);
        QCOMPARE(family->loads, 2);

        // The account tile opens Settings; the page is kept through the narrow form.
        click(find(QStringLiteral("accountTile")));
        QCOMPARE(shell()->selectedPage(), 3);
        // 899 gives the narrow form and 1280 the wide one, so the switch lies somewhere between
        // these widths.
        view->resize(899, 840);
        QTRY_VERIFY(find(QStringLiteral("navigationMenu"))->isVisible());
        QVERIFY(!find(QStringLiteral("sideRail"))->isVisible());
        QVERIFY(find(QStringLiteral("compactHeader"))->isVisible());
        QTRY_COMPARE(AppNotifiers::instance().ownTitleBarCount(), 0); // the frame's title bar shows
        QCOMPARE(shell()->selectedPage(), 3);

        // The menu: open, choose Requests (a revisit: it reloads, Family does not).
        auto *menu = find(QStringLiteral("navigationMenu"));
        auto *menuCtl = menu->findChild<NavigationMenuController *>();
        // Starting from zero makes the counts below belong to the menu alone: one light tick for
        // opening it and one selection tick for the choice.
        Haptics::instance().resetCounts();
        click(find(QStringLiteral("menuButton")));
        QVERIFY(menuCtl->isOpen());
        QCOMPARE(Haptics::instance().playCount(Haptics::Light), 1);
        QTRY_VERIFY(find(QStringLiteral("menuItem1"))->isVisible());
        click(find(QStringLiteral("menuItem1")));
        QCOMPARE(shell()->selectedPage(), 1);
        QVERIFY(!menuCtl->isOpen());
        QCOMPARE(Haptics::instance().playCount(Haptics::Selection), 1);
        // Requests goes from 1 to 2, since the shell was on Settings and comes back to it. Family
        // stays at 2, its first load plus the one return to it from the rail.
        QTRY_COMPARE(requests->loads, 2);
        QCOMPARE(family->loads, 2);

        // Escape closes an open menu and leaves the screen in place.
        click(find(QStringLiteral("menuButton")));
        QVERIFY(menuCtl->isOpen());
        QTest::keyClick(view.get(), Qt::Key_Escape);
        QVERIFY(!menuCtl->isOpen());
        // Still one page: the key was used up by the menu and did not also act as a back step.
        QCOMPARE(nav()->pageCount(), 1);

        view->resize(1280, 840);
        QTRY_VERIFY(find(QStringLiteral("sideRail"))->isVisible());
        QCOMPARE(shell()->selectedPage(), 1);
    }

    void clearAnsweredRequestsForOneChild()
    {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // Whether an approved unlock may be cleared depends on its end. This one runs for another
        // hour and must stay; the next ended an hour ago and may go.
        addRequest(miaId, QStringLiteral("approved"), Json{{"valid_until", iso(now.addSecs(3600)).toStdString()}});
        addRequest(miaId, QStringLiteral("approved"), Json{{"valid_until", iso(now.addSecs(-3600)).toStdString()}});
        addRequest(leoId, QStringLiteral("denied"));
        QCOMPARE(requestsOf(miaId), 4); // pending, denied (demo), running and ended unlocks
        openShell(QSize(1280, 840));
        shell()->selectPage(1);
        QTRY_VERIFY(find(QStringLiteral("RequestsPage")));
        QQuickItem *page = find(QStringLiteral("RequestsPage"));

        // Started without awaiting, as the task finishes only when the sheet is answered, and the
        // test itself has to answer it.
        auto run = start(runClearHistory(page, {QStringLiteral("requests")}));
        QTRY_VERIFY(sheetContent());
        auto *sheet = sheetContent()->findChild<ClearHistoryController *>();
        QVERIFY(sheet);
        QCOMPARE(sheet->selectedKinds(), QStringList{QStringLiteral("requests")});
        QVERIFY(sheet->showsChildChoice()); // two children
        QCOMPARE(sheet->confirmLabel(), QStringLiteral("Clear 1 selected"));
        // A second run for the same page while this one is open does nothing.
        auto second = start(runClearHistory(page, {QStringLiteral("requests")}));
        // Read without a wait: the refused run returns before it ever suspends, so its result is
        // there as soon as start() returns.
        QVERIFY(second->result.has_value());
        QCOMPARE(*second->result, false);

        click(find(QStringLiteral("childChip0"))); // Mia, first in the family's list
        QCOMPARE(sheet->selectedChildId(), std::optional<QString>(miaId));
        // Empties the log so that the entry looked at below comes from this confirmation and not
        // from the page's own loading.
        server->clearRequestLog();
        confirmSheet();
        QTRY_VERIFY(run->result.has_value());
        QCOMPARE(*run->result, true);
        QCOMPARE(ToastQueue::instance().text(), QStringLiteral("History cleared."));
        const auto &sent = server->requestLog().back();
        QCOMPARE(sent.path, QStringLiteral("/api/v1/parent/history/clear"));
        // The whole body is compared as text, so an additional field or a changed order fails as
        // well as a wrong value.
        QCOMPARE(QString::fromStdString(sent.json()->dump()),
                 QStringLiteral("{\"what\":[\"requests\"],\"child_id\":\"%1\"}").arg(miaId));
        QCOMPARE(requestsOf(miaId, QStringLiteral("pending")), 1); // waiting: kept
        QCOMPARE(requestsOf(miaId, QStringLiteral("approved")), 1); // still running: kept
        // Of Mia's four requests the denied one and the ended unlock are gone, which leaves 4 - 2
        // = 2. Checking the total as well as the two kept ones shows that both were removed.
        QCOMPARE(requestsOf(miaId), 2);
        QCOMPARE(requestsOf(leoId, QStringLiteral("denied")), 1); // another child: untouched

        // Again: nothing left to clear, and it still counts as cleared.
        ToastQueue::instance().clear();
        run = start(runClearHistory(page, {QStringLiteral("requests")}));
        QTRY_VERIFY(sheetContent());
        click(find(QStringLiteral("childChip0")));
        confirmSheet();
        QTRY_VERIFY(run->result.has_value());
        // True means the service carried out the request, not that something was removed; the
        // toast alone tells the two cases apart.
        QCOMPARE(*run->result, true);
        QCOMPARE(ToastQueue::instance().text(), QStringLiteral("Nothing to clear."));

        // Dismissing the sheet sends nothing and gives false.
        server->clearRequestLog();
        run = start(runClearHistory(page, {QStringLiteral("requests")}));
        QTRY_VERIFY(sheetContent());
        QVERIFY(nav()->dismissTopModal());
        QTRY_VERIFY(run->result.has_value());
        QCOMPARE(*run->result, false);
        // Looks for the clear path instead of an empty log, because the shell's own requests are
        // allowed here.
        for (const auto &r : server->requestLog())
            QVERIFY(r.path != QLatin1String("/api/v1/parent/history/clear"));
    }

    void clearHistoryFailuresAreNotSuccess()
    {
        auto module = std::make_unique<ClearFailure>();
        ClearFailure *failure = module.get();
        // Put ahead of the standard modules, since the regular clear handler would otherwise
        // answer first. It stays inactive while the shell opens because its mode is still empty.
        server->prependModule(std::move(module));
        openShell(QSize(1280, 840));
        QQuickItem *page = find(QStringLiteral("FamilyHomePage"));
        // A refusal with a readable message shows that message; an unreadable answer falls back to
        // the general one. Both must give false, so a caller doesn't treat the history as cleared.
        const struct {
            const char *mode;
            const char *toast;
        } cases[] = {{"refused", "Down for a moment."}, {"malformed", "Something went wrong."}};
        for (const auto &c : cases) {
            failure->mode = QString::fromLatin1(c.mode);
            ToastQueue::instance().clear();
            auto run = start(runClearHistory(page, {QStringLiteral("activity")}));
            QTRY_VERIFY(sheetContent());
            confirmSheet();
            QTRY_VERIFY(run->result.has_value());
            QCOMPARE(*run->result, false);
            QCOMPARE(ToastQueue::instance().text(), QString::fromLatin1(c.toast));
            // The next round must not begin while this sheet is still leaving, or sheetContent()
            // could pick up the old one.
            QTRY_VERIFY(find(QStringLiteral("modalLayer"))->childItems().isEmpty());
        }
    }

    void clearHistoryWhosePageGoesAway()
    {
        openShell(QSize(1280, 840));
        auto *page = new QQuickItem; // a page of its own, outside the shell
        auto run = start(runClearHistory(page, {QStringLiteral("activity")}));
        QTRY_VERIFY(sheetContent());
        // The task is suspended on the sheet at this point and resumes after its page has been
        // destroyed, so it has to notice that before it does anything on the page's behalf.
        delete page; // gone while the sheet is open
        server->clearRequestLog();
        confirmSheet();
        QTRY_VERIFY(run->result.has_value());
        QCOMPARE(*run->result, false);
        // Nothing at all was sent, although the sheet was confirmed: without its page the run ends
        // as not cleared, and no toast reports it either.
        QVERIFY(server->requestLog().empty());
        QVERIFY(!ToastQueue::instance().showing());
    }

    void alertsShowUnreadThenReadThenClear()
    {
        sd::FamilyStore &store = server->store();
        // The title holds markup and the body only spaces, to check below that the first is shown
        // literally and the second hides its line. With the alert that the demo family already
        // has, this makes two.
        store.addAlert(familyId, Json{{"kind", "pin_failed"},
                                      {"title", "<b>Wrong parent PIN</b>"},
                                      {"body", "   "},
                                      {"child_id", miaId.toStdString()}});
        QCOMPARE(store.alerts(familyId).size(), 2);
        openShell(QSize(1280, 840));
        click(find(QStringLiteral("alertsButton")));
        QTRY_VERIFY(topItem() && topItem()->objectName() == QLatin1String("AlertsPage"));
        waitForPageTransition();
        openAlertsPage(); // a second tap while it is open: nothing more
        QCOMPARE(nav()->pageCount(), 2);
        // Cards are numbered from 0, so the second one being there means that both alerts have
        // arrived. The badge helper below dereferences its card and relies on this wait.
        QTRY_VERIFY(find(QStringLiteral("alertCard1")));
        auto badge = [&](int i) {
            return find(QStringLiteral("alertCard%1").arg(i))->findChild<QQuickItem *>(QStringLiteral("alertBadge"))
                ->property("icon").toString();
        };
        QCOMPARE(badge(0), QStringLiteral("bell_ring_filled")); // unread in the first load
        QCOMPARE(badge(1), QStringLiteral("bell_ring_filled"));
        auto *title = find(QStringLiteral("alertCard0"))->findChild<QQuickItem *>(QStringLiteral("alertTitle"));
        QCOMPARE(title->property("text").toString(), QStringLiteral("<b>Wrong parent PIN</b>"));
        QCOMPARE(title->property("textFormat").toInt(), int(Qt::PlainText));
        QVERIFY(!find(QStringLiteral("alertCard0"))->findChild<QQuickItem *>(QStringLiteral("alertBody"))->isVisible());
        QVERIFY(find(QStringLiteral("alertCard1"))->findChild<QQuickItem *>(QStringLiteral("alertBody"))->isVisible());
        // The service marks them read after the list went out.
        QTRY_VERIFY(store.alerts(familyId).at(0)->record.value("read", false));
        // No wait here, unlike the line above: both alerts are expected to be marked by the same
        // step.
        QVERIFY(store.alerts(familyId).at(1)->record.value("read", false));

        // The open page keeps the unread look of its first load. Only fetching again brings the
        // read state, and with it the plain bell.
        QMetaObject::invokeMethod(find(QStringLiteral("alertsData")), "reload");
        QTRY_COMPARE(badge(0), QStringLiteral("bell"));
        QCOMPARE(badge(1), QStringLiteral("bell"));

        click(find(QStringLiteral("clearAlertsButton")));
        QTRY_VERIFY(sheetContent());
        auto *sheet = sheetContent()->findChild<ClearHistoryController *>();
        QCOMPARE(sheet->selectedKinds(), QStringList{QStringLiteral("alerts")});
        confirmSheet();
        // The empty notice may not exist yet when this is first tried, so the pointer is tested
        // before its visibility.
        QTRY_VERIFY(find(QStringLiteral("alertsEmpty")) && find(QStringLiteral("alertsEmpty"))->isVisible());
        QCOMPARE(ToastQueue::instance().text(), QStringLiteral("History cleared."));
        QVERIFY(store.alerts(familyId).isEmpty());
        QVERIFY(!find(QStringLiteral("clearAlertsButton"))->isVisible());

        // Back to the shell, on the page it showed.
        QTRY_VERIFY(find(QStringLiteral("modalLayer"))->childItems().isEmpty()); // the sheet has gone
        click(find(QStringLiteral("backButton")));
        QTRY_COMPARE(nav()->pageCount(), 1);
        QCOMPARE(shell()->selectedPage(), 0);
    }

    void sessionEndedAtTheServiceReturnsToSignIn()
    {
        openShell(QSize(1280, 840));
        // Wait until the profile has arrived with a valid session. The rejection below then comes
        // from the reload, not from the first load.
        QTRY_VERIFY(!AppNotifiers::instance().parentProfile().isNull());
        // Ended at the service alone: the client and the secure store still hold the token and
        // learn of it only from the next answer.
        server->store().endSessionsOf(accountId);
        QSignalSpy rejected(&api(), &ParentApiClient::sessionRejected);
        AppNotifiers::instance().bumpFamilyDataRevision(); // the next reload finds out
        QTRY_COMPARE(rejected.size(), 1);
        QTRY_VERIFY(topItem() && topItem()->objectName() == QLatin1String("SignInScreen"));
        // The sign-in screen has replaced the shell and does not lie on top of it, so no back step
        // leads into the old session.
        QCOMPARE(nav()->pageCount(), 1);
        QVERIFY(!api().hasSession());
        // The token is forgotten in the client and in the secure store, so a restart can't pick it
        // up again. The mode is kept.
        QVERIFY(!secure->values.contains(QStringLiteral("session")));
        QCOMPARE(secure->values.value(QStringLiteral("mode")), QStringLiteral("parent"));
    }
};

QTEST_MAIN(TestShellJourney)
#include "test_shell_journey.moc"
