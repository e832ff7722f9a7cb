#include "child_setup_controller.h"

#include "agent/backend/local_service_error.h"
#include "child/picker/child_picker.h"
#include "child/protection/child_protection.h"
#include "foundation/cloud/parent_api_client.h"
#include "foundation/json/json_value.h"
#include "foundation/store/secure_store.h"
#include "foundation/ui/app_navigator.h"
#include "foundation/ui/presenters.h"

#include <QPointer>
#include <QUrl>

#include <memory>

namespace halcyne {

namespace {

// The run ends without a message: the picker was closed, or the screen went away.
struct QuietEnd {};

// The child's name in a pairing reply: "child" as a text, or as an object's "name".
std::optional<QString> childNameIn(const BackendJson &reply)
{
    if (!reply.is_object())
        return std::nullopt;
    const auto it = reply.find("child");
    if (it == reply.end())
        return std::nullopt;
    const BackendJson *name = &*it;
    if (it->is_object()) {
        const auto inner = it->find("name");
        if (inner == it->end())
            return std::nullopt;
        name = &*inner;
    }
    if (!name->is_string())
        return std::nullopt;
    const QString text = QString::fromStdString(name->get<std::string>()).trimmed();
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// Pairs this device; none when it is paired already. A device registered by an earlier
// set-up that ended before it stored the mode stays as it is (its registration and its
// family's rules are kept), and this run stores the mode it lacked: the child home opens
// instead of a refusal with nothing to follow.
QCoro::Task<std::optional<BackendJson>> pairUnlessPaired(PairingRequest request)
{
    try {
        auto pairing = ChildProtection::instance().pairThisDevice(std::move(request));
        co_return co_await std::move(pairing);
    } catch (const LocalServiceError &e) {
        if (e.code() != QLatin1String("already_registered"))
            throw;
    }
    co_return std::nullopt;
}

QString textOf(const QVariantMap &map, const char *key)
{
    const QVariant value = map.value(QString::fromLatin1(key));
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

// Ends the transient session at the service and in memory; never fails.
QCoro::Task<> endSession(ParentApiClient &client)
{
    try {
        if (client.hasSession()) {
            auto signOut = client.signOut(true);
            co_await std::move(signOut);
        }
    } catch (...) {
        client.setSession(std::nullopt);
    }
}

} // namespace

ChildSetupController::ChildSetupController(QObject *parent) : QObject(parent) {}

ChildSetupController::~ChildSetupController() = default;

void ChildSetupController::setSignInMode(bool signInMode)
{
    if (m_busy || m_signInMode == signInMode)
        return;
    m_signInMode = signInMode;
    Q_EMIT signInModeChanged();
}

void ChildSetupController::setCode(const QString &code)
{
    if (m_code == code)
        return;
    m_code = code;
    Q_EMIT textsChanged();
}

void ChildSetupController::setEmail(const QString &email)
{
    if (m_email == email)
        return;
    m_email = email;
    Q_EMIT textsChanged();
}

void ChildSetupController::setPassword(const QString &password)
{
    if (m_password == password)
        return;
    m_password = password;
    Q_EMIT textsChanged();
}

QString ChildSetupController::buttonLabel() const
{
    return m_busy ? QStringLiteral("Setting up this device…") : QStringLiteral("Protect this device");
}

void ChildSetupController::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void ChildSetupController::setError(const QString &error)
{
    if (m_error == error)
        return;
    m_error = error;
    Q_EMIT errorChanged();
}

QString ChildSetupController::successText(const std::optional<QString> &childName)
{
    if (childName && !childName->isEmpty())
        return QStringLiteral("It now follows ") + *childName
               + QStringLiteral("'s rules. Halcyne stays on and visible here.");
    return QStringLiteral("Halcyne is on and stays visible here.");
}

void ChildSetupController::run()
{
    if (m_busy)
        return;
    runSetup();
}

QCoro::Task<> ChildSetupController::runSetup()
{
    if (m_busy)
        co_return;
    QPointer<ChildSetupController> self(this);
    // The way, and the texts, as they are now: nothing typed or switched later changes this run.
    const bool signInWay = m_signInMode;
    const QString code = m_code.trimmed();
    const QString email = m_email.trimmed();
    const QString password = m_password;
    m_busy = true;
    m_error.clear();
    Q_EMIT busyChanged();
    Q_EMIT errorChanged();

    std::unique_ptr<ParentApiClient> parent; // the sign-in way's transient session
    std::optional<QString> childName;
    std::optional<QString> failure;
    bool paired = false;
    try {
        if (!signInWay) {
            if (code.isEmpty())
                throw LocalServiceError(QStringLiteral("empty_code"), QString::fromUtf8(kEmptyCodeMessage));
            PairingRequest request;
            request.pairingCode = code;
            auto pairing = pairUnlessPaired(std::move(request));
            const std::optional<BackendJson> reply = co_await std::move(pairing);
            if (reply)
                childName = childNameIn(*reply);
        } else {
            parent = ParentApiClient::createTransient();
            auto signIn = parent->signIn(email, password);
            co_await std::move(signIn);
            auto listing = parent->listChildren();
            const CloudJson children = co_await std::move(listing);
            if (!self)
                throw QuietEnd{};
            if (children.empty())
                throw ParentApiError(QStringLiteral("no_child"), QString::fromUtf8(kNoChildMessage));
            const QVariantList choices = jsonToVariant(children).toList();
            auto picking = showChildPicker(choices, QStringLiteral("Protect this device"));
            const std::optional<ChildPickResult> pick = co_await std::move(picking);
            if (!self || !pick || !pick->child)
                throw QuietEnd{};
            const QString childId = textOf(*pick->child, "id");
            const QString pickedName = textOf(*pick->child, "name");
            PairingRequest request;
            request.sessionToken = parent->session();
            request.childId = childId;
            auto pairing = pairUnlessPaired(std::move(request));
            const std::optional<BackendJson> reply = co_await std::move(pairing);
            // Paired before, the device keeps the child it had: no name is claimed for it.
            if (reply)
                childName = pickedName.isEmpty() ? childNameIn(*reply) : std::optional<QString>(pickedName);
            co_await endSession(*parent);
        }
        auto storing = writeSecureValue(QString::fromLatin1(kModeKey), QStringLiteral("child"));
        co_await std::move(storing);
        paired = true;
    } catch (const QuietEnd &) {
    } catch (const std::exception &e) {
        failure = errorMessageToShow(e);
    } catch (...) {
        failure = QString::fromLatin1(kGenericErrorMessage);
    }

    // Whatever happened, the parent's session does not outlive the run.
    if (parent)
        co_await endSession(*parent);
    parent.reset();

    if (!self)
        co_return;
    if (!paired) {
        if (failure)
            setError(*failure);
        setBusy(false);
        co_return;
    }
    try {
        QVariantMap success;
        success.insert(QStringLiteral("message"), successText(childName));
        auto dialog = showAppDialog(QUrl(QStringLiteral("qrc:/Halcyne/ChildSetupSuccessView.qml")), success, false);
        co_await std::move(dialog);
        if (!self)
            co_return;
        if (AppNavigator *navigator = AppNavigator::root()) {
            // The child home replaces every route: there is no way back to the set-up.
            navigator->replaceAll(QUrl(QStringLiteral("qrc:/Halcyne/ChildHomeScreen.qml")),
                                  {{QStringLiteral("objectName"), QStringLiteral("ChildHomeScreen")}});
        }
    } catch (...) {
        // The device is paired and the mode stored; the next start opens the child home.
        if (self)
            setBusy(false);
    }
}

} // namespace halcyne
