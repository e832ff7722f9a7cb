// The child side in a real QML engine: the app started in child mode, the child home
// over the in-app backend and a device agent paired with the stand-in cloud on
// loopback, a parent acting through the parent API, and the native side played by the
// native-agent stand-in.

#include "scripted_backend.h"
#include "test_device.h"

#include "child/access/pin_pad_layout.h"
#include "child/home/child_rows_model.h"
#include "child/protection/child_protection.h"
#include "foundation/cloud/parent_api_client.h"
#include "foundation/platform/app_activation.h"
#include "foundation/startup/app_main.h"
#include "foundation/store/memory_secure_store.h"
#include "foundation/ui/app_navigator.h"
#include "foundation/ui/presenters.h"

#include "core/standin_server.h"

#include "await_task.h"
#include "qml_warnings.h"
#include "native_agent_standin.h"

#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

using namespace halcyne;
using namespace halcyne::test;
namespace sd = halcyne::standin;

// Compares JSON values by their text (QtTest has no printer for them).
#define JCOMPARE(actual, expected) \
    QCOMPARE(QString::fromStdString(::halcyne::Json(actual).dump()), QString::fromStdString(::halcyne::Json(expected).dump()))

namespace {

const QString kEmail = QStringLiteral("sam@example.com");
const QString kPassword = QStringLiteral("pw-123456");
const QString kPin = QStringLiteral("2468");

} // namespace

class TestChildJourneys : public QObject {
    Q_OBJECT

    MemorySecureStore *store = nullptr;
    std::unique_ptr<sd::StandinServer> server;
    std::unique_ptr<NativeAgentStandin> native;
    std::unique_ptr<TestDevice> device;
    std::unique_ptr<QQuickView> view;
    QDateTime now;
    QString familyId, childId, accountId;
    QStringList toastsSeen;
    int lastSerial = 0;

    void setNow(const QDateTime &t)
    {
        now = t;
        server->store().setNow(t);
    }

    // Items made by repeaters hang in the item tree only, not among QObject children.
    static QObject *findIn(QQuickItem *item, const QString &name)
    {
        if (!item)
            return nullptr;
        if (item->objectName() == name)
            return item;
        if (QObject *child = item->findChild<QObject *>(name))
            return child;
        for (QQuickItem *child : item->childItems())
            if (QObject *found = findIn(child, name))
                return found;
        return nullptr;
    }
    QObject *find(const char *name) const
    {
        return findIn(qobject_cast<QQuickItem *>(view->rootObject()), QString::fromLatin1(name));
    }
    QObject *home() const
    {
        QObject *screen = find("ChildHomeScreen");
        return screen ? screen->property("controller").value<QObject *>() : nullptr;
    }
    QString homeText(const char *property) const { return home() ? home()->property(property).toString() : QString(); }
    QString textOf(const char *name) const
    {
        QObject *item = find(name);
        return item ? item->property("text").toString() : QString();
    }
    // The content item of the route on top (a sheet or a dialog).
    QQuickItem *topRouteItem() const
    {
        AppNavigator *navigator = AppNavigator::root();
        return navigator ? navigator->itemOf(navigator->topRouteId()) : nullptr;
    }
    QObject *inTop(const char *name) const
    {
        return findIn(topRouteItem(), QString::fromLatin1(name));
    }
    // Refreshes the way the app coming back to the front does, and waits until a refresh
    // has been applied to the home and the device has done the work it set off.
    void resumeAndSettle()
    {
        QSignalSpy applied(home(), SIGNAL(refreshApplied()));
        AppActivation::instance().notifyResumed();
        // The callers check what the refresh brought; a refresh that did not come shows there.
        (void)applied.wait(2000);
        (void)halcyne::test::waitFor([this] { return device->pendingWork() == 0; }, 2000);
    }
    // A minute on (the agent asks for its policy at most once a minute), then a refresh.
    void resumeAMinuteLater()
    {
        setNow(now.addSecs(61));
        resumeAndSettle();
    }
    // Refreshes a minute apart until the condition holds.
    bool resumeUntil(const std::function<bool()> &condition, int timeoutMs = 10000)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            if (condition())
                return true;
            resumeAMinuteLater();
        }
        return condition();
    }
    Json parentCall(QCoro::Task<CloudJson> task) { return await(std::move(task)); }
    QString pendingRequestId()
    {
        for (const Json &r : parentCall(ParentApiClient::instance().listRequests()))
            if (r.value("status", std::string()) == "pending")
                return QString::fromStdString(r["id"].get<std::string>());
        return {};
    }
    // Whether the home lists the request as waiting for an answer: the home tells of an
    // answer only to a request it has seen waiting.
    bool homeListsAsPending(const QString &requestId) const
    {
        auto *rows = home() ? home()->property("requests").value<ChildRowsModel *>() : nullptr;
        if (!rows)
            return false;
        for (const QVariantMap &row : rows->rows())
            if (row.value(QStringLiteral("requestId")).toString() == requestId)
                return row.value(QStringLiteral("answerKind")).toString() == QLatin1String("pending");
        return false;
    }
    sd::Device *theDevice()
    {
        const auto devices = server->store().devices(familyId);
        return devices.isEmpty() ? nullptr : devices.first();
    }
    void tap(QObject *item)
    {
        QVERIFY2(item, "nothing to tap");
        const QMetaObject *meta = item->metaObject();
        if (meta->indexOfMethod("activate()") >= 0)
            QMetaObject::invokeMethod(item, "activate");
        else if (meta->indexOfSignal("clicked()") >= 0)
            QMetaObject::invokeMethod(item, "clicked");
        else
            QMetaObject::invokeMethod(item, "tapped");
    }
    // A real mouse click on the window at the middle of the item, delivered the way a
    // pointer reaches everything that lies under that point.
    void click(QObject *object)
    {
        auto *item = qobject_cast<QQuickItem *>(object);
        QVERIFY2(item, "nothing to click");
        const QPointF middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, middle.toPoint());
    }
    void typeText(const QString &text)
    {
        for (const QChar c : text)
            QTest::keyClick(view.get(), c.toLatin1());
    }
    void typePin(const QString &digits)
    {
        for (const QChar d : digits)
            tap(inTop(qPrintable(QStringLiteral("key_") + d)));
        tap(inTop("continueButton"));
    }
    void openParentAccess()
    {
        QMetaObject::invokeMethod(home(), "openParentAccess");
        QTRY_VERIFY(inTop("pinPad"));
    }
    QObject *accessController() const
    {
        QQuickItem *sheet = topRouteItem();
        return sheet ? sheet->property("controller").value<QObject *>() : nullptr;
    }
    int countToasts(const QString &text) const { return int(toastsSeen.count(text)); }

    // Starts the app in child mode over a paired device.
    void startPairedApp()
    {
        const Json code = parentCall(ParentApiClient::instance().createPairingCode(childId));
        const QString pairingCode = QString::fromStdString(code["code"].get<std::string>());
        PairingRequest pairing;
        pairing.pairingCode = pairingCode;
        await(ChildProtection::instance().pairThisDevice(pairing));
        store->values.insert(QStringLiteral("mode"), QStringLiteral("child"));
        view = std::make_unique<QQuickView>();
        AppStartup *startup = appMain(view.get());
        QSignalSpy ready(startup, &AppStartup::viewReady);
        QVERIFY(ready.wait(5000));
        QTRY_VERIFY(home());
    }

private slots:
    void initTestCase()
    {
        ToastQueue::instance().durationMs = 1; // toasts give way at once; all are recorded
        connect(&ToastQueue::instance(), &ToastQueue::changed, this, [this] {
            if (ToastQueue::instance().serial() != lastSerial) {
                lastSerial = ToastQueue::instance().serial();
                toastsSeen.append(ToastQueue::instance().text());
            }
        });
    }

    void init()
    {
        halcyne::test::failOnWarnings(); // the patterns last for one test function
        auto owned = std::make_unique<MemorySecureStore>();
        store = owned.get();
        installSecureStore(std::move(owned));
        server = std::make_unique<sd::StandinServer>();
        sd::installStandardModules(*server);
        QVERIFY(server->listenLoopback());
        // Midday in the family's zone, far from its midnight.
        setNow(QDateTime(QDate::currentDate(), QTime(10, 0), Qt::UTC));
        sd::Account &parent = server->store().createAccount(kEmail, kPassword, QStringLiteral("Sam"), QStringLiteral("DE"),
                                                            QStringLiteral("Europe/Berlin"));
        parent.verified = true;
        server->store().setPin(parent, kPin);
        accountId = parent.id;
        familyId = parent.familyId;
        sd::Child &child = server->store().addChild(familyId, QStringLiteral("Mia"), QStringLiteral("9-12"),
                                                    QStringLiteral("balanced"));
        childId = child.id;
        // An hour a day, no schedules: with 60 minutes used the day is used up.
        Json policy = sd::FamilyStore::defaultPolicy(QStringLiteral("balanced"));
        for (auto &[day, minutes] : policy["time"]["daily"].items())
            minutes = 60;
        policy["time"]["schedules"] = Json::array();
        server->store().setPolicy(child, policy);

        native = std::make_unique<NativeAgentStandin>();
        native->answer(QStringLiteral("deviceInfo"),
                       QVariantMap{{QStringLiteral("name"), QStringLiteral("Mia's Mac")},
                                   {QStringLiteral("model"), QStringLiteral("MacBookAir10,1")},
                                   {QStringLiteral("os_version"), QStringLiteral("14.5")},
                                   {QStringLiteral("id"), QStringLiteral("HW-1")}});
        native->answer(QStringLiteral("usedMinutesToday"), 60);
        native->answer(QStringLiteral("setupSteps"),
                       QVariantList{QVariantMap{{QStringLiteral("id"), QStringLiteral("filter")},
                                                {QStringLiteral("title"), QStringLiteral("Web filter")},
                                                {QStringLiteral("body"), QString()},
                                                {QStringLiteral("done"), true}}});
        native->answer(QStringLiteral("openStep"), QVariant());
        native->answer(QStringLiteral("stopProtection"), true);

        device = TestDevice::create(server->baseUrl(), [this] { return now; });
        ChildProtection::instance().setBackendForTesting(&device->backend());

        ParentApiClient::instance().setBaseUrlForTesting(server->baseUrl());
        await(ParentApiClient::instance().signIn(kEmail, kPassword));
        ToastQueue::instance().clear();
        toastsSeen.clear();
    }

    void cleanup()
    {
        view.reset();
        QTest::qWait(0);
        ChildProtection::instance().setBackendForTesting(nullptr);
        // A closed screen's calls still run on the agent (a refresh waits for the native
        // side's answers, a turn of the loop each): the agent goes only once they are done.
        const bool idle = halcyne::test::waitFor([this] { return device->pendingWork() == 0; }, 5000);
        if (!idle)
            (void)device.release(); // kept alive, as something still runs on it
        device.reset();
        native.reset();
        server.reset();
        QVERIFY2(idle, "the device still had work running");
    }

    void askForMoreTimeAndFollowTheAnswers()
    {
        startPairedApp();
        QTRY_COMPARE(homeText("greeting"), QStringLiteral("Hi Mia!"));
        QTRY_COMPARE(homeText("statusLine"), QStringLiteral("Today's screen time is used up."));
        QCOMPARE(homeText("timeLeftFigure"), QStringLiteral("0h 0m"));

        // Ask for 30 minutes through the sheet.
        QMetaObject::invokeMethod(home(), "askParent", Q_ARG(QString, QStringLiteral("time")), Q_ARG(QString, QString()),
                                  Q_ARG(QString, QString()));
        QTRY_VERIFY(inTop("sendRequest"));
        tap(inTop("chip_30 min"));
        QTRY_COMPARE(inTop("sendRequest")->property("label").toString(), QStringLiteral("Ask for 30 min"));
        tap(inTop("sendRequest"));
        QTRY_COMPARE(countToasts(QStringLiteral("Sent! Your parent will get a message.")), 1);

        // The parent approves through the parent API; the child home learns of it.
        QString id;
        QTRY_VERIFY(!(id = pendingRequestId()).isEmpty());
        QTRY_VERIFY(homeListsAsPending(id));
        parentCall(ParentApiClient::instance().decideRequest(id, true, 30));
        QVERIFY(resumeUntil([this] { return homeText("timeLeftFigure") == QLatin1String("0h 30m"); }));
        QTRY_COMPARE(countToasts(QStringLiteral("Your parent said yes: 30 more minutes.")), 1);
        QCOMPARE(homeText("statusLine"), QStringLiteral("Halcyne is keeping this device safe."));
        for (int i = 0; i < 8; ++i) // more refreshes bring no second toast
            resumeAMinuteLater();
        QCOMPARE(countToasts(QStringLiteral("Your parent said yes: 30 more minutes.")), 1);

        // A refusal.
        QMetaObject::invokeMethod(home(), "askParent", Q_ARG(QString, QStringLiteral("time")), Q_ARG(QString, QString()),
                                  Q_ARG(QString, QString()));
        QTRY_VERIFY(inTop("sendRequest"));
        tap(inTop("chip_15 min"));
        tap(inTop("sendRequest"));
        QTRY_COMPARE(countToasts(QStringLiteral("Sent! Your parent will get a message.")), 2);
        QTRY_VERIFY(!(id = pendingRequestId()).isEmpty());
        QTRY_VERIFY(homeListsAsPending(id));
        parentCall(ParentApiClient::instance().decideRequest(id, false, std::nullopt));
        QVERIFY(resumeUntil([this] { return countToasts(QStringLiteral("Your parent said not now to 15 more minutes.")) == 1; }));

        // An ask nobody answers expires at the end of the family's day.
        QMetaObject::invokeMethod(home(), "askParent", Q_ARG(QString, QStringLiteral("time")), Q_ARG(QString, QString()),
                                  Q_ARG(QString, QString()));
        QTRY_VERIFY(inTop("sendRequest"));
        tap(inTop("chip_45 min"));
        tap(inTop("sendRequest"));
        QTRY_COMPARE(countToasts(QStringLiteral("Sent! Your parent will get a message.")), 3);
        QTRY_VERIFY(!pendingRequestId().isEmpty());
        resumeAndSettle();
        setNow(now.addDays(1));
        QVERIFY(resumeUntil([this] { return countToasts(QStringLiteral("Your parent said not now to 45 more minutes.")) == 1; }));
        QObject *rows = find("yourRequests");
        QVERIFY(rows);
        QStringList answers;
        std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
            if (item->objectName() == QLatin1String("requestAnswer"))
                answers.append(item->property("text").toString());
            for (QQuickItem *child : item->childItems())
                collect(child);
        };
        collect(qobject_cast<QQuickItem *>(rows));
        QVERIFY2(answers.contains(QStringLiteral("No answer in time")), qPrintable(answers.join(QLatin1Char('|'))));
        QVERIFY(answers.contains(QStringLiteral("Your parent said not now")));
        // Yesterday's extra time does not carry into today.
        QCOMPARE(homeText("timeLeftFigure"), QStringLiteral("0h 0m"));
    }

    void askForAWebsiteSendsItsHost()
    {
        startPairedApp();
        QMetaObject::invokeMethod(home(), "askParent", Q_ARG(QString, QStringLiteral("website")),
                                  Q_ARG(QString, QString()), Q_ARG(QString, QString()));
        QTRY_VERIFY(inTop("websiteField"));
        // A second tap while the ask is open starts nothing.
        const int routes = AppNavigator::root()->routeCount();
        QMetaObject::invokeMethod(home(), "askParent", Q_ARG(QString, QStringLiteral("time")), Q_ARG(QString, QString()),
                                  Q_ARG(QString, QString()));
        QCOMPARE(AppNavigator::root()->routeCount(), routes);
        QObject *field = inTop("websiteField");
        QTRY_VERIFY(field->property("activeFocus").toBool());
        view->requestActivate();
        typeText(QStringLiteral("HTTPS://Games.Example.COM/Play/Level?id=7&x=1"));
        QCOMPARE(field->property("text").toString(), QStringLiteral("HTTPS://Games.Example.COM/Play/Level?id=7&x=1"));
        tap(inTop("sendRequest"));
        QTRY_COMPARE(countToasts(QStringLiteral("Sent! Keep Halcyne open: it unlocks as soon as your parent says yes.")), 1);
        const Json requests = parentCall(ParentApiClient::instance().listRequests());
        QCOMPARE(requests.size(), std::size_t(1));
        JCOMPARE(requests[0]["subject"], "games.example.com");
        JCOMPARE(requests[0]["label"], "games.example.com");
        JCOMPARE(requests[0]["kind"], "website");
        JCOMPARE(requests[0]["minutes"], 120);

        // A refused address keeps the sheet open with its message.
        QMetaObject::invokeMethod(home(), "askParent", Q_ARG(QString, QStringLiteral("website")),
                                  Q_ARG(QString, QString()), Q_ARG(QString, QString()));
        QTRY_VERIFY(inTop("websiteField"));
        QTRY_VERIFY(inTop("websiteField")->property("activeFocus").toBool());
        typeText(QStringLiteral("nodot"));
        tap(inTop("sendRequest"));
        QTRY_COMPARE(inTop("websiteError")->property("text").toString(),
                     QStringLiteral("Type the website address, like example.com"));
        QVERIFY(inTop("websiteError")->property("visible").toBool());
        AppNavigator::root()->maybePop();
        QTRY_VERIFY(!inTop("websiteField"));
        QCOMPARE(parentCall(ParentApiClient::instance().listRequests()).size(), std::size_t(1));
    }

    void pendingAskFromTheNativeSide_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("opens");
        QTest::newRow("app") << "app" << true;
        QTest::newRow("missing kind means time") << "" << true;
        QTest::newRow("unknown kind") << "camera" << false;
    }
    void pendingAskFromTheNativeSide()
    {
        QFETCH(QString, kind);
        QFETCH(bool, opens);
        startPairedApp();
        QTRY_COMPARE(homeText("phase"), QStringLiteral("home"));
        QVariantMap ask{{QStringLiteral("subject"), QStringLiteral("com.mojang.minecraft")},
                        {QStringLiteral("label"), QStringLiteral("Minecraft")}};
        if (!kind.isEmpty())
            ask.insert(QStringLiteral("kind"), kind);
        native->pendingAsk = ask;
        AppActivation::instance().notifyResumed();
        QTRY_VERIFY(!native->pendingAsk);
        if (!opens) {
            QTest::qWait(50); // the ask was taken; a sheet would open with its answer
            QVERIFY(!inTop("sendRequest"));
            return;
        }
        QTRY_VERIFY(inTop("sendRequest"));
        tap(inTop("sendRequest"));
        QTRY_COMPARE(parentCall(ParentApiClient::instance().listRequests()).size(), std::size_t(1));
        const Json request = parentCall(ParentApiClient::instance().listRequests())[0];
        if (kind == QLatin1String("app")) {
            JCOMPARE(request["kind"], "app");
            JCOMPARE(request["subject"], "com.mojang.minecraft");
            JCOMPARE(request["label"], "Minecraft");
        } else {
            JCOMPARE(request["kind"], "time");
            JCOMPARE(request["subject"], "");
            JCOMPARE(request["minutes"], 60);
        }
    }

    void parentPausesResumesAndIsLockedOut()
    {
        startPairedApp();
        QTRY_COMPARE(homeText("phase"), QStringLiteral("home"));

        // Pause for 15 minutes with the PIN.
        openParentAccess();
        typePin(kPin);
        QTRY_VERIFY(accessController()->property("menuShown").toBool());
        tap(inTop("chip_15 min"));
        QTRY_COMPARE(inTop("pauseButton")->property("text").toString(), QStringLiteral("Pause for 15 min"));
        // A refresh that began before the pause and ends after it is dropped.
        auto held = std::make_shared<HeldCall>();
        device->holdNextStatus(held);
        AppActivation::instance().notifyResumed();
        tap(inTop("pauseButton"));
        QTRY_COMPARE(countToasts(QStringLiteral("Protection paused for 15 min.")), 1);
        QTRY_COMPARE(homeText("statusLine"), QStringLiteral("A parent paused Halcyne for a little while."));
        held->release();
        QTest::qWait(300);
        QCOMPARE(homeText("statusLine"), QStringLiteral("A parent paused Halcyne for a little while."));

        // Resume from the menu, which now offers it.
        openParentAccess();
        typePin(kPin);
        QTRY_VERIFY(accessController()->property("menuShown").toBool());
        QTRY_VERIFY(inTop("resumeTile")->property("visible").toBool());
        QCOMPARE(inTop("pauseTile")->property("title").toString(), QStringLiteral("Pause for longer"));
        QMetaObject::invokeMethod(accessController(), "finish", Q_ARG(QString, QStringLiteral("resume")), Q_ARG(int, 30));
        QTRY_COMPARE(countToasts(QStringLiteral("Protection is back on.")), 1);
        QTRY_COMPARE(homeText("statusLine"), QStringLiteral("Today's screen time is used up."));

        // Five wrong PINs lock the device for a minute: the PIN and the unlock code are both
        // refused until it ends; then the unlock code opens the menu.
        openParentAccess();
        for (int i = 0; i < 5; ++i) {
            typePin(QStringLiteral("1111"));
            QTRY_COMPARE(textOf("pinMessage"), QStringLiteral("That PIN or code is not correct."));
            QTRY_VERIFY(!accessController()->property("busy").toBool());
            accessController()->setProperty("helpShown", false);
            tap(inTop("key_1")); // clears the red text for the next round
            tap(inTop("key_delete"));
        }
        typePin(kPin);
        QTRY_COMPARE(textOf("pinMessage"),
                     QStringLiteral("Too many wrong tries. Wait a moment, or use a parent unlock code from the parent app."));
        QVERIFY(!accessController()->property("menuShown").toBool());
        sd::Device *paired = theDevice();
        QVERIFY(paired);
        for (const bool locked : {true, false}) {
            QTRY_VERIFY(!accessController()->property("busy").toBool());
            accessController()->setProperty("helpShown", false);
            tap(inTop("key_1"));
            tap(inTop("key_delete"));
            if (!locked)
                setNow(now.addSecs(61));
            typePin(server->store().unlockCodeFor(*paired).first);
            if (locked)
                QTRY_COMPARE(textOf("pinMessage"), QStringLiteral("Too many wrong tries. Wait a moment, or use a parent "
                                                                  "unlock code from the parent app."));
        }
        QTRY_VERIFY(accessController()->property("menuShown").toBool());

        // Turning protection off asks first; "Keep protection" keeps the menu.
        QMetaObject::invokeMethod(accessController(), "confirmTurnOff");
        QTRY_VERIFY(inTop("keepProtection"));
        QVERIFY(inTop("confirmTurnOff"));
        tap(inTop("keepProtection"));
        QTRY_VERIFY(inTop("parentMenu"));
        // Asking again once the first question has closed (one question at a time).
        QTRY_VERIFY((QMetaObject::invokeMethod(accessController(), "confirmTurnOff"), inTop("confirmTurnOff")));
        tap(inTop("confirmTurnOff"));
        // The welcome screen, alone, with the mode removed.
        QTRY_VERIFY2_WITH_TIMEOUT(topRouteItem()->objectName() == QLatin1String("WelcomeScreen"),
                     qPrintable(QString::fromLatin1(topRouteItem()->metaObject()->className()) + QLatin1Char(' ')
                                + toastsSeen.join(QLatin1Char('|')) + QStringLiteral(" registered=%1 mode=%2 routes=%3").arg(device->isRegistered()).arg(store->values.contains(QStringLiteral("mode"))).arg(AppNavigator::root()->routeCount())), 15000);
        QCOMPARE(AppNavigator::root()->routeCount(), 1);
        QVERIFY(!store->values.contains(QStringLiteral("mode")));
        QVERIFY(!device->isRegistered());
        QTRY_VERIFY(server->store().devices(familyId).isEmpty() || theDevice()->record.value("status", std::string()) != "active");
    }

    // The PIN pad shows whole on the app's usual 840 px window; on the smallest window
    // its keys keep an easy size and the sheet scrolls to "Continue".
    void pinPadFitsTheWindow()
    {
        startPairedApp();
        QTRY_COMPARE(homeText("phase"), QStringLiteral("home"));
        QCOMPARE(view->height(), 840);
        openParentAccess();
        QQuickItem *scroller = topRouteItem();
        while (scroller && !scroller->inherits("QQuickFlickable"))
            scroller = scroller->parentItem();
        QVERIFY(scroller);
        // The part of the window the sheet shows, in scene coordinates.
        auto shownPart = [scroller] { return scroller->mapRectToScene(QRectF(0, 0, scroller->width(), scroller->height())); };
        auto rectOf = [this](const char *name) {
            auto *item = qobject_cast<QQuickItem *>(inTop(name));
            return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
        };
        // Whole: nothing to scroll, the dots, every key and "Continue" in sight.
        QTRY_VERIFY(shownPart().bottom() <= view->height() && shownPart().contains(rectOf("continueButton")));
        QVERIFY(scroller->property("contentHeight").toReal() <= scroller->height());
        for (const char *name : {"pinDots", "key_1", "key_help", "key_delete", "continueButton"})
            QVERIFY2(shownPart().contains(rectOf(name)), name);

        // The smallest window: the sheet grows up to the title strip, so the keys keep an
        // easy size and, without scrolling, the keys and "Continue" are in sight together.
        view->resize(420, 640);
        QTRY_VERIFY(shownPart().bottom() <= view->height() && shownPart().contains(rectOf("continueButton")));
        QVERIFY(scroller->property("contentHeight").toReal() <= scroller->height());
        QVERIFY(rectOf("key_0").height() >= PinPadLayout::kMinKeyHeight);
        for (const char *name : {"pinDots", "key_1", "key_3", "key_help", "key_delete", "continueButton"})
            QVERIFY2(shownPart().contains(rectOf(name)), name);
        // Clicked for real, the keys answer and nothing of the home under the sheet does
        // (its "More time" tile lies under the pad here).
        const int sheetRoute = AppNavigator::root()->topRouteId();
        auto *moreTimeTile = qobject_cast<QQuickItem *>(find("askMoreTime"));
        QVERIFY(moreTimeTile);
        const QRectF moreTime = moreTimeTile->mapRectToScene(QRectF(QPointF(), moreTimeTile->size()));
        bool overMoreTime = false;
        for (const QChar d : kPin) {
            const QByteArray name = "key_" + QString(d).toLatin1();
            overMoreTime = overMoreTime || moreTime.contains(rectOf(name.constData()).center());
            click(inTop(name.constData()));
        }
        QVERIFY(overMoreTime);
        click(inTop("continueButton"));
        QTRY_VERIFY(accessController()->property("menuShown").toBool());
        QCOMPARE(AppNavigator::root()->topRouteId(), sheetRoute);
        QCOMPARE(qobject_cast<QQuickItem *>(find("modalLayer"))->childItems().size(), 1);
    }

    void removedDeviceShowsNotProtected()
    {
        startPairedApp();
        QTRY_COMPARE(homeText("phase"), QStringLiteral("home"));
        sd::Device *paired = theDevice();
        QVERIFY(paired);
        parentCall(ParentApiClient::instance().removeDevice(paired->id, kPassword));
        QVERIFY(resumeUntil([this] { return homeText("phase") == QLatin1String("notProtected"); }));
        QVERIFY(find("notProtected")->property("visible").toBool());
        // "Set up protection" opens the set-up over the home, which keeps polling.
        tap(find("setUpProtection"));
        QTRY_COMPARE(AppNavigator::root()->pageCount(), 2);
        QTRY_COMPARE(topRouteItem()->objectName(), QStringLiteral("ChildSetupScreen"));
        AppNavigator::root()->pop();
        QTRY_COMPARE(AppNavigator::root()->pageCount(), 1);

        // Paired again, the home comes back by itself.
        const Json code = parentCall(ParentApiClient::instance().createPairingCode(childId));
        PairingRequest pairing;
        pairing.pairingCode = QString::fromStdString(code["code"].get<std::string>());
        await(ChildProtection::instance().pairThisDevice(pairing));
        QVERIFY(resumeUntil([this] { return homeText("phase") == QLatin1String("home"); }));
        QCOMPARE(homeText("greeting"), QStringLiteral("Hi Mia!"));

        // Removed once more, it pairs again through the set-up screen itself.
        paired = theDevice();
        QVERIFY(paired);
        parentCall(ParentApiClient::instance().removeDevice(paired->id, kPassword));
        QVERIFY(resumeUntil([this] { return homeText("phase") == QLatin1String("notProtected"); }));
        tap(find("setUpProtection"));
        QTRY_COMPARE(topRouteItem()->objectName(), QStringLiteral("ChildSetupScreen"));
        const Json again = parentCall(ParentApiClient::instance().createPairingCode(childId));
        QObject *setup = topRouteItem()->property("controller").value<QObject *>();
        QVERIFY(setup);
        setup->setProperty("code", QString::fromStdString(again["code"].get<std::string>()));
        tap(inTop("setupButton")); // the screen on top, not one still leaving
        QTRY_VERIFY(inTop("successStart"));
        QCOMPARE(textOf("successMessage"), QStringLiteral("It now follows Mia's rules. Halcyne stays on and visible here."));
        tap(inTop("successStart"));
        QTRY_COMPARE(AppNavigator::root()->routeCount(), 1);
        QTRY_COMPARE(homeText("phase"), QStringLiteral("home"));
        QCOMPARE(homeText("greeting"), QStringLiteral("Hi Mia!"));
        QVERIFY(device->isRegistered());
        QCOMPARE(store->values.value(QStringLiteral("mode")), QStringLiteral("child"));
    }
};

QTEST_MAIN(TestChildJourneys)
#include "test_child_journeys.moc"
