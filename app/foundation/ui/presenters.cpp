/*
 * Turns requests from C++ and QML into routes on the root navigator and hands back the value each
 * is closed with. The three show functions open a modal, keep its id and suspend on routeResult;
 * the close helpers find the route from an item inside it and supply that value. Toasts take a
 * separate path through a timed queue, and the progress guard ties a delayed overlay to one
 * operation.
 */
#include "foundation/ui/presenters.h"

#include <QDebug>
#include <QJSEngine>

namespace halcyne {

ToastQueue &ToastQueue::instance()
{
    static ToastQueue *queue = new ToastQueue; // lives as long as the app
    return *queue;
}

ToastQueue *ToastQueue::create(QQmlEngine *, QJSEngine *)
{
    auto *self = &instance();
    // Keeps the QML engine from deleting the shared instance, which C++ callers still reach
    // through instance().
    QJSEngine::setObjectOwnership(self, QJSEngine::CppOwnership);
    return self;
}

void ToastQueue::show(const QString &text)
{
    m_queue.enqueue(text);
    if (!m_showing)
        showNext();
}

// Both the timer and hideCurrent land here. With A and B queued at the start, A shows with serial
// 1, the next call shows B with serial 2, and the one after finds the queue empty and ends the
// showing state.
void ToastQueue::showNext()
{
    if (m_queue.isEmpty()) {
        m_timer.reset();
        if (m_showing) {
            m_showing = false;
            Q_EMIT changed();
        }
        return;
    }
    m_text = m_queue.dequeue();
    m_showing = true;
    // Two equal texts in a row leave text and showing unchanged, so the serial is what tells a new
    // toast from the old one.
    ++m_serial;
    m_timer = UiClock::current().start(durationMs, false, [this] { showNext(); });
    Q_EMIT changed();
}

void ToastQueue::hideCurrent()
{
    if (m_showing)
        showNext();
}

void ToastQueue::clear()
{
    m_queue.clear();
    m_timer.reset();
    if (m_showing) {
        m_showing = false;
        Q_EMIT changed();
    }
}

void showToast(const QString &text)
{
    ToastQueue::instance().show(text);
}

QCoro::Task<QVariant> showAppDialog(QVariant content, QVariantMap properties, bool barrierDismissible)
{
    AppNavigator *navigator = AppNavigator::root();
    if (!navigator) {
        qWarning() << "Halcyne has no navigator to show a dialog on";
        // Reads the same to the caller as a dismissal, so code that acts only on true does
        // nothing.
        co_return QVariant();
    }
    QVariantMap options;
    options.insert(QStringLiteral("barrierDismissible"), barrierDismissible);
    const int id = navigator->openModal(RouteKind::Dialog, std::move(content), std::move(properties), options);
    const QVariant result = co_await navigator->routeResult(id);
    co_return result;
}

QCoro::Task<QVariant> showAppSheet(QVariant content, QVariantMap properties)
{
    AppNavigator *navigator = AppNavigator::root();
    if (!navigator) {
        qWarning() << "Halcyne has no navigator to show a sheet on";
        co_return QVariant();
    }
    const int id = navigator->openModal(RouteKind::Sheet, std::move(content), std::move(properties));
    const QVariant result = co_await navigator->routeResult(id);
    co_return result;
}

QCoro::Task<QVariant> showAppMenu(QVariant content, QPointF at, QVariantMap properties)
{
    AppNavigator *navigator = AppNavigator::root();
    if (!navigator) {
        qWarning() << "Halcyne has no navigator to show a menu on";
        co_return QVariant();
    }
    QVariantMap options;
    options.insert(QStringLiteral("x"), at.x());
    options.insert(QStringLiteral("y"), at.y());
    const int id = navigator->openModal(RouteKind::Menu, std::move(content), std::move(properties), options);
    const QVariant result = co_await navigator->routeResult(id);
    co_return result;
}

namespace {
// An id of 0 is taken as no holding route, and the root navigator is asked to pop instead.
// Otherwise the route is closed by its id, on the navigator that ofRoute gives for it.
void closeHolder(QQuickItem *inside, const QVariant &value)
{
    const int id = AppNavigator::routeIdOf(inside);
    AppNavigator *navigator = id ? AppNavigator::ofRoute(id) : AppNavigator::root();
    if (!navigator)
        return;
    if (id)
        navigator->closeRoute(id, value);
    else
        navigator->pop(value);
}
} // namespace

void popWithTrue(QQuickItem *inside)
{
    closeHolder(inside, true);
}

void popWithFalse(QQuickItem *inside)
{
    closeHolder(inside, false);
}

void dismissDialog(QQuickItem *inside)
{
    closeHolder(inside, QVariant());
}

void dismissRoute(QQuickItem *inside)
{
    closeHolder(inside, QVariant());
}

namespace detail {

int ProgressOverlayGuard::overlayDelayMs = 180;

ProgressOverlayGuard::ProgressOverlayGuard(QString label)
    : m_navigator(AppNavigator::root()), m_state(std::make_shared<State>())
{
    // The callback holds the state weakly and the navigator through a QPointer, so it opens
    // nothing once the guard or the navigator is gone.
    std::weak_ptr<State> weak = m_state;
    QPointer<AppNavigator> navigator = m_navigator;
    m_timer = UiClock::current().start(overlayDelayMs, false, [weak, navigator, label] {
        auto state = weak.lock();
        if (!state || state->finished || !navigator)
            return;
        state->overlayId = navigator->openOverlay(label);
    });
}

// Repeat calls do nothing, which matters as runWithProgress calls this and the destructor calls it
// again. With the 180 ms delay, an operation done at 100 ms leaves overlayId at 0 and closes
// nothing; one done at 500 ms closes the overlay opened meanwhile.
void ProgressOverlayGuard::finish()
{
    if (m_state->finished)
        return;
    m_state->finished = true;
    m_timer.reset();
    if (m_state->overlayId && m_navigator)
        m_navigator->closeRoute(m_state->overlayId);
}

} // namespace detail

Presenters *Presenters::create(QQmlEngine *, QJSEngine *engine)
{
    // The engine is the parent, so this object is destroyed along with it.
    return new Presenters(engine);
}

QCoro::QmlTask Presenters::showAppDialog(const QVariant &content, const QVariantMap &properties,
                                         bool barrierDismissible)
{
    // The qualifier is needed: the bare name would find this member and call itself. The free
    // function takes its arguments by value, so the suspended coroutine does not depend on these
    // references.
    return halcyne::showAppDialog(content, properties, barrierDismissible);
}

QCoro::QmlTask Presenters::showAppSheet(const QVariant &content, const QVariantMap &properties)
{
    return halcyne::showAppSheet(content, properties);
}

QCoro::QmlTask Presenters::showAppMenu(const QVariant &content, qreal x, qreal y, const QVariantMap &properties)
{
    return halcyne::showAppMenu(content, QPointF(x, y), properties);
}

void Presenters::popWith(QQuickItem *inside, const QVariant &value)
{
    closeHolder(inside, value);
}

} // namespace halcyne
