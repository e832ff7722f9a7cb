// The child-device set-up and the child picker: the picker's rules, and journeys
// through the real screens against the stand-in with this device's agent: pairing by
// code and by a parent's sign-in, what the parent's session leaves behind (nothing),
// and the failures.

#include "child/picker/child_picker.h"
#include "child/protection/child_protection.h"
#include "child/setup/child_setup_controller.h"
#include "foundation/ui/app_theme.h"

#include "app_journey.h"
#include "child_device.h"
#include "await_task.h"
#include "native_agent_standin.h"
#include "qml_warnings.h"

#include <QTest>

using namespace halcyne;
using namespace halcyne::test;
namespace sd = halcyne::standin;

namespace {

const QString kEmail = QStringLiteral("sam@example.com");
const QString kPassword = QStringLiteral("demo-password-1");

// Without an age band the key is left out altogether, and the picker's hint then has no ages:
// "Leo's rules will apply."
QVariantMap childMap(const QString &id, const QString &name, const QVariant &ageBand = {})
{
    QVariantMap map{{QStringLiteral("id"), id}, {QStringLiteral("name"), name}};
    if (ageBand.isValid())
        map.insert(QStringLiteral("age_band"), ageBand);
    return map;
}

// Answers the device registration with a server failure while `failing`.
struct FailingRegistration : sd::Module {
    bool failing = false;
    std::optional<sd::Response> handle(const sd::Request &request) override
    {
        // An empty optional passes the request on, so the standard modules answer everything else
        // as usual. This works only because init() puts this module before them.
        if (!failing || request.path != QLatin1String("/api/v1/device/register"))
            return std::nullopt;
        return sd::Response::error(503, QStringLiteral("unavailable"),
                                   QStringLiteral("Olvane Halcyne is busy. Try again in a minute."));
    }
};

} // namespace

class TestChildSetup : public QObject {
    Q_OBJECT

    AppJourney app;
    std::unique_ptr<NativeAgentStandin> native;
    std::unique_ptr<ChildDevice> device;
    // The server owns the module; this pointer is good only until the server goes, and init() sets
    // it anew for each test.
    FailingRegistration *failingRegistration = nullptr;
    QString accountId, miaId, leoId;

    // Looked up anew on each call and null while no set-up screen exists, so tests can wait for it
    // to appear.
    ChildSetupController *setup() const { return app.object<ChildSetupController>(); }
    ChildPickerController *picker() const { return app.object<ChildPickerController>(); }

    // The app started with nothing stored, and "My child's device" chosen on the
    // welcome screen.
    void openSetup()
    {
        QVERIFY(app.startApp());
        QTRY_VERIFY(app.pagesSettled());
        QQuickItem *childOption = app.shown(QStringLiteral("childOption"));
        QVERIFY(childOption);
        app.click(childOption);
        QTRY_VERIFY(setup());
        QTRY_VERIFY(app.pagesSettled());
    }

    void typeInto(const QString &field, const QString &text)
    {
        QQuickItem *holder = app.item(field);
        QVERIFY2(holder, qPrintable(field));
        // The named item only wraps the real text field, which it offers as `input`. Keys go to
        // whatever has the focus, so the field must have it before typing; the last compare
        // catches lost keys.
        auto *input = holder->property("input").value<QQuickItem *>();
        QVERIFY(input);
        input->forceActiveFocus();
        QTRY_VERIFY(input->hasActiveFocus());
        app.type(text);
        QCOMPARE(input->property("text").toString(), text);
    }

    void chooseSignInWay()
    {
        app.click(app.item(QStringLiteral("waySignIn")));
        QTRY_VERIFY(setup()->signInMode());
    }

    void pressProtect() { QVERIFY(AppJourney::press(app.item(QStringLiteral("setupButton")))); }

    // The token the set-up's sign-in got, read from the requests it sent with it.
    QString sessionUsedBySetup() const
    {
        // The first child-list request with a session is the set-up's, as it lists the children
        // after signing in. The result is empty when no sign-in got that far, as with a code or a
        // wrong password.
        for (const auto &r : app.server->requestLog()) {
            if (r.path == QLatin1String("/api/v1/parent/children") && !r.session().isEmpty())
                return r.session();
        }
        return {};
    }
    // Needs both signs: a sign-out request sent with this token, and a store that no longer knows
    // it. A null account alone would also fit a token that never existed.
    bool signedOutAtService(const QString &token) const
    {
        for (const auto &r : app.server->requestLog()) {
            if (r.path == QLatin1String("/api/account/signout") && r.session() == token)
                return app.server->store().accountForSession(token) == nullptr;
        }
        return false;
    }
    int requestsTo(const QString &path) const
    {
        int n = 0;
        for (const auto &r : app.server->requestLog())
            n += r.path == path;
        return n;
    }
    std::optional<QString> storedMode() const
    {
        // An absent key gives an empty optional, so `!storedMode()` means that no mode is stored,
        // not that it is blank.
        const auto it = app.store->values.constFind(QStringLiteral("mode"));
        return it == app.store->values.cend() ? std::nullopt : std::optional<QString>(*it);
    }
    // The child the stand-in registered this device to (the demo family has two
    // devices before it); none when no device was registered.
    std::optional<QString> registeredChild() const
    {
        const auto devices = app.server->store().devices(app.server->store().account(accountId)->familyId);
        // Three answers are possible: no value with only the two demo devices, an empty string for
        // a third device without a child, and otherwise the child's id. The count and last() hold
        // only for the seeded family with new devices added at the end.
        if (devices.size() < 3)
            return std::nullopt;
        const auto child = devices.last()->record.value("child_id", sd::Json());
        return child.is_string() ? QString::fromStdString(child.get<std::string>()) : QString();
    }

    // Waits until the dialog holding the item has finished coming in.
    void waitDialogSettled(const QString &objectName)
    {
        QTRY_VERIFY(app.shown(objectName));
        QQuickItem *host = app.item(objectName);
        // Climbs from the item to the nearest parent with a scaleProgress property, or to null if
        // none has it. A click on a dialog still growing could miss its target, hence the wait for
        // 1.0.
        while (host && host->metaObject()->indexOfProperty("scaleProgress") < 0)
            host = host->parentItem();
        QVERIFY(host);
        QTRY_COMPARE(host->property("scaleProgress").toDouble(), 1.0);
    }

    void finishSuccess(const QString &expectedMessage)
    {
        // On failure this prints the set-up's own error; the controller may be gone by then, hence
        // the null check.
        QTRY_VERIFY2(app.shown(QStringLiteral("successStart")), qPrintable(setup() ? setup()->error() : QString()));
        QCOMPARE(app.item(QStringLiteral("successMessage"))->property("text").toString(), expectedMessage);
        // Only its own button closes it.
        app.navigator()->maybePop();
        QVERIFY(app.shown(QStringLiteral("successStart")));
        QVERIFY(AppJourney::press(app.item(QStringLiteral("successStart"))));
        QTRY_VERIFY(app.item(QStringLiteral("ChildHomeScreen")));
        // The home must be the only route left, so that Back cannot lead into the finished set-up
        // again.
        QTRY_COMPARE(app.navigator()->routeCount(), 1);
        QCOMPARE(app.navigator()->pageCount(), 1);
    }

private slots:
    void initTestCase()
    {
        AppTheme::instance().setReduceMotion(true);
    }

    void init()
    {
        failOnWarnings(); // the patterns last for one test function
        app.startServer();
        auto failing = std::make_unique<FailingRegistration>();
        // Taken before the move, which leaves `failing` null.
        failingRegistration = failing.get();
        app.server->prependModule(std::move(failing));
        sd::Account &parent = app.server->store().seedDemoFamily(kEmail, kPassword);
        accountId = parent.id;
        const auto children = app.server->store().children(parent.familyId);
        // The demo family lists Mia first and Leo second; the ids depend on that order.
        miaId = children.at(0)->id;
        leoId = children.at(1)->id;
        native = std::make_unique<NativeAgentStandin>();
        device = std::make_unique<ChildDevice>(app.server->baseUrl());
        // ChildProtection gets a bare pointer, so cleanup() has to take it back before the device
        // goes.
        ChildProtection::instance().setBackendForTesting(&device->backend());
    }

    void cleanup()
    {
        ChildProtection::instance().setBackendForTesting(nullptr);
        // The screens' calls still running on the agent end before it goes.
        const bool idle = halcyne::test::waitFor([this] { return device->pendingWork() == 0; }, 5000);
        // Stopped only after the wait, so the server can still answer the calls that are running
        // out.
        app.stop();
        if (!idle)
            (void)device.release(); // kept alive, as something still runs on it
        device.reset();
        native.reset();
        // Checked last, because a failing QVERIFY returns at once and would skip the teardown.
        QVERIFY2(idle, "the device still had work running");
    }

    // ---- The picker's rules --------------------------------------------------------

    void pickerSelectionAndHint_data()
    {
        QTest::addColumn<QVariantList>("children");
        // An invalid value means that no current choice is known, while an empty string means that
        // "No child" is the current choice.
        QTest::addColumn<QVariant>("current");
        QTest::addColumn<bool>("allowNoChild");
        QTest::addColumn<QVariant>("selected");
        QTest::addColumn<bool>("canConfirm");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("entries");
        const QVariantList two{childMap("c1", "Mia", "9-12"), childMap("c2", "Leo")};
        QTest::newRow("two children, none chosen")
            << two << QVariant() << false << QVariant() << false << "Tap a child to choose." << 2;
        QTest::newRow("one child is chosen at once")
            << QVariantList{childMap("c1", "Mia", "9-12")} << QVariant() << false << QVariant("c1") << true
            << "Mia's rules will apply (ages 9-12)." << 1;
        // Two children and the "No child" entry make 3 rows. Confirm stays off because the
        // selection equals the current child.
        QTest::newRow("current child preselected, not confirmable")
            << two << QVariant("c2") << true << QVariant("c2") << false << "Leo's rules will apply." << 3;
        QTest::newRow("no child is the current entry")
            << two << QVariant("") << true << QVariant("") << false
            << "Only the basic safe-browsing rules will apply." << 3;
    }
    void pickerSelectionAndHint()
    {
        QFETCH(QVariantList, children);
        QFETCH(QVariant, current);
        QFETCH(bool, allowNoChild);
        ChildPickerController picker;
        picker.setAllowNoChild(allowNoChild);
        picker.setCurrentChildIdValue(current);
        picker.setChildren(children);
        QTEST(picker.selectedIdValue(), "selected");
        QTEST(picker.canConfirm(), "canConfirm");
        QTEST(picker.hint(), "hint");
        QTEST(picker.entries()->rowCount(), "entries");
    }

    void pickerConfirmsOnlyAChange()
    {
        ChildPickerController picker;
        picker.setAllowNoChild(true);
        picker.setCurrentChildIdValue(QStringLiteral("c1"));
        picker.setChildren({childMap("c1", "Mia"), childMap("c2", "Leo", "6-8")});
        // c1 is both current and selected, so there is no change and the confirmed value is
        // invalid.
        QVERIFY(!picker.confirmedValue().isValid());
        picker.select(QStringLiteral("c1")); // tapping the selected entry keeps it selected
        QVERIFY(!picker.canConfirm());
        picker.select(QStringLiteral("c2"));
        auto result = childPickResultFrom(picker.confirmedValue());
        QVERIFY(result && result->child);
        QCOMPARE(pickedChildId(*result), std::optional<QString>(QStringLiteral("c2")));
        QCOMPARE(picker.hint(), QStringLiteral("Leo's rules will apply (ages 6-8)."));
        // The empty id picks "No child": the result exists but holds no child, so pickedChildId
        // gives nothing.
        picker.select(QString());
        result = childPickResultFrom(picker.confirmedValue());
        QVERIFY(result && !result->child);
        QVERIFY(!pickedChildId(*result));
        QVERIFY(!childPickResultFrom(QVariant()).has_value()); // dismissed: no result at all
    }

    // ---- Journeys --------------------------------------------------------------------

    void pairingCodeFirstStartThenRestart()
    {
        // The parent makes a code for Mia in the parent app.
        auto parentApp = ParentApiClient::createTransient();
        // This client is separate from ParentApiClient::instance(), so the parent's sign-in here
        // is not the app's.
        await(parentApp->signIn(kEmail, kPassword));
        const CloudJson pairing = await(parentApp->createPairingCode(miaId));
        const QString code = QString::fromStdString(pairing["code"].get<std::string>());

        STEP(openSetup());
        QVERIFY(!setup()->signInMode());
        // The code must be accepted in lower case and with spaces around it.
        STEP(typeInto(QStringLiteral("codeField"), QStringLiteral("  ") + code.toLower() + QStringLiteral(" ")));
        STEP(pressProtect());
        // Checked without waiting: the run must be marked busy before the press returns, or the
        // second tap below could start another run.
        QVERIFY(setup()->busy());
        QCOMPARE(app.item(QStringLiteral("setupButton"))->property("label").toString(),
                 QStringLiteral("Setting up this device…"));
        pressProtect(); // a second tap starts nothing
        STEP(finishSuccess(QStringLiteral("It now follows Mia's rules. Halcyne stays on and visible here.")));

        QCOMPARE(requestsTo(QStringLiteral("/api/v1/device/register")), 1);
        QCOMPARE(registeredChild(), std::optional<QString>(miaId));
        QCOMPARE(storedMode(), std::optional<QString>(QStringLiteral("child")));
        QVERIFY(device->isRegistered());

        // The next start opens the child home directly.
        QVERIFY(app.startApp());
        // The second start uses the same store, where the mode is now "child".
        QVERIFY(app.item(QStringLiteral("ChildHomeScreen")));
        QVERIFY(!app.item(QStringLiteral("WelcomeScreen")));
    }

    void signInWayWithThePicker()
    {
        STEP(openSetup());
        STEP(chooseSignInWay());
        STEP(typeInto(QStringLiteral("emailField"), QStringLiteral(" ") + kEmail + QStringLiteral(" ")));
        STEP(typeInto(QStringLiteral("passwordField"), kPassword));
        STEP(pressProtect());
        STEP(waitDialogSettled(QStringLiteral("pickerConfirm")));
        QCOMPARE(picker()->entries()->rowCount(), 2); // no "No child" entry here
        QVERIFY(!picker()->canConfirm());

        // While the picker is open the way is fixed, Back is refused, a tap does nothing.
        const QString token = sessionUsedBySetup();
        // The child list is already loaded while the picker is open, so the log must hold the
        // token.
        QVERIFY(!token.isEmpty());
        QVERIFY(!app.item(QStringLiteral("waySwitch"))->isEnabled());
        QVERIFY(!app.shown(QStringLiteral("backButtonWide")));
        // Set on the controller itself, past the disabled switch, so the refusal must come from
        // the controller too.
        setup()->setSignInMode(false);
        QVERIFY(setup()->signInMode());
        // Still one login after this, so a run in progress must ignore a second start.
        setup()->run();
        QCOMPARE(requestsTo(QStringLiteral("/api/account/login")), 1);

        app.click(app.item(QStringLiteral("choice_") + leoId));
        QTRY_VERIFY(picker()->canConfirm());
        QCOMPARE(app.item(QStringLiteral("pickerHint"))->property("text").toString(),
                 QStringLiteral("Leo's rules will apply (ages 6-8)."));
        QVERIFY(AppJourney::press(app.item(QStringLiteral("pickerConfirm"))));
        QTRY_VERIFY(!app.shown(QStringLiteral("pickerConfirm")));
        QTRY_COMPARE(requestsTo(QStringLiteral("/api/v1/device/register")), 1);
        STEP(finishSuccess(QStringLiteral("It now follows Leo's rules. Halcyne stays on and visible here.")));

        QCOMPARE(registeredChild(), std::optional<QString>(leoId));
        QCOMPARE(storedMode(), std::optional<QString>(QStringLiteral("child")));
        // Not waited for: the sign-out must be done by the time the child home has opened.
        QVERIFY(signedOutAtService(token));
        // The parent's session never reached the store, nor the app's own client.
        QVERIFY(!app.store->everWrote(QStringLiteral("session")));
        QVERIFY(!app.store->everWrote(token));
        QVERIFY(!ParentApiClient::instance().hasSession());
        // The e-mail was sent trimmed, the password as typed.
        for (const auto &r : app.server->requestLog()) {
            if (r.path == QLatin1String("/api/account/login")) {
                QCOMPARE(QString::fromStdString((*r.json())["email"].get<std::string>()), kEmail);
                QCOMPARE(QString::fromStdString((*r.json())["password"].get<std::string>()), kPassword);
            }
        }
    }

    void sessionEndsWhenPairingFails()
    {
        // Only the registration fails; sign-in and the child list still work, so a parent's
        // session exists when the pairing breaks off.
        failingRegistration->failing = true;
        STEP(openSetup());
        STEP(chooseSignInWay());
        STEP(typeInto(QStringLiteral("emailField"), kEmail));
        STEP(typeInto(QStringLiteral("passwordField"), kPassword));
        STEP(pressProtect());
        QTRY_VERIFY(app.shown(QStringLiteral("pickerConfirm")));
        picker()->select(miaId);
        QVERIFY(AppJourney::press(app.item(QStringLiteral("pickerConfirm"))));
        // Once busy falls, the error, the sign-out and the controls are checked without further
        // waiting, so the run must finish all of them first.
        QTRY_VERIFY(!setup()->busy());
        QCOMPARE(setup()->error(), QStringLiteral("Olvane Halcyne is busy. Try again in a minute."));
        QCOMPARE(app.item(QStringLiteral("setupError"))->property("text").toString(), setup()->error());
        QVERIFY(signedOutAtService(sessionUsedBySetup()));
        QVERIFY(!storedMode());
        QVERIFY(!app.store->everWrote(QStringLiteral("session")));
        QVERIFY(app.item(QStringLiteral("waySwitch"))->isEnabled());
        QVERIFY(app.shown(QStringLiteral("backButtonWide")));

        // The way can be switched again now; the fields kept their texts.
        setup()->setSignInMode(false);
        QVERIFY(!setup()->signInMode());
        setup()->setSignInMode(true);
        QCOMPARE(setup()->email(), kEmail);
    }

    void sessionEndsWhenTheWayIsSwitchedAndTheScreenGoes()
    {
        STEP(openSetup());
        STEP(chooseSignInWay());
        STEP(typeInto(QStringLiteral("emailField"), kEmail));
        STEP(typeInto(QStringLiteral("passwordField"), kPassword));
        STEP(pressProtect());
        QTRY_VERIFY(app.shown(QStringLiteral("pickerConfirm")));
        const QString token = sessionUsedBySetup();
        // A switch to the code way mid-run is refused; the run keeps its way.
        app.click(app.item(QStringLiteral("wayCode")));
        setup()->setSignInMode(false);
        QVERIFY(setup()->signInMode());

        // The app moves away from the set-up while the picker is open.
        QPointer<ChildSetupController> gone = setup();
        app.navigator()->replaceAll(QUrl(QStringLiteral("qrc:/Halcyne/WelcomeScreen.qml")));
        // The weak pointer turns null when the controller is destroyed, which shows that the
        // set-up really went and was not just hidden.
        QTRY_VERIFY(!gone);
        // The sign-out may still be on its way after the controller is gone, so it must not depend
        // on the controller living on.
        QTRY_VERIFY(signedOutAtService(token));
        QCOMPARE(requestsTo(QStringLiteral("/api/v1/device/register")), 0);
        QVERIFY(!storedMode());
        QVERIFY(!app.store->everWrote(QStringLiteral("session")));
    }

    void failuresLeaveTheModeUnset_data()
    {
        QTest::addColumn<QString>("way"); // "code" or "sign-in"
        // Four values are also signals to the test: "unverified" and "no-children" name an account
        // to create, "cancel" stands for the right password and a cancelled picker, and "guessing"
        // is typed as a code with the limit lowered. The others are typed as they are.
        QTest::addColumn<QString>("typed"); // the code, or the password
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong password") << "sign-in" << "not-the-password" << "That e-mail and password don't match.";
        QTest::newRow("unverified account") << "sign-in" << "unverified" << "Confirm your e-mail address first.";
        QTest::newRow("no children") << "sign-in" << "no-children" << "Add a child in the parent app first.";
        // Cancelling is no error, so the message is empty and the error line stays hidden.
        QTest::newRow("picker cancelled") << "sign-in" << "cancel" << "";
        QTest::newRow("bad code") << "code" << "ZZZZ-9999" << "That code is not valid any more. Ask a parent for a new one.";
        // The service's throttle on guessed codes has no case of its own: its message is shown.
        QTest::newRow("too many wrong codes") << "code" << "guessing" << "Too many wrong codes. Wait a minute, then try again.";
        QTest::newRow("empty code") << "code" << "   " << ChildSetupController::kEmptyCodeMessage;
    }
    void failuresLeaveTheModeUnset()
    {
        QFETCH(QString, way);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QString email = kEmail, password = typed;
        if (typed == QLatin1String("unverified") || typed == QLatin1String("no-children")) {
            email = typed + QStringLiteral("@example.com");
            password = QStringLiteral("another-password");
            sd::Account &other = app.server->store().createAccount(email, password, QStringLiteral("Kim"),
                                                                    QStringLiteral("US"), QStringLiteral("UTC"));
            // Neither account has a child. Only the "no-children" one is verified, so it gets past
            // the sign-in and fails at the child list, while the other stops at the sign-in.
            other.verified = typed == QLatin1String("no-children");
        } else if (typed == QLatin1String("cancel")) {
            password = kPassword;
        } else if (typed == QLatin1String("guessing")) {
            // With a limit of 0 even the first wrong code is too many.
            app.server->store().wrongPairingCodesPerMinute = 0;
        }

        STEP(openSetup());
        if (way == QLatin1String("code")) {
            STEP(typeInto(QStringLiteral("codeField"), typed));
        } else {
            STEP(chooseSignInWay());
            STEP(typeInto(QStringLiteral("emailField"), email));
            STEP(typeInto(QStringLiteral("passwordField"), password));
        }
        STEP(pressProtect());
        if (typed == QLatin1String("cancel")) {
            STEP(waitDialogSettled(QStringLiteral("pickerCancel")));
            QVERIFY(AppJourney::press(app.item(QStringLiteral("pickerCancel"))));
            QTRY_VERIFY(!app.shown(QStringLiteral("pickerCancel")));
        }
        QTRY_VERIFY(!setup()->busy());
        QCOMPARE(setup()->error(), message);
        QCOMPARE(app.item(QStringLiteral("setupError"))->isVisible(), !message.isEmpty());
        QVERIFY(!storedMode());
        QVERIFY(!app.store->everWrote(QStringLiteral("mode")));
        QVERIFY(!app.store->everWrote(QStringLiteral("session")));
        QVERIFY(!device->isRegistered());
        // Three spaces count as an empty code, which must not cost a request.
        if (way == QLatin1String("code") && typed.trimmed().isEmpty())
            QCOMPARE(requestsTo(QStringLiteral("/api/v1/device/register")), 0); // refused on the screen
        // Empty where the run ended before the child list, as with a wrong password; then there is
        // no session to end. With "no-children" and "cancel" one exists and must be signed out.
        const QString token = sessionUsedBySetup();
        if (!token.isEmpty())
            QTRY_VERIFY(signedOutAtService(token));
    }
};

// The real screens need a GUI application object, which this macro creates.
QTEST_MAIN(TestChildSetup)
#include "test_child_setup.moc"
