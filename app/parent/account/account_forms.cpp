/*
 * Drives the account forms: signing in, creating an account, confirming an e-mail address and
 * resetting a password. A submission passes beginSubmission, which refuses a second one while the
 * first is running, and then hands a coroutine to endSubmissionAfter, which turns a failure into
 * the form's error and ends the busy state. The coroutines call the shared API client and, where
 * the step asks for it, move the route. A controller may be destroyed while a request is pending,
 * so they take their input by value and check a QPointer before touching the controller again.
 */
#include "account_forms.h"

#include "foundation/cloud/parent_api_client.h"
#include "foundation/ui/presenters.h"
#include "foundation/ui/time_zones.h"

#include <QPointer>
#include <QTimer>

namespace halcyne {

namespace {

const QString kParentShell = QStringLiteral("ParentShell");
const QString kVerifyEmailScreen = QStringLiteral("VerifyEmailScreen");

ParentApiClient &api()
{
    return ParentApiClient::instance();
}

} // namespace

const QList<CountryChoice> &countryChoices()
{
    // "IN" must stay in this list: the constructor of CreateAccountController dereferences its
    // zone without a test. Zones are written with their current names, because countryTimeZone
    // returns them as they stand. A country with several zones, such as the United States, has one
    // of them as its proposal.
    static const QList<CountryChoice> list{
        {"IN", "India", "Asia/Kolkata"},
        {"US", "United States", "America/New_York"},
        {"GB", "United Kingdom", "Europe/London"},
        {"CA", "Canada", "America/Toronto"},
        {"AU", "Australia", "Australia/Sydney"},
        {"AE", "United Arab Emirates", "Asia/Dubai"},
        {"SG", "Singapore", "Asia/Singapore"},
        {"DE", "Germany", "Europe/Berlin"},
        {"FR", "France", "Europe/Paris"},
        {"NZ", "New Zealand", "Pacific/Auckland"},
        {"ZA", "South Africa", "Africa/Johannesburg"},
        {"SA", "Saudi Arabia", "Asia/Riyadh"},
        {"QA", "Qatar", "Asia/Qatar"},
    };
    return list;
}

std::optional<QString> countryTimeZone(const QString &code)
{
    // The code must match exactly; "in" or an unknown code gives none.
    for (const CountryChoice &c : countryChoices()) {
        if (code == QLatin1String(c.code))
            return QString::fromLatin1(c.timeZone);
    }
    return std::nullopt;
}

// --- The common submission path ------------------------------------------------------

AccountFormController::AccountFormController(QObject *parent) : QObject(parent)
{
    connect(&m_route, &ScreenRoute::screenChanged, this, &AccountFormController::screenChanged);
    connect(&m_route, &ScreenRoute::routesChanged, this, &AccountFormController::canGoBackChanged);
}

void AccountFormController::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void AccountFormController::setFormError(const QString &message)
{
    if (m_formError == message)
        return;
    m_formError = message;
    Q_EMIT formErrorChanged();
}

// A result of true obliges the caller to pass a step to endSubmissionAfter, since that is where
// the busy state ends. The message of an earlier attempt is cleared at the start, so it does not
// stand beside a running request.
bool AccountFormController::beginSubmission()
{
    if (m_busy)
        return false;
    setBusy(true);
    setFormError(QString());
    return true;
}

QCoro::Task<> AccountFormController::endSubmissionAfter(QCoro::Task<> step)
{
    // Taken before the wait, because afterwards "this" may no longer exist.
    QPointer<AccountFormController> self(this);
    QString error;
    try {
        // An exception thrown inside the step is kept in its task and comes out here, so the steps
        // need no error display of their own.
        co_await std::move(step);
    } catch (const std::exception &e) {
        // A service error shows its own message; anything else the generic one.
        error = errorMessageToShow(e);
    } catch (...) {
        // Catches thrown values that do not derive from std::exception; if one escaped, the form
        // would stay busy.
        error = QString::fromLatin1(kGenericErrorMessage);
    }
    if (!self || !self->isOpen())
        co_return;
    // After a success the text is empty. The error is set before the busy state ends, so whoever
    // reacts to busyChanged already finds the outcome.
    self->setFormError(error);
    self->setBusy(false);
}

// --- Sign in ---------------------------------------------------------------------------

QString SignInController::mainButtonText() const
{
    return busy() ? QStringLiteral("Signing in…") : QStringLiteral("Sign in");
}

void SignInController::submit()
{
    if (!beginSubmission())
        return;
    // The e-mail loses its surrounding spaces; a password is sent exactly as typed.
    endSubmissionAfter(signIn(m_email.trimmed(), m_password));
}

QCoro::Task<> SignInController::signIn(QString email, QString password)
{
    QPointer<SignInController> self(this);
    try {
        co_await api().signIn(email, password);
    } catch (const ParentApiError &e) {
        // Other errors go on to endSubmissionAfter, which shows them. With the controller gone or
        // closed this one is passed on too, and is dropped there.
        if (e.code() != QLatin1String("email_not_verified") || !self || !self->isOpen())
            throw;
        // Not an error to show: the address still needs its code.
        if (self->mayNavigate())
            self->routeRef().push(kVerifyEmailScreen, {{QStringLiteral("email"), email}});
        // A normal return counts as success, so the form becomes usable again without a message.
        co_return;
    }
    if (self && self->mayNavigate())
        self->routeRef().replaceAll(kParentShell);
}

void SignInController::openResetPassword()
{
    if (mayNavigate())
        routeRef().push(QStringLiteral("ResetPasswordScreen"));
}

void SignInController::openCreateAccount()
{
    if (mayNavigate())
        routeRef().push(QStringLiteral("CreateAccountScreen"));
}

// --- Create account ----------------------------------------------------------------------

CreateAccountController::CreateAccountController(QObject *parent)
    : AccountFormController(parent), m_country(QStringLiteral("IN")),
      m_timeZone(*countryTimeZone(QStringLiteral("IN")))
{
    // canSubmitChanged has two sources: the busy state, forwarded here, and the consent in
    // setConsentGiven.
    connect(this, &AccountFormController::busyChanged, this, &CreateAccountController::canSubmitChanged);
    // The device's own zone is proposed once known, unless the parent picked one first.
    QTimer::singleShot(0, this, [this] {
        // Runs once control is back in the event loop, and not at all if the controller is
        // destroyed before. On a device in "Asia/Dubai" the initial "Asia/Kolkata" is replaced;
        // when no offered zone is found, the initial one stays.
        if (const auto zone = detectDeviceTimeZone(); zone && !m_zoneSet)
            applyDetectedZone(*zone);
    });
}

// The index also fits the result of countries(), as both follow the order of countryChoices(). A
// code that is not in the list gives -1.
int CreateAccountController::countryIndex() const
{
    const auto &list = countryChoices();
    for (int i = 0; i < list.size(); ++i) {
        if (m_country == QLatin1String(list[i].code))
            return i;
    }
    return -1;
}

void CreateAccountController::setConsentGiven(bool given)
{
    if (m_consentGiven == given)
        return;
    m_consentGiven = given;
    Q_EMIT consentGivenChanged();
    Q_EMIT canSubmitChanged();
}

QVariantList CreateAccountController::countries() const
{
    QVariantList list;
    for (const CountryChoice &c : countryChoices())
        list.append(QVariantMap{{QStringLiteral("code"), QString::fromLatin1(c.code)},
                                {QStringLiteral("name"), QString::fromLatin1(c.name)}});
    return list;
}

QString CreateAccountController::mainButtonText() const
{
    return busy() ? QStringLiteral("Creating your account…") : QStringLiteral("Create account");
}

void CreateAccountController::onCountryChanged(const QString &code)
{
    m_country = code;
    // The zone follows the country until one has been set: choosing "DE" then proposes
    // "Europe/Berlin", while a detected "Asia/Dubai" would stay. A code without a known zone
    // leaves the previous zone in place.
    if (!m_zoneSet) {
        if (const auto zone = countryTimeZone(code))
            m_timeZone = *zone;
    }
    // One signal covers both country and zone, and it is sent even when the zone stayed the same.
    Q_EMIT placeChanged();
}

void CreateAccountController::applyDetectedZone(const QString &zone)
{
    m_timeZone = zone;
    // From here on a change of country no longer alters the zone.
    m_zoneSet = true;
    Q_EMIT placeChanged();
}

void CreateAccountController::submit()
{
    // Consent is tested first on purpose: beginSubmission sets the busy state, and leaving after
    // that without a step would keep the form locked.
    if (!m_consentGiven || !beginSubmission())
        return;
    endSubmissionAfter(registerAccount(m_email.trimmed(), m_password, m_name.trimmed(), m_country, m_timeZone));
}

QCoro::Task<> CreateAccountController::registerAccount(QString email, QString password, QString name,
                                                       QString country, QString timeZone)
{
    QPointer<CreateAccountController> self(this);
    // A failure leaves the coroutine here and reaches endSubmissionAfter, so the code screen is
    // not opened.
    co_await api().registerAccount(email, password, name, country, timeZone);
    // Registration does not sign in: the session comes with the verified code.
    if (self && self->mayNavigate())
        self->routeRef().push(kVerifyEmailScreen, {{QStringLiteral("email"), email}});
}

// --- Verify e-mail --------------------------------------------------------------------------

QString VerifyEmailController::subtitle() const
{
    return QStringLiteral("We sent a 6-digit code to ") + m_email + QStringLiteral(".");
}

QString VerifyEmailController::mainButtonText() const
{
    return busy() ? QStringLiteral("Checking the code…") : QStringLiteral("Confirm");
}

void VerifyEmailController::submit()
{
    if (!beginSubmission())
        return;
    // The code loses surrounding spaces, which pasting often brings along. The sign-in and
    // registration steps hand over the address already trimmed.
    endSubmissionAfter(verify(m_email, m_code.trimmed()));
}

QCoro::Task<> VerifyEmailController::verify(QString email, QString code)
{
    QPointer<VerifyEmailController> self(this);
    co_await api().verifyEmail(email, code); // stores the session
    if (self && self->mayNavigate())
        self->routeRef().replaceAll(kParentShell);
}

void VerifyEmailController::resendCode()
{
    // Shares the busy state with submit, so a code cannot be confirmed while another is being
    // requested, nor the other way round.
    if (!beginSubmission())
        return;
    endSubmissionAfter(resend(m_email));
}

QCoro::Task<> VerifyEmailController::resend(QString email)
{
    // Nothing of the controller is used after the wait, so no QPointer is needed.
    co_await api().resendVerificationCode(email);
}

// --- Reset password ---------------------------------------------------------------------------

ResetPasswordController::ResetPasswordController(QObject *parent) : AccountFormController(parent)
{
    // The button's text depends on the busy state as well as on the step, so a change of either
    // has to announce it.
    connect(this, &AccountFormController::busyChanged, this, &ResetPasswordController::mainButtonTextChanged);
}

QString ResetPasswordController::subtitle() const
{
    if (!m_codeSent)
        return QStringLiteral("We'll email a one-time code to your verified address. Your children's devices "
                              "stay protected meanwhile.");
    // Names the address the code was requested for, as kept by requestCode, and not the present
    // content of the field.
    return QStringLiteral("If ") + m_sentTo
           + QStringLiteral(" has an account, a code is on its way. It works once and for 15 minutes.");
}

QString ResetPasswordController::mainButtonText() const
{
    if (!m_codeSent)
        return busy() ? QStringLiteral("Sending…") : QStringLiteral("Email me a code");
    return busy() ? QStringLiteral("Saving…") : QStringLiteral("Set new password");
}

void ResetPasswordController::submit()
{
    if (!beginSubmission())
        return;
    // One button serves both steps: the first submission asks for the code, and once requestCode
    // has set the flag the next one sends the new password. The password is not trimmed.
    if (!m_codeSent)
        endSubmissionAfter(requestCode(m_email.trimmed()));
    else
        endSubmissionAfter(setNewPassword(m_email.trimmed(), m_code.trimmed(), m_newPassword));
}

QCoro::Task<> ResetPasswordController::requestCode(QString email)
{
    QPointer<ResetPasswordController> self(this);
    co_await api().requestPasswordReset(email);
    // A form that closed during the request keeps its first step, and no signals are sent.
    if (!self || !self->isOpen())
        co_return;
    // The form's second step: the address is locked and the code and new password appear.
    self->m_sentTo = email;
    self->m_codeSent = true;
    // Both fields are set before the first signal, because handlers read the subtitle and button
    // text at once. The busy state is still on here; the button's resting text follows when
    // endSubmissionAfter ends it.
    Q_EMIT self->codeSentChanged();
    Q_EMIT self->subtitleChanged();
    Q_EMIT self->mainButtonTextChanged();
}

QCoro::Task<> ResetPasswordController::setNewPassword(QString email, QString code, QString password)
{
    QPointer<ResetPasswordController> self(this);
    co_await api().resetPassword(email, code, password);
    // By now the password has been changed; if the form has closed meanwhile, just the toast and
    // the step back are left out.
    if (!self || !self->isOpen())
        co_return;
    showToast(QStringLiteral("Password changed. Every device signed in to your account was signed out."));
    // The toast above does not depend on this test, so the success is reported even when the route
    // may not move.
    if (self->mayNavigate())
        self->routeRef().goBack();
}

} // namespace halcyne
