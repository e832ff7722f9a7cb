#pragma once

// The app's navigator: a stack of routes over a page stack (pages) and a modal
// layer (dialogs, sheets, the progress overlay, popup menus), drawn by
// AppNavigatorView.qml. This object decides; the view only animates what it is told.
//
// From C++ (a screen's controller):
//   QVariant result = co_await AppNavigator::root()->push(QUrl("qrc:/Halcyne/ChildPage.qml"),
//                                                        {{"childId", id}});
//   if (!self) co_return;            // the screen may be gone after any await
//   AppNavigator::root()->replaceAll(QUrl("qrc:/Halcyne/WelcomeScreen.qml"));
// From QML:
//   navigator.pushPage(Qt.resolvedUrl("ChildPage.qml"), { childId: id }).then(r => ...)
//   navigator.pop(result)
// A page or component may be given as a QQmlComponent or as a URL. Every route resolves
// its awaiter with the value it is closed with, or an undefined QVariant when it is
// removed without one (replaced, replaced-all, dismissed).
//
// Dialogs and sheets are opened through the presenters (presenters.h); the close actions
// there (popWithTrue, ...) close the route that holds the control.

#include "foundation/ui/page_route_counter.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace halcyne {

// A page's say on the user's back: answers whether the page may close now (it may
// ask first, e.g. about unsaved edits).
using PopGuard = std::function<QCoro::Task<bool>()>;

// Emits `closed` once, with the route's result.
class RouteHandle : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
Q_SIGNALS:
    void closed(const QVariant &result);
};

class AppNavigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool root READ isRoot WRITE setRoot NOTIFY rootChanged)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY routesChanged)
    Q_PROPERTY(int routeCount READ routeCount NOTIFY routesChanged)
    Q_PROPERTY(int topKind READ topKindValue NOTIFY routesChanged)

public:
    enum Kind { PageRoute, DialogRoute, SheetRoute, OverlayRoute, MenuRoute };
    Q_ENUM(Kind)
    enum PageOp { Push, Replace, ReplaceAll, Pop };
    Q_ENUM(PageOp)

    explicit AppNavigator(QObject *parent = nullptr);
    ~AppNavigator() override;

    // The app's root navigator (the one the app frame hosts), or null.
    static AppNavigator *root();
    // The navigator that holds a route id, or null.
    static AppNavigator *ofRoute(int routeId);

    bool isRoot() const { return m_root; }
    void setRoot(bool root);
    int pageCount() const { return m_counter.count(); }
    int routeCount() const { return int(m_routes.size()); }
    RouteKind topKind() const;
    int topKindValue() const { return int(topKind()); }
    int topRouteId() const { return m_routes.isEmpty() ? 0 : m_routes.last().id; }
    bool hasRoute(int routeId) const { return indexOf(routeId) >= 0; }
    RouteKind kindOf(int routeId) const;

    // Page routes. Each returns the value the new page is popped with.
    QCoro::Task<QVariant> push(QVariant page, QVariantMap properties = {});
    // Replaces the top page route (its awaiter gets no value).
    QCoro::Task<QVariant> replace(QVariant page, QVariantMap properties = {});
    // Closes every route, pages and modal routes alike, and opens `page` alone.
    QCoro::Task<QVariant> replaceAll(QVariant page, QVariantMap properties = {});

    // A modal route; returns its id at once. `options` go to the view (label,
    // barrierDismissible, ...). Await its value with routeResult(id).
    int openModal(RouteKind kind, QVariant content, QVariantMap properties = {}, QVariantMap options = {});
    // The busy overlay as a route of its own (what runWithProgress shows); close it with
    // closeRoute(id). The user cannot close it.
    Q_INVOKABLE int openOverlay(const QString &label = QString());
    // The value the route is closed with; resolves at once when it is no longer open.
    QCoro::Task<QVariant> routeResult(int routeId);

    // Closes the top route with a result. False when there is nothing to close (the
    // first page stays).
    Q_INVOKABLE bool pop(const QVariant &result = QVariant());
    // Closes one route with a result; a page route only when it is the top page.
    Q_INVOKABLE bool closeRoute(int routeId, const QVariant &result = QVariant());
    // The user's back or Escape: closes the top route only when the user may close it
    // (not the progress overlay, not a dialog opened with barrierDismissible false, not
    // the last page). A page with a pop guard is closed only once its guard answers
    // true; while the guard is asking, further backs on that page do nothing. Returns
    // whether it closed something or handed the back to a guard.
    Q_INVOKABLE bool maybePop();
    // Lets the page whose root item is `pageItem` hold the user's back (maybePop). The
    // guard is dropped when `context` or the item goes away, or with an empty guard.
    // Programmatic closes (pop, closeRoute, replace) do not ask it.
    static void setPopGuard(QQuickItem *pageItem, QObject *context, PopGuard guard);
    // Escape: like maybePop, but only for a dialog, sheet or menu on top (pages stay).
    Q_INVOKABLE bool dismissTopModal();
    // A tap on a modal route's barrier.
    Q_INVOKABLE void barrierTapped(int routeId);

    // QML forms (QCoro QmlTask: .then(function(result) {...})).
    Q_INVOKABLE QCoro::QmlTask pushPage(const QVariant &page, const QVariantMap &properties = {});
    Q_INVOKABLE QCoro::QmlTask replacePage(const QVariant &page, const QVariantMap &properties = {});
    Q_INVOKABLE QCoro::QmlTask replaceAllPages(const QVariant &page, const QVariantMap &properties = {});

    // The view reports the item that shows a route.
    Q_INVOKABLE void attachItem(int routeId, QQuickItem *item);
    QQuickItem *itemOf(int routeId) const;

    // The route that holds an item (walking up its parents), or 0.
    static int routeIdOf(const QQuickItem *item);

Q_SIGNALS:
    void rootChanged();
    void routesChanged();
    // To the view.
    void pageRequested(int op, int routeId, const QVariant &page, const QVariantMap &properties);
    void modalRequested(int routeId, int kind, const QVariant &content, const QVariantMap &properties,
                        const QVariantMap &options);
    void modalCloseRequested(int routeId);

private:
    struct Route {
        int id = 0;
        RouteKind kind = RouteKind::Page;
        bool barrierDismissible = true;
        bool userClosable = true;
        QPointer<RouteHandle> handle;
        QPointer<QQuickItem> item;
    };
    int indexOf(int routeId) const;
    Route makeRoute(RouteKind kind);
    void finish(Route route, const QVariant &result);
    int topPageIndex() const;
    QCoro::Task<> guardedPop(int routeId, PopGuard guard);

    QList<Route> m_routes;
    QList<int> m_guarding; // pages whose guard is asking
    PageRouteCounter m_counter;
    bool m_root = false;
};

} // namespace halcyne
