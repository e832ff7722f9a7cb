/*
 * Turns an icon name into strokes on a 24 x 24 grid with y growing downwards. kitIconPath() tries
 * a table of exact names first, then a chain of prefixes that gives related names a plain form,
 * and ends in a star for names neither knows. Both routes append to the caller's path and never
 * clear it. drawKitIcon() wraps this lookup in the signature that the exported icon set holds.
 * Small helpers supply shapes shared between several icons.
 */
#include "foundation/kit/kit_icon_set.h"

#include <QHash>
#include <QPainter>
#include <QRectF>

#include <cmath>

namespace halcyne::kit {

namespace {

// One radius serves both axes, in grid units, so the corners stay circular whatever the box's
// proportions.
void roundRect(QPainterPath &p, double x, double y, double w, double h, double r)
{
    p.addRoundedRect(QRectF(x, y, w, h), r, r);
}

// Angles follow Qt: degrees from three o'clock, positive counter-clockwise. A start of 45 with a
// sweep of 90 is therefore the cap above the centre.
void arcPath(QPainterPath &p, double cx, double cy, double r, double startDeg, double sweepDeg)
{
    const QRectF box(cx - r, cy - r, 2 * r, 2 * r);
    // Without this move, arcTo() would first draw a line from the path's current point to the
    // start of the arc.
    p.arcMoveTo(box, startDeg);
    p.arcTo(box, startDeg, sweepDeg);
}

// A circle, a narrow ellipse of the same height for the meridians, and an equator that spans
// exactly 12 - 8.5 to 12 + 8.5.
void globe(QPainterPath &p)
{
    p.addEllipse(QPointF(12, 12), 8.5, 8.5);
    p.addEllipse(QPointF(12, 12), 3.8, 8.5);
    p.moveTo(3.5, 12); p.lineTo(20.5, 12);
}

// The rim crosses the diagonal at about 14.74 (10.5 + 6 x 0.707), so a handle starting at 15
// touches the lens under the pen without running into it.
void magnifier(QPainterPath &p)
{
    p.addEllipse(QPointF(10.5, 10.5), 6, 6);
    p.moveTo(15, 15);
    p.lineTo(20, 20);
}

// Only the body and the keyhole, which sits at the body's centre. The caller adds the shackle,
// which should start on the top edge at y = 10.5.
void padlockBody(QPainterPath &p)
{
    roundRect(p, 6, 10.5, 12, 9, 2);
    p.addEllipse(QPointF(12, 15), 0.8, 0.8);
}

// The screen and its foot are not joined. The screen is centred on (12, 10.25), where the queue
// icons put their plus or minus.
void monitor(QPainterPath &p)
{
    p.addRoundedRect(QRectF(3.5, 4.5, 17, 11.5), 1.8, 1.8);
    p.moveTo(9, 19.5);
    p.lineTo(15, 19.5);
}

// The vertical positions are fixed and `scale` acts on widths and the head's radius only, so
// figures of different scale stand on the same base line, y = 19.5.
void person(QPainterPath &p, double cx, double scale)
{
    p.addEllipse(QPointF(cx, 8), 3.2 * scale, 3.2 * scale);
    p.moveTo(cx - 6.5 * scale, 19.5);
    p.cubicTo(cx - 6.5 * scale, 14.5, cx + 6.5 * scale, 14.5, cx + 6.5 * scale, 19.5);
}

using Draw = void (*)(QPainterPath &);

// The entries are plain function pointers, so a drawing lambda here can't capture anything; what
// it needs must be in its body or in a helper. The table is built on the first call, which keeps
// it independent of the order in which globals are initialised.
const QHash<QString, Draw> &table()
{
    static const QHash<QString, Draw> icons = {
        // the child screens'
        {QStringLiteral("more_time"), [](QPainterPath &p) {
             // The dial is centred on (11, 12) with radius 8. Starting at 60 degrees and sweeping
             // 300 counter-clockwise, it stops at three o'clock and leaves the upper right open
             // for the plus.
             p.arcMoveTo(QRectF(3, 4, 16, 16), 60);
             p.arcTo(QRectF(3, 4, 16, 16), 60, 300);
             p.moveTo(11, 8); p.lineTo(11, 12); p.lineTo(14, 14);
             p.moveTo(19, 2.5); p.lineTo(19, 8.5); p.moveTo(16, 5.5); p.lineTo(22, 5.5);
         }},
        {QStringLiteral("language"), [](QPainterPath &p) {
             globe(p);
         }},
        {QStringLiteral("public_off"), [](QPainterPath &p) {
             globe(p);
             // The slash runs past the circle at both ends, which keeps it readable over the
             // globe's own lines.
             p.moveTo(4, 4); p.lineTo(20, 20);
         }},
        {QStringLiteral("lock_open"), [](QPainterPath &p) {
             p.addRoundedRect(QRectF(6, 10.5, 12, 9), 2, 2);
             // The shackle leaves the body on the left and stops at (15.5, 6.5), 4 units above the
             // body's top edge. That gap on the right is what shows the lock as open.
             p.moveTo(8.5, 10.5); p.lineTo(8.5, 7.5); p.cubicTo(8.5, 3, 15, 3, 15.5, 6.5);
         }},
        {QStringLiteral("close"), [](QPainterPath &p) {
             p.moveTo(6, 6); p.lineTo(18, 18); p.moveTo(18, 6); p.lineTo(6, 18);
         }},
        {QStringLiteral("hourglass"), [](QPainterPath &p) {
             p.moveTo(6.5, 3.5); p.lineTo(17.5, 3.5); p.moveTo(6.5, 20.5); p.lineTo(17.5, 20.5);
             // This side swings from x = 8 to 16 at half height and back, and the next line is its
             // mirror image. The two cross at x = 12, near y = 8.7 and again near y = 15.3.
             p.moveTo(8, 3.5); p.cubicTo(8, 9, 16, 9, 16, 12); p.cubicTo(16, 15, 8, 15, 8, 20.5);
             p.moveTo(16, 3.5); p.cubicTo(16, 9, 8, 9, 8, 12); p.cubicTo(8, 15, 16, 15, 16, 20.5);
         }},
        {QStringLiteral("priority"), [](QPainterPath &p) {
             p.moveTo(12, 5); p.lineTo(12, 14);
             // A dot is a tiny ellipse, which the pen's width turns into a solid spot.
             p.addEllipse(QPointF(12, 18.5), 0.6, 0.6);
         }},
        {QStringLiteral("chevron_right"), [](QPainterPath &p) {
             p.moveTo(9.5, 6); p.lineTo(15.5, 12); p.lineTo(9.5, 18);
         }},
        {QStringLiteral("verified_user"), [](QPainterPath &p) {
             // The shield comes from the shared helper, so the icons built on it keep one outline
             // and add only their own mark.
             addShieldOutline(p);
             p.moveTo(8.8, 12); p.lineTo(11.2, 14.4); p.lineTo(15.5, 9.8);
         }},
        {QStringLiteral("shield_warning"), [](QPainterPath &p) {
             addShieldOutline(p);
             p.moveTo(12, 8); p.lineTo(12, 12.5);
             p.addEllipse(QPointF(12, 16), 0.5, 0.5);
         }},
        {QStringLiteral("shield_person"), [](QPainterPath &p) {
             addShieldOutline(p);
             p.addEllipse(QPointF(12, 10), 2.2, 2.2);
             p.moveTo(8.5, 16.5); p.cubicTo(9.5, 13.8, 14.5, 13.8, 15.5, 16.5);
         }},
        {QStringLiteral("forum"), [](QPainterPath &p) {
             p.addRoundedRect(QRectF(3, 4, 12, 9), 2.5, 2.5);
             p.moveTo(6, 13); p.lineTo(5, 16.5); p.lineTo(9, 13);
             // The rear bubble is drawn only where it shows: it starts at x = 17.5, right of the
             // front bubble's edge at 15, and ends at y = 15.5, below that bubble's bottom at 13.
             // Nothing is clipped, so moving the front bubble means moving these ends too.
             p.moveTo(17.5, 8); p.lineTo(19, 8); p.cubicTo(20.4, 8, 21, 8.6, 21, 10);
             p.lineTo(21, 15); p.cubicTo(21, 16.4, 20.4, 17, 19, 17); p.lineTo(18.5, 17); p.lineTo(19.5, 20.5);
             p.lineTo(15, 17); p.lineTo(11, 17); p.cubicTo(9.6, 17, 9, 16.4, 9, 15.5);
         }},
        {QStringLiteral("backspace"), [](QPainterPath &p) {
             p.moveTo(8, 5.5); p.lineTo(20, 5.5); p.lineTo(20, 18.5); p.lineTo(8, 18.5); p.lineTo(2.5, 12);
             // Closing draws the slanted edge from the left tip (2.5, 12) back up to (8, 5.5).
             p.closeSubpath();
             p.moveTo(11, 9); p.lineTo(17, 15); p.moveTo(17, 9); p.lineTo(11, 15);
         }},
        {QStringLiteral("help"), [](QPainterPath &p) {
             p.addEllipse(QPointF(12, 12), 8.5, 8.5);
             // The hook ends at y = 13.8 and the dot sits at 16.8, so a gap remains between them
             // once the pen's width is added.
             p.moveTo(9.5, 9.8); p.cubicTo(9.5, 6.8, 14.5, 6.8, 14.5, 9.6);
             p.cubicTo(14.5, 11.6, 12, 11.8, 12, 13.8);
             p.addEllipse(QPointF(12, 16.8), 0.5, 0.5);
         }},
        {QStringLiteral("lightbulb"), [](QPainterPath &p) {
             p.moveTo(9.5, 16.5); p.lineTo(9.5, 14.5);
             p.cubicTo(5.5, 12, 6.5, 3.5, 12, 3.5); p.cubicTo(17.5, 3.5, 18.5, 12, 14.5, 14.5);
             // Closing supplies the flat bottom of the bulb between x = 14.5 and 9.5; the short
             // line at y = 20 is a stroke of its own.
             p.lineTo(14.5, 16.5); p.closeSubpath();
             p.moveTo(10, 20); p.lineTo(14, 20);
         }},
        {QStringLiteral("play_arrow"), [](QPainterPath &p) {
             p.moveTo(8, 5.5); p.lineTo(18.5, 12); p.lineTo(8, 18.5); p.closeSubpath();
         }},
        {QStringLiteral("pause"), [](QPainterPath &p) {
             p.moveTo(9, 6); p.lineTo(9, 18); p.moveTo(15, 6); p.lineTo(15, 18);
         }},
        {QStringLiteral("pause_circle"), [](QPainterPath &p) {
             p.addEllipse(QPointF(12, 12), 8.5, 8.5);
             p.moveTo(10, 9); p.lineTo(10, 15); p.moveTo(14, 9); p.lineTo(14, 15);
         }},
        {QStringLiteral("power"), [](QPainterPath &p) {
             p.moveTo(12, 3.5); p.lineTo(12, 11.5);
             p.arcMoveTo(QRectF(4, 5, 16, 16), 60);
             // The negative sweep goes clockwise, from 60 degrees round to 120. The opening is
             // therefore centred on the top, where the vertical stroke at x = 12 passes through. A
             // sweep of +300 would open the ring on the right instead.
             p.arcTo(QRectF(4, 5, 16, 16), 60, -300);
         }},
        {QStringLiteral("send"), [](QPainterPath &p) {
             // The point (6, 12) notches the back edge, and the inner stroke below starts from the
             // same point.
             p.moveTo(3.5, 4.5); p.lineTo(21, 12); p.lineTo(3.5, 19.5); p.lineTo(6, 12); p.closeSubpath();
             p.moveTo(6, 12); p.lineTo(12.5, 12);
         }},
        // the parent pages'
        {QStringLiteral("tune"), [](QPainterPath &p) {
             // Each rail is broken around its handle: the upper one between 13 and 17 for the tick
             // at x = 15, the lower one between 7 and 11 for the tick at x = 9.
             p.moveTo(4, 7); p.lineTo(13, 7); p.moveTo(17, 7); p.lineTo(20, 7);
             p.moveTo(15, 4.5); p.lineTo(15, 9.5);
             p.moveTo(4, 17); p.lineTo(7, 17); p.moveTo(11, 17); p.lineTo(20, 17);
             p.moveTo(9, 14.5); p.lineTo(9, 19.5);
         }},
        {QStringLiteral("unlock"), [](QPainterPath &p) {
             padlockBody(p);
             // As with the open lock above, the shackle's right end stays clear of the body, at y
             // = 7 against a top edge of 10.5.
             p.moveTo(8.5, 10.5); p.lineTo(8.5, 8); p.cubicTo(8.5, 3.8, 14.8, 3.4, 15.4, 7);
         }},
        {QStringLiteral("cleaning"), [](QPainterPath &p) {
             p.moveTo(14, 3); p.lineTo(14, 10);
             roundRect(p, 9.5, 10, 9, 3.5, 1);
             p.moveTo(10, 13.5); p.lineTo(8.5, 20.5); p.lineTo(19.5, 20.5); p.lineTo(18, 13.5);
             // The two inner strokes end on the bottom edge, y = 20.5, so they must follow it if
             // the skirt's height changes.
             p.moveTo(12.5, 17); p.lineTo(12, 20.5); p.moveTo(15.5, 17); p.lineTo(16, 20.5);
             p.moveTo(4, 6); p.lineTo(6, 6); p.moveTo(5, 5); p.lineTo(5, 7);
             p.moveTo(4.5, 11); p.lineTo(6.5, 11);
         }},
        {QStringLiteral("pin"), [](QPainterPath &p) {
             roundRect(p, 3, 7, 18, 10, 3);
             // The dots fall at x = 7.5, 12 and 16.5, evenly spaced about the middle of the box.
             for (int i = 0; i < 3; ++i)
             p.addEllipse(QPointF(7.5 + i * 4.5, 12), 1, 1);
         }},
        {QStringLiteral("folder"), [](QPainterPath &p) {
             // The tab's top edge lies at 5.5 and steps down to 7.5 for the rest of the folder.
             // Three corners are rounded with short curves and the path closes up the left side.
             p.moveTo(3.5, 7); p.cubicTo(3.5, 6, 4, 5.5, 5, 5.5); p.lineTo(9.5, 5.5); p.lineTo(11.5, 7.5);
             p.lineTo(19, 7.5); p.cubicTo(20, 7.5, 20.5, 8, 20.5, 9); p.lineTo(20.5, 17.5);
             p.cubicTo(20.5, 18.5, 20, 19, 19, 19); p.lineTo(5, 19); p.cubicTo(4, 19, 3.5, 18.5, 3.5, 17.5);
             p.closeSubpath();
         }},
        {QStringLiteral("download"), [](QPainterPath &p) {
             // The shaft and the arrow head share the tip (12, 15), which stops short of the tray
             // line at 19.5.
             p.moveTo(12, 4); p.lineTo(12, 15); p.moveTo(7.5, 10.5); p.lineTo(12, 15); p.lineTo(16.5, 10.5);
             p.moveTo(5, 19.5); p.lineTo(19, 19.5);
         }},
        {QStringLiteral("delete_forever"), [](QPainterPath &p) {
             p.moveTo(4.5, 6.5); p.lineTo(19.5, 6.5); p.moveTo(9.5, 6.5); p.lineTo(10, 4); p.lineTo(14, 4);
             p.lineTo(14.5, 6.5);
             // The can's sides lean inwards from the lid's line at y = 6.5, and the cross below is
             // centred between them on (12, 13).
             p.moveTo(6.5, 6.5); p.lineTo(7.5, 20); p.lineTo(16.5, 20); p.lineTo(17.5, 6.5);
             p.moveTo(10, 11); p.lineTo(14, 15); p.moveTo(14, 11); p.lineTo(10, 15);
         }},
        {QStringLiteral("palette"), [](QPainterPath &p) {
             p.moveTo(12, 3.5);
             p.cubicTo(7, 3.5, 3.5, 7.3, 3.5, 12); p.cubicTo(3.5, 16.7, 7.3, 20.5, 12, 20.5);
             // These two curves cut the bay into the lower right of the palette, before the
             // outline swings back up to its first point. As it ends exactly where it began, it is
             // not closed explicitly.
             p.cubicTo(13.5, 20.5, 13.8, 19.2, 13, 18.2); p.cubicTo(12.2, 17.2, 12.8, 15.5, 14.5, 15.5);
             p.lineTo(16.5, 15.5); p.cubicTo(18.8, 15.5, 20.5, 13.8, 20.5, 11.5);
             p.cubicTo(20.5, 7, 16.7, 3.5, 12, 3.5);
             p.addEllipse(QPointF(7.8, 11), 1, 1); p.addEllipse(QPointF(10.5, 7.5), 1, 1);
             p.addEllipse(QPointF(15, 8), 1, 1);
         }},
        {QStringLiteral("info"), [](QPainterPath &p) {
             p.addEllipse(QPointF(12, 12), 8.5, 8.5);
             p.moveTo(12, 11); p.lineTo(12, 16.5);
             p.addEllipse(QPointF(12, 7.8), 0.6, 0.6);
         }},
        {QStringLiteral("logout"), [](QPainterPath &p) {
             // The frame is left open on the right, with both ends at x = 10, so the arrow can
             // pass out through the middle at y = 12.
             p.moveTo(10, 4.5); p.lineTo(6, 4.5); p.cubicTo(5, 4.5, 4.5, 5, 4.5, 6); p.lineTo(4.5, 18);
             p.cubicTo(4.5, 19, 5, 19.5, 6, 19.5); p.lineTo(10, 19.5);
             p.moveTo(9.5, 12); p.lineTo(20, 12); p.moveTo(16, 8); p.lineTo(20, 12); p.lineTo(16, 16);
         }},
        {QStringLiteral("search"), [](QPainterPath &p) {
             magnifier(p);
         }},
        {QStringLiteral("search_off"), [](QPainterPath &p) {
             magnifier(p);
             // The cross is centred on the lens, (10.5, 10.5), and its arms of 2.2 stay well
             // within the radius of 6.
             p.moveTo(8.3, 8.3); p.lineTo(12.7, 12.7); p.moveTo(12.7, 8.3); p.lineTo(8.3, 12.7);
         }},
        {QStringLiteral("support_agent"), [](QPainterPath &p) {
             p.addEllipse(QPointF(12, 11), 4, 4.5);
             // The headband is the upper half circle, from x = 19.5 over the top to x = 4.5 at y =
             // 11. Both ends land within the ear pads drawn next, which span 18 to 20.5 and 3.5 to
             // 6.
             arcPath(p, 12, 11, 7.5, 0, 180);
             roundRect(p, 3.5, 10, 2.5, 5, 1);
             roundRect(p, 18, 10, 2.5, 5, 1);
             // The microphone arm starts at the bottom edge of the right pad, y = 15.
             p.moveTo(19.2, 15); p.cubicTo(19.2, 18, 16, 19, 13, 19);
             p.moveTo(6, 21); p.cubicTo(7, 18.5, 9, 17.5, 12, 17.5);
         }},
        {QStringLiteral("mail"), [](QPainterPath &p) {
             roundRect(p, 3.5, 5.5, 17, 13, 2);
             p.moveTo(4.5, 7); p.lineTo(12, 12.5); p.lineTo(19.5, 7);
         }},
        {QStringLiteral("open_in_new"), [](QPainterPath &p) {
             // The frame runs from (11, 4.5) round the left and the bottom to (19.5, 13), leaving
             // the upper right corner free for the arrow, whose tip takes the corner's place at
             // (19.5, 4.5).
             p.moveTo(11, 4.5); p.lineTo(6, 4.5); p.cubicTo(5, 4.5, 4.5, 5, 4.5, 6); p.lineTo(4.5, 18);
             p.cubicTo(4.5, 19, 5, 19.5, 6, 19.5); p.lineTo(18, 19.5); p.cubicTo(19, 19.5, 19.5, 19, 19.5, 18);
             p.lineTo(19.5, 13);
             p.moveTo(14, 4.5); p.lineTo(19.5, 4.5); p.lineTo(19.5, 10); p.moveTo(19.5, 4.5); p.lineTo(11, 13);
         }},
        {QStringLiteral("visibility"), [](QPainterPath &p) {
             // Four curves trace the lids and return to the first point, (2.5, 12); upper and
             // lower halves mirror each other about y = 12.
             p.moveTo(2.5, 12); p.cubicTo(5, 7, 8.5, 5.5, 12, 5.5); p.cubicTo(15.5, 5.5, 19, 7, 21.5, 12);
             p.cubicTo(19, 17, 15.5, 18.5, 12, 18.5); p.cubicTo(8.5, 18.5, 5, 17, 2.5, 12);
             p.addEllipse(QPointF(12, 12), 3.2, 3.2);
         }},
        {QStringLiteral("child_care"), [](QPainterPath &p) {
             p.addEllipse(QPointF(12, 12.5), 8, 8);
             p.addEllipse(QPointF(9.2, 11.5), 0.7, 0.7); p.addEllipse(QPointF(14.8, 11.5), 0.7, 0.7);
             p.moveTo(9.5, 15); p.cubicTo(10.5, 16.5, 13.5, 16.5, 14.5, 15);
             // The curl starts on the head's outline: the circle's top is 12.5 - 8 = 4.5.
             p.moveTo(12, 4.5); p.cubicTo(10.5, 4.5, 10.5, 7, 12.5, 7);
         }},
        {QStringLiteral("no_wifi"), [](QPainterPath &p) {
             // Both arcs share the centre (12, 15) and cover the quarter above it, so they stay
             // parallel. Their tops are at y = 6 and y = 10.
             arcPath(p, 12, 15, 9, 45, 90);
             arcPath(p, 12, 15, 5, 45, 90);
             p.addEllipse(QPointF(12, 17.5), 1, 1);
             p.moveTo(4, 4); p.lineTo(20, 20);
         }},
        {QStringLiteral("add_person"), [](QPainterPath &p) {
             p.addEllipse(QPointF(10, 8), 3.5, 3.5);
             p.moveTo(3, 19.5); p.cubicTo(3, 15, 17, 15, 17, 19.5);
             p.moveTo(19, 7); p.lineTo(19, 13); p.moveTo(16, 10); p.lineTo(22, 10);
         }},
        {QStringLiteral("add_moderator"), [](QPainterPath &p) {
             // The right side stops at y = 9.5 to leave room for the plus around (17.5, 17). The
             // pen returns to the top point to draw the left side, which is complete down to the
             // tip.
             p.moveTo(11, 3); p.lineTo(18, 6); p.lineTo(18, 9.5);
             p.moveTo(11, 3); p.lineTo(4, 6); p.lineTo(4, 11.5); p.cubicTo(4, 16, 7, 19.5, 11, 21);
             p.moveTo(17.5, 13); p.lineTo(17.5, 21); p.moveTo(13.5, 17); p.lineTo(21.5, 17);
         }},
        {QStringLiteral("expand_more"), [](QPainterPath &p) {
             p.moveTo(7, 10); p.lineTo(12, 15); p.lineTo(17, 10);
         }},
        {QStringLiteral("admin_panel"), [](QPainterPath &p) {
             addShieldOutline(p);
             p.addEllipse(QPointF(12, 10), 2, 2);
             p.moveTo(8.5, 16); p.cubicTo(9.5, 13.5, 14.5, 13.5, 15.5, 16);
         }},
        {QStringLiteral("flag"), [](QPainterPath &p) {
             p.moveTo(5.5, 21); p.lineTo(5.5, 4);
             // The cloth starts and ends on the pole at x = 5.5, and the point (15.5, 9) cuts the
             // swallowtail into its free edge.
             p.moveTo(5.5, 4.5); p.lineTo(18.5, 4.5); p.lineTo(15.5, 9); p.lineTo(18.5, 13.5); p.lineTo(5.5, 13.5);
         }},
        // the set-up's and the family pages'
        {QStringLiteral("qr_code"), [](QPainterPath &p) {
             p.addRect(QRectF(4, 4, 6, 6));
             p.addRect(QRectF(14, 4, 6, 6));
             p.addRect(QRectF(4, 14, 6, 6));
             p.addRect(QRectF(14.5, 14.5, 2, 2));
             p.addRect(QRectF(18, 18, 2, 2));
             // Too flat to show as a box: the pen fills it to a short dash, and the half-unit
             // square after it to a dot.
             p.addRect(QRectF(18, 14.5, 2, 0.5));
             p.addRect(QRectF(14.5, 19.5, 0.5, 0.5));
         }},
        {QStringLiteral("gpp_bad"), [](QPainterPath &p) {
             addShieldOutline(p);
             p.moveTo(9.5, 9.5);
             p.lineTo(14.5, 14.5);
             p.moveTo(14.5, 9.5);
             p.lineTo(9.5, 14.5);
         }},
        {QStringLiteral("family"), [](QPainterPath &p) {
             p.addEllipse(QPointF(8, 7.5), 2.8, 2.8);
             p.addEllipse(QPointF(16.5, 9), 2.3, 2.3);
             p.moveTo(3, 19.5);
             p.cubicTo(3, 13.5, 13, 13.5, 13, 19.5);
             // Starts above the base line and right of the larger figure's shoulders, which end at
             // x = 13, so the two figures don't cross.
             p.moveTo(14.5, 14.2);
             p.cubicTo(17.5, 13.3, 21, 15, 21, 19.5);
         }},
        {QStringLiteral("person_add"), [](QPainterPath &p) {
             // Placed left of the grid's centre so that the plus, from x = 16 to 22, fits beside
             // the head.
             person(p, 10, 1);
             p.moveTo(19, 7);
             p.lineTo(19, 13);
             p.moveTo(16, 10);
             p.lineTo(22, 10);
         }},
        {QStringLiteral("arrow_back"), [](QPainterPath &p) {
             p.moveTo(19, 12);
             p.lineTo(5, 12);
             p.moveTo(11, 6);
             p.lineTo(5, 12);
             p.lineTo(11, 18);
         }},
        {QStringLiteral("bar_chart"), [](QPainterPath &p) {
             p.moveTo(6, 19);
             p.lineTo(6, 12);
             p.moveTo(12, 19);
             p.lineTo(12, 5);
             p.moveTo(18, 19);
             p.lineTo(18, 9);
         }},
        {QStringLiteral("timeline"), [](QPainterPath &p) {
             p.moveTo(3.5, 16.5);
             p.lineTo(8.5, 11);
             p.lineTo(13, 14.5);
             p.lineTo(20.5, 6.5);
             // The markers repeat the line's two inner points and have to be moved with them.
             p.addEllipse(QPointF(8.5, 11), 1.3, 1.3);
             p.addEllipse(QPointF(13, 14.5), 1.3, 1.3);
         }},
        {QStringLiteral("bolt"), [](QPainterPath &p) {
             p.moveTo(13.5, 2.5);
             p.lineTo(5.5, 13.5);
             p.lineTo(11.5, 13.5);
             p.lineTo(10.5, 21.5);
             p.lineTo(18.5, 10.5);
             p.lineTo(12.5, 10.5);
             p.closeSubpath();
         }},
        {QStringLiteral("warning"), [](QPainterPath &p) {
             p.moveTo(12, 3.5);
             p.lineTo(21, 19.5);
             p.lineTo(3, 19.5);
             p.closeSubpath();
             p.moveTo(12, 9.5);
             p.lineTo(12, 13.5);
             p.addEllipse(QPointF(12, 16.6), 0.4, 0.4);
         }},
        {QStringLiteral("app_blocking"), [](QPainterPath &p) {
             p.addRoundedRect(QRectF(6, 2.5, 10, 19), 2, 2);
             p.addEllipse(QPointF(17, 12), 4, 4);
             // The slash ends about 3.96 from the centre (17, 12), which meets the ring of radius
             // 4 without crossing it.
             p.moveTo(14.2, 9.2);
             p.lineTo(19.8, 14.8);
         }},
        {QStringLiteral("bedtime"), [](QPainterPath &p) {
             // A crescent: the outer arc of one circle, the inner of another.
             p.moveTo(14.5, 4);
             p.cubicTo(9, 4.5, 5.5, 8.5, 5.5, 12.5);
             p.cubicTo(5.5, 17, 9, 20.5, 13.5, 20.5);
             p.cubicTo(16.5, 20.5, 18.8, 19, 20, 17);
             p.cubicTo(14.5, 17.5, 10.5, 13, 12, 8);
             p.cubicTo(12.5, 6.3, 13.3, 5, 14.5, 4);
             p.closeSubpath();
         }},
        {QStringLiteral("front_hand"), [](QPainterPath &p) {
             // Neighbouring fingers share a side stroke, so each new one starts from a point on
             // the edge just drawn. Shifting one finger sideways means shifting the next one as
             // well.
             p.moveTo(7, 13);
             p.lineTo(7, 6.5);
             p.cubicTo(7, 5, 9.5, 5, 9.5, 6.5);
             p.lineTo(9.5, 11);
             p.moveTo(9.5, 6.5);
             p.lineTo(9.5, 4.5);
             p.cubicTo(9.5, 3, 12, 3, 12, 4.5);
             p.lineTo(12, 11);
             p.moveTo(12, 5.5);
             p.cubicTo(12, 4, 14.5, 4, 14.5, 5.5);
             p.lineTo(14.5, 11);
             p.moveTo(14.5, 7.5);
             p.cubicTo(14.5, 6, 17, 6, 17, 7.5);
             p.lineTo(17, 14.5);
             p.cubicTo(17, 18.5, 14.5, 21, 11.5, 21);
             p.cubicTo(8.5, 21, 7.2, 19.2, 5.5, 16.5);
             p.lineTo(4.2, 14.3);
             p.cubicTo(3.5, 13, 5.5, 11.8, 6.5, 13);
             p.lineTo(7, 13.6);
         }},
        {QStringLiteral("add_to_queue"), [](QPainterPath &p) {
             monitor(p);
             // The plus has its centre at (12, 10.25), the middle of the screen; the minus in the
             // next icon lies on the same line.
             p.moveTo(12, 7.5);
             p.lineTo(12, 13);
             p.moveTo(9.25, 10.25);
             p.lineTo(14.75, 10.25);
         }},
        {QStringLiteral("remove_from_queue"), [](QPainterPath &p) {
             monitor(p);
             p.moveTo(9.25, 10.25);
             p.lineTo(14.75, 10.25);
         }},
        {QStringLiteral("circle_outlined"), [](QPainterPath &p) {
             p.addEllipse(QPointF(12, 12), 7.5, 7.5);
         }},
        {QStringLiteral("phone_android"), [](QPainterPath &p) {
             p.addRoundedRect(QRectF(6.5, 2.5, 11, 19), 2.2, 2.2);
             p.moveTo(10.5, 18.5);
             p.lineTo(13.5, 18.5);
         }},
        {QStringLiteral("phone_iphone"), [](QPainterPath &p) {
             p.addRoundedRect(QRectF(6.5, 2.5, 11, 19), 3, 3);
             p.moveTo(10.5, 5);
             p.lineTo(13.5, 5);
             p.addEllipse(QPointF(12, 18.5), 0.6, 0.6);
         }},
        {QStringLiteral("laptop_mac"), [](QPainterPath &p) {
             p.addRoundedRect(QRectF(5, 5.5, 14, 10), 1.8, 1.8);
             p.moveTo(2.5, 18.5);
             p.lineTo(21.5, 18.5);
             p.moveTo(10.5, 18.5);
             p.lineTo(11, 17.5);
             p.lineTo(13, 17.5);
             p.lineTo(13.5, 18.5);
         }},
        {QStringLiteral("laptop_windows"), [](QPainterPath &p) {
             p.addRoundedRect(QRectF(5, 5.5, 14, 10), 1.2, 1.2);
             p.moveTo(2.5, 18.5);
             p.lineTo(21.5, 18.5);
             // The window cross meets at (12, 10.5), the centre of the laptop's screen.
             p.moveTo(12, 7.5);
             p.lineTo(12, 13.5);
             p.moveTo(8.5, 10.5);
             p.lineTo(15.5, 10.5);
         }},
    };
    return icons;
}

// The first names, matched by how they start, so "check_circle" or "lock_clock" draw
// the plain form; anything else is a star (and false).
bool drawByPrefix(const QString &n, QPainterPath &path)
{
    // This and "remove" must match in full. An "add_" name without a table entry therefore ends as
    // the star rather than as a plain plus.
    if (n == QLatin1String("add")) {
        path.moveTo(12, 5); path.lineTo(12, 19); path.moveTo(5, 12); path.lineTo(19, 12);
    } else if (n == QLatin1String("remove")) {
        path.moveTo(5, 12); path.lineTo(19, 12);
    } else if (n.startsWith(QLatin1String("check"))) {
        path.moveTo(5, 12.5); path.lineTo(10, 17.5); path.lineTo(19.5, 7);
    } else if (n.startsWith(QLatin1String("arrow_forward"))) {
        path.moveTo(5, 12); path.lineTo(19, 12); path.moveTo(13, 6); path.lineTo(19, 12); path.lineTo(13, 18);
    } else if (n.startsWith(QLatin1String("person_off"))) {
        // Tested ahead of "person", which is also a prefix of "person_off"; in the other order the
        // slash would never be drawn.
        path.addEllipse(QPointF(12, 8), 3.5, 3.5);
        path.moveTo(5, 19.5); path.cubicTo(5, 15, 19, 15, 19, 19.5);
        path.moveTo(4, 4); path.lineTo(20, 20);
    } else if (n.startsWith(QLatin1String("person"))) {
        path.addEllipse(QPointF(12, 8), 3.5, 3.5);
        path.moveTo(5, 19.5); path.cubicTo(5, 15, 19, 15, 19, 19.5);
    } else if (n.startsWith(QLatin1String("shield"))) {
        addShieldOutline(path);
    } else if (n.startsWith(QLatin1String("block"))) {
        path.addEllipse(QPointF(12, 12), 8, 8); path.moveTo(6.5, 6.5); path.lineTo(17.5, 17.5);
    } else if (n.startsWith(QLatin1String("apps"))) {
        // A two by two grid: the cells start at 4.5 and 13 and are 6 wide, which leaves 2.5
        // between them.
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c)
                path.addRoundedRect(QRectF(4.5 + c * 8.5, 4.5 + r * 8.5, 6, 6), 1.5, 1.5);
    } else if (n.startsWith(QLatin1String("schedule")) || n.startsWith(QLatin1String("timer"))) {
        path.addEllipse(QPointF(12, 12), 8, 8); path.moveTo(12, 7.5); path.lineTo(12, 12); path.lineTo(15, 14);
    } else if (n.startsWith(QLatin1String("notifications"))) {
        path.moveTo(6, 17); path.lineTo(6, 11); path.cubicTo(6, 7, 9, 5, 12, 5); path.cubicTo(15, 5, 18, 7, 18, 11);
        // Closing draws the bell's lower rim along y = 17, and the clapper is a separate stroke
        // beneath it.
        path.lineTo(18, 17); path.closeSubpath(); path.moveTo(10, 20); path.lineTo(14, 20);
    } else if (n.startsWith(QLatin1String("wifi")) || n.startsWith(QLatin1String("signal"))) {
        // The two boxes have the same centre, (12, 15), with radii 9 and 5, so the arcs match
        // those of "no_wifi" in the table.
        path.arcMoveTo(QRectF(3, 6, 18, 18), 45); path.arcTo(QRectF(3, 6, 18, 18), 45, 90);
        path.arcMoveTo(QRectF(7, 10, 10, 10), 45); path.arcTo(QRectF(7, 10, 10, 10), 45, 90);
        path.addEllipse(QPointF(12, 17.5), 1, 1);
    } else if (n.startsWith(QLatin1String("devices")) || n.startsWith(QLatin1String("laptop"))) {
        // "laptop_mac" and "laptop_windows" have drawings of their own in the table and don't get
        // this far; a bare "laptop" does.
        path.addRoundedRect(QRectF(5, 6, 14, 9.5), 1.5, 1.5); path.moveTo(3, 18.5); path.lineTo(21, 18.5);
    } else if (n.startsWith(QLatin1String("lock"))) {
        // "lock_open" would also match this prefix and come out closed; its table entry, looked up
        // first, prevents that. A new variant that needs its own look must be added to the table
        // likewise.
        path.addRoundedRect(QRectF(6, 10.5, 12, 9), 2, 2);
        path.moveTo(8.5, 10.5); path.lineTo(8.5, 8); path.cubicTo(8.5, 3.5, 15.5, 3.5, 15.5, 8); path.lineTo(15.5, 10.5);
    } else if (n.startsWith(QLatin1String("inbox"))) {
        path.moveTo(4, 13); path.lineTo(8.5, 13); path.lineTo(10, 15.5); path.lineTo(14, 15.5); path.lineTo(15.5, 13);
        path.lineTo(20, 13); path.addRoundedRect(QRectF(4, 5, 16, 14), 2, 2);
    } else {
        for (int i = 0; i < 10; ++i) {
            // Even steps are the star's tips and odd ones its inner corners. The first lies
            // straight up at (12, 12.5 - 8.5) = (12, 4), and each step turns 36 degrees; step 5 is
            // the inner corner straight down, at (12, 16.1).
            const double r = i % 2 ? 3.6 : 8.5;
            const double a = -M_PI / 2 + i * M_PI / 5;
            const QPointF pt(12 + r * std::cos(a), 12.5 + r * std::sin(a));
            // The first point has to move rather than draw, or a line would run in from wherever
            // the path stood.
            i ? path.lineTo(pt) : path.moveTo(pt);
        }
        path.closeSubpath();
        // False means the name was unknown, not that the path is empty: the star has already been
        // added and can be drawn.
        return false;
    }
    return true;
}

// Adapts kitIconPath() to the function type the icon set expects. The painter goes unused, since
// these icons consist of path strokes alone.
bool drawKitIcon(const QString &name, QPainter &, QPainterPath &path)
{
    return kitIconPath(name, path);
}

} // namespace

const LineIconSet kitIcons{2.2, &drawKitIcon};

bool kitIconPath(const QString &name, QPainterPath &path)
{
    // The exact name goes first so that a specific drawing wins over a prefix: "shield_warning"
    // keeps its mark instead of becoming a bare shield. Repeated calls to table() return the same
    // object, so this iterator can be compared with its end.
    const auto it = table().constFind(name);
    if (it != table().constEnd()) {
        (*it)(path);
        return true;
    }
    return drawByPrefix(name, path);
}

} // namespace halcyne::kit
