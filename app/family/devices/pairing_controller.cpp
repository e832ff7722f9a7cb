/*
 * Drives a pairing attempt with two coroutines that share the object's fields: one asks the
 * service for a code, the other polls the device list. The view reads a state derived from
 * m_found, m_hasCode, m_requesting and m_error, so those are settled before changed() is emitted.
 * A one-second timer, started by the first code, moves the countdown and launches the polls. A new
 * device ends the attempt: the timer goes and startPairing() does nothing from then on.
 */
#include "pairing_controller.h"

#include "device_records.h"

#include "foundation/cloud/parent_api_client.h"
#include "foundation/platform/haptics.h"
#include "foundation/state/app_notifiers.h"
#include "foundation/ui/presenters.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>

namespace halcyne::devices {

PairingController::PairingController(QObject *parent) : QObject(parent) {}

PairingController::~PairingController()
{
    *m_alive = false;
}

// QML calls this once the initial properties are set, so the first request already sees childId;
// the constructor would be too early.
void PairingController::componentComplete()
{
    startPairing();
}

QString PairingController::state() const
{
    if (!m_found.is_null())
        return QStringLiteral("found");
    // Without a code and without an error nothing has failed yet, so "requesting" also covers the
    // time before the first request.
    if (!m_hasCode)
        return m_requesting || m_error.isEmpty() ? QStringLiteral("requesting") : QStringLiteral("failed");
    return secondsLeft() == 0 ? QStringLiteral("expired") : QStringLiteral("showing");
}

int PairingController::secondsLeft() const
{
    if (!m_hasCode)
        return kCodeSeconds;
    const long long left = m_deadlineMs - nowMs();
    // Rounds up, so 0 appears only once the deadline is reached: 1 ms left gives 1000 / 1000 = 1,
    // 0 ms gives 999 / 1000 = 0.
    return int(std::clamp<long long>((left + 999) / 1000, 0, kCodeSeconds));
}

QString PairingController::validityText() const
{
    const int left = secondsLeft();
    if (left == 0)
        return QStringLiteral("This code has expired.");
    return QStringLiteral("Works once · %1 left").arg(formatCountdown(left));
}

QString PairingController::caption() const
{
    if (m_childId.isEmpty())
        return QStringLiteral("PAIR A DEVICE");
    return m_childName.toUpper() + QStringLiteral("'S DEVICE");
}

QString PairingController::foundTitle() const
{
    return QStringLiteral("%1 is protected").arg(textOf(m_found, "name"));
}

QString PairingController::foundText() const
{
    if (m_childId.isEmpty())
        return QStringLiteral("Halcyne is on and visible on the device.");
    return QStringLiteral("It now follows %1's rules. You can change them any time on their page.").arg(m_childName);
}

void PairingController::startPairing()
{
    if (m_requesting || !m_found.is_null())
        return;
    requestCode();
}

QCoro::Task<> PairingController::requestCode()
{
    std::weak_ptr<bool> alive = m_alive;
    // Each call takes a new number. A reply to an older call is dropped without touching
    // m_requesting, which by then belongs to the newer one.
    const int generation = ++m_generation;
    m_requesting = true;
    m_hasCode = false;
    m_error.clear();
    m_code.clear();
    m_qr.clear();
    Q_EMIT changed();
    try {
        std::optional<QString> childId;
        if (!m_childId.isEmpty())
            childId = m_childId;
        const Json reply = co_await ParentApiClient::instance().createPairingCode(std::move(childId));
        // The test for destruction has to come first: reading m_generation needs a live object,
        // while the weak pointer lives in the coroutine's own frame.
        if (alive.expired() || generation != m_generation)
            co_return;
        const auto expires = reply.is_object() ? reply.find("expires_in") : reply.end();
        // A missing or non-numeric expiry counts as the full 600 s, and 900 is cut to 600, which
        // keeps ringValue() at 1 or below.
        const int seconds = expires != reply.end() && expires->is_number()
                                ? int(std::clamp<double>(expires->get<double>(), 0, kCodeSeconds))
                                : kCodeSeconds;
        m_code = textOf(reply, "code");
        m_qr = textOf(reply, "qr");
        m_deadlineMs = nowMs() + 1000LL * seconds;
        m_nextPollMs = nowMs() + kPollMs;
        m_pollFailures = 0;
        m_hasCode = true;
        m_requesting = false;
        if (!m_timer)
            m_timer = UiClock::current().start(1000, true, [this] { tick(); });
        Q_EMIT changed();
    } catch (const std::exception &e) {
        if (alive.expired() || generation != m_generation)
            co_return;
        m_requesting = false;
        m_error = errorMessageToShow(e);
        Q_EMIT changed();
    } catch (...) {
        if (alive.expired() || generation != m_generation)
            co_return;
        m_requesting = false;
        m_error = QStringLiteral("Something went wrong.");
        Q_EMIT changed();
    }
}

void PairingController::copyCode()
{
    if (m_code.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(m_code);
    showToast(QStringLiteral("Code copied"));
}

void PairingController::tick()
{
    if (!m_found.is_null())
        return;
    Q_EMIT changed(); // the countdown moved
    // The timer runs from the first code on: a device may still come with an earlier
    // code while a new one is requested, or after every code expired.
    if (!m_pollInFlight && nowMs() >= m_nextPollMs)
        pollForNewDevice();
}

QCoro::Task<> PairingController::pollForNewDevice()
{
    std::weak_ptr<bool> alive = m_alive;
    m_pollInFlight = true;
    try {
        const Json devices = co_await ParentApiClient::instance().listDevices();
        // Unlike requestCode(), this does not compare generations: a device list is of use
        // whichever code is current.
        if (alive.expired())
            co_return;
        m_pollInFlight = false;
        if (!m_found.is_null())
            co_return;
        m_pollFailures = 0;
        m_nextPollMs = nowMs() + kPollMs;
        for (const Json &device : devices) {
            if (!device.is_object() || m_knownDeviceIds.contains(textOf(device, "id")))
                continue;
            m_found = device;
            m_timer.reset();
            Haptics::instance().play(Haptics::Medium);
            Q_EMIT deviceFound();
            Q_EMIT changed();
            AppNotifiers::instance().bumpFamilyDataRevision();
            break;
        }
    } catch (...) {
        // A failed listing is retried later, each time after a longer pause.
        if (alive.expired())
            co_return;
        m_pollInFlight = false;
        m_pollFailures = std::min(m_pollFailures + 1, 10);
        // The count is raised before the shift, so the waits are 6, 12 and 24 s, then 30 s instead
        // of 48. Its cap of 10 keeps the shift small however long the failures go on.
        const long long wait = std::min<long long>(kMaxPollBackoffMs, (long long)kPollMs << m_pollFailures);
        m_nextPollMs = nowMs() + wait;
    }
}

} // namespace halcyne::devices
