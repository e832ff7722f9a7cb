#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QParallelAnimationGroup;
class QQmlComponent;

namespace halcyne {

// The navigator's page stack: pages made from a component, the top one shown and the
// app's page transitions between them. Entering: fade in and rise from 2.5 % of the
// height (ease-out) while the covered page dims to 0.6; leaving: the reverse, on the
// reversed curves. The first page shows at once. A covered page is hidden once covered;
// a removed page is destroyed once it has left. While a transition runs the stack is
// busy and presses do not reach the pages, so a page moving in or out is not tapped by
// accident; a new request first finishes the running transition.
//
// Qt Quick Controls' StackView did this before; it is not used as it loads Qt Quick
// Controls, which the first screen otherwise does not need.
class PageStack : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)
    Q_PROPERTY(QQuickItem *currentItem READ currentItem NOTIFY depthChanged)
public:
    explicit PageStack(QQuickItem *parent = nullptr);
    ~PageStack() override;

    bool busy() const { return m_transition != nullptr; }
    int depth() const { return int(m_pages.size()); }
    QQuickItem *currentItem() const { return m_pages.isEmpty() ? nullptr : m_pages.last().data(); }

    // Each makes a page from `component` with `properties` set on creation and returns
    // it (null when it cannot be made; the stack is then left as it was).
    Q_INVOKABLE QQuickItem *push(QQmlComponent *component, const QVariantMap &properties = {});
    Q_INVOKABLE QQuickItem *replace(QQmlComponent *component, const QVariantMap &properties = {});
    // Replaces every page.
    Q_INVOKABLE QQuickItem *replaceAll(QQmlComponent *component, const QVariantMap &properties = {});
    Q_INVOKABLE void pop();

Q_SIGNALS:
    void busyChanged();
    void depthChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    bool childMouseEventFilter(QQuickItem *item, QEvent *event) override;

private:
    enum class Kind { Push, Pop };
    // The page on show replaced by a new one made from `component`; with `andCovered`, the
    // pages under it go too.
    QQuickItem *replaceTop(QQmlComponent *component, const QVariantMap &properties, bool andCovered);
    QQuickItem *create(QQmlComponent *component, const QVariantMap &properties);
    // Runs the transition of `entering` over `leaving` (either may be null), then
    // `done`; without a page to leave, the entering one simply shows.
    void transition(Kind kind, QQuickItem *entering, QQuickItem *leaving, std::function<void()> done);
    void finishTransition();
    void fit(QQuickItem *page) const;

    QList<QPointer<QQuickItem>> m_pages;
    QParallelAnimationGroup *m_transition = nullptr;
    std::function<void()> m_done;
};

} // namespace halcyne
