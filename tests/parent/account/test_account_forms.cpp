/*
 * Drives the account forms through a real window and checks their edge cases: trimming, double
 * submits, late replies, unexpected failures, consent and input hints. One fixture holds the
 * window, the secure store and an HTTP server that outlives the single tests, while the app's
 * client is a process-wide singleton. A test usually prepares an account, starts the app on the
 * sign-in screen, acts through controls or directly on a controller, and then reads the screen,
 * the page stack and the server's request log. Waiting for a screen name comes before looking up
 * its controls, because the lookup gives null while pages are still moving.
 */
#include "parent/account/account_forms.h"

#include "parent_ui_fixture.h"
#include "await_task.h"
#include "qml_warnings.h"

using namespace halcyne;

namespace {

const QString kEmail = QStringLiteral("maya.rao@example.org");
// The trailing space is deliberate data: if sign-in trimmed the password as it does the e-mail,
// the comparison with the sent body would fail.
const QString kPassword = QStringLiteral("a long password ");

// Answers sign-in with a reply that breaks the service's contract (no token), while on.
class BrokenLoginModule : public standin::Module {
public:
    // Points at the test object's flag, so a test can switch the broken reply on after the module
    // has been handed to the server.
    bool *on;
    explicit BrokenLoginModule(bool *flag) : on(flag) {}
    std::optional<standin::Response> handle(const standin::Request &request) override
    {
        // An empty result leaves the request to the modules behind this one, so sign-in works
        // normally while the flag is off.
        if (!*on || request.path != QLatin1String("/api/account/login"))
            return std::nullopt;
        // The reply reports success but carries no session, so the failure arises in the client
        // and not as an error sent by the server.
        return standin::Response::json(standin::Json{{"ok", true}});
    }
};

} // namespace

// Qt Test calls initTestCase once, and init and cleanup around each test function and each of its
// data rows.
class TestAccountForms : public QObject {
    Q_OBJECT
    test::ParentUi ui;
    bool brokenLogin = false;

    // Writes the account straight into the server's store, so no register request appears in the
    // log. Setting verified on the returned account lets sign-in go through without the code step.
    void addVerifiedAccount(const QString &email, const QString &password)
    {
        ui.server.store().createAccount(email, password, QStringLiteral("Maya"), QStringLiteral("IN"),
                                        QStringLiteral("Asia/Kolkata")).verified = true;
    }
    // The app started on the sign-in screen (mode "parent", no session).
    void startOnSignIn()
    {
        // The mode must be stored before the app starts, since start-up picks the first screen
        // from it; a store without it leads to the welcome screen.
        ui.store->values.insert(QStringLiteral("mode"), QStringLiteral("parent"));
        QVERIFY(ui.startApp());
        QTRY_COMPARE(ui.topScreenName(), QStringLiteral("SignInScreen"));
    }
    // Finds the controller among the children of the top screen. The result is null while a page
    // transition runs, so wait for the screen's name before calling this.
    template <typename T>
    T *topController()
    {
        return ui.controllerOf<T>(ui.topScreen());
    }

private slots:
    void initTestCase()
    {
        test::failOnWarnings();
        QVERIFY(ui.startServer());
        // Must follow startServer, which installs the standard modules; put in front of them, this
        // one sees the sign-in request first.
        ui.server.prependModule(std::make_unique<BrokenLoginModule>(&brokenLogin));
    }
    // The server and its accounts live through the whole run, so the account left by the previous
    // test is removed here. Otherwise a test that registers the same address would meet an
    // existing account. freshDevice also creates the store that startOnSignIn writes to.
    void init()
    {
        ui.freshDevice();
        brokenLogin = false;
        if (auto *old = ui.server.store().accountByEmail(kEmail))
            ui.server.store().removeAccount(old->id);
    }
    void cleanup() { ui.view.reset(); }

    void zoneFollowsCountryUntilSet_data()
    {
        QTest::addColumn<QByteArray>("deviceZone");
        QTest::addColumn<QString>("picked"); // empty: no zone picked
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("zone");
        QTest::newRow("detected zone stays") << QByteArray("Europe/Berlin") << "" << "US" << "Europe/Berlin";
        // An Etc offset zone is not accepted as a device zone, which makes it a steady way to get
        // "nothing detected" on any machine.
        QTest::newRow("nothing detected: country's zone") << QByteArray("Etc/GMT+5") << "" << "US" << "America/New_York";
        QTest::newRow("picked zone stays") << QByteArray("Etc/GMT+5") << "Asia/Tokyo" << "CA" << "Asia/Tokyo";
        // A country without a known zone changes the country but leaves the zone where it was,
        // here at the form's starting value.
        QTest::newRow("unknown country keeps zone") << QByteArray("Etc/GMT+5") << "" << "XX" << "Asia/Kolkata";
    }
    void zoneFollowsCountryUntilSet()
    {
        QFETCH(QByteArray, deviceZone);
        QFETCH(QString, picked);
        QFETCH(QString, country);
        QFETCH(QString, zone);
        const QByteArray saved = qgetenv("TZ");
        qputenv("TZ", deviceZone);
        CreateAccountController form;
        QCOMPARE(form.country(), QStringLiteral("IN"));
        QCOMPARE(form.timeZone(), QStringLiteral("Asia/Kolkata"));
        // Detection ends after the form is built.
        QCoreApplication::sendPostedEvents();
        // The result of the detection arrives through the event loop, so TZ keeps the row's value
        // until both calls have run.
        QCoreApplication::processEvents();
        qputenv("TZ", saved);
        // Only a detected zone counts as set. With "Etc/GMT+5" the form still shows Asia/Kolkata,
        // but just as a default that a country may replace.
        QCOMPARE(form.zoneSet(), deviceZone == "Europe/Berlin");
        // Applying a zone marks it as set, so the later change to "CA" must leave Asia/Tokyo in
        // place. Without this step "US" moves the zone to America/New_York.
        if (!picked.isEmpty())
            form.applyDetectedZone(picked);
        form.onCountryChanged(country);
        QCOMPARE(form.country(), country);
        QCOMPARE(form.timeZone(), zone);
    }

    void signInSendsTrimmedEmailAndPasswordAsTyped()
    {
        addVerifiedAccount(kEmail, kPassword);
        startOnSignIn();
        ui.type(QStringLiteral("emailField"), QStringLiteral("  ") + kEmail + QStringLiteral(" \t"));
        ui.type(QStringLiteral("passwordField"), kPassword);
        ui.tap(QStringLiteral("submitButton"));
        ui.tap(QStringLiteral("submitButton")); // the button is disabled while busy
        // Calling the controller directly gets past the disabled button and tests its own guard.
        // Three attempts must end in one login request.
        topController<SignInController>()->submit(); // and the controller refuses too
        QTRY_COMPARE(ui.topScreenName(), QStringLiteral("ParentShell"));
        QCOMPARE(ui.requestsTo(QStringLiteral("/api/account/login")), 1);
        const auto body = ui.lastBodyTo(QStringLiteral("/api/account/login"));
        QCOMPARE(standin::fromJson(body["email"]), kEmail);
        QCOMPARE(standin::fromJson(body["password"]), kPassword);
        // One page means the parent side replaced the sign-in screen, so there is no form to go
        // back to.
        QCOMPARE(ui.navigator()->pageCount(), 1);
    }

    void lateSignInDoesNotLeaveANewerScreen()
    {
        addVerifiedAccount(kEmail, kPassword);
        startOnSignIn();
        auto *form = topController<SignInController>();
        ui.type(QStringLiteral("emailField"), kEmail);
        ui.type(QStringLiteral("passwordField"), kPassword);
        // submit and openResetPassword run without a return to the event loop between them, so the
        // reply cannot be handled before the reset form is asked for.
        form->submit();
        // "Forgot password?" stays available while signing in, and opens its form.
        form->openResetPassword();
        QTRY_VERIFY(!form->busy());
        // The late reply still signs the parent in; what it must not do is replace the page opened
        // meanwhile. The two pages are sign-in and the reset form above it.
        QVERIFY(ParentApiClient::instance().hasSession());
        QTRY_COMPARE(ui.topScreenName(), QStringLiteral("ResetPasswordScreen"));
        QCOMPARE(ui.navigator()->pageCount(), 2);
    }

    void unexpectedFailureShowsGenericMessage_data()
    {
        QTest::addColumn<bool>("storeFails");
        QTest::newRow("session cannot be stored") << true;
        QTest::newRow("reply without a session") << false;
    }
    void unexpectedFailureShowsGenericMessage()
    {
        QFETCH(bool, storeFails);
        addVerifiedAccount(kEmail, kPassword);
        startOnSignIn();
        brokenLogin = !storeFails;
        // Set after the app has started, so that start-up can use the store normally and the
        // failure meets the saving of the new session. In the other row the store works and the
        // reply is what breaks.
        if (storeFails)
            ui.store->failWith = QStringLiteral("The keyring is locked.");
        ui.type(QStringLiteral("emailField"), kEmail);
        ui.type(QStringLiteral("passwordField"), kPassword);
        ui.tap(QStringLiteral("submitButton"));
        // Both causes end in the same general text; the store's own message about the keyring is
        // not shown.
        QTRY_COMPARE(ui.formError(), QStringLiteral("Something went wrong."));
        QCOMPARE(ui.topScreenName(), QStringLiteral("SignInScreen"));
        // The form must be usable again after the failure, which shows that the busy state was
        // cleared.
        QVERIFY(ui.control(QStringLiteral("submitButton"))->isEnabled());
    }

    void unverifiedSignInOpensVerification()
    {
        // Registering through the client leaves the account unverified, unlike addVerifiedAccount.
        test::await(ParentApiClient::instance().registerAccount(kEmail, kPassword, QStringLiteral("Maya"),
                                                                QStringLiteral("IN"), QStringLiteral("Asia/Kolkata")));
        startOnSignIn();
        auto *signIn = topController<SignInController>();
        // Capitals and padding together show two rules: the account is found whatever the case,
        // and the next screen gets the address trimmed but otherwise as typed.
        ui.type(QStringLiteral("emailField"), QStringLiteral(" ") + kEmail.toUpper() + QStringLiteral(" "));
        ui.type(QStringLiteral("passwordField"), kPassword);
        ui.tap(QStringLiteral("submitButton"));
        QTRY_COMPARE(ui.topScreenName(), QStringLiteral("VerifyEmailScreen"));
        QCOMPARE(ui.topScreen()->property("email").toString(), kEmail.toUpper());
        QVERIFY(ui.textOf(QStringLiteral("formSubtitle")).contains(kEmail.toUpper() + QStringLiteral(".")));
        // No code is sent until the parent asks; the form below shows no error.
        QCOMPARE(ui.requestsTo(QStringLiteral("/api/account/resend")), 0);
        // The sign-in page stays in the stack below the verification page, so its controller can
        // still be asked here.
        QVERIFY(signIn->formError().isEmpty());
        QVERIFY(!signIn->busy());

        ui.tap(QStringLiteral("backButtonWide"));
        QTRY_COMPARE(ui.topScreenName(), QStringLiteral("SignInScreen"));
        QVERIFY(ui.control(QStringLiteral("submitButton"))->isEnabled());
        QVERIFY(ui.formError().isEmpty());
    }

    void createAccountNeedsConsent()
    {
        startOnSignIn();
        ui.tap(QStringLiteral("createAccountButton"));
        QTRY_COMPARE(ui.topScreenName(), QStringLiteral("CreateAccountScreen"));
        auto *form = topController<CreateAccountController>();
        QQuickItem *submit = ui.control(QStringLiteral("submitButton"));
        QVERIFY(!submit->isEnabled());
        // The direct call skips the disabled button, so the controller has to refuse by itself.
        // The request count at the end covers this call too.
        form->submit();
        QVERIFY(!form->busy());

        ui.tap(QStringLiteral("consentBox"));
        QTRY_VERIFY(form->consentGiven());
        QVERIFY(submit->isEnabled());
        ui.tap(QStringLiteral("consentBox"));
        QTRY_VERIFY(!form->consentGiven());
        QVERIFY(!submit->isEnabled());
        QCOMPARE(ui.requestsTo(QStringLiteral("/api/account/register")), 0);
    }

    void leavingCreateFormWhileItRunsOpensNothing()
    {
        startOnSignIn();
        ui.tap(QStringLiteral("createAccountButton"));
        QTRY_COMPARE(ui.topScreenName(), QStringLiteral("CreateAccountScreen"));
        auto *form = topController<CreateAccountController>();
        ui.type(QStringLiteral("nameField"), QStringLiteral("Maya"));
        ui.type(QStringLiteral("emailField"), kEmail);
        ui.type(QStringLiteral("passwordField"), kPassword);
        form->setConsentGiven(true);
        form->submit();
        QVERIFY(form->busy());
        // The page is popped before the event loop can deliver a reply, so the registration ends
        // with its form already gone.
        QVERIFY(ui.navigator()->maybePop()); // back, before the reply
        QTRY_VERIFY(ui.requestsTo(QStringLiteral("/api/account/register")) == 1);
        // A later request through the same client ends after the registration's reply.
        test::await(ParentApiClient::instance().resendVerificationCode(kEmail));
        // Had the reply opened the verification screen, the stack would hold two pages. Seeing
        // sign-in alone is meaningful only because the awaited request above has let the earlier
        // reply come in.
        QTRY_COMPARE(ui.topScreenName(), QStringLiteral("SignInScreen"));
        QCOMPARE(ui.navigator()->pageCount(), 1);
    }

    void verificationCodeFieldAndBusyButtons()
    {
        test::await(ParentApiClient::instance().registerAccount(kEmail, kPassword, QStringLiteral("Maya"),
                                                                QStringLiteral("IN"), QStringLiteral("Asia/Kolkata")));
        startOnSignIn();
        ui.navigator()->push(ScreenRoute::screenPage(QStringLiteral("VerifyEmailScreen")),
                             ScreenRoute::screenProperties(QStringLiteral("VerifyEmailScreen"), {{QStringLiteral("email"), kEmail}}));
        QTRY_COMPARE(ui.topScreenName(), QStringLiteral("VerifyEmailScreen"));
        QQuickItem *code = ui.control(QStringLiteral("codeField"));
        // Key clicks go to the window and from there to the focused item, so the field needs focus
        // first.
        code->forceActiveFocus();
        // Real key presses pass through the field's input filter. Of "12a-3.4567" the letter and
        // punctuation are dropped, leaving 1234567, and the limit of six cuts the last digit.
        for (const char key : QByteArrayLiteral("12a-3.4567"))
            QTest::keyClick(ui.view.get(), key);
        QCOMPARE(code->property("text").toString(), QStringLiteral("123456"));
        QCOMPARE(ui.textOf(QStringLiteral("codeCounter")), QStringLiteral("6/6"));

        auto *form = topController<VerifyEmailController>();
        // The controller is busy as soon as the call returns, so both buttons can be checked at
        // once without waiting.
        form->resendCode();
        QVERIFY(!ui.control(QStringLiteral("submitButton"))->isEnabled());
        QVERIFY(!ui.control(QStringLiteral("resendButton"))->isEnabled());
        form->submit(); // refused while the resend runs
        QTRY_VERIFY(!form->busy());
        QVERIFY(ui.control(QStringLiteral("submitButton"))->isEnabled());
        QVERIFY(ui.control(QStringLiteral("resendButton"))->isEnabled());
        // The refused submit must not have been queued either: after the resend has finished there
        // is still no verify request.
        QCOMPARE(ui.requestsTo(QStringLiteral("/api/account/verify")), 0);
        QCOMPARE(ui.requestsTo(QStringLiteral("/api/account/resend")), 1);
    }

    void secretFieldsAreSensitive_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("passwords");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QStringList>("plain");
        QTest::newRow("sign in") << "SignInScreen" << QStringList{"passwordField"} << QStringList{}
                                 << QStringList{"emailField"};
        QTest::newRow("create") << "CreateAccountScreen" << QStringList{"passwordField"} << QStringList{}
                                << QStringList{"emailField", "nameField"};
        QTest::newRow("verify") << "VerifyEmailScreen" << QStringList{} << QStringList{"codeField"} << QStringList{};
        QTest::newRow("reset") << "ResetPasswordScreen" << QStringList{"newPasswordField"}
                               << QStringList{"codeField"} << QStringList{"emailField"};
    }
    void secretFieldsAreSensitive()
    {
        QFETCH(QString, screen);
        QFETCH(QStringList, passwords);
        QFETCH(QStringList, codes);
        QFETCH(QStringList, plain);
        startOnSignIn();
        // The sign-in screen is already open; the others are pushed directly, without the
        // properties they would get in normal use.
        if (screen != QLatin1String("SignInScreen")) {
            ui.navigator()->push(ScreenRoute::screenPage(screen), ScreenRoute::screenProperties(screen, {}));
            QTRY_COMPARE(ui.topScreenName(), screen);
        }
        // Masking with both flags and comparing with the mask demands both; a plain non-zero test
        // would pass with one of them.
        const int secret = Qt::ImhSensitiveData | Qt::ImhNoPredictiveText;
        for (const QString &name : passwords + codes) {
            QQuickItem *field = ui.control(name);
            QVERIFY2(field, qPrintable(name));
            QCOMPARE(field->property("inputMethodHints").toInt() & secret, secret);
        }
        for (const QString &name : passwords) {
            QCOMPARE(ui.control(name)->property("echoMode").toInt(), 2); // TextInput.Password
            QCOMPARE(ui.control(name)->property("passwordCharacter").toString(), QStringLiteral("•"));
        }
        for (const QString &name : codes)
            QVERIFY(ui.control(name)->property("inputMethodHints").toInt() & Qt::ImhDigitsOnly);
        // The other direction matters as well: ordinary fields must not carry the sensitive flag
        // and must show their text, echo mode 0 being TextInput.Normal.
        for (const QString &name : plain) {
            QCOMPARE(ui.control(name)->property("inputMethodHints").toInt() & Qt::ImhSensitiveData, 0);
            QCOMPARE(ui.control(name)->property("echoMode").toInt(), 0);
        }
    }

    void backButtonSitsWhereTheFormShowsIt()
    {
        startOnSignIn();
        // Sign-in is the first page, so there is nothing to go back to. Hidden controls are still
        // found by name, which is why visibility is what gets checked.
        QVERIFY(!ui.control(QStringLiteral("backButtonWide"))->isVisible());
        ui.tap(QStringLiteral("forgotPasswordButton"));
        QTRY_COMPARE(ui.topScreenName(), QStringLiteral("ResetPasswordScreen"));
        QVERIFY(ui.control(QStringLiteral("backButtonWide"))->isVisible());
        QVERIFY(!ui.control(QStringLiteral("backButton"))->isVisible());
        // Narrowing the window from 1280 to 600 swaps one back button for the other. The layout
        // follows the resize later, so the first check waits and the second can then look at once.
        ui.view->resize(600, 900);
        QTRY_VERIFY(ui.control(QStringLiteral("backButton"))->isVisible());
        QVERIFY(!ui.control(QStringLiteral("backButtonWide"))->isVisible());
        ui.tap(QStringLiteral("backButton"));
        QTRY_COMPARE(ui.topScreenName(), QStringLiteral("SignInScreen"));
        QVERIFY(!ui.control(QStringLiteral("backButton"))->isVisible());
    }

    void failedFirstResetStepStaysInPlace()
    {
        startOnSignIn();
        ui.tap(QStringLiteral("forgotPasswordButton"));
        QTRY_COMPARE(ui.topScreenName(), QStringLiteral("ResetPasswordScreen"));
        auto *form = topController<ResetPasswordController>();
        ui.type(QStringLiteral("emailField"), kEmail);
        ParentApiClient::instance().setBaseUrlForTesting(QStringLiteral("http://127.0.0.1:9")); // nothing listens
        ui.tap(QStringLiteral("submitButton"));
        QTRY_COMPARE(ui.formError(), QString::fromLatin1(kOfflineMessage));
        // The client is shared by the whole run and freshDevice does not touch its address, so the
        // test sets it back itself.
        ParentApiClient::instance().setBaseUrlForTesting(ui.server.baseUrl());
        // The form may move to its second step only after a successful request. Here the flag, the
        // editable e-mail, the hidden code field and the button's label must all still belong to
        // the first.
        QVERIFY(!form->codeSent());
        QVERIFY(ui.control(QStringLiteral("emailField"))->isEnabled());
        QVERIFY(!ui.control(QStringLiteral("codeField"))->isVisible());
        QCOMPARE(ui.textOf(QStringLiteral("submitButton")), QStringLiteral("Email me a code"));
    }
};

QTEST_MAIN(TestAccountForms)
#include "test_account_forms.moc"
