/*
 * Draws each icon by name with plain painter strokes and a few filled shapes, and offers the
 * drawing function to the rest of the app as the icon set that RulesIcon hands to its base class.
 * Coordinates are for a 24 by 24 box with y growing downward, matching RulesIcon's implicit size.
 * Strokes use the pen the painter arrives with, so colour and width come from the caller unless a
 * branch sets its own.
 */
#include "rules_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace halcyne {

namespace {

// Draws straight on the painter, leaving the path empty.
bool draw(const QString &n, QPainter &p, QPainterPath &)
{
    // Filled parts take the pen's colour, so they match the stroked lines of the same icon.
    const QColor color = p.pen().color();
    const auto line = [&](qreal x1, qreal y1, qreal x2, qreal y2) { p.drawLine(QPointF(x1, y1), QPointF(x2, y2)); };
    const auto fillDot = [&](qreal x, qreal y, qreal r) {
        // The pen is switched off for the fill; without save and restore, the strokes that follow
        // would draw nothing.
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(QPointF(x, y), r, r);
        p.restore();
    };
    if (n == QLatin1String("back")) {
        line(19, 12, 5, 12);
        line(5, 12, 11, 6);
        line(5, 12, 11, 18);
    } else if (n == QLatin1String("insights")) {
        QPainterPath path;
        path.moveTo(3, 17);
        path.lineTo(9, 11);
        path.lineTo(13, 15);
        path.lineTo(21, 7);
        p.drawPath(path);
        line(16, 7, 21, 7);
        line(21, 7, 21, 12);
    } else if (n == QLatin1String("globe")) {
        p.drawEllipse(QPointF(12, 12), 9, 9);
        p.drawEllipse(QRectF(8, 3, 8, 18));
        line(3, 12, 21, 12);
    } else if (n == QLatin1String("apps")) {
        // Dot centres fall at 6, 12 and 18 on both axes, which keeps the grid centred on (12, 12).
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                fillDot(6 + 6 * c, 6 + 6 * r, 1.9);
    } else if (n == QLatin1String("clock")) {
        p.drawEllipse(QPointF(12, 12), 9, 9);
        line(12, 7, 12, 12);
        line(12, 12, 15.5, 14);
    } else if (n == QLatin1String("more_time")) {
        // drawArc counts in sixteenths of a degree, counter-clockwise from three o'clock. The arc
        // starts at 60 degrees and runs 300, back to three o'clock, leaving the upper right open
        // for the plus sign centred on (19, 5). The hands meet at the arc's own centre, (11.5,
        // 12.5), not at the centre of the box.
        p.drawArc(QRectF(3, 4, 17, 17), 60 * 16, 300 * 16);
        line(11.5, 9, 11.5, 12.5);
        line(11.5, 12.5, 14.5, 14.5);
        line(19, 2, 19, 8);
        line(16, 5, 22, 5);
    } else if (n == QLatin1String("hourglass")) {
        line(6, 3, 18, 3);
        line(6, 21, 18, 21);
        QPainterPath path;
        path.moveTo(7, 3);
        path.cubicTo(7, 9, 12, 10, 12, 12);
        path.cubicTo(12, 14, 7, 15, 7, 21);
        // The right side mirrors the left (x becomes 24 - x), and both pass through the neck at
        // (12, 12). A change to one side needs the same change here.
        path.moveTo(17, 3);
        path.cubicTo(17, 9, 12, 10, 12, 12);
        path.cubicTo(12, 14, 17, 15, 17, 21);
        p.drawPath(path);
    } else if (n == QLatin1String("repeat")) {
        QPainterPath path;
        path.moveTo(4, 11);
        path.lineTo(4, 9);
        path.quadTo(4, 6, 7, 6);
        path.lineTo(19, 6);
        // The lower half is the upper one turned by 180 degrees about (12, 12): (4, 9) becomes
        // (20, 15) and (19, 6) becomes (5, 18).
        path.moveTo(20, 13);
        path.lineTo(20, 15);
        path.quadTo(20, 18, 17, 18);
        path.lineTo(5, 18);
        p.drawPath(path);
        line(16, 3, 19, 6);
        line(19, 6, 16, 9);
        line(8, 15, 5, 18);
        line(5, 18, 8, 21);
    } else if (n == QLatin1String("category")) {
        QPainterPath tri;
        tri.moveTo(12, 3);
        tri.lineTo(17, 10);
        tri.lineTo(7, 10);
        tri.closeSubpath();
        p.drawPath(tri);
        p.drawEllipse(QPointF(17, 17), 3.5, 3.5);
        p.drawRect(QRectF(3.5, 13.5, 7, 7));
    } else if (n == QLatin1String("app_settings")) {
        p.drawRoundedRect(QRectF(3, 4, 18, 16), 2.5, 2.5);
        line(3, 8, 21, 8);
        p.drawEllipse(QPointF(12, 14), 2.5, 2.5);
    } else if (n == QLatin1String("add")) {
        line(12, 5, 12, 19);
        line(5, 12, 19, 12);
    } else if (n == QLatin1String("delete")) {
        line(4, 6, 20, 6);
        line(9, 6, 9, 3.5);
        line(9, 3.5, 15, 3.5);
        line(15, 3.5, 15, 6);
        QPainterPath can;
        // The can stays open at the top, since the lid line at y = 6 already closes it.
        can.moveTo(6, 6);
        can.lineTo(7, 20);
        can.lineTo(17, 20);
        can.lineTo(18, 6);
        p.drawPath(can);
        line(10, 10, 10, 16);
        line(14, 10, 14, 16);
    } else if (n == QLatin1String("explore")) {
        p.drawEllipse(QPointF(12, 12), 9, 9);
        QPainterPath needle;
        needle.moveTo(15.5, 8.5);
        needle.lineTo(13.5, 13.5);
        needle.lineTo(8.5, 15.5);
        needle.lineTo(10.5, 10.5);
        needle.closeSubpath();
        p.drawPath(needle);
    } else if (n == QLatin1String("bedtime")) {
        QPainterPath moon;
        moon.moveTo(20, 14.5);
        // Path arcs count in whole degrees, unlike drawArc. The circle has centre (12, 12) and
        // radius 9; from -25 degrees at the lower right the arc runs 290 clockwise, past the
        // bottom, left and top, to 45 degrees near (18.4, 5.6). The curve after it cuts the inner
        // edge back to the start.
        moon.arcTo(QRectF(3, 3, 18, 18), -25, -290);
        moon.cubicTo(8, 8, 13, 17, 20, 14.5);
        p.drawPath(moon);
    } else if (n == QLatin1String("school")) {
        QPainterPath cap;
        cap.moveTo(2, 9);
        cap.lineTo(12, 4);
        cap.lineTo(22, 9);
        cap.lineTo(12, 14);
        cap.closeSubpath();
        p.drawPath(cap);
        QPainterPath band;
        band.moveTo(6, 11);
        band.lineTo(6, 16);
        band.quadTo(12, 20, 18, 16);
        band.lineTo(18, 11);
        p.drawPath(band);
        line(22, 9, 22, 15);
    } else if (n == QLatin1String("edit")) {
        QPainterPath pencil;
        pencil.moveTo(4, 20);
        pencil.lineTo(5, 15);
        pencil.lineTo(16, 4);
        pencil.lineTo(20, 8);
        pencil.lineTo(9, 19);
        pencil.closeSubpath();
        p.drawPath(pencil);
        line(13.5, 6.5, 17.5, 10.5);
    } else if (n == QLatin1String("save")) {
        QPainterPath disk;
        disk.moveTo(4, 4);
        disk.lineTo(16, 4);
        disk.lineTo(20, 8);
        disk.lineTo(20, 20);
        disk.lineTo(4, 20);
        disk.closeSubpath();
        p.drawPath(disk);
        p.drawRect(QRectF(8, 4, 7, 4.5));
        p.drawEllipse(QPointF(12, 14.5), 2.5, 2.5);
    } else if (n == QLatin1String("iphone")) {
        p.drawRoundedRect(QRectF(6.5, 2.5, 11, 19), 2.5, 2.5);
        line(10.5, 18.5, 13.5, 18.5);
    } else if (n == QLatin1String("remove_circle")) {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(QPointF(12, 12), 10, 10);
        p.restore();
        // Set after the restore, which would otherwise bring the old pen back. The bar needs a
        // colour of its own, because in the icon's colour it would vanish into the disc.
        p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
        line(7.5, 12, 16.5, 12);
    } else if (n == QLatin1String("lock")) {
        p.drawRoundedRect(QRectF(5, 10.5, 14, 10), 2, 2);
        QPainterPath shackle;
        shackle.moveTo(8, 10.5);
        shackle.lineTo(8, 7.5);
        // The arc's circle has centre (12, 7.5) and radius 4, so it begins exactly where the left
        // leg ends, at (8, 7.5), and goes clockwise over the top to (16, 7.5), above the right
        // leg.
        shackle.arcTo(QRectF(8, 3.5, 8, 8), 180, -180);
        shackle.lineTo(16, 10.5);
        p.drawPath(shackle);
    } else if (n == QLatin1String("search")) {
        p.drawEllipse(QPointF(10.5, 10.5), 6, 6);
        line(15, 15, 20, 20);
    } else if (n == QLatin1String("check")) {
        line(5, 12.5, 10, 17.5);
        line(10, 17.5, 19, 7);
    } else {
        // No name matched: nothing was drawn, and the caller learns it from the result.
        return false;
    }
    return true;
}

} // namespace

const kit::LineIconSet rulesIcons{2.0, &draw};

} // namespace halcyne
