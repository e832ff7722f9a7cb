/*
 * Each navigator event becomes a delta between -1 and 1 and asks for a queued publish, so events
 * handled in one go reach AppNotifiers as a single final count.
 */
#include "foundation/ui/page_route_counter.h"

#include "foundation/state/app_notifiers.h"

#include <QMetaObject>

namespace halcyne {

void PageRouteCounter::didPush(RouteKind kind)
{
    changed(isPageRoute(kind) ? 1 : 0);
}

void PageRouteCounter::didPop(RouteKind kind)
{
    changed(isPageRoute(kind) ? -1 : 0);
}

void PageRouteCounter::didRemove(RouteKind kind)
{
    changed(isPageRoute(kind) ? -1 : 0);
}

void PageRouteCounter::didReplace(RouteKind oldKind, RouteKind newKind)
{
    changed((isPageRoute(oldKind) ? -1 : 0) + (isPageRoute(newKind) ? 1 : 0));
}

void PageRouteCounter::changed(int delta)
{
    if (delta != 0) {
        m_count += delta;
        Q_EMIT countChanged();
    }
    schedulePublish();
}

void PageRouteCounter::schedulePublish()
{
    if (!m_publishes || m_publishPending)
        return;
    m_publishPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the setter runs, so an event raised in response queues a fresh
            // publish. The count is read now, not when queued: push, push, pop from 0 sends just
            // 1.
            m_publishPending = false;
            if (m_publishes)
                AppNotifiers::instance().setOpenPageRouteCount(m_count);
        },
        Qt::QueuedConnection);
}

} // namespace halcyne
