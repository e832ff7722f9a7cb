/*
 * Walks through whole account journeys in a real window: signing up, verifying, signing in, losing
 * the service and resetting a password. The steps go through visible controls, while codes that
 * would arrive by e-mail are read from the server's store. What a step did is then checked on the
 * screen, in the secure store, in the client's session and on the server. The server and its
 * accounts outlive the single tests, so init clears the device and removes the account before each
 * one.
 */
#include "parent/account/account_forms.h"

#include "parent_ui_fixture.h"
#include "await_task.h"
#include "qml_warnings.h"

#include <QTcpServer>
#include <QTcpSocket>

using namespace halcyne;

namespace {
const QString kEmail = QStringLiteral("maya.rao@example.org");
const QString kPassword = QStringLiteral("first long password");
} // namespace

class TestAccountJourneys : public QObject {
    Q_OBJECT
    test::ParentUi ui;

    // Puts a ready account into the server's store without the register and verify steps, for
    // journeys that begin at sign-in.
    void addVerifiedAccount()
    {
        ui.server.store().createAccount(kEmail, kPassword, QStringLiteral("Maya"), QStringLiteral("IN"),
                                        QStringLiteral("Asia/Kolkata")).verified = true;
    }
    void startOnSignIn()
    {
        // Start-up reads the stored mode to choose its first screen, so it has to be there before
        // startApp.
        ui.store->values.insert(QStringLiteral("mode"), QStringLiteral("parent"));
        QVERIFY(ui.startApp());
        QTRY_COMPARE(ui.topScreenName(), QStringLiteral("SignInScreen"));
    }
    // Returns right after the tap, without waiting for the reply; the caller waits for the next
    // screen or the error line. Typing replaces the old text, so it can be called again on the
    // same form.
    void signIn(const QString &email, const QString &password)
    {
        ui.type(QStringLiteral("emailField"), email);
        ui.type(QStringLiteral("passwordField"), password);
        ui.tap(QStringLiteral("submitButton"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ui.startServer());
    }
    void init()
    {
        // The patterns last for one test function.
        test::failOnWarnings();
        ui.freshDevice();
        // Without this, a sign-up would meet the account that an earlier journey created on the
        // same server.
        if (auto *old = ui.server.store().accountByEmail(kEmail))
            ui.server.store().removeAccount(old->id);
    }
    void cleanup() { ui.view.reset(); }

    void signUpVerifyAndStartAgain()
    {
        // Nothing is stored yet, not even the mode, so the app begins at the welcome screen and
        // the choice made there is saved.
        QVERIFY(ui.startApp());
        QTRY_COMPARE(ui.topScreenName(), QStringLiteral("WelcomeScreen"));
        ui.tap(QStringLiteral("parentOption"));
        QTRY_COMPARE(ui.topScreenName(), QStringLiteral("SignInScreen"));
        QCOMPARE(ui.stored("mode"), QStringLiteral("parent"));

        ui.tap(QStringLiteral("createAccountButton"));
        QTRY_COMPARE(ui.topScreenName(), QStringLiteral("CreateAccountScreen"));
        ui.type(QStringLiteral("nameField"), QStringLiteral("  Maya Rao "));
        ui.type(QStringLiteral("emailField"), QStringLiteral(" ") + kEmail);
        ui.type(QStringLiteral("passwordField"), kPassword);
        ui.tap(QStringLiteral("consentBox"));
        ui.tap(QStringLiteral("submitButton"));
        QTRY_COMPARE(ui.topScreenName(), QStringLiteral("VerifyEmailScreen"));
        QCOMPARE(ui.textOf(QStringLiteral("formSubtitle")),
                 QStringLiteral("We sent a 6-digit code to ") + kEmail + QStringLiteral("."));
        // What the account was created with: trimmed texts, the device's zone (the
        // tests run in Europe/Berlin), the first country. No session yet.
        const auto body = ui.lastBodyTo(QStringLiteral("/api/account/register"));
        QCOMPARE(standin::fromJson(body["name"]), QStringLiteral("Maya Rao"));
        QCOMPARE(standin::fromJson(body["email"]), kEmail);
        QCOMPARE(standin::fromJson(body["country"]), QStringLiteral("IN"));
        QCOMPARE(standin::fromJson(body["time_zone"]), QStringLiteral("Europe/Berlin"));
        // Registering alone must not sign anyone in; the session appears only after the code has
        // been accepted.
        QVERIFY(!ui.stored("session"));

        const auto code = standin::pendingVerificationCode(ui.server.store(), kEmail);
        QVERIFY(code);
        ui.type(QStringLiteral("codeField"), *code);
        ui.tap(QStringLiteral("submitButton"));
        QTRY_COMPARE(ui.topScreenName(), QStringLiteral("ParentShell"));
        QCOMPARE(ui.navigator()->pageCount(), 1);
        const auto session = ui.stored("session");
        QVERIFY(session && !session->isEmpty());
        // The session must be the same in the secure store and in the client, and the server must
        // know it. Agreement of just two would miss a session that was saved but not used, or the
        // reverse.
        QCOMPARE(ParentApiClient::instance().session(), session);
        QVERIFY(ui.server.store().accountForSession(*session));
        QCOMPARE(ui.stored("mode"), QStringLiteral("parent"));

        // A restart opens the parent side directly.
        QVERIFY(ui.startApp());
        // startApp drops the session in memory but keeps the store, so reaching the parent side
        // proves that the session was read back from there.
        QTRY_COMPARE(ui.topScreenName(), QStringLiteral("ParentShell"));
        QCOMPARE(ParentApiClient::instance().session(), session);
    }

    void unverifiedSignInThenNewCode()
    {
        test::await(ParentApiClient::instance().registerAccount(kEmail, kPassword, QStringLiteral("Maya"),
                                                                QStringLiteral("IN"), QStringLiteral("Asia/Kolkata")));
        const auto oldCode = standin::pendingVerificationCode(ui.server.store(), kEmail);
        QVERIFY(oldCode);
        startOnSignIn();
        signIn(kEmail, kPassword);
        QTRY_COMPARE(ui.topScreenName(), QStringLiteral("VerifyEmailScreen"));
        QVERIFY(ui.formError().isEmpty());

        ui.tap(QStringLiteral("resendButton"));
        QTRY_COMPARE(ui.requestsTo(QStringLiteral("/api/account/resend")), 1);
        // The request count rises when the server logs the request, which can be before the client
        // has its reply. The enabled button shows that the resend has ended.
        QTRY_VERIFY(ui.control(QStringLiteral("resendButton"))->isEnabled());
        QVERIFY(ui.formError().isEmpty());
        const auto newCode = standin::pendingVerificationCode(ui.server.store(), kEmail);
        // The two codes must differ, or the refusal of the old one below would prove nothing.
        QVERIFY(newCode && *newCode != *oldCode);

        ui.type(QStringLiteral("codeField"), *oldCode);
        ui.tap(QStringLiteral("submitButton"));
        QTRY_COMPARE(ui.formError(), QStringLiteral("That code is not right. Check the e-mail or ask for a new one."));
        QCOMPARE(ui.topScreenName(), QStringLiteral("VerifyEmailScreen"));
        // A refused code leaves no session behind, and the same screen then accepts the new code.
        QVERIFY(!ui.stored("session"));

        ui.type(QStringLiteral("codeField"), *newCode);
        ui.tap(QStringLiteral("submitButton"));
        QTRY_COMPARE(ui.topScreenName(), QStringLiteral("ParentShell"));
        QCOMPARE(ui.navigator()->pageCount(), 1);
        QVERIFY(ui.stored("session"));
    }

    void wrongPasswordThenServiceGone()
    {
        addVerifiedAccount();
        startOnSignIn();
        signIn(kEmail, QStringLiteral("not my password"));
        QTRY_COMPARE(ui.formError(), QStringLiteral("That e-mail and password don't match."));
        // A refused sign-in keeps both fields, so the parent can correct the password without
        // typing everything again. The next tap relies on it and sends the same text.
        QCOMPARE(ui.textOf(QStringLiteral("emailField")), kEmail);
        QCOMPARE(ui.textOf(QStringLiteral("passwordField")), QStringLiteral("not my password"));
        QVERIFY(ui.control(QStringLiteral("submitButton"))->isEnabled());

        // The stand-in stops listening: the next try reports the connection.
        const quint16 port = ui.server.port();
        for (QTcpServer *listener : ui.server.servers())
            listener->close();
        // Closing a listener stops new connections only. Open sockets are aborted as well, because
        // the client could otherwise send its next request over a connection it kept alive.
        for (QTcpSocket *open : ui.server.findChildren<QTcpSocket *>())
            open->abort();
        ui.tap(QStringLiteral("submitButton"));
        QTRY_COMPARE(ui.formError(), QString::fromLatin1(kOfflineMessage));
        QCOMPARE(ui.topScreenName(), QStringLiteral("SignInScreen"));
        QCOMPARE(ui.textOf(QStringLiteral("passwordField")), QStringLiteral("not my password"));
        QVERIFY(ui.control(QStringLiteral("submitButton"))->isEnabled());
        // The server must return on the same port, as the client's base address was set once in
        // initTestCase and still names it for later tests.
        QCOMPARE(ui.server.listenLoopback(port), port);
    }

    void passwordResetEndToEnd()
    {
        addVerifiedAccount();
        startOnSignIn();
        ui.type(QStringLiteral("emailField"), kEmail);
        ui.tap(QStringLiteral("forgotPasswordButton"));
        QTRY_COMPARE(ui.topScreenName(), QStringLiteral("ResetPasswordScreen"));
        QVERIFY(ui.control(QStringLiteral("backButtonWide"))->isVisible());

        ui.type(QStringLiteral("emailField"), QStringLiteral(" ") + kEmail + QStringLiteral(" "));
        ui.tap(QStringLiteral("submitButton"));
        // The second step appears on the same screen: the code field shows up, and the e-mail is
        // locked so that the code stays tied to the address it was sent for.
        QTRY_VERIFY(ui.control(QStringLiteral("codeField"))->isVisible());
        QVERIFY(!ui.control(QStringLiteral("emailField"))->isEnabled());
        QCOMPARE(ui.textOf(QStringLiteral("formSubtitle")),
                 QStringLiteral("If ") + kEmail
                     + QStringLiteral(" has an account, a code is on its way. It works once and for 15 minutes."));
        QCOMPARE(ui.textOf(QStringLiteral("submitButton")), QStringLiteral("Set new password"));
        // The longer label is shown whole, not cut to the first step's width.
        for (QObject *label : ui.control(QStringLiteral("submitButton"))->findChildren<QObject *>()) {
            // Only items with a truncated property, such as Text, are checked; others give an
            // invalid value. The check waits because the button may need another layout pass after
            // its label changes.
            if (label->property("truncated").isValid())
                QTRY_VERIFY(!label->property("truncated").toBool());
        }

        const auto code = standin::pendingResetCode(ui.server.store(), kEmail);
        QVERIFY(code);
        const QString newPassword = QStringLiteral("second long password");
        ui.type(QStringLiteral("codeField"), *code);
        ui.type(QStringLiteral("newPasswordField"), newPassword);
        ui.tap(QStringLiteral("submitButton"));
        QTRY_COMPARE(ui.topScreenName(), QStringLiteral("SignInScreen"));
        QCOMPARE(ToastQueue::instance().text(),
                 QStringLiteral("Password changed. Every device signed in to your account was signed out."));
        // The sign-in form below kept what was typed.
        QCOMPARE(ui.textOf(QStringLiteral("emailField")), kEmail);

        // The old password has to fail first, to show that it was replaced and not merely joined
        // by a second one. The form had no failed attempt before, so the error belongs to this
        // try.
        signIn(kEmail, kPassword);
        QTRY_COMPARE(ui.formError(), QStringLiteral("That e-mail and password don't match."));
        signIn(kEmail, newPassword);
        QTRY_COMPARE(ui.topScreenName(), QStringLiteral("ParentShell"));
    }
};

QTEST_MAIN(TestAccountJourneys)
#include "test_account_journeys.moc"
