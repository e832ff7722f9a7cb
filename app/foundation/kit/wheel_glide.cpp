/*
 * Turns mouse-wheel notches into an animation of a Flickable's contentY. An event filter on the
 * item converts each notch to pixels and passes it to wheel(), which works out a bounded target
 * and restarts the animation from the current position. The animation's value changes write
 * contentY back, and its state changes drive the gliding property.
 */
#include "foundation/kit/wheel_glide.h"

#include "foundation/kit/brand_paint.h"
#include "foundation/kit/kit_rules.h"

#include <QWheelEvent>

#include <algorithm>

namespace halcyne::kit {

WheelGlide::WheelGlide(QObject *parent) : QObject(parent)
{
    m_glide.setDuration(kWheelGlideMs);
    m_glide.setEasingCurve(easeOutCurve());
    connect(&m_glide, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        if (m_flickable)
            m_flickable->setProperty("contentY", value.toDouble());
    });
    connect(&m_glide, &QAbstractAnimation::stateChanged, this, &WheelGlide::glidingChanged);
}

void WheelGlide::setFlickable(QQuickItem *flickable)
{
    if (m_flickable == flickable)
        return;
    // Stopped before the switch, or the running glide would go on to move the new item.
    m_glide.stop();
    if (m_flickable)
        m_flickable->removeEventFilter(this);
    m_flickable = flickable;
    if (m_flickable)
        m_flickable->installEventFilter(this);
    emit flickableChanged();
}

bool WheelGlide::gliding() const
{
    return m_glide.state() == QAbstractAnimation::Running;
}

bool WheelGlide::wheel(double dy)
{
    if (!m_flickable || dy == 0)
        return false;
    const double current = m_flickable->property("contentY").toDouble();
    const double origin = m_flickable->property("originY").toDouble();
    const double minOffset = origin - m_flickable->property("topMargin").toDouble();
    const double maxOffset = origin + m_flickable->property("contentHeight").toDouble()
                             + m_flickable->property("bottomMargin").toDouble() - m_flickable->height();
    // Content shorter than the view would put the end before the start: height 300 in a view of
    // 600 gives -300, which max() raises to the start.
    const double next = wheelTarget(current, m_hasTarget && gliding(), m_target, dy, minOffset,
                                    std::max(minOffset, maxOffset));
    // qFuzzyCompare is relative and unreliable near zero, hence the added 1 on both sides.
    if (qFuzzyCompare(next + 1, current + 1))
        return false;
    m_target = next;
    m_hasTarget = true;
    emit targetChanged();
    m_glide.stop();
    m_glide.setStartValue(current);
    m_glide.setEndValue(next);
    m_glide.start();
    return true;
}

bool WheelGlide::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_flickable || event->type() != QEvent::Wheel)
        return false;
    auto *wheelEvent = static_cast<QWheelEvent *>(event);
    // Trackpads deliver pixel deltas or scroll phases: leave their native scrolling alone.
    if (!wheelEvent->pixelDelta().isNull() || wheelEvent->phase() != Qt::NoScrollPhase)
        return false;
    // Rolling away from the user gives +120, so dy is -100 and contentY falls.
    const double dy = -wheelEvent->angleDelta().y() / 120.0 * kNotchPixels;
    if (dy == 0)
        return false;
    wheel(dy);
    wheelEvent->accept();
    return true;
}

} // namespace halcyne::kit
