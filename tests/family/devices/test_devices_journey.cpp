// The devices page in a real QML engine against the stand-in cloud, with a child's
// device (its DeviceAgent and the native stand-in) in the same test: pairing by code,
// the unlock code at the device, moving and removing a device, a device that needs a
// look, and device names with markup.

#include <utility>
#include "devices_page_controller.h"
#include "fast_animations.h"
#include "pairing_controller.h"
#include "unlock_code_controller.h"

#include "foundation/cloud/parent_api_client.h"
#include "foundation/platform/haptics.h"
#include "foundation/startup/app_init.h"
#include "foundation/state/app_notifiers.h"
#include "foundation/store/memory_secure_store.h"
#include "foundation/store/secure_store.h"
#include "foundation/ui/app_navigator.h"
#include "foundation/ui/app_theme.h"
#include "foundation/ui/presenters.h"

#include "core/standin_server.h"
#include "rules/rules_module.h"

#include "child_device.h"
#include "qml_warnings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QTest>

#include <string_view>

using namespace halcyne;
using namespace halcyne::devices;
namespace sd = halcyne::standin;

namespace {
// The account is created with this password, and the removal test types it again to confirm.
const QString kPassword = QStringLiteral("a long password");

// Takes the stand-in's pairing-code status path away, as a service built to the
// endpoint table has none: the dialog must find the new device by listing devices.
struct NoPairingStatus : sd::Module {
    // Read by cleanup() after each test function, which expects it to be still 0.
    int asked = 0;
    std::optional<sd::Response> handle(const sd::Request &r) override
    {
        // The slash at the end matters: it matches the status of one code, while the request that
        // creates a code has no further path part and passes. Returning nullopt leaves a request
        // to the other modules.
        if (!r.path.startsWith(QLatin1String("/api/v1/parent/devices/pairing/")))
            return std::nullopt;
        ++asked;
        return sd::Response::error(404, QStringLiteral("not_found"), QStringLiteral("Not found."));
    }
};
}

// initTestCase() prepares the application once; init() and cleanup() build and take down a server,
// a window and a session around each test function, so no test sees the devices of another. A
// child's device exists only after makeDevice().
class TestDevicesJourney : public QObject {
    Q_OBJECT

    std::unique_ptr<sd::StandinServer> server;
    // Not owned: the server holds the module, so this pointer is good until server.reset().
    NoPairingStatus *noPairingStatus = nullptr;
    std::unique_ptr<QQuickView> view;
    std::unique_ptr<test::ChildDevice> device;
    // Handed to the device when makeDevice() builds it, so a test that wants other values sets
    // them before pairing. init() puts both back to true.
    QVariantMap health{{QStringLiteral("filter"), true}, {QStringLiteral("service"), true}};
    ManualUiClock *clock = nullptr;
    // The one time the test moves. The page and the child's device read it through lambdas, while
    // the server's store has to be told by setNow().
    QDateTime now;
    QString familyId, miaId, leoId;

    AppNavigator *nav() { return AppNavigator::root(); }
    // Looked up afresh at each call, since opening or closing a dialog changes the answer. It can
    // be null while a route is still loading, which is why callers test it inside QTRY_VERIFY.
    QQuickItem *top() { return nav()->itemOf(nav()->topRouteId()); }
    QQuickItem *page() { return view->rootObject()->findChild<QQuickItem *>(QStringLiteral("DevicesPage")); }
    // Needs the page to be loaded, as page() is used without a check; init() waits for that.
    DevicesPageController *ctl() { return page()->property("controller").value<DevicesPageController *>(); }
    // The first item of that name under `in`, through the visual tree (delegates too).
    template <typename T = QQuickItem>
    T *find(QQuickItem *in, const QString &name)
    {
        // Null both when no item has the name and when the first one is not a T.
        const auto all = findAll(in, name);
        return all.isEmpty() ? nullptr : qobject_cast<T *>(all.first());
    }
    // Depth first, a parent ahead of its descendants, and the search goes on below a match. `in`
    // itself is not compared. A null `in` gives an empty list, so one lookup can be nested in
    // another.
    QList<QQuickItem *> findAll(QQuickItem *in, const QString &name)
    {
        QList<QQuickItem *> out;
        if (!in)
            return out;
        for (QQuickItem *child : in->childItems()) {
            if (child->objectName() == name)
                out.append(child);
            out.append(findAll(child, name));
        }
        return out;
    }

    // Moves the service's, the device's and the interface's clocks together.
    void advance(int seconds)
    {
        // Service and device jump to the end of the span at once, while the interface gets there
        // in ticks of one second. During advance(600) the service therefore sees a code as expired
        // from the first tick on.
        now = now.addSecs(seconds);
        server->store().setNow(now);
        // processEvents() handles what has arrived but does not wait for a reply, so what the last
        // tick asked for is checked with QTRY_ macros afterwards.
        for (int i = 0; i < seconds; ++i) // one tick at a time, letting replies land between them
            clock->advance(1000), QCoreApplication::processEvents();
    }

    // Clicks an item the way a person does, once it is shown and its route has settled.
    void click(QQuickItem *item)
    {
        // find() gives null for a missing item; stopping here keeps the lambda below from using
        // it.
        QVERIFY(item);
        const auto centreOf = [item] { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)); };
        // Clicked where it rests: a dialog still moving in, or a list still filling, would
        // take the click elsewhere.
        QPointF last(-1, -1);
        // std::exchange hands back the centre of the previous poll and stores the present one, so
        // the condition holds once two polls in a row see the same place. The start value of (-1,
        // -1) makes the first poll fail, which means at least two looks.
        QTRY_VERIFY(item->isVisible() && item->opacity() > 0 && std::exchange(last, centreOf()) == centreOf());
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf().toPoint());
    }

    void waitForLoads()
    {
        auto *data = find(page(), QStringLiteral("devicesData"));
        auto *data_ctl = data->property("controller").value<AsyncDataController *>();
        // Both conditions are needed: during a reload the old value may still be there, and a load
        // that failed ends without one.
        QTRY_VERIFY(!data_ctl->loading() && data_ctl->hasValue());
    }
    void reloadPage()
    {
        AppNotifiers::instance().bumpFamilyDataRevision();
        // One turn of the event loop lets the reload begin. Without it waitForLoads() could look
        // too early, find the old value with nothing loading, and return at once.
        QTest::qWait(0);
        waitForLoads();
    }

    int cardCount() { return ctl()->devices()->rowCount(); }
    // A row that does not exist gives an empty map, so a QTRY_COMPARE on a card can wait for the
    // list to fill.
    QVariantMap card(int row = 0) { return ctl()->devices()->cards().value(row); }

    // Opens the child picker (already on top) and confirms the entry with that key.
    void pick(const QString &key)
    {
        // The key is a child's id, or an empty string for the entry that means no child. Confirm
        // stays disabled while the choice is the child the device already has, so the helper waits
        // for it to become enabled before clicking.
        QQuickItem *picker = nullptr;
        QTRY_VERIFY((picker = top()) && find(picker, QStringLiteral("pickConfirm")));
        click(find(picker, QStringLiteral("pickTile:") + key));
        QTRY_VERIFY(find(picker, QStringLiteral("pickConfirm"))->isEnabled());
        click(find(picker, QStringLiteral("pickConfirm")));
    }

    PairingController *pairingOnTop()
    {
        QQuickItem *dialog = top();
        // The cast gives null when the controller on top is of another type, so this tells both
        // that the pairing dialog has opened and that it has closed.
        return dialog ? dialog->property("controller").value<PairingController *>() : nullptr;
    }

    void makeDevice()
    {
        // The server must be listening already, as its address goes in here. The lambda reads
        // `now` at each call, so the device follows advance() without being told.
        device = std::make_unique<test::ChildDevice>(server->baseUrl(), [this] { return now; }, health);
    }

    // A device of Mia's registered by a code the parent got elsewhere, shown on the page.
    QString deviceId;
    void pairDevice()
    {
        // The code comes straight from the store, so no dialog takes part and nothing tells the
        // page about the new device; hence the reload at the end. registerWithCode() returns
        // either the new device's id or a text that starts with "error:".
        sd::PairingCode &code = server->store().createPairingCode(familyId, miaId);
        makeDevice();
        deviceId = device->registerWithCode(code.code);
        QVERIFY2(!deviceId.startsWith(QLatin1String("error:")), qPrintable(deviceId));
        reloadPage();
    }

    QString childNameApplied()
    {
        // Empty when the applied payload has no child, which is how a test sees that the device
        // runs without one.
        const Json payload = device->appliedPayload();
        return payload.contains("child") ? QString::fromStdString(payload["child"]["name"].get<std::string>()) : QString();
    }

private slots:
    void initTestCase()
    {
        // Animations are cut short for the whole run, because click() waits for an item to come to
        // rest and each dialog would otherwise cost its full transition.
        initApp();
        AppTheme::instance().setReduceMotion(true);
        halcyne::test::FastAnimations::install();
        AppTheme::instance().setSwitchDuration(0);
    }

    void init()
    {
        // The patterns last for one test function.
        test::failOnWarnings();
        installSecureStore(std::make_unique<MemorySecureStore>());
        health = {{QStringLiteral("filter"), true}, {QStringLiteral("service"), true}};
        server = std::make_unique<sd::StandinServer>();
        // The server takes ownership of the module, so the pointer is kept before the move. The
        // module goes in ahead of the standard ones.
        auto blocker = std::make_unique<NoPairingStatus>();
        noPairingStatus = blocker.get();
        server->addModule(std::move(blocker));
        sd::installStandardModules(*server);
        QVERIFY(server->listenLoopback());
        // Starts at the real time, cut to whole seconds, and from then on moves only through
        // advance().
        now = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), Qt::UTC);
        server->store().setNow(now);
        // A static hook that captures this test object, so cleanup() has to take it away again.
        DevicesPageController::clock = [this] { return now; };
        sd::Account &parent = server->store().createAccount(QStringLiteral("p@example.org"), kPassword,
                                                            QStringLiteral("Sam"), QStringLiteral("DE"),
                                                            QStringLiteral("Europe/Berlin"));
        parent.verified = true;
        familyId = parent.familyId;
        miaId = server->store().addChild(familyId, QStringLiteral("Mia"), QStringLiteral("9-12"), QStringLiteral("balanced")).id;
        leoId = server->store().addChild(familyId, QStringLiteral("Leo"), QStringLiteral("13-15"), QStringLiteral("strict")).id;
        // Address and session are set before the view exists, since the page starts loading its
        // devices as soon as it is created.
        ParentApiClient::instance().setBaseUrlForTesting(server->baseUrl());
        ParentApiClient::instance().setSession(server->store().createSession(parent.id));

        // In place before the QML creates a controller, so the dialogs' countdowns run on ticks
        // the test gives and not on real seconds.
        clock = ManualUiClock::installNew();
        ToastQueue::instance().clear();
        view = std::make_unique<QQuickView>();
        // Imports are resolved when the source is set, so the paths have to be known before
        // setSource().
        addAppImportPaths(*view->engine());
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(1280, 840);
        view->setSource(QUrl(QStringLiteral("qrc:/Halcyne/AppFrame.qml")));
        QVERIFY2(view->status() == QQuickView::Ready, qPrintable(view->errors().value(0).toString()));
        view->show();
        nav()->replaceAll(QStringLiteral("qrc:/Halcyne/DevicesPage.qml"));
        // The route loads after replaceAll() has returned, so the page may not be there yet;
        // waitForLoads() uses it without a check and has to come second.
        QTRY_VERIFY(page());
        waitForLoads();
    }

    void cleanup()
    {
        // Comes first because the counter lives in a module that server.reset() destroys. Any
        // request for a code's status during the test fails it here.
        QCOMPARE(noPairingStatus->asked, 0);
        // The window goes first, so the page and its controllers are gone before the server they
        // talk to and the clock hook they read. The device goes before the server for the same
        // reason.
        view.reset();
        QCoreApplication::processEvents();
        device.reset();
        server.reset();
        DevicesPageController::clock = nullptr;
    }

    void pairsADeviceByCodeForOneChild()
    {
        QCOMPARE(ctl()->eyebrow(), QStringLiteral("Nothing paired yet"));
        QVERIFY(find(page(), QStringLiteral("devicesEmptyState"))->isVisible());
        click(find(page(), QStringLiteral("protectDeviceHeaderButton")));
        // The header button opens the child picker first; the pairing dialog follows once a child
        // is confirmed, and its caption takes that child's name.
        pick(miaId);

        PairingController *pairing = nullptr;
        QTRY_VERIFY((pairing = pairingOnTop()) && pairing->state() == QLatin1String("showing"));
        QCOMPARE(pairing->caption(), QStringLiteral("MIA'S DEVICE"));
        QCOMPARE(pairing->validityText(), QStringLiteral("Works once · 10:00 left"));
        QVERIFY(find(top(), QStringLiteral("pairingQr"))->property("valid").toBool());
        advance(1);
        QCOMPARE(pairing->validityText(), QStringLiteral("Works once · 9:59 left"));

        // On the child's computer: the code as the parent reads it out.
        makeDevice();
        // Registration happens at the service and the dialog is not told: it notices when its next
        // device listing, one every 3 s, contains an id it did not know.
        QVERIFY(!device->registerWithCode(pairing->code()).startsWith(QLatin1String("error:")));
        const int revision = AppNotifiers::instance().familyDataRevision();
        // Clears what earlier taps may have played, so the count of 1 below belongs to the success
        // view alone.
        Haptics::instance().resetCounts();
        advance(3);
        QTRY_COMPARE(pairing->state(), QStringLiteral("found"));
        QVERIFY(find(top(), QStringLiteral("pairingSuccess"))->isVisible());
        QCOMPARE(Haptics::instance().playCount(Haptics::Medium), 1);
        QCOMPARE(pairing->foundTitle(), QStringLiteral("Mia's Mac is protected"));
        QCOMPARE(pairing->foundText(),
                 QStringLiteral("It now follows Mia's rules. You can change them any time on their page."));
        // The raised revision is what makes the page behind the dialog load again; the card
        // checked below appears without a reloadPage().
        QVERIFY(AppNotifiers::instance().familyDataRevision() > revision);

        click(find(top(), QStringLiteral("pairingDone")));
        QTRY_VERIFY(!pairingOnTop());
        QTRY_COMPARE(cardCount(), 1);
        QCOMPARE(card().value("name").toString(), QStringLiteral("Mia's Mac"));
        QCOMPARE(card().value("childName").toString(), QStringLiteral("Mia"));
    }

    void anExpiredCodeIsRefusedAndANewCodeWorks()
    {
        click(find(page(), QStringLiteral("protectDeviceHeaderButton")));
        pick(leoId);
        PairingController *pairing = nullptr;
        QTRY_VERIFY((pairing = pairingOnTop()) && pairing->state() == QLatin1String("showing"));
        const QString expired = pairing->code();
        // Exactly the code's life of ten minutes, so the last tick brings the dialog to "expired",
        // and the service refuses the same code just below.
        advance(600);
        QCOMPARE(pairing->state(), QStringLiteral("expired"));
        QCOMPARE(pairing->validityText(), QStringLiteral("This code has expired."));

        makeDevice();
        QCOMPARE(device->registerWithCode(expired), QStringLiteral("error:invalid_code"));

        // The listing goes on after the code expired, one every 3 s.
        advance(60);
        // The log is cleared with no listing on its way, so the count below starts clean.
        QTRY_VERIFY(!pairing->polling());
        server->clearRequestLog();
        for (int round = 0; round < 5; ++round) {
            advance(3);
            // A tick that comes while a listing is still running starts no second one, so each
            // round waits for its reply before the clock moves on.
            QTRY_VERIFY(!pairing->polling());
        }
        int listings = 0;
        for (const auto &r : server->requestLog())
            listings += r.path == QLatin1String("/api/v1/parent/devices") ? 1 : 0;
        // Fifteen seconds at one listing every 3 s make five; one more or less is allowed for
        // where the first round falls in the interval.
        QVERIFY2(listings >= 4 && listings <= 6, qPrintable(QString::number(listings)));
        QCOMPARE(pairing->state(), QStringLiteral("expired"));

        click(find(top(), QStringLiteral("pairingNewCode")));
        QTRY_COMPARE(pairing->state(), QStringLiteral("showing"));
        QVERIFY(pairing->code() != expired);
        QCOMPARE(pairing->validityText(), QStringLiteral("Works once · 10:00 left"));
        QVERIFY(!device->registerWithCode(pairing->code()).startsWith(QLatin1String("error:")));
        advance(3);
        QTRY_COMPARE(pairing->state(), QStringLiteral("found"));
        QCOMPARE(pairing->foundText(),
                 QStringLiteral("It now follows Leo's rules. You can change them any time on their page."));
    }

    // A device that pairs (with a code the parent got elsewhere) long after the dialog's
    // code expired still ends in the success view; the device the page already knew
    // when the dialog opened never counts as the new one.
    void aDevicePairedAfterExpiryEndsInTheSuccessView()
    {
        // Added and loaded before the dialog opens, so its id is among those the dialog is given
        // as already known.
        const QString known = server->store().addDevice(familyId, Json{{"name", "Leo's PC"}}).id;
        reloadPage();
        QTRY_COMPARE(cardCount(), 1);
        // Through the page's action: the list that has just filled may still take a
        // click meant for the header.
        ctl()->protectDevice();
        pick(leoId);
        PairingController *pairing = nullptr;
        QTRY_VERIFY((pairing = pairingOnTop()) && pairing->state() == QLatin1String("showing"));
        // Ten minutes use up the code and two more pass with listings that hold just the known
        // device; the dialog must stay "expired" and not take that one for new.
        advance(600 + 120);
        QCOMPARE(pairing->state(), QStringLiteral("expired"));

        // This code was never shown in the dialog, so the success view can come only from the
        // device listing and not from following the dialog's own code.
        sd::PairingCode &other = server->store().createPairingCode(familyId, leoId);
        makeDevice();
        const QString paired = device->registerWithCode(other.code);
        QVERIFY2(!paired.startsWith(QLatin1String("error:")), qPrintable(paired));
        QVERIFY(paired != known);
        advance(3);
        QTRY_COMPARE(pairing->state(), QStringLiteral("found"));
        QVERIFY(find(top(), QStringLiteral("pairingSuccess"))->isVisible());
        QCOMPARE(pairing->foundTitle(), QStringLiteral("Mia's Mac is protected"));
        QCOMPARE(pairing->foundText(),
                 QStringLiteral("It now follows Leo's rules. You can change them any time on their page."));
        click(find(top(), QStringLiteral("pairingDone")));
        QTRY_VERIFY(!pairingOnTop());
        QTRY_COMPARE(cardCount(), 2);
    }

    void theUnlockCodePausesTheDeviceAndRotates()
    {
        pairDevice();
        ctl()->runAction(QStringLiteral("unlock"), deviceId);
        QQuickItem *dialog = nullptr;
        QTRY_VERIFY((dialog = top()) && find(dialog, QStringLiteral("unlockCode")));
        auto *unlock = dialog->property("controller").value<UnlockCodeController *>();
        QTRY_VERIFY(!unlock->code().isEmpty());
        const QString first = unlock->code();
        const QString shown = find(dialog, QStringLiteral("unlockCode"))->property("text").toString();
        // Eight digits as two groups of four. The next check takes the space out again and must
        // get the controller's own code.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4} \\d{4}$")).match(shown).hasMatch(), qPrintable(shown));
        QCOMPARE(QString(shown).remove(QLatin1Char(' ')), first);

        // At the child's device, through the parent access sheet's path.
        QCOMPARE(device->parentAction(shown, QStringLiteral("pause"), 30), QStringLiteral("ok"));
        QVERIFY(device->paused());

        // Copied, it is marked secret and leaves the clipboard when it expires.
        click(find(dialog, QStringLiteral("unlockCopy")));
        QCOMPARE(QGuiApplication::clipboard()->text(), first);
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("x-kde-passwordManagerHint")),
                 QByteArray("secret"));

        const int left = unlock->secondsLeft();
        QVERIFY(left > 0 && left <= 300);
        server->clearRequestLog();
        // Runs exactly to 0:00, whatever was left. The tick that gets there asks for the next
        // code, and the QTRY below waits for the reply.
        advance(left);
        QTRY_VERIFY(unlock->code() != first);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
        const QString second = unlock->code();
        QCOMPARE(unlock->countdownText(), QStringLiteral("new code in 5:00"));
        int fetches = 0;
        for (const auto &r : server->requestLog())
            fetches += r.path.endsWith(QLatin1String("/unlock-code")) ? 1 : 0;
        QCOMPARE(fetches, 1); // 0:00 asks once, not every second

        // The previous code still works; once a newer one is out, the first no longer does.
        QCOMPARE(device->parentAction(first, QStringLiteral("verify")), QStringLiteral("ok"));
        // Another full period brings out a third code. Now `second` is the previous one and still
        // passes, while `first` is two behind and is refused.
        advance(300);
        QTRY_VERIFY(unlock->code() != second);
        QCOMPARE(device->parentAction(first, QStringLiteral("verify")), QStringLiteral("wrong_pin"));
        QCOMPARE(device->parentAction(second, QStringLiteral("verify")), QStringLiteral("ok"));

        click(find(dialog, QStringLiteral("unlockDone")));
        QTRY_VERIFY(nav()->topKind() == RouteKind::Page);
    }

    void movesADeviceToAnotherChildThenToNone()
    {
        pairDevice();
        // Registering alone has already applied Mia's rules; no syncPolicy() was needed. After a
        // later move the device keeps its old rules until it syncs, hence the calls below.
        QCOMPARE(childNameApplied(), QStringLiteral("Mia"));

        click(find(page(), QStringLiteral("assignmentRow")));
        QQuickItem *picker = nullptr;
        QTRY_VERIFY((picker = top()) && find(picker, QStringLiteral("pickConfirm")));
        QVERIFY(!find(picker, QStringLiteral("pickConfirm"))->isEnabled()); // Mia, the current child
        pick(leoId);
        QTRY_COMPARE(ToastQueue::instance().text(), QStringLiteral("Mia's Mac now follows Leo's rules."));
        QTRY_COMPARE(card().value("childName").toString(), QStringLiteral("Leo"));
        QCOMPARE(device->syncPolicy(), QStringLiteral("ok"));
        QCOMPARE(childNameApplied(), QStringLiteral("Leo"));
        // Comparing the dumped text covers the whole policy, so a device that took over the
        // child's name but kept the old rules would fail.
        QCOMPARE(device->appliedPayload()["policy"].dump(), server->store().child(leoId)->policy.dump());

        ToastQueue::instance().clear();
        ctl()->runAction(QStringLiteral("assign"), deviceId);
        // An empty key picks the entry for no child. The device then falls back to the basic
        // policy instead of keeping Leo's.
        pick(QString());
        QTRY_COMPARE(ToastQueue::instance().text(), QStringLiteral("Mia's Mac no longer belongs to a child."));
        QTRY_COMPARE(card().value("hasChild").toBool(), false);
        QCOMPARE(device->syncPolicy(), QStringLiteral("ok"));
        QCOMPARE(childNameApplied(), QString());
        QCOMPARE(device->appliedPayload()["policy"].dump(), sd::basicPolicy().dump());
    }

    void renamesADeviceThroughItsSheet()
    {
        pairDevice();
        click(find(page(), QStringLiteral("deviceName")));
        QQuickItem *sheet = nullptr;
        QTRY_VERIFY((sheet = top()) && find(sheet, QStringLiteral("sheetRename")));
        click(find(sheet, QStringLiteral("sheetRename")));

        QQuickItem *dialog = nullptr;
        QTRY_VERIFY((dialog = top()) && find(dialog, QStringLiteral("renameField")));
        QQuickItem *field = find(dialog, QStringLiteral("renameField"));
        QCOMPARE(field->property("text").toString(), QStringLiteral("Mia's Mac"));
        // Its label stays in view while the field holds the name.
        QQuickItem *label = find(field, QStringLiteral("fieldLabel"));
        QVERIFY(label && label->isVisible());
        QCOMPARE(label->property("text").toString(), QStringLiteral("Name, like \"Ryan's laptop\""));
        // Key events go to whatever has the focus in the window, so typing earlier could lose the
        // first characters.
        QTRY_VERIFY(field->property("input").value<QQuickItem *>()->hasActiveFocus());
        // Selects the old name so that the typed text replaces it. The spaces around the new one
        // are typed on purpose: the saved name must come out without them.
        QTest::keyClick(view.get(), Qt::Key_A, Qt::ControlModifier);
        for (const char c : std::string_view("  Mia's laptop "))
            QTest::keyClick(view.get(), c);
        QTest::keyClick(view.get(), Qt::Key_Return);

        QTRY_COMPARE(card().value("name").toString(), QStringLiteral("Mia's laptop"));
        QCOMPARE(find(page(), QStringLiteral("deviceName"))->property("text").toString(), QStringLiteral("Mia's laptop"));
        QCOMPARE(QString::fromStdString(server->store().device(deviceId)->record.value("name", std::string())),
                 QStringLiteral("Mia's laptop"));
        // The device's own reports keep the name the parent gave it.
        QCOMPARE(device->heartbeat(), QStringLiteral("ok"));
        // Loads the list again after the heartbeat, so the card shows what the service holds now
        // and not what the rename left on the page.
        reloadPage();
        QCOMPARE(card().value("name").toString(), QStringLiteral("Mia's laptop"));
    }

    void removesADeviceOnlyWithTheRightPassword()
    {
        pairDevice();
        // Opens a new dialog at each call and returns right after the click, so the outcome is
        // awaited by the caller. The password is set as a property, without key events, and needs
        // no focus.
        auto remove = [&](const QString &password) {
            ctl()->runAction(QStringLiteral("remove"), deviceId);
            QQuickItem *dialog = nullptr;
            QTRY_VERIFY((dialog = top()) && find(dialog, QStringLiteral("removePassword")));
            QCOMPARE(dialog->property("title").toString(), QStringLiteral("Remove Mia's Mac?"));
            find(dialog, QStringLiteral("removePassword"))->setProperty("text", password);
            // Labelled, not hinted: the label stays while the field holds the password.
            QQuickItem *label = find(find(dialog, QStringLiteral("removePassword")), QStringLiteral("fieldLabel"));
            QVERIFY(label && label->isVisible());
            QCOMPARE(label->property("text").toString(), QStringLiteral("Password"));
            click(find(dialog, QStringLiteral("removeConfirm")));
        };
        const int revision = AppNotifiers::instance().familyDataRevision();
        remove(QStringLiteral("not the password"));
        QTRY_COMPARE(ToastQueue::instance().text(), QStringLiteral("That password is not right."));
        QVERIFY(server->store().device(deviceId));
        // A refused removal must not announce a change, or the page would reload for nothing. The
        // same baseline serves the successful removal below, where the revision has to rise.
        QCOMPARE(AppNotifiers::instance().familyDataRevision(), revision);
        // The toast can show before the action has fully ended; the second removal starts once the
        // controller is free again.
        QTRY_VERIFY(!ctl()->busy());

        ToastQueue::instance().clear();
        remove(kPassword);
        QTRY_VERIFY(!server->store().device(deviceId));
        QTRY_COMPARE(cardCount(), 0);
        QVERIFY(AppNotifiers::instance().familyDataRevision() > revision);
        QVERIFY(find(page(), QStringLiteral("devicesEmptyState"))->isVisible());

        // The device learns it at its next contact and forgets its registration.
        QVERIFY(device->isRegistered());
        // Until this contact the device still takes itself for registered, although its record is
        // gone at the service. The heartbeat's answer makes it drop the registration.
        device->heartbeat();
        QVERIFY(!device->isRegistered());
    }

    void aDeviceWithItsFilterOffNeedsALook()
    {
        // Set before pairDevice(), which builds the device with these values; the page then gets
        // the filter's state from what the device reported.
        health = {{QStringLiteral("filter"), false}, {QStringLiteral("service"), true}};
        pairDevice();
        QTRY_VERIFY(find(page(), QStringLiteral("attentionChip"))->isVisible());
        QCOMPARE(ctl()->attentionCount(), 1);
        QCOMPARE(find(page(), QStringLiteral("attentionChip"))->property("count").toInt(), 1);
        QVERIFY(card().value("needsAttention").toBool());
        QCOMPARE(find(page(), QStringLiteral("protectionPill"))->property("label").toString(), QStringLiteral("Protection off"));
        QCOMPARE(find(page(), QStringLiteral("platformBadge"))->property("tint").value<QColor>(), QColor("#E5484D"));
        QStringList tooltips;
        for (const QVariant &check : card().value("checks").toList())
            tooltips.append(check.toMap().value("tooltip").toString());
        QVERIFY2(tooltips.contains(QStringLiteral("Web filter: off")), qPrintable(tooltips.join(", ")));
    }

    void namesWithMarkupShowLiterally()
    {
        // The address points at the test's own server, so an attempt to load the image would leave
        // an entry in its request log.
        const QString probe = server->baseUrl() + QStringLiteral("/probe.png");
        const QString name = QStringLiteral("<b>Bold</b><img src=\"%1\">").arg(probe);
        Json protection = Json::object();
        // The check's id carries markup too. It is unknown to the app, so its label is made from
        // the id itself and has to keep the tags as text.
        protection["<i>odd</i>"] = true;
        server->store().addDevice(familyId, Json{{"name", name.toStdString()},
                                                 {"model", "<u>model</u>"},
                                                 {"platform", "macos"},
                                                 {"child_id", miaId.toStdString()},
                                                 {"last_seen_at", now.toString(Qt::ISODate).toStdString()},
                                                 {"protection", protection}});
        server->clearRequestLog();
        reloadPage();
        QTRY_COMPARE(cardCount(), 1);
        for (const char *item : {"deviceName", "deviceModel", "statusText"}) {
            auto *text = find(page(), QLatin1String(item));
            QVERIFY(text);
            // QML's Text guesses the format by default and would render such a name as rich text.
            // With PlainText set, the characters compared below are also the ones drawn.
            QCOMPARE(text->property("textFormat").toInt(), int(Qt::PlainText));
        }
        QCOMPARE(find(page(), QStringLiteral("deviceName"))->property("text").toString(), name);
        QCOMPARE(find(page(), QStringLiteral("deviceModel"))->property("text").toString(), QStringLiteral("<u>model</u>"));
        QCOMPARE(card().value("checks").toList().first().toMap().value("tooltip").toString(),
                 QStringLiteral("<i>odd</i>: on"));

        ctl()->openDevice(card().value("id").toString());
        QQuickItem *sheet = nullptr;
        QTRY_VERIFY((sheet = top()) && find(sheet, QStringLiteral("sheetName")));
        QCOMPARE(find(sheet, QStringLiteral("sheetName"))->property("text").toString(), name);
        QCOMPARE(find(sheet, QStringLiteral("sheetName"))->property("textFormat").toInt(), int(Qt::PlainText));
        const auto labels = findAll(sheet, QStringLiteral("checkLabel"));
        // The record has one boolean check, so the sheet shows one row and first() is the one with
        // the tags.
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first()->property("text").toString(), QStringLiteral("<i>odd</i>"));
        QCOMPARE(labels.first()->property("textFormat").toInt(), int(Qt::PlainText));
        // An image would be fetched after the text is laid out, so a short wait gives such a
        // request time to reach the log before it is searched.
        QTest::qWait(50);
        for (const auto &r : server->requestLog())
            QVERIFY2(!r.path.contains(QLatin1String("probe")), "an image named in a device's name was fetched");
        click(find(sheet, QStringLiteral("sheetClose")));
        QTRY_VERIFY(nav()->topKind() == RouteKind::Page);
    }
};

// The window and the clipboard need a GUI application, which this macro creates before the slots
// run.
QTEST_MAIN(TestDevicesJourney)
#include "test_devices_journey.moc"
