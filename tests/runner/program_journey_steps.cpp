// The steps of the program's journeys, one test function each. Every step is its own
// process (`program_journey_steps <step>`), started by test_program_journeys: the program
// starts the way olvane_halcyne does (startProgram: the keychain read ahead, the window,
// the app), with the real keychain store in the session's keyring, against the stand-in
// cloud named in HALCYNE_JOURNEY_CLOUD. A step drives the screens as a person would and
// ends; what it left in the keyring and at the service is checked by the driver.
//
// Every wait is a few seconds at most: a step that hangs on a keychain call fails long
// before the store's own guard would give up.

#include "agent/device/device_agent.h"
#include "child/protection/child_protection.h"
#include "foundation/cloud/parent_api_client.h"
#include "foundation/state/app_notifiers.h"
#include "foundation/ui/app_navigator.h"
#include "parent/shell/parent_shell.h"
#include "program_start.h"

#include "app_journey.h"
#include "await_task.h"

#include <QFile>
#include <QGuiApplication>
#include <QTest>

using namespace halcyne;
using namespace halcyne::test;

namespace {

constexpr int kScreenMs = 8000;

// Waits for a condition, and fails as soon as the wait is over (QTRY_* would wait twice
// as long again to say how much longer it took).
#define AWAIT(condition, what) \
    do { \
        if (!halcyne::test::waitFor([&] { return bool(condition); }, kScreenMs)) \
            QFAIL(qPrintable(QStringLiteral("waited in vain for ") + (what))); \
    } while (false)

QString env(const char *name)
{
    return qEnvironmentVariable(name);
}

} // namespace

class ProgramJourneySteps : public QObject {
    Q_OBJECT
    AppJourney app;

    // The program's start-up, as main runs it.
    void startProgram()
    {
        const QString cloud = env("HALCYNE_JOURNEY_CLOUD");
        QVERIFY2(!cloud.isEmpty(), "HALCYNE_JOURNEY_CLOUD is not set");
        ParentApiClient::instance().setBaseUrlForTesting(cloud);
        DeviceAgent::setInstanceBaseUrlForTesting(cloud);
        FastAnimations::install();
        app.view = runner::startProgram(*qobject_cast<QGuiApplication *>(QCoreApplication::instance()));
    }

    QQuickItem *topScreen() const
    {
        AppNavigator *navigator = AppNavigator::root();
        if (!navigator || !app.pagesSettled())
            return nullptr;
        return navigator->itemOf(navigator->topRouteId());
    }
    QString topScreenName() const
    {
        QQuickItem *screen = topScreen();
        return screen ? screen->objectName() : QString();
    }
    void expectScreen(const QString &name)
    {
        AWAIT(topScreenName() == name, name + QStringLiteral(" (the top screen is ") + topScreenName()
                                            + QStringLiteral(", its error line says: ") + formError() + QLatin1Char(')'));
    }
    void tap(const QString &name)
    {
        AWAIT(app.shown(name), name);
        QQuickItem *control = app.shown(name);
        // A button is pressed and a key tapped, as a click on them ends; a check box takes
        // a real click in its middle.
        const QMetaObject *meta = control->metaObject();
        if (meta->indexOfProperty("checked") < 0 && AppJourney::press(control))
            return;
        if (meta->indexOfSignal("tapped()") >= 0)
            QMetaObject::invokeMethod(control, "tapped");
        else
            app.click(control);
    }
    // Types into an empty form field, a key at a time.
    void fill(const QString &name, const QString &text)
    {
        AWAIT(app.shown(name), name);
        QQuickItem *field = app.shown(name);
        auto *input = field->property("input").value<QQuickItem *>();
        if (!input)
            input = field;
        input->forceActiveFocus();
        AWAIT(input->hasActiveFocus(), QStringLiteral("the focus in ") + name);
        app.type(text);
        QCOMPARE(input->property("text").toString(), text);
    }
    // The error line of a form or of the set-up, when one is shown.
    QString formError() const
    {
        if (QQuickItem *line = app.shown(QStringLiteral("formError")))
            return line->property("message").toString();
        if (QQuickItem *line = app.shown(QStringLiteral("setupError")))
            return line->property("text").toString();
        return {};
    }
    QObject *childHome() const
    {
        QQuickItem *screen = app.item(QStringLiteral("ChildHomeScreen"));
        return screen ? screen->property("controller").value<QObject *>() : nullptr;
    }

    void signInForm(const QString &email, const QString &password)
    {
        fill(QStringLiteral("emailField"), email);
        fill(QStringLiteral("passwordField"), password);
        tap(QStringLiteral("submitButton"));
    }

    // From the welcome screen through the child set-up with a pairing code, to the child home.
    void setUpChildDevice()
    {
        STEP(expectScreen(QStringLiteral("WelcomeScreen")));
        STEP(tap(QStringLiteral("childOption")));
        STEP(expectScreen(QStringLiteral("ChildSetupScreen")));
        STEP(fill(QStringLiteral("codeField"), env("JOURNEY_CODE")));
        STEP(tap(QStringLiteral("setupButton")));
        AWAIT(app.shown(QStringLiteral("successStart")), QStringLiteral("the success view; the set-up says: ") + formError());
        STEP(tap(QStringLiteral("successStart")));
        STEP(expectScreen(QStringLiteral("ChildHomeScreen")));
    }

private slots:
    void init() { STEP(startProgram()); }

    void cleanup()
    {
        // What the step set off (a store write after the last screen change) ends first.
        QTest::qWait(200);
    }

    // ---- Both sides --------------------------------------------------------------------

    void welcomeOnStart() { expectScreen(QStringLiteral("WelcomeScreen")); }

    // ---- Parent ------------------------------------------------------------------------

    void parentSignsInFromWelcome()
    {
        STEP(expectScreen(QStringLiteral("WelcomeScreen")));
        STEP(tap(QStringLiteral("parentOption")));
        STEP(expectScreen(QStringLiteral("SignInScreen")));
        STEP(signInForm(env("JOURNEY_EMAIL"), env("JOURNEY_PASSWORD")));
        STEP(expectScreen(QStringLiteral("ParentShell")));
    }

    void parentShellOnStart()
    {
        STEP(expectScreen(QStringLiteral("ParentShell")));
        QVERIFY(ParentApiClient::instance().hasSession());
        // The shell's first requests carry the stored session and are answered.
        AWAIT(!AppNotifiers::instance().parentProfile().isNull(), QStringLiteral("the parent's profile"));
    }

    void parentSignsOut()
    {
        STEP(expectScreen(QStringLiteral("ParentShell")));
        auto *shell = app.item(QStringLiteral("ParentShell"))
                          ->findChild<ParentShellController *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(shell);
        shell->selectPage(3); // Settings
        STEP(tap(QStringLiteral("signOutButton")));
        STEP(expectScreen(QStringLiteral("WelcomeScreen")));
    }

    void parentCreatesAndVerifiesAccount()
    {
        STEP(expectScreen(QStringLiteral("WelcomeScreen")));
        STEP(tap(QStringLiteral("parentOption")));
        STEP(expectScreen(QStringLiteral("SignInScreen")));
        STEP(tap(QStringLiteral("createAccountButton")));
        STEP(expectScreen(QStringLiteral("CreateAccountScreen")));
        STEP(fill(QStringLiteral("nameField"), QStringLiteral("Noor")));
        STEP(fill(QStringLiteral("emailField"), env("JOURNEY_EMAIL")));
        STEP(fill(QStringLiteral("passwordField"), env("JOURNEY_PASSWORD")));
        STEP(tap(QStringLiteral("consentBox")));
        STEP(tap(QStringLiteral("submitButton")));
        STEP(expectScreen(QStringLiteral("VerifyEmailScreen")));

        // The code arrives by e-mail: the driver hands it over through a file.
        QFile codeFile(env("JOURNEY_CODE_FILE"));
        AWAIT(codeFile.exists(), QStringLiteral("the verification code"));
        QVERIFY(codeFile.open(QIODevice::ReadOnly));
        STEP(fill(QStringLiteral("codeField"), QString::fromUtf8(codeFile.readAll()).trimmed()));
        STEP(tap(QStringLiteral("submitButton")));
        STEP(expectScreen(QStringLiteral("ParentShell")));
    }

    // The stored session is one the service no longer knows.
    void parentSessionEnded()
    {
        QSignalSpy rejected(&ParentApiClient::instance(), &ParentApiClient::sessionRejected);
        STEP(expectScreen(QStringLiteral("SignInScreen")));
        QCOMPARE(rejected.size(), 1);
        QVERIFY(!ParentApiClient::instance().hasSession());
    }

    // ---- Child -------------------------------------------------------------------------

    void childPairsFromWelcome() { setUpChildDevice(); }

    void childHomeOnStart()
    {
        STEP(expectScreen(QStringLiteral("ChildHomeScreen")));
        AWAIT(childHome()->property("phase").toString() == QLatin1String("home"), QStringLiteral("the child home's status"));
    }

    void childParentTurnsProtectionOff()
    {
        STEP(expectScreen(QStringLiteral("ChildHomeScreen")));
        AWAIT(childHome()->property("phase").toString() == QLatin1String("home"), QStringLiteral("the child home's status"));
        QMetaObject::invokeMethod(childHome(), "openParentAccess");
        AWAIT(app.shown(QStringLiteral("pinPad")), QStringLiteral("the PIN pad"));
        for (const QChar digit : env("JOURNEY_PIN"))
            STEP(tap(QStringLiteral("key_") + digit));
        STEP(tap(QStringLiteral("continueButton")));
        QQuickItem *sheet = topScreen();
        QVERIFY(sheet);
        QObject *access = sheet->property("controller").value<QObject *>();
        QVERIFY(access);
        AWAIT(access->property("menuShown").toBool(), QStringLiteral("the parent menu"));
        QMetaObject::invokeMethod(access, "confirmTurnOff");
        STEP(tap(QStringLiteral("confirmTurnOff")));
        STEP(expectScreen(QStringLiteral("WelcomeScreen")));
    }

    // The set-up's pairing, and then the process ends before the mode is stored.
    void childPairsAndStopsBeforeTheMode()
    {
        STEP(expectScreen(QStringLiteral("WelcomeScreen")));
        PairingRequest request;
        request.pairingCode = env("JOURNEY_CODE");
        await(ChildProtection::instance().pairThisDevice(std::move(request)), kScreenMs);
    }

    // Set up again on a device that is paired already: it ends in the child home.
    void childSetsUpAgain() { setUpChildDevice(); }
};

QTEST_MAIN(ProgramJourneySteps)
#include "program_journey_steps.moc"
