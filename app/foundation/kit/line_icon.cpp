/*
 * Strokes a named icon with its set's drawing function; the same function, run on a scratch image,
 * tells whether the set knows a name.
 */
#include "foundation/kit/line_icon.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace halcyne::kit {

// The set is held by reference, so it must outlive the icon.
LineIcon::LineIcon(const LineIconSet &set, QQuickItem *parent) : QQuickPaintedItem(parent), m_set(set)
{
    setAntialiasing(true);
}

void LineIcon::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT changed();
    update();
}

void LineIcon::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    Q_EMIT changed();
    update();
}

void LineIcon::paint(QPainter *painter)
{
    // A 48 x 30 item gives k = 1.25: a 30 x 30 square, moved 9 right to centre it.
    const double k = std::min(width(), height()) / 24.0;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate((width() - 24 * k) / 2, (height() - 24 * k) / 2);
    painter->scale(k, k);
    // Set after scaling, so the stroke width grows with the icon.
    painter->setPen(QPen(m_color, m_set.penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    QPainterPath path;
    m_set.draw(m_name, *painter, path); // a name it does not know may still draw (a placeholder)
    if (!path.isEmpty())
        painter->drawPath(path);
}

void addShieldOutline(QPainterPath &p)
{
    p.moveTo(12, 3); p.lineTo(19, 6); p.lineTo(19, 11.5);
    p.cubicTo(19, 16, 16, 19.5, 12, 21); p.cubicTo(8, 19.5, 5, 16, 5, 11.5);
    p.lineTo(5, 6); p.closeSubpath();
}

bool LineIcon::knows(const LineIconSet &set, const QString &name)
{
    // Only the answer is kept, so one pixel is enough to paint on.
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    QPainterPath path;
    return set.draw(name, painter, path);
}

} // namespace halcyne::kit
