/*
 * Draws the parent app's line icons as vector paths on a grid 24 units wide. The draw function
 * picks a shape by name, draws at once the parts that need their own brush, pen or order, and
 * leaves the rest in the path for its caller to draw with the painter's current state. The pen
 * that comes in sets the line style and also the fill colour. The icon set at the end hands this
 * function to the shared icon kit.
 */
#include "parent_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace halcyne {

namespace {

// Expects the painter's pen to be set already and the path to be empty. On return the path holds
// what is still to be drawn, and it may be empty when the branch has drawn everything itself. The
// result is false for an unknown name, though the path then still holds a shape.
bool draw(const QString &name, QPainter &painter, QPainterPath &path)
{
    QString n = name;
    // The suffix is seven characters long, so "tune_filled" is matched below as "tune" with filled
    // set.
    const bool filled = n.endsWith(QLatin1String("_filled"));
    if (filled)
        n.chop(7);
    // Kept because some branches replace the pen; its colour also fills the shape, so fill and
    // outline match.
    const QPen pen = painter.pen();
    const QColor color = pen.color();
    // Qt closes open subpaths when it fills them. Branches made of open, bent lines therefore
    // reset this brush, or a filled arrow would turn into a solid triangle.
    painter.setBrush(filled ? QBrush(color) : Qt::NoBrush);

    if (n == QLatin1String("mosaic")) {
        path.addRoundedRect(QRectF(4, 4, 7, 9), 1.6, 1.6);
        path.addRoundedRect(QRectF(13, 4, 7, 5), 1.6, 1.6);
        path.addRoundedRect(QRectF(13, 11, 7, 9), 1.6, 1.6);
        path.addRoundedRect(QRectF(4, 15, 7, 5), 1.6, 1.6);
    } else if (n == QLatin1String("forum")) {
        path.moveTo(4, 5.5); path.lineTo(15, 5.5); path.quadTo(16.5, 5.5, 16.5, 7);
        path.lineTo(16.5, 13); path.quadTo(16.5, 14.5, 15, 14.5); path.lineTo(8.5, 14.5);
        path.lineTo(5, 17.5); path.lineTo(5, 14.5); path.quadTo(3, 14.5, 3, 13); path.lineTo(3, 7);
        path.quadTo(3, 5.5, 4, 5.5); path.closeSubpath();
        // The rear bubble is an open outline, so it is drawn here without a brush. The brush is
        // then put back for the front bubble, which is still waiting in the path and is drawn
        // after it.
        QPainterPath back;
        back.moveTo(18.5, 9); back.lineTo(19.5, 9); back.quadTo(21, 9, 21, 10.5); back.lineTo(21, 20.5);
        back.lineTo(18, 18); back.lineTo(11, 18); back.quadTo(9.5, 18, 9.5, 16.5);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(back);
        painter.setBrush(filled ? QBrush(color) : Qt::NoBrush);
    } else if (n == QLatin1String("devices")) {
        path.addRoundedRect(QRectF(3, 5, 13, 9.5), 1.5, 1.5);
        path.moveTo(2, 18); path.lineTo(13, 18);
        QPainterPath phone;
        phone.addRoundedRect(QRectF(16.5, 9, 5, 10), 1.2, 1.2);
        painter.drawPath(phone);
    } else if (n == QLatin1String("tune")) {
        // Order matters: the three rails are drawn first, then the path is emptied to hold only
        // the knobs that go on top of them.
        painter.setBrush(Qt::NoBrush);
        path.moveTo(4, 7); path.lineTo(20, 7); path.moveTo(4, 12); path.lineTo(20, 12);
        path.moveTo(4, 17); path.lineTo(20, 17);
        painter.drawPath(path);
        path = QPainterPath();
        painter.setBrush(filled ? QBrush(color) : QBrush(Qt::transparent));
        path.addEllipse(QPointF(9, 7), 2.2, 2.2);
        path.addEllipse(QPointF(15, 12), 2.2, 2.2);
        path.addEllipse(QPointF(8, 17), 2.2, 2.2);
        if (!filled) {
            // Hollow knobs hide the line behind them.
            painter.setCompositionMode(QPainter::CompositionMode_Clear);
            // Clear mode makes the covered pixels transparent whatever the brush colour is, so
            // black only supplies coverage. Without a pen just the discs are erased; the rings are
            // drawn later from the path, with the original pen restored below. The target needs an
            // alpha channel for this.
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::black);
            painter.drawPath(path);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
        }
    } else if (n == QLatin1String("help") || n == QLatin1String("info")) {
        path.addEllipse(QPointF(12, 12), 9, 9);
        painter.drawPath(path);
        path = QPainterPath();
        // On the filled disc the mark is knocked out, so it shows what lies beneath.
        if (filled)
            painter.setCompositionMode(QPainter::CompositionMode_Clear);
        // The copy keeps the width and caps of the original pen. In Clear mode its colour has no
        // effect beyond being opaque.
        QPen inner = pen;
        inner.setColor(Qt::black);
        painter.setPen(filled ? inner : pen);
        painter.setBrush(Qt::NoBrush);
        if (n == QLatin1String("help")) {
            // The hook and stem end at y 13.5 and the dot below is a separate point, whose size
            // comes from the pen width.
            path.moveTo(9.5, 9.5); path.cubicTo(9.5, 6.5, 14.5, 6.5, 14.5, 9.5);
            path.cubicTo(14.5, 11.5, 12, 11.5, 12, 13.5);
            painter.drawPath(path);
            painter.drawPoint(QPointF(12, 16.8));
        } else {
            path.moveTo(12, 11); path.lineTo(12, 16.5);
            painter.drawPath(path);
            painter.drawPoint(QPointF(12, 7.6));
        }
        // The point cannot be kept in a path, so this branch draws everything itself and leaves
        // the path empty; otherwise the mark would be drawn a second time.
        path = QPainterPath(); // drawn already
        return true;
    } else if (n == QLatin1String("bell") || n == QLatin1String("bell_ring")) {
        // The body takes the fill and is drawn first. The clapper and the ringing arcs are left in
        // the path without a brush, as filling would turn the arcs into slivers.
        path.moveTo(6, 16.5); path.lineTo(6, 11); path.cubicTo(6, 7, 9, 5, 12, 5);
        path.cubicTo(15, 5, 18, 7, 18, 11); path.lineTo(18, 16.5); path.lineTo(19.5, 18); path.lineTo(4.5, 18);
        path.closeSubpath();
        painter.drawPath(path);
        painter.setBrush(Qt::NoBrush);
        path = QPainterPath();
        path.moveTo(10, 20.5); path.lineTo(14, 20.5);
        if (n == QLatin1String("bell_ring")) {
            // The arcs mirror each other about x = 12: 3.5 pairs with 20.5, 3.8 with 20.2 and 5.8
            // with 18.2. Move both sides together.
            path.moveTo(3.5, 9); path.quadTo(3.8, 6, 5.8, 4);
            path.moveTo(20.5, 9); path.quadTo(20.2, 6, 18.2, 4);
        }
    } else if (n == QLatin1String("cleaning")) {
        painter.setBrush(Qt::NoBrush);
        path.moveTo(14, 3); path.lineTo(14, 10);
        path.moveTo(9, 10); path.lineTo(19, 10); path.lineTo(20, 20.5); path.lineTo(8, 20.5); path.closeSubpath();
        path.moveTo(12, 20.5); path.lineTo(12.5, 16.5); path.moveTo(16, 20.5); path.lineTo(15.5, 16.5);
        path.moveTo(4, 5); path.lineTo(4, 7); path.moveTo(3, 6); path.lineTo(5, 6);
    } else if (n == QLatin1String("delete_sweep")) {
        painter.setBrush(Qt::NoBrush);
        path.moveTo(3, 7); path.lineTo(13, 7); path.moveTo(6, 7); path.lineTo(6, 4.5); path.lineTo(10, 4.5);
        path.lineTo(10, 7); path.moveTo(4.5, 7); path.lineTo(5.5, 19); path.lineTo(10.5, 19); path.lineTo(11.5, 7);
        path.moveTo(15, 9); path.lineTo(21, 9); path.moveTo(15, 13); path.lineTo(20, 13);
        path.moveTo(15, 17); path.lineTo(19, 17);
    } else if (n == QLatin1String("insights")) {
        painter.setBrush(Qt::NoBrush);
        path.moveTo(3, 18); path.lineTo(9, 11); path.lineTo(13, 14.5); path.lineTo(20.5, 6);
        path.moveTo(16, 6); path.lineTo(20.5, 6); path.lineTo(20.5, 10.5);
    } else if (n == QLatin1String("block")) {
        painter.setBrush(Qt::NoBrush);
        path.addEllipse(QPointF(12, 12), 8.5, 8.5);
        path.moveTo(6, 6); path.lineTo(18, 18);
    } else if (n == QLatin1String("arrow_back")) {
        painter.setBrush(Qt::NoBrush);
        path.moveTo(19, 12); path.lineTo(5, 12); path.moveTo(11, 6); path.lineTo(5, 12); path.lineTo(11, 18);
    } else if (n == QLatin1String("chevron_right")) {
        painter.setBrush(Qt::NoBrush);
        path.moveTo(9.5, 6); path.lineTo(15.5, 12); path.lineTo(9.5, 18);
    } else if (n == QLatin1String("double_left") || n == QLatin1String("double_right")) {
        painter.setBrush(Qt::NoBrush);
        path.moveTo(11.5, 6.5); path.lineTo(6, 12); path.lineTo(11.5, 17.5);
        path.moveTo(18, 6.5); path.lineTo(12.5, 12); path.lineTo(18, 17.5);
        if (n == QLatin1String("double_right")) {
            // Maps x to 24 - x and leaves y alone, so the left tip at (6, 12) becomes the right
            // tip at (18, 12).
            QTransform mirror(-1, 0, 0, 1, 24, 0);
            path = mirror.map(path);
        }
    } else if (n == QLatin1String("shield_add")) {
        // The shield is drawn first with the chosen fill, so that the plus sign lands on top of
        // it.
        kit::addShieldOutline(path);
        painter.drawPath(path);
        painter.setBrush(Qt::NoBrush);
        path = QPainterPath();
        path.moveTo(12, 8.5); path.lineTo(12, 15.5); path.moveTo(8.5, 12); path.lineTo(15.5, 12);
    } else if (n == QLatin1String("add")) {
        // Separate straight strokes enclose no area, so here the brush can stay as it is; the bent
        // stroke of "check" has to reset it.
        path.moveTo(12, 4.5); path.lineTo(12, 19.5); path.moveTo(4.5, 12); path.lineTo(19.5, 12);
    } else if (n == QLatin1String("close")) {
        path.moveTo(6, 6); path.lineTo(18, 18); path.moveTo(18, 6); path.lineTo(6, 18);
    } else if (n == QLatin1String("check")) {
        painter.setBrush(Qt::NoBrush);
        path.moveTo(5, 12.5); path.lineTo(10, 17.5); path.lineTo(19.5, 7);
    } else {
        path.addEllipse(QPointF(12, 12), 3, 3); // a dot for a name it does not know
        return false;
    }
    return true;
}

} // namespace

// The extern declaration in the header gives this const object external linkage; without that
// header it would be local to this source.
const kit::LineIconSet parentIcons{2.0, &draw};

} // namespace halcyne
