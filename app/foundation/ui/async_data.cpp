/*
 * Turns page loads that may overlap into one displayed state. Family-data changes, page revisits,
 * app resume, a repeating timer and direct calls all end in reloadData, which numbers the load and
 * hands it to the coroutine runLoad. When a load ends, its number decides whether it may change
 * the display, and loadFinished then wakes any refreshTask waiting on it.
 */
#include "foundation/ui/async_data.h"

#include "foundation/cloud/parent_api_client.h"
#include "foundation/state/app_notifiers.h"

#include <QCoroSignal>
#include <QDebug>
#include <QGuiApplication>

namespace halcyne {

// Read once in the constructor, so a new value affects only controllers created later.
int AsyncDataController::reloadIntervalMs = 60000;

AsyncDataController::AsyncDataController(QObject *parent) : QObject(parent)
{
    auto &n = AppNotifiers::instance();
    // Reloads even while hidden, but not before a first load has begun.
    connect(&n, &AppNotifiers::familyDataRevisionChanged, this, [this] {
        if (m_started)
            reloadData();
    });
    connect(&n, &AppNotifiers::pageRevisitRevisionChanged, this, &AsyncDataController::reloadIfActive);
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this,
                [this, last = app->applicationState()](Qt::ApplicationState state) mutable {
                    // Only a change into the active state counts: inactive to active reloads,
                    // active to active does not.
                    const bool resumed = state == Qt::ApplicationActive && last != Qt::ApplicationActive;
                    last = state;
                    if (resumed)
                        reloadIfActive();
                });
    }
    std::weak_ptr<bool> alive = m_alive;
    m_timer = UiClock::current().start(reloadIntervalMs, true, [this, alive] {
        if (alive.lock())
            reloadIfActive();
    });
}

AsyncDataController::~AsyncDataController()
{
    *m_alive = false;
}

void AsyncDataController::setSource(AsyncDataSource *source)
{
    if (m_source == source)
        return;
    m_source = source;
    Q_EMIT sourceChanged();
    // Before componentComplete the source is only stored; the first load starts there.
    if (m_completed && m_source)
        reloadData();
}

void AsyncDataController::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    Q_EMIT shownChanged();
}

void AsyncDataController::componentComplete()
{
    m_completed = true;
    if (m_source)
        reloadData();
}

void AsyncDataController::reloadIfActive()
{
    if (m_shown && m_started)
        reloadData();
}

void AsyncDataController::reloadData()
{
    if (!m_source)
        return;
    m_started = true;
    // Numbered before runLoad starts, because a load that never suspends finishes inside that
    // call.
    const int sequence = ++m_sequence;
    ++m_running;
    if (m_running == 1)
        Q_EMIT loadingChanged();
    runLoad(sequence, m_source);
}

QCoro::Task<> AsyncDataController::runLoad(int sequence, QPointer<AsyncDataSource> source)
{
    // Taken before the first suspension: after it the controller may be gone, so no member is
    // touched until the lock succeeds.
    std::weak_ptr<bool> alive = m_alive;
    QVariant value;
    bool failed = false;
    QString message;
    try {
        value = co_await source->load();
    } catch (const std::exception &e) {
        // The own message of a service error; never the text of an internal error.
        failed = true;
        message = errorMessageToShow(e);
    } catch (...) {
        failed = true;
        message = QString::fromLatin1(kGenericErrorMessage);
    }
    if (!alive.lock())
        co_return; // the view went away; its result is dropped
    --m_running;
    if (m_running == 0)
        Q_EMIT loadingChanged();
    if (sequence == m_sequence) {
        // Only the newest load decides what is shown.
        m_hasError = failed;
        m_errorText = message;
        m_value = failed ? QVariant() : value;
        Q_EMIT displayChanged();
    }
    Q_EMIT loadFinished(sequence);
}

QCoro::Task<> AsyncDataController::refreshTask()
{
    reloadData();
    const int target = m_sequence;
    QPointer<AsyncDataController> self(this);
    while (self && self->m_running > 0) {
        const int finished = co_await qCoro(self.data(), &AsyncDataController::loadFinished);
        // With target 5, load 4 ending keeps the wait going, while load 6 ending first completes
        // it, since 5 is then outdated.
        if (finished >= target)
            break;
    }
}

QCoro::QmlTask AsyncDataController::refresh()
{
    // The task is a parameter, not a capture, so it lives in the coroutine frame after the
    // temporary lambda is gone.
    return [](QCoro::Task<> t) -> QCoro::Task<QVariant> {
        co_await std::move(t);
        co_return QVariant();
    }(refreshTask());
}

} // namespace halcyne
