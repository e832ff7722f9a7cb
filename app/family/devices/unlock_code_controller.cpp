/*
 * Keeps one unlock code on display and replaces it when it runs out. The first fetch starts when
 * the component is complete; after that tick() notices the expiry and calls loadUnlockCode(),
 * whose result or error goes into fields the getters read. A failed fetch leaves the old code in
 * m_code, which keeps tick() retrying; while there is no code, tick() does nothing and retry() is
 * the way to a new fetch. copyCode() and forgetCopiedCode() work as a pair through m_copied.
 */
#include "unlock_code_controller.h"

#include "device_records.h"

#include "foundation/cloud/parent_api_client.h"
#include "foundation/ui/presenters.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>

namespace halcyne::devices {

UnlockCodeController::UnlockCodeController(QObject *parent) : QObject(parent) {}

UnlockCodeController::~UnlockCodeController()
{
    *m_alive = false;
    // The clipboard's content outlives this object, so the code is taken off while m_copied still
    // exists.
    forgetCopiedCode();
}

void UnlockCodeController::componentComplete()
{
    loadUnlockCode();
    m_timer = UiClock::current().start(1000, true, [this] { tick(); });
}

QString UnlockCodeController::shownCode() const
{
    return formatUnlockCode(m_code);
}

QString UnlockCodeController::spokenCode() const
{
    QStringList chars;
    for (const QChar c : m_code)
        chars.append(QString(c));
    return chars.join(QLatin1Char(' '));
}

int UnlockCodeController::secondsLeft() const
{
    if (m_code.isEmpty())
        return 0;
    // Rounds up: 2500 ms left shows 3, and 0 is reached exactly at the deadline, when tick() may
    // fetch.
    return int(std::clamp<long long>((m_deadlineMs - nowMs() + 999) / 1000, 0, 9999));
}

double UnlockCodeController::ringValue() const
{
    return m_code.isEmpty() ? 0.0 : std::clamp(double(secondsLeft()) / m_period, 0.0, 1.0);
}

QString UnlockCodeController::countdownText() const
{
    return QStringLiteral("new code in ") + formatCountdown(secondsLeft());
}

void UnlockCodeController::retry()
{
    if (m_inFlight)
        return;
    // A retry by hand does not wait for m_retryAtMs.
    loadUnlockCode();
}

QCoro::Task<> UnlockCodeController::loadUnlockCode()
{
    if (m_inFlight)
        co_return;
    std::weak_ptr<bool> alive = m_alive;
    const int sequence = ++m_sequence;
    m_inFlight = true;
    ++m_fetches;
    Q_EMIT changed();
    try {
        const Json reply = co_await ParentApiClient::instance().fetchUnlockCode(m_deviceId);
        // The object may be gone when the reply comes, so expired() is tested before any member is
        // read.
        if (alive.expired() || sequence != m_sequence)
            co_return;
        m_inFlight = false;
        const QString code = textOf(reply, "code");
        const auto expires = reply.is_object() ? reply.find("expires_in") : reply.end();
        if (code.isEmpty() || expires == reply.end() || !expires->is_number())
            throw MalformedReplyError("unlock code reply without code or expiry");
        const int seconds = int(std::clamp<double>(expires->get<double>(), 0, 9999));
        // A code that is already over would be fetched again at every tick: it is no
        // code, and the next try waits like after any failed fetch.
        if (seconds < 1)
            throw MalformedReplyError("unlock code reply with a code already expired");
        if (m_code != code)
            forgetCopiedCode(); // the copied code is no longer the one to type
        m_code = code;
        m_deadlineMs = nowMs() + 1000LL * seconds;
        // The period never shrinks: a first code fetched with 120 s left keeps it at 300, so the
        // ring starts at 0.4 instead of full.
        m_period = std::max(m_period, seconds);
        m_error.clear();
        m_failures = 0;
        Q_EMIT changed();
    } catch (const std::exception &e) {
        if (alive.expired() || sequence != m_sequence)
            co_return;
        m_inFlight = false;
        m_error = errorMessageToShow(e);
        m_failures = std::min(m_failures + 1, 10);
        // The count is already 1 at the first failure, so the waits are 2, 4, 8 and 16 s, then 30
        // s instead of 32. The fetch starts at the first tick at or after this time.
        m_retryAtMs = nowMs() + std::min<long long>(kMaxRetryMs, (long long)kRetryMs << (m_failures - 1));
        Q_EMIT changed();
    } catch (...) {
        if (alive.expired() || sequence != m_sequence)
            co_return;
        m_inFlight = false;
        m_error = QStringLiteral("Something went wrong.");
        m_failures = std::min(m_failures + 1, 10);
        m_retryAtMs = nowMs() + std::min<long long>(kMaxRetryMs, (long long)kRetryMs << (m_failures - 1));
        Q_EMIT changed();
    }
}

void UnlockCodeController::tick()
{
    if (m_code.isEmpty())
        return; // before the first code nothing is retried on its own
    Q_EMIT changed();
    if (secondsLeft() > 0)
        return;
    forgetCopiedCode(); // expired
    // Without an error the next code is asked for at once; after one, the pause has to pass first.
    if (!m_inFlight && (m_error.isEmpty() || nowMs() >= m_retryAtMs))
        loadUnlockCode();
}

void UnlockCodeController::copyCode()
{
    if (m_code.isEmpty())
        return;
    auto *mime = new QMimeData;
    mime->setText(m_code);
    // Clipboard managers leave a value marked like this out of their history.
    mime->setData(QStringLiteral("x-kde-passwordManagerHint"), QByteArrayLiteral("secret"));
    // The clipboard takes ownership of mime, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(mime);
    m_copied = m_code;
    showToast(QStringLiteral("Code copied"));
}

void UnlockCodeController::forgetCopiedCode()
{
    if (m_copied.isEmpty())
        return;
    // The comparison leaves alone whatever else has been copied since.
    if (QClipboard *clipboard = QGuiApplication::clipboard(); clipboard && clipboard->text() == m_copied)
        clipboard->clear();
    m_copied.clear();
}

} // namespace halcyne::devices
