/*
 * Keeps one ordered list of page and modal routes, last on top, and turns each open or close into
 * signals for the view. An opening call makes a route with a fresh id and handle, lists and counts
 * it, then asks the view to show it; routeResult waits on the handle's closed signal. A pop goes
 * through closeRoute, which delists the route, tells the view and lets finish deliver the result.
 * Static tables shared by all navigators map route ids to their owners and page items to pop
 * guards, and remember the root.
 */
#include "foundation/ui/app_navigator.h"

#include <QCoroSignal>
#include <QDebug>
#include <QHash>

namespace halcyne {

namespace {
QPointer<AppNavigator> &rootSlot()
{
    static QPointer<AppNavigator> root;
    return root;
}
QHash<int, QPointer<AppNavigator>> &owners()
{
    static QHash<int, QPointer<AppNavigator>> map;
    return map;
}
int nextRouteId()
{
    static int next = 0;
    // Ids start at 1 and are unique across all navigators, which leaves 0 free to mean no route,
    // as in routeIdOf.
    return ++next;
}
constexpr char kRouteIdProperty[] = "halcyneRouteId";

struct GuardEntry {
    QPointer<QObject> context;
    PopGuard guard;
};
QHash<const QQuickItem *, GuardEntry> &popGuards()
{
    static QHash<const QQuickItem *, GuardEntry> map;
    return map;
}
PopGuard popGuardOf(const QQuickItem *item)
{
    const auto it = popGuards().constFind(item);
    if (it == popGuards().constEnd() || !it->context)
        return {};
    return it->guard;
}
} // namespace

AppNavigator::AppNavigator(QObject *parent) : QObject(parent)
{
    connect(&m_counter, &PageRouteCounter::countChanged, this, &AppNavigator::routesChanged);
}

AppNavigator::~AppNavigator()
{
    // The list is emptied first, so code run by a closed signal finds no open routes here.
    const auto routes = std::exchange(m_routes, {});
    for (const Route &r : routes)
        finish(r, QVariant());
    if (rootSlot() == this)
        rootSlot() = nullptr;
}

AppNavigator *AppNavigator::root()
{
    return rootSlot();
}

AppNavigator *AppNavigator::ofRoute(int routeId)
{
    return owners().value(routeId);
}

void AppNavigator::setRoot(bool root)
{
    if (m_root == root)
        return;
    m_root = root;
    m_counter.setPublishes(root);
    // The latest navigator made root takes the slot; one giving it up clears the slot only if it
    // still holds it.
    if (root)
        rootSlot() = this;
    else if (rootSlot() == this)
        rootSlot() = nullptr;
    Q_EMIT rootChanged();
}

RouteKind AppNavigator::topKind() const
{
    // An empty stack reports Page, as kindOf does for an unknown id, so check routeCount or
    // hasRoute where the difference matters.
    return m_routes.isEmpty() ? RouteKind::Page : m_routes.last().kind;
}

RouteKind AppNavigator::kindOf(int routeId) const
{
    const int i = indexOf(routeId);
    return i < 0 ? RouteKind::Page : m_routes[i].kind;
}

int AppNavigator::indexOf(int routeId) const
{
    for (int i = 0; i < m_routes.size(); ++i) {
        if (m_routes[i].id == routeId)
            return i;
    }
    return -1;
}

int AppNavigator::topPageIndex() const
{
    for (int i = int(m_routes.size()) - 1; i >= 0; --i) {
        if (m_routes[i].kind == RouteKind::Page)
            return i;
    }
    return -1;
}

// The handle is a child of the navigator and the id is registered here, but the caller must put
// the route in m_routes and count it.
AppNavigator::Route AppNavigator::makeRoute(RouteKind kind)
{
    Route r;
    r.id = nextRouteId();
    r.kind = kind;
    r.handle = new RouteHandle(this);
    owners().insert(r.id, this);
    return r;
}

void AppNavigator::finish(Route route, const QVariant &result)
{
    owners().remove(route.id);
    if (route.handle) {
        Q_EMIT route.handle->closed(result);
        // The awaiter hears `closed` through a queued call to the handle. A plain
        // deleteLater could run first (QTest::qWait and nested loops send deferred
        // deletions early) and drop that call, leaving the awaiter hanging; a queued
        // call posted after it runs only once the answer is delivered.
        QMetaObject::invokeMethod(route.handle.data(), &QObject::deleteLater, Qt::QueuedConnection);
    }
}

QCoro::Task<QVariant> AppNavigator::routeResult(int routeId)
{
    // A QCoro task runs at once up to its first suspension, so the wait on closed is in place
    // before the caller gets the task back. An id already closed yields an undefined value.
    const int i = indexOf(routeId);
    if (i < 0 || !m_routes[i].handle)
        co_return QVariant();
    RouteHandle *handle = m_routes[i].handle;
    const QVariant result = co_await qCoro(handle, &RouteHandle::closed);
    co_return result;
}

QCoro::Task<QVariant> AppNavigator::push(QVariant page, QVariantMap properties)
{
    const Route r = makeRoute(RouteKind::Page);
    m_routes.append(r);
    m_counter.didPush(RouteKind::Page);
    Q_EMIT pageRequested(Push, r.id, page, properties);
    Q_EMIT routesChanged();
    return routeResult(r.id);
}

QCoro::Task<QVariant> AppNavigator::replace(QVariant page, QVariantMap properties)
{
    const int index = topPageIndex();
    if (index < 0)
        return push(std::move(page), std::move(properties));
    const Route old = m_routes[index];
    const Route r = makeRoute(RouteKind::Page);
    // The new route takes the old one's place in the list, so modals above it stay open: routes 1,
    // 2 and dialog 3 become 1, 4 and 3.
    m_routes[index] = r;
    m_counter.didReplace(old.kind, RouteKind::Page);
    Q_EMIT pageRequested(Replace, r.id, page, properties);
    Q_EMIT routesChanged();
    // The new route's wait starts before the old one is finished, so a listener that closes the
    // new route right then still delivers its result.
    auto result = routeResult(r.id);
    finish(old, QVariant());
    return result;
}

QCoro::Task<QVariant> AppNavigator::replaceAll(QVariant page, QVariantMap properties)
{
    const auto old = std::exchange(m_routes, {});
    const Route r = makeRoute(RouteKind::Page);
    m_routes.append(r);
    m_counter.didPush(RouteKind::Page);
    for (auto it = old.rbegin(); it != old.rend(); ++it) {
        m_counter.didRemove(it->kind);
        // Modals are closed one by one from the top down; the ReplaceAll request below covers the
        // pages.
        if (it->kind != RouteKind::Page)
            Q_EMIT modalCloseRequested(it->id);
    }
    Q_EMIT pageRequested(ReplaceAll, r.id, page, properties);
    Q_EMIT routesChanged();
    auto result = routeResult(r.id);
    for (const Route &o : old)
        finish(o, QVariant());
    return result;
}

int AppNavigator::openModal(RouteKind kind, QVariant content, QVariantMap properties, QVariantMap options)
{
    Route r = makeRoute(kind);
    switch (kind) {
    case RouteKind::Overlay:
        r.barrierDismissible = false;
        r.userClosable = false;
        break;
    case RouteKind::Dialog:
        // One option governs both the barrier and the user's back: with barrierDismissible false,
        // barrierTapped and maybePop both refuse.
        r.barrierDismissible = options.value(QStringLiteral("barrierDismissible"), true).toBool();
        r.userClosable = r.barrierDismissible;
        break;
    default:
        break;
    }
    // The decided value is written back, so the view gets what this object enforces, even for an
    // overlay whose caller asked otherwise.
    options.insert(QStringLiteral("barrierDismissible"), r.barrierDismissible);
    m_routes.append(r);
    m_counter.didPush(kind);
    Q_EMIT modalRequested(r.id, int(kind), content, properties, options);
    Q_EMIT routesChanged();
    return r.id;
}

int AppNavigator::openOverlay(const QString &label)
{
    QVariantMap options;
    options.insert(QStringLiteral("label"), label);
    return openModal(RouteKind::Overlay, QVariant(), {}, options);
}

bool AppNavigator::pop(const QVariant &result)
{
    if (m_routes.isEmpty())
        return false;
    return closeRoute(m_routes.last().id, result);
}

bool AppNavigator::closeRoute(int routeId, const QVariant &result)
{
    const int index = indexOf(routeId);
    if (index < 0)
        return false;
    const Route route = m_routes[index];
    // With pages 1 and 2 under dialog 3, page 2 may close because only pages are compared; page 1
    // may not.
    if (route.kind == RouteKind::Page) {
        // Pages leave from the top of the page stack, and the first page stays.
        if (index != topPageIndex() || m_counter.count() <= 1)
            return false;
    }
    m_routes.removeAt(index);
    m_counter.didPop(route.kind);
    if (route.kind == RouteKind::Page)
        Q_EMIT pageRequested(Pop, route.id, QVariant(), {});
    else
        Q_EMIT modalCloseRequested(route.id);
    Q_EMIT routesChanged();
    // Last, so whoever waits for the result finds the stack already updated.
    finish(route, result);
    return true;
}

bool AppNavigator::maybePop()
{
    if (m_routes.isEmpty())
        return false;
    const Route &top = m_routes.last();
    if (!top.userClosable)
        return false;
    if (top.kind == RouteKind::Page && m_counter.count() > 1) {
        if (m_guarding.contains(top.id))
            return true; // its guard is still asking
        if (PopGuard guard = popGuardOf(top.item)) {
            // Marked before the guard runs, because a guard that answers without suspending makes
            // guardedPop clear the mark before it returns; marking afterwards would block later
            // backs on this page for good.
            m_guarding.append(top.id);
            guardedPop(top.id, std::move(guard));
            return true;
        }
    }
    return closeRoute(top.id, QVariant());
}

QCoro::Task<> AppNavigator::guardedPop(int routeId, PopGuard guard)
{
    // The navigator may be destroyed while the guard is asking, so self is checked before any
    // member is touched after the await. The guard itself stays alive as a coroutine parameter.
    QPointer<AppNavigator> self(this);
    // Stays false when the guard throws, so a failed guard keeps the page open.
    bool allowed = false;
    try {
        QCoro::Task<bool> asking = guard();
        allowed = co_await std::move(asking);
    } catch (const std::exception &e) {
        qDebug() << "Halcyne page guard failed:" << e.what();
    } catch (...) {
        qDebug() << "Halcyne page guard failed";
    }
    if (!self)
        co_return;
    m_guarding.removeAll(routeId);
    // closeRoute looks the id up again, so a page that closed or got another page on top while the
    // guard was asking is left alone.
    if (allowed)
        closeRoute(routeId, QVariant());
}

void AppNavigator::setPopGuard(QQuickItem *pageItem, QObject *context, PopGuard guard)
{
    if (!pageItem)
        return;
    if (!guard || !context) {
        popGuards().remove(pageItem);
        return;
    }
    // The first registration already connected the cleanup, so replacing a guard need not connect
    // a second one.
    const bool known = popGuards().contains(pageItem);
    popGuards().insert(pageItem, GuardEntry{context, std::move(guard)});
    if (known)
        return;
    // The key is a plain pointer: forget it before the address can be reused. (A guard
    // whose context has gone is ignored until then.)
    const QQuickItem *key = pageItem;
    QObject::connect(pageItem, &QObject::destroyed, [key] { popGuards().remove(key); });
}

bool AppNavigator::dismissTopModal()
{
    if (m_routes.isEmpty() || m_routes.last().kind == RouteKind::Page)
        return false;
    return maybePop();
}

void AppNavigator::barrierTapped(int routeId)
{
    const int index = indexOf(routeId);
    if (index < 0 || index != m_routes.size() - 1 || !m_routes[index].barrierDismissible)
        return;
    closeRoute(routeId, QVariant());
}

QCoro::QmlTask AppNavigator::pushPage(const QVariant &page, const QVariantMap &properties)
{
    return push(page, properties);
}

QCoro::QmlTask AppNavigator::replacePage(const QVariant &page, const QVariantMap &properties)
{
    return replace(page, properties);
}

QCoro::QmlTask AppNavigator::replaceAllPages(const QVariant &page, const QVariantMap &properties)
{
    return replaceAll(page, properties);
}

void AppNavigator::attachItem(int routeId, QQuickItem *item)
{
    const int index = indexOf(routeId);
    if (index < 0 || !item)
        return;
    m_routes[index].item = item;
    // The tag lets routeIdOf find the route from any descendant item.
    item->setProperty(kRouteIdProperty, routeId);
}

QQuickItem *AppNavigator::itemOf(int routeId) const
{
    const int index = indexOf(routeId);
    return index < 0 ? nullptr : m_routes[index].item.data();
}

int AppNavigator::routeIdOf(const QQuickItem *item)
{
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        const QVariant id = i->property(kRouteIdProperty);
        if (id.isValid())
            return id.toInt();
    }
    return 0;
}

} // namespace halcyne
