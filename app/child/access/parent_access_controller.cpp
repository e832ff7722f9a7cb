/*
 * Takes the parent access sheet from typed digits to a single result. Digits from the pad or a
 * keyboard gather in m_digits, submit starts an asynchronous check, and acceptance opens the menu,
 * from which finish emits the choice with the accepted secret. Flags gate the steps: m_busy during
 * a check, m_confirming during the turn-off question, m_finished once the result is out. The
 * coroutines watch the controller through a QPointer, since it may be destroyed while they wait.
 */
#include "child/access/parent_access_controller.h"

#include "agent/backend/local_service_error.h"
#include "child/protection/child_protection.h"
#include "foundation/cloud/parent_api_client.h"
#include "foundation/errors/coded_error.h"
#include "foundation/format/duration_format.h"
#include "foundation/platform/haptics.h"
#include "foundation/ui/presenters.h"

#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace halcyne {

namespace {
const QUrl kTurnOffDialog(QStringLiteral("qrc:/Halcyne/TurnOffProtectionDialog.qml"));
}

void ParentAccessController::setPaused(bool paused)
{
    if (m_paused == paused)
        return;
    m_paused = paused;
    // pauseTitle is notified by this signal too, so its text follows the state.
    Q_EMIT pausedChanged();
}

QString ParentAccessController::hintText() const
{
    // A refusal empties the digits, so the hint is back together with pinError.
    return m_digits.isEmpty() ? QStringLiteral("PIN: 4 to 8 digits · Unlock code: 8 digits") : QString();
}

void ParentAccessController::setHelpShown(bool shown)
{
    if (m_helpShown == shown)
        return;
    m_helpShown = shown;
    Q_EMIT changed();
}

void ParentAccessController::setPauseMinutes(int minutes)
{
    if (m_pauseMinutes == minutes)
        return;
    m_pauseMinutes = minutes;
    Q_EMIT changed();
}

QString ParentAccessController::pauseLabel() const
{
    return QStringLiteral("Pause for ") + formatDurationChoice(m_pauseMinutes);
}

QString ParentAccessController::pauseTitle() const
{
    return m_paused ? QStringLiteral("Pause for longer") : QStringLiteral("Pause protection");
}

void ParentAccessController::appendDigit(const QString &digit)
{
    // isDigit also accepts digits of other scripts; the comparison with '9' leaves only 0 to 9. A
    // ninth digit is dropped without a message.
    if (m_busy || m_menuShown || digit.size() != 1 || !digit.at(0).isDigit() || digit.at(0).unicode() > '9'
        || m_digits.size() >= kMaxDigits)
        return;
    Haptics::instance().play(Haptics::KeyPress);
    m_digits += digit;
    m_pinError.reset();
    Q_EMIT changed();
}

void ParentAccessController::deleteDigit()
{
    if (m_busy || m_digits.isEmpty())
        return;
    Haptics::instance().play(Haptics::KeyPress);
    m_digits.chop(1);
    Q_EMIT changed();
}

void ParentAccessController::clearDigits()
{
    // While a check runs the secret being checked stays as it was submitted.
    if (m_busy || m_digits.isEmpty())
        return;
    m_digits.clear();
    Q_EMIT changed();
}

void ParentAccessController::submit()
{
    if (!canSubmit())
        return;
    // Set before the coroutine starts: a QCoro task runs at once up to its first suspension, so a
    // check that finishes immediately would clear the flag before it was set, leaving the pad
    // busy.
    m_busy = true;
    Q_EMIT changed();
    runSubmit(m_digits);
}

// Gives no value when accepted, else the text to show. Only service errors are handled here; other
// exceptions pass to runSubmit.
QCoro::Task<std::optional<QString>> ParentAccessController::verifyParentCode(QString secret)
{
    try {
        co_await ChildProtection::instance().performParentAction(std::move(secret), QStringLiteral("verify"));
    } catch (const LocalServiceError &e) {
        // A service that does not know "verify" lets the parent through; the action
        // itself is checked again when it is carried out.
        if (e.code() == QLatin1String("bad_action"))
            co_return std::nullopt;
        co_return e.message();
    }
    co_return std::nullopt;
}

QCoro::Task<> ParentAccessController::runSubmit(QString secret)
{
    QPointer<ParentAccessController> self(this);
    std::optional<QString> rejection;
    try {
        QCoro::Task<std::optional<QString>> check = m_verify ? m_verify(secret) : verifyParentCode(secret);
        rejection = co_await std::move(check);
    } catch (const std::exception &e) {
        // An exception that reaches this point counts as a refusal, so the menu stays closed.
        rejection = errorMessageToShow(e);
    } catch (...) {
        rejection = QString::fromLatin1(kGenericErrorMessage);
    }
    // The controller may be gone after the wait; touching a member then would be use after free.
    if (!self)
        co_return;
    m_busy = false;
    if (!rejection) {
        Haptics::instance().play(Haptics::Accepted);
        m_menuShown = true;
        m_acceptedSecret = secret; // exactly what was checked
    } else {
        Haptics::instance().play(Haptics::Rejected);
        m_pinError = *rejection;
        m_digits.clear();
    }
    Q_EMIT changed();
}

void ParentAccessController::showPreview(bool menu, const QString &pinError)
{
    m_menuShown = menu;
    m_pinError = pinError.isEmpty() ? std::nullopt : std::optional<QString>(pinError);
    Q_EMIT changed();
}

// Digits, Backspace and Enter are reported as used even when the pad ignores them, such as a digit
// during a check. With the menu open no key is used.
bool ParentAccessController::handleKey(int key, const QString &text)
{
    if (m_menuShown)
        return false;
    if (text.size() == 1 && text.at(0) >= u'0' && text.at(0) <= u'9') {
        appendDigit(text);
        return true;
    }
    if (key == Qt::Key_Backspace) {
        deleteDigit();
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        submit();
        return true;
    }
    return false;
}

void ParentAccessController::finish(const QString &action, int minutes)
{
    // Lets one result out at most, so a double tap on a menu entry emits once.
    if (!m_menuShown || m_finished)
        return;
    m_finished = true;
    Q_EMIT finished({{QStringLiteral("action"), action},
                     {QStringLiteral("minutes"), minutes},
                     {QStringLiteral("secret"), m_acceptedSecret}});
}

void ParentAccessController::confirmTurnOff()
{
    if (!m_menuShown || m_finished || m_confirming)
        return;
    m_confirming = true;
    runConfirmTurnOff();
}

QCoro::Task<> ParentAccessController::runConfirmTurnOff()
{
    QPointer<ParentAccessController> self(this);
    QVariant answer;
    try {
        answer = co_await showAppDialog(kTurnOffDialog);
    } catch (...) {
        // A dialog that fails counts as not confirmed.
        answer = QVariant();
    }
    if (!self)
        co_return;
    m_confirming = false;
    // Only a real boolean true turns protection off; a dialog closed without an answer, or a value
    // of another type, leaves the menu open for another choice.
    if (answer.typeId() != QMetaType::Bool || !answer.toBool())
        co_return;
    // The question's route is still closing while this runs: the sheet closes once the
    // navigator is done with it.
    QTimer::singleShot(0, this, [this] { finish(QStringLiteral("exit")); });
}

} // namespace halcyne
