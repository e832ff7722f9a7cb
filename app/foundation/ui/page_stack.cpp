#include "page_stack.h"

#include "app_theme.h"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace halcyne {

namespace {

constexpr int kDurationMs = 300;
constexpr qreal kRise = 0.025;
constexpr qreal kCoveredOpacity = 0.6;

QEasingCurve easeOut() { return cubicCurve(0.215, 0.61, 0.355, 1.0); }
QEasingCurve easeOutReversed() { return reversedCubicCurve(0.215, 0.61, 0.355, 1.0); }
QEasingCurve easeInReversed() { return reversedCubicCurve(0.55, 0.055, 0.675, 0.19); }

void animate(QParallelAnimationGroup *group, QQuickItem *item, const char *property, qreal from, qreal to,
             const QEasingCurve &curve)
{
    item->setProperty(property, from);
    auto *animation = new QPropertyAnimation(item, property, group);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setDuration(kDurationMs);
    animation->setEasingCurve(curve);
    group->addAnimation(animation);
}

// Removes a page: hidden at once, destroyed once control is back in the event loop, as
// a page may be removed from its own handlers.
void discard(QQuickItem *page)
{
    if (!page)
        return;
    page->setVisible(false);
    page->setParentItem(nullptr);
    page->deleteLater();
}

} // namespace

PageStack::PageStack(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
}

PageStack::~PageStack()
{
    if (m_transition)
        m_transition->stop();
}

QQuickItem *PageStack::create(QQmlComponent *component, const QVariantMap &properties)
{
    if (!component)
        return nullptr;
    QQmlContext *context = component->creationContext() ? component->creationContext() : qmlContext(this);
    // Made at the stack's size, so that nothing in the page is first laid out at none.
    QVariantMap initial = properties;
    initial.insert(QStringLiteral("width"), width());
    initial.insert(QStringLiteral("height"), height());
    QObject *object = component->createWithInitialProperties(initial, context);
    auto *page = qobject_cast<QQuickItem *>(object);
    if (!page) {
        delete object;
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(page, QQmlEngine::CppOwnership);
    page->setParent(this);
    page->setParentItem(this);
    fit(page);
    return page;
}

void PageStack::fit(QQuickItem *page) const
{
    page->setX(0);
    page->setSize(size());
}

void PageStack::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size())
        return;
    for (const QPointer<QQuickItem> &page : std::as_const(m_pages))
        if (page)
            page->setSize(newGeometry.size());
}

QQuickItem *PageStack::push(QQmlComponent *component, const QVariantMap &properties)
{
    finishTransition();
    QQuickItem *page = create(component, properties);
    if (!page)
        return nullptr;
    QQuickItem *covered = currentItem();
    m_pages.append(page);
    Q_EMIT depthChanged();
    transition(Kind::Push, page, covered, [covered = QPointer<QQuickItem>(covered)] {
        if (covered)
            covered->setVisible(false);
    });
    return page;
}

QQuickItem *PageStack::replace(QQmlComponent *component, const QVariantMap &properties)
{
    return replaceTop(component, properties, false);
}

QQuickItem *PageStack::replaceAll(QQmlComponent *component, const QVariantMap &properties)
{
    return replaceTop(component, properties, true);
}

QQuickItem *PageStack::replaceTop(QQmlComponent *component, const QVariantMap &properties, bool andCovered)
{
    finishTransition();
    QQuickItem *page = create(component, properties);
    if (!page)
        return nullptr;
    QQuickItem *replaced = m_pages.isEmpty() ? nullptr : m_pages.takeLast().data();
    if (andCovered) {
        // Only the page on show leaves with the transition; the covered ones go at once.
        for (const QPointer<QQuickItem> &covered : std::as_const(m_pages))
            discard(covered);
        m_pages.clear();
    }
    m_pages.append(page);
    Q_EMIT depthChanged();
    transition(Kind::Push, page, replaced, [replaced = QPointer<QQuickItem>(replaced)] { discard(replaced); });
    return page;
}

void PageStack::pop()
{
    finishTransition();
    if (m_pages.size() < 2)
        return;
    QQuickItem *popped = m_pages.takeLast().data();
    QQuickItem *uncovered = currentItem();
    Q_EMIT depthChanged();
    if (uncovered)
        uncovered->setVisible(true);
    transition(Kind::Pop, uncovered, popped, [popped = QPointer<QQuickItem>(popped)] { discard(popped); });
}

void PageStack::transition(Kind kind, QQuickItem *entering, QQuickItem *leaving, std::function<void()> done)
{
    // A stack not laid out yet (a window still being made) has no room to move a page
    // across: its pages take their places at once, as when there is no page to leave.
    if (!leaving || !entering || width() <= 0 || height() <= 0) {
        if (entering)
            entering->setVisible(true);
        if (done)
            done();
        return;
    }
    auto *group = new QParallelAnimationGroup(this);
    const qreal rise = height() * kRise;
    if (kind == Kind::Push) {
        animate(group, entering, "opacity", 0, 1, easeOut());
        animate(group, entering, "y", rise, 0, easeOut());
        animate(group, leaving, "opacity", 1, kCoveredOpacity, easeOut());
    } else {
        animate(group, entering, "opacity", kCoveredOpacity, 1, easeOutReversed());
        animate(group, leaving, "opacity", 1, 0, easeInReversed());
        animate(group, leaving, "y", 0, rise, easeInReversed());
    }
    m_transition = group;
    m_done = std::move(done);
    setFiltersChildMouseEvents(true);
    Q_EMIT busyChanged();
    connect(group, &QAbstractAnimation::finished, this, &PageStack::finishTransition);
    group->start();
}

void PageStack::finishTransition()
{
    if (!m_transition)
        return;
    QParallelAnimationGroup *group = std::exchange(m_transition, nullptr);
    group->disconnect(this);
    // Cut short: every page where the transition would have left it.
    if (group->state() != QAbstractAnimation::Stopped)
        group->setCurrentTime(group->totalDuration());
    // Exactly the end values: the eased curve may stop a hair short of them (an opacity
    // of 0.99999 draws differently from 1).
    for (int i = 0; i < group->animationCount(); ++i) {
        auto *animation = static_cast<QPropertyAnimation *>(group->animationAt(i));
        if (QObject *target = animation->targetObject())
            target->setProperty(animation->propertyName().constData(), animation->endValue());
    }
    group->deleteLater();
    if (const std::function<void()> done = std::exchange(m_done, nullptr))
        done();
    setFiltersChildMouseEvents(false);
    Q_EMIT busyChanged();
}

bool PageStack::childMouseEventFilter(QQuickItem *, QEvent *event)
{
    // Presses are kept from the pages while one moves; the rest of a press begun before
    // (its release) still reaches its grabber.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        return busy();
    default:
        return false;
    }
}

} // namespace halcyne
