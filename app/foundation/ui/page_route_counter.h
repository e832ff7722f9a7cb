#pragma once

#include <QObject>
#include <QPointer>

namespace halcyne {

// What a route is. Only page routes show a full page; dialogs, sheets, the progress
// overlay and popup menus lie over a page and are not counted.
enum class RouteKind { Page, Dialog, Sheet, Overlay, Menu };

inline bool isPageRoute(RouteKind kind) { return kind == RouteKind::Page; }

// Counts the open page routes of a navigator as it reports pushes, pops, removals and
// replacements. After every event it publishes the count to
// AppNotifiers.openPageRouteCount once the current event has been handled (never
// during the navigator's own update), when `publishes` is set (the root navigator's).
class PageRouteCounter : public QObject {
    Q_OBJECT
public:
    explicit PageRouteCounter(QObject *parent = nullptr) : QObject(parent) {}

    int count() const { return m_count; }
    void setPublishes(bool on) { m_publishes = on; }

    void didPush(RouteKind kind);
    void didPop(RouteKind kind);
    void didRemove(RouteKind kind);
    void didReplace(RouteKind oldKind, RouteKind newKind);

Q_SIGNALS:
    void countChanged();

private:
    void changed(int delta);
    void schedulePublish();

    int m_count = 0;
    bool m_publishes = false;
    bool m_publishPending = false;
};

} // namespace halcyne
