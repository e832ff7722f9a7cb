/*
 * Turns an icon name into line art on a 24 x 24 grid and appends it to a path the caller owns. An
 * exact, case-sensitive comparison picks one branch, and that branch adds its lines, curves and
 * ellipses as separate subpaths. A name that matches nothing ends in false with the path
 * untouched, so a caller can go on to another source. Nothing is remembered between calls.
 */
#include "foundation/kit/kit_icons_more.h"

#include <QRectF>

#include <cmath>

namespace halcyne {

namespace {

// The radius is that of the path, and a stroke reaches half the pen width beyond it: 8.5 around
// (12, 12) with a 2.2 pen covers 2.4 to 21.6, still inside the grid.
void clockFace(QPainterPath &p, QPointF c, double r)
{
    p.addEllipse(c, r, r);
}

// Both ellipses have the vertical radius 8.5, so the narrow meridian touches the outer ring at the
// poles (12, 3.5) and (12, 20.5).
void globe(QPainterPath &p)
{
    p.addEllipse(QPointF(12, 12), 8.5, 8.5);
    p.addEllipse(QPointF(12, 12), 3.8, 8.5);
    p.moveTo(3.5, 12); p.lineTo(20.5, 12);
}

} // namespace

// Eight of these names, such as "forum" and "close", are also in addPageIconPath with other
// strokes, so the picture shown for them depends on which function is asked first.
bool addMoreIconPath(const QString &n, QPainterPath &p)
{
    if (n == QLatin1String("more_time")) {
        p.arcMoveTo(QRectF(3, 4, 16, 16), 60);
        // Angles run counter-clockwise from three o'clock: 60 plus 300 ends at 360, which leaves
        // the upper right open for the plus around (19, 5.5).
        p.arcTo(QRectF(3, 4, 16, 16), 60, 300);
        p.moveTo(11, 8); p.lineTo(11, 12); p.lineTo(14, 14);
        p.moveTo(19, 2.5); p.lineTo(19, 8.5); p.moveTo(16, 5.5); p.lineTo(22, 5.5);
    } else if (n == QLatin1String("language")) {
        globe(p);
    } else if (n == QLatin1String("public_off")) {
        globe(p);
        p.moveTo(4, 4); p.lineTo(20, 20);
    } else if (n == QLatin1String("lock_open")) {
        p.addRoundedRect(QRectF(6, 10.5, 12, 9), 2, 2);
        // The shackle starts on the body's top edge at y 10.5 and ends in the air at (15.5, 6.5),
        // which is what makes the lock read as open.
        p.moveTo(8.5, 10.5); p.lineTo(8.5, 7.5); p.cubicTo(8.5, 3, 15, 3, 15.5, 6.5);
    } else if (n == QLatin1String("close")) {
        p.moveTo(6, 6); p.lineTo(18, 18); p.moveTo(18, 6); p.lineTo(6, 18);
    } else if (n == QLatin1String("hourglass")) {
        p.moveTo(6.5, 3.5); p.lineTo(17.5, 3.5); p.moveTo(6.5, 20.5); p.lineTo(17.5, 20.5);
        p.moveTo(8, 3.5); p.cubicTo(8, 9, 16, 9, 16, 12); p.cubicTo(16, 15, 8, 15, 8, 20.5);
        p.moveTo(16, 3.5); p.cubicTo(16, 9, 8, 9, 8, 12); p.cubicTo(8, 15, 16, 15, 16, 20.5);
    } else if (n == QLatin1String("priority")) {
        p.moveTo(12, 5); p.lineTo(12, 14);
        // With a 2.2 pen the stroke reaches 1.1 inwards, more than the 0.6 radius, so this tiny
        // circle closes up into a dot.
        p.addEllipse(QPointF(12, 18.5), 0.6, 0.6);
    } else if (n == QLatin1String("chevron_right")) {
        p.moveTo(9.5, 6); p.lineTo(15.5, 12); p.lineTo(9.5, 18);
    } else if (n == QLatin1String("verified_user")) {
        // The same shield is written out again for shield_warning and shield_person, so a change
        // of its shape has to be made in all three.
        p.moveTo(12, 3); p.lineTo(19, 6); p.lineTo(19, 11.5);
        p.cubicTo(19, 16, 16, 19.5, 12, 21); p.cubicTo(8, 19.5, 5, 16, 5, 11.5);
        p.lineTo(5, 6); p.closeSubpath();
        p.moveTo(8.8, 12); p.lineTo(11.2, 14.4); p.lineTo(15.5, 9.8);
    } else if (n == QLatin1String("shield_warning")) {
        p.moveTo(12, 3); p.lineTo(19, 6); p.lineTo(19, 11.5);
        p.cubicTo(19, 16, 16, 19.5, 12, 21); p.cubicTo(8, 19.5, 5, 16, 5, 11.5);
        p.lineTo(5, 6); p.closeSubpath();
        p.moveTo(12, 8); p.lineTo(12, 12.5);
        p.addEllipse(QPointF(12, 16), 0.5, 0.5);
    } else if (n == QLatin1String("shield_person")) {
        p.moveTo(12, 3); p.lineTo(19, 6); p.lineTo(19, 11.5);
        p.cubicTo(19, 16, 16, 19.5, 12, 21); p.cubicTo(8, 19.5, 5, 16, 5, 11.5);
        p.lineTo(5, 6); p.closeSubpath();
        p.addEllipse(QPointF(12, 10), 2.2, 2.2);
        p.moveTo(8.5, 16.5); p.cubicTo(9.5, 13.8, 14.5, 13.8, 15.5, 16.5);
    } else if (n == QLatin1String("forum")) {
        p.addRoundedRect(QRectF(3, 4, 12, 9), 2.5, 2.5);
        p.moveTo(6, 13); p.lineTo(5, 16.5); p.lineTo(9, 13);
        // The rear bubble is left open where the front one lies, because strokes do not hide each
        // other and a full outline would show through.
        p.moveTo(17.5, 8); p.lineTo(19, 8); p.cubicTo(20.4, 8, 21, 8.6, 21, 10);
        p.lineTo(21, 15); p.cubicTo(21, 16.4, 20.4, 17, 19, 17); p.lineTo(18.5, 17); p.lineTo(19.5, 20.5);
        p.lineTo(15, 17); p.lineTo(11, 17); p.cubicTo(9.6, 17, 9, 16.4, 9, 15.5);
    } else if (n == QLatin1String("backspace")) {
        p.moveTo(8, 5.5); p.lineTo(20, 5.5); p.lineTo(20, 18.5); p.lineTo(8, 18.5); p.lineTo(2.5, 12);
        p.closeSubpath();
        p.moveTo(11, 9); p.lineTo(17, 15); p.moveTo(17, 9); p.lineTo(11, 15);
    } else if (n == QLatin1String("help")) {
        clockFace(p, QPointF(12, 12), 8.5);
        p.moveTo(9.5, 9.8); p.cubicTo(9.5, 6.8, 14.5, 6.8, 14.5, 9.6);
        p.cubicTo(14.5, 11.6, 12, 11.8, 12, 13.8);
        p.addEllipse(QPointF(12, 16.8), 0.5, 0.5);
    } else if (n == QLatin1String("lightbulb")) {
        p.moveTo(9.5, 16.5); p.lineTo(9.5, 14.5);
        p.cubicTo(5.5, 12, 6.5, 3.5, 12, 3.5); p.cubicTo(17.5, 3.5, 18.5, 12, 14.5, 14.5);
        p.lineTo(14.5, 16.5); p.closeSubpath();
        p.moveTo(10, 20); p.lineTo(14, 20);
    } else if (n == QLatin1String("play_arrow")) {
        p.moveTo(8, 5.5); p.lineTo(18.5, 12); p.lineTo(8, 18.5); p.closeSubpath();
    } else if (n == QLatin1String("pause")) {
        p.moveTo(9, 6); p.lineTo(9, 18); p.moveTo(15, 6); p.lineTo(15, 18);
    } else if (n == QLatin1String("pause_circle")) {
        clockFace(p, QPointF(12, 12), 8.5);
        p.moveTo(10, 9); p.lineTo(10, 15); p.moveTo(14, 9); p.lineTo(14, 15);
    } else if (n == QLatin1String("power")) {
        p.moveTo(12, 3.5); p.lineTo(12, 11.5);
        p.arcMoveTo(QRectF(4, 5, 16, 16), 60);
        // The negative sweep runs clockwise from 60 to -240, the same direction as 120, so the gap
        // is at the top, around the bar.
        p.arcTo(QRectF(4, 5, 16, 16), 60, -300);
    } else if (n == QLatin1String("send")) {
        p.moveTo(3.5, 4.5); p.lineTo(21, 12); p.lineTo(3.5, 19.5); p.lineTo(6, 12); p.closeSubpath();
        p.moveTo(6, 12); p.lineTo(12.5, 12);
    } else {
        return false;
    }
    return true;
}

} // namespace halcyne
