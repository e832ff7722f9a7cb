#include "account/account_module.h"

#include <QDebug>

namespace halcyne::standin {

namespace {

const QString kMinPasswordMessage = QStringLiteral("Choose a password of at least 10 characters.");

Response badRequest(const QString &message)
{
    return Response::error(400, QStringLiteral("invalid_request"), message);
}

// A body that is not an object, a missing key and a value that is not a string all give an empty
// string, so callers handle the three cases alike.
QString text(const Json &body, const char *key)
{
    return body.is_object() && body.contains(key) ? fromJson(body[key]) : QString();
}

bool plausibleEmail(const QString &email)
{
    const int at = email.indexOf(QLatin1Char('@'));
    return at > 0 && at == email.lastIndexOf(QLatin1Char('@')) && email.indexOf(QLatin1Char('.'), at) > at + 1
           && !email.endsWith(QLatin1Char('.')) && !email.contains(QLatin1Char(' '));
}

class AccountModule : public Module {
public:
    explicit AccountModule(FamilyStore &store) : m_store(store) {}

    std::optional<Response> handle(const Request &request) override
    {
        if (!request.path.startsWith(QLatin1String("/api/account/")))
            return std::nullopt;
        // What follows the prefix must match an action exactly: "/api/account/login" leaves
        // "login", while "/api/account/login/" leaves "login/" and matches nothing.
        const QString action = request.path.mid(int(qstrlen("/api/account/")));
        if (request.method != "POST")
            return Response::error(405, QStringLiteral("method_not_allowed"),
                                   QStringLiteral("Method not allowed."));
        const auto parsed = request.json();
        // This check comes before the dispatch, so signout needs a JSON object as its body too,
        // although it reads nothing from it.
        if (!parsed || !parsed->is_object())
            return badRequest(QStringLiteral("The request body must be a JSON object."));
        const Json &body = *parsed;
        if (action == QLatin1String("register"))
            return registerAccount(body);
        if (action == QLatin1String("verify"))
            return verify(body);
        if (action == QLatin1String("resend"))
            return resend(body);
        if (action == QLatin1String("login"))
            return login(body);
        if (action == QLatin1String("forgot"))
            return forgot(body);
        if (action == QLatin1String("reset"))
            return reset(body);
        if (action == QLatin1String("signout"))
            return signout(request);
        if (action == QLatin1String("delete"))
            return deleteAccount(request, body);
        // An unknown action gets no answer from this module, but only for a POST with a valid
        // body; the checks above have already answered the rest.
        return std::nullopt;
    }

private:
    void sendVerificationCode(Account &account)
    {
        // A new code always differs from the one it replaces, so the old one stops working.
        const QString previous = account.verifyCode;
        // A new account has an empty previous code, so the loop runs once. On a resend it draws
        // again in the rare case that the same six digits come up.
        do
            account.verifyCode = FamilyStore::newDigits(6);
        while (account.verifyCode == previous);
        qInfo().noquote() << "stand-in mail: verification code for" << account.email << "is"
                          << account.verifyCode;
    }

    // Shared by verify and login, so a client gets the same token and account data from either and
    // need not sign in again after confirming its address.
    Response sessionReply(Account &account)
    {
        const QString token = m_store.createSession(account.id);
        return Response::json(Json{{"token", toJson(token)},
                                   {"account", {{"id", toJson(account.id)},
                                                {"email", toJson(account.email)},
                                                {"name", toJson(account.name)}}}});
    }

    Response registerAccount(const Json &body)
    {
        const QString email = text(body, "email").trimmed();
        // Unlike the e-mail and the name, the password is not trimmed: spaces at its ends count
        // towards the length and must be typed again at sign-in.
        const QString password = text(body, "password");
        const QString name = text(body, "name").trimmed();
        const QString country = text(body, "country");
        const QString timeZone = text(body, "time_zone");
        if (name.isEmpty())
            return badRequest(QStringLiteral("Tell us your name."));
        if (!plausibleEmail(email))
            return badRequest(QStringLiteral("Enter a valid e-mail address."));
        if (password.size() < 10)
            return badRequest(kMinPasswordMessage);
        if (country.size() != 2 || timeZone.isEmpty())
            return badRequest(QStringLiteral("Choose your country and time zone."));
        // The input checks come first, so a refused sign-up leaves an earlier unverified account
        // as it was.
        if (Account *existing = m_store.accountByEmail(email)) {
            if (existing->verified)
                return Response::error(409, QStringLiteral("email_taken"),
                                       QStringLiteral("An account with this e-mail already exists. Sign in instead."));
            m_store.removeAccount(existing->id); // an unfinished sign-up starts over
        }
        // createAccount does not look for duplicates itself; the lookup above is what keeps one
        // account per address.
        Account &account = m_store.createAccount(email, password, name, country, timeZone);
        sendVerificationCode(account);
        return Response::json(Json{{"ok", true},
                                   {"email", toJson(account.email)},
                                   {"verification_required", true}},
                              201);
    }

    Response verify(const Json &body)
    {
        Account *account = m_store.accountByEmail(text(body, "email"));
        const QString code = text(body, "code").trimmed();
        // The test for an empty stored code matters: without it, an empty code sent for an account
        // with nothing pending would match and open a session.
        if (!account || account->verifyCode.isEmpty() || code != account->verifyCode)
            return Response::error(400, QStringLiteral("invalid_code"),
                                   QStringLiteral("That code is not right. Check the e-mail or ask for a new one."));
        account->verified = true;
        // Clearing the code makes it work once; a second attempt with the same digits gets
        // "invalid_code".
        account->verifyCode.clear();
        return sessionReply(*account);
    }

    Response resend(const Json &body)
    {
        Account *account = m_store.accountByEmail(text(body, "email"));
        // The reply is the same for an unknown address, a verified account and a code really sent,
        // so it does not tell which one applied.
        if (account && !account->verified)
            sendVerificationCode(*account);
        return Response::json(Json{{"ok", true}});
    }

    Response login(const Json &body)
    {
        Account *account = m_store.accountByEmail(text(body, "email"));
        if (!account || !m_store.checkPassword(*account, text(body, "password")))
            return Response::error(401, QStringLiteral("invalid_credentials"),
                                   QStringLiteral("That e-mail and password don't match."));
        // Checked after the password, so the hint that the address is unconfirmed goes only to
        // someone who knows the password.
        if (!account->verified)
            return Response::error(403, QStringLiteral("email_not_verified"),
                                   QStringLiteral("Confirm your e-mail address first."));
        return sessionReply(*account);
    }

    Response forgot(const Json &body)
    {
        // The same answer whether or not the address has an account.
        if (Account *account = m_store.accountByEmail(text(body, "email")); account && account->verified) {
            // Asking again overwrites the earlier code and restarts its time. A code made at
            // 12:00:00 is accepted up to and including 12:15:00, because reset refuses it only
            // once the clock is past that moment.
            account->resetCode = FamilyStore::newDigits(6);
            account->resetCodeExpiresAt = m_store.now().addSecs(15 * 60);
            qInfo().noquote() << "stand-in mail: password reset code for" << account->email << "is"
                              << account->resetCode;
        }
        return Response::json(Json{{"ok", true}});
    }

    Response reset(const Json &body)
    {
        Account *account = m_store.accountByEmail(text(body, "email"));
        const QString code = text(body, "code").trimmed();
        if (!account || account->resetCode.isEmpty() || code != account->resetCode
            || m_store.now() > account->resetCodeExpiresAt)
            return Response::error(400, QStringLiteral("invalid_code"),
                                   QStringLiteral("That code is not right or has expired. Ask for a new one."));
        const QString password = text(body, "password");
        // The code is cleared further down, after this check, so a password that is too short can
        // be corrected and sent again with the same code.
        if (password.size() < 10)
            return badRequest(kMinPasswordMessage);
        m_store.setPassword(*account, password);
        account->resetCode.clear();
        // Sessions opened with the old password end here, and none is opened in their place: the
        // user signs in with the new one.
        m_store.endSessionsOf(account->id);
        return Response::json(Json{{"ok", true}});
    }

    Response signout(const Request &request)
    {
        // An unknown or already ended session removes nothing and still gets the "ok" reply, so
        // signing out twice does no harm.
        m_store.endSession(request.session());
        return Response::json(Json{{"ok", true}});
    }

    Response deleteAccount(const Request &request, const Json &body)
    {
        Account *account = nullptr;
        // The password is asked for even with a live session, so a session token alone cannot
        // delete the account.
        if (auto refused = requireSession(m_store, request, account))
            return *refused;
        if (!m_store.checkPassword(*account, text(body, "password")))
            return Response::error(403, QStringLiteral("wrong_password"),
                                   QStringLiteral("That password is not right."));
        m_store.removeAccount(account->id);
        return Response::json(Json{{"ok", true}});
    }

    FamilyStore &m_store;
};

} // namespace

std::optional<Response> requireSession(FamilyStore &store, const Request &request, Account *&account)
{
    // The caller's pointer is overwritten in either case and is null on a refusal, so callers must
    // return the refusal before they use the account.
    account = store.accountForSession(request.session());
    if (!account)
        return Response::error(401, QStringLiteral("invalid_session"),
                               QStringLiteral("Your session has ended. Sign in again."));
    return std::nullopt;
}

std::optional<QString> pendingVerificationCode(FamilyStore &store, const QString &email)
{
    const Account *account = store.accountByEmail(email);
    if (!account || account->verified || account->verifyCode.isEmpty())
        return std::nullopt;
    return account->verifyCode;
}

std::optional<QString> pendingResetCode(FamilyStore &store, const QString &email)
{
    const Account *account = store.accountByEmail(email);
    // The same conditions as in reset, so a code returned here is one that reset would accept at
    // this moment.
    if (!account || account->resetCode.isEmpty() || store.now() > account->resetCodeExpiresAt)
        return std::nullopt;
    return account->resetCode;
}

std::unique_ptr<Module> makeAccountModule(FamilyStore &store)
{
    return std::make_unique<AccountModule>(store);
}

} // namespace halcyne::standin
