#pragma once

// The four account forms: sign-in, account creation, e-mail verification and password
// reset. Each screen's controller holds the form's fields, its busy state and its error
// line, and runs its requests through the ParentApiClient.
//
// Every submission goes through one path: the form turns busy (a second tap starts
// nothing), its error line clears, the request runs; afterwards, if the form is still
// open, the button comes back and any failure is shown under the fields: the
// service's own message, or "Something went wrong." for anything else. A form moves on
// (pushes the next form, opens the parent shell) only while it is still the top route,
// so a late reply never navigates from under a screen the parent has opened since.

#include "parent/welcome/screen_route.h"

#include <QCoroTask>
#include <QObject>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace halcyne {

// The countries a new account can choose, in the list's order, with the zone each
// proposes: {"IN", "India", "Asia/Kolkata"}, ...
struct CountryChoice {
    const char *code;
    const char *name;
    const char *timeZone;
};
const QList<CountryChoice> &countryChoices();
// The proposed zone of a country code; none for a code not in the list.
std::optional<QString> countryTimeZone(const QString &code);

class AccountFormController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the account forms")
    Q_PROPERTY(QQuickItem *screen READ screen WRITE setScreen NOTIFY screenChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // The error line's text; empty when there is none.
    Q_PROPERTY(QString formError READ formError NOTIFY formErrorChanged)
    // The frame shows its back button: a page lies below the form.
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY canGoBackChanged)

public:
    explicit AccountFormController(QObject *parent = nullptr);

    QQuickItem *screen() const { return m_route.screen(); }
    void setScreen(QQuickItem *screen) { m_route.setScreen(screen); }
    bool busy() const { return m_busy; }
    QString formError() const { return m_formError; }
    bool canGoBack() const { return m_route.canGoBack(); }
    const ScreenRoute &route() const { return m_route; }

Q_SIGNALS:
    void screenChanged();
    void busyChanged();
    void formErrorChanged();
    void canGoBackChanged();

protected:
    // Starts a submission: false (and nothing changes) while one is running.
    bool beginSubmission();
    // Awaits the submission's request step and ends the submission (see above). Never
    // throws.
    QCoro::Task<> endSubmissionAfter(QCoro::Task<> step);
    // The form's screen is still open.
    bool isOpen() const { return m_route.isOpen(); }
    // The form may navigate: it is still the top route.
    bool mayNavigate() const { return m_route.isTop(); }
    ScreenRoute &routeRef() { return m_route; }

private:
    void setBusy(bool busy);
    void setFormError(const QString &message);

    ScreenRoute m_route;
    bool m_busy = false;
    QString m_formError;
};

class SignInController : public halcyne::AccountFormController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email MEMBER m_email NOTIFY fieldsChanged)
    Q_PROPERTY(QString password MEMBER m_password NOTIFY fieldsChanged)
    Q_PROPERTY(QString mainButtonText READ mainButtonText NOTIFY busyChanged)

public:
    using AccountFormController::AccountFormController;
    QString mainButtonText() const;

    // Signs in with the trimmed e-mail and the password as typed. Success replaces every
    // route with the parent shell; an unverified address opens its verification form.
    Q_INVOKABLE void submit();
    // The secondary buttons: always available, they only navigate.
    Q_INVOKABLE void openResetPassword();
    Q_INVOKABLE void openCreateAccount();

Q_SIGNALS:
    void fieldsChanged();

private:
    QCoro::Task<> signIn(QString email, QString password);

    QString m_email;
    QString m_password;
};

class CreateAccountController : public halcyne::AccountFormController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER m_name NOTIFY fieldsChanged)
    Q_PROPERTY(QString email MEMBER m_email NOTIFY fieldsChanged)
    Q_PROPERTY(QString password MEMBER m_password NOTIFY fieldsChanged)
    Q_PROPERTY(QString country READ country NOTIFY placeChanged)
    Q_PROPERTY(int countryIndex READ countryIndex NOTIFY placeChanged)
    Q_PROPERTY(QString timeZone READ timeZone NOTIFY placeChanged)
    Q_PROPERTY(bool zoneSet READ zoneSet NOTIFY placeChanged)
    Q_PROPERTY(bool consentGiven READ consentGiven WRITE setConsentGiven NOTIFY consentGivenChanged)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY canSubmitChanged)
    // [{ code, name }] in the list's order.
    Q_PROPERTY(QVariantList countries READ countries CONSTANT)
    Q_PROPERTY(QString mainButtonText READ mainButtonText NOTIFY busyChanged)

public:
    explicit CreateAccountController(QObject *parent = nullptr);

    QString country() const { return m_country; }
    int countryIndex() const;
    QString timeZone() const { return m_timeZone; }
    bool zoneSet() const { return m_zoneSet; }
    bool consentGiven() const { return m_consentGiven; }
    void setConsentGiven(bool given);
    bool canSubmit() const { return !busy() && m_consentGiven; }
    QVariantList countries() const;
    QString mainButtonText() const;

    // The country chosen: while the zone still follows the country, the zone becomes
    // the country's; a zone taken from the device or picked stays.
    Q_INVOKABLE void onCountryChanged(const QString &code);
    // A zone from the device or picked by the parent; the country no longer moves it.
    Q_INVOKABLE void applyDetectedZone(const QString &zone);
    // Registers with the trimmed e-mail and name, the password as typed, the country
    // and the zone; success opens the verification form for that e-mail.
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void fieldsChanged();
    void placeChanged();
    void consentGivenChanged();
    void canSubmitChanged();

private:
    QCoro::Task<> registerAccount(QString email, QString password, QString name, QString country,
                                  QString timeZone);

    QString m_name;
    QString m_email;
    QString m_password;
    QString m_country;
    QString m_timeZone;
    bool m_zoneSet = false;
    bool m_consentGiven = false;
};

class VerifyEmailController : public halcyne::AccountFormController {
    Q_OBJECT
    QML_ELEMENT
    // The address the form was opened for.
    Q_PROPERTY(QString email MEMBER m_email NOTIFY emailChanged)
    Q_PROPERTY(QString code MEMBER m_code NOTIFY fieldsChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY emailChanged)
    Q_PROPERTY(QString mainButtonText READ mainButtonText NOTIFY busyChanged)

public:
    using AccountFormController::AccountFormController;
    QString subtitle() const;
    QString mainButtonText() const;

    // Confirms the trimmed code; success stores the session and replaces every route
    // with the parent shell.
    Q_INVOKABLE void submit();
    // Asks the service for a new code for the form's address.
    Q_INVOKABLE void resendCode();

Q_SIGNALS:
    void emailChanged();
    void fieldsChanged();

private:
    QCoro::Task<> verify(QString email, QString code);
    QCoro::Task<> resend(QString email);

    QString m_email;
    QString m_code;
};

class ResetPasswordController : public halcyne::AccountFormController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email MEMBER m_email NOTIFY fieldsChanged)
    Q_PROPERTY(QString code MEMBER m_code NOTIFY fieldsChanged)
    Q_PROPERTY(QString newPassword MEMBER m_newPassword NOTIFY fieldsChanged)
    Q_PROPERTY(bool codeSent READ codeSent NOTIFY codeSentChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY subtitleChanged)
    Q_PROPERTY(QString mainButtonText READ mainButtonText NOTIFY mainButtonTextChanged)

public:
    explicit ResetPasswordController(QObject *parent = nullptr);
    bool codeSent() const { return m_codeSent; }
    QString subtitle() const;
    QString mainButtonText() const;

    // First step: asks for a code for the trimmed e-mail. Second step: sets the new
    // password with the code, then says so and goes back to the screen below.
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void fieldsChanged();
    void codeSentChanged();
    void subtitleChanged();
    void mainButtonTextChanged();

private:
    QCoro::Task<> requestCode(QString email);
    QCoro::Task<> setNewPassword(QString email, QString code, QString password);

    QString m_email;
    QString m_code;
    QString m_newPassword;
    QString m_sentTo; // the trimmed address the code went to
    bool m_codeSent = false;
};

} // namespace halcyne
