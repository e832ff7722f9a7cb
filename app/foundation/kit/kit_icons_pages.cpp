/*
 * Holds a table from icon name to a small drawing function and runs the one that matches on the
 * caller's path. The table is built at the first lookup and only read after that, and the helpers
 * above it supply shapes such as rounded boxes, arcs and the magnifier. The drawing functions
 * capture nothing, so an icon's strokes are the same at each call. They append to the path without
 * clearing it, and an unknown name leaves it as it was.
 */
#include "foundation/kit/kit_icons_pages.h"

#include <QHash>
#include <QRectF>

#include <cmath>
#include <functional>

namespace halcyne::kit {

namespace {

using Draw = std::function<void(QPainterPath &)>;

// Takes a corner and a size, not two corners: (6, 10.5, 12, 9) reaches to x 18 and y 19.5. Strokes
// that must touch the box rely on these derived edges.
void roundRect(QPainterPath &p, double x, double y, double w, double h, double r)
{
    p.addRoundedRect(QRectF(x, y, w, h), r, r);
}

// Angles are in degrees, counter-clockwise from three o'clock, and a negative sweep turns
// clockwise. The arc is given by its centre, while Qt wants the box around the full circle: centre
// (11, 13) with radius 7.5 gives a box from (3.5, 5.5), 15 wide and high.
void arcPath(QPainterPath &p, double cx, double cy, double r, double startDeg, double sweepDeg)
{
    const QRectF box(cx - r, cy - r, 2 * r, 2 * r);
    // Without this move, arcTo would first draw a straight line from the path's current point to
    // the start of the arc.
    p.arcMoveTo(box, startDeg);
    p.arcTo(box, startDeg, sweepDeg);
}

void magnifier(QPainterPath &p)
{
    p.addEllipse(QPointF(10.5, 10.5), 6, 6);
    // The handle starts about 6.4 from the lens centre (4.5 along both axes), just outside the
    // radius of 6, and the pen's width covers the small gap.
    p.moveTo(15, 15);
    p.lineTo(20, 20);
}

// The body's top edge lies at y 10.5, so a shackle drawn by the caller has to start at that height
// to join it.
void padlockBody(QPainterPath &p)
{
    roundRect(p, 6, 10.5, 12, 9, 2);
    p.addEllipse(QPointF(12, 15), 0.8, 0.8);
}

const QHash<QString, Draw> &table()
{
    // A function-local static is initialised once, even when threads race to the first call. The
    // order of the entries does not matter, but a name entered twice would keep only its later
    // drawing.
    static const QHash<QString, Draw> icons = {
        {QStringLiteral("forum"), [](QPainterPath &p) {
             roundRect(p, 3.5, 4.5, 12, 9, 2.5);
             p.moveTo(6.5, 13.5); p.lineTo(6.5, 16.5); p.lineTo(9.5, 13.5);
             // The second bubble runs from (18.5, 8.5) round to (11, 17.5) and stays open, so no
             // line of it crosses the first bubble.
             p.moveTo(18.5, 8.5); p.lineTo(19, 8.5); p.cubicTo(20, 8.5, 20.5, 9, 20.5, 10);
             p.lineTo(20.5, 16); p.cubicTo(20.5, 17, 20, 17.5, 19, 17.5); p.lineTo(18, 17.5);
             p.lineTo(18, 20); p.lineTo(15.5, 17.5); p.lineTo(11, 17.5);
         }},
        {QStringLiteral("language"), [](QPainterPath &p) {
             p.addEllipse(QPointF(12, 12), 8.5, 8.5);
             p.addEllipse(QPointF(12, 12), 3.8, 8.5);
             p.moveTo(3.5, 12); p.lineTo(20.5, 12);
             // At y 7.5 the ring is about 7.2 wide to either side of the centre, from 4.8 to 19.2,
             // so a line from 5 to 19 ends just on it. The line at 16.5 mirrors this below.
             p.moveTo(5, 7.5); p.lineTo(19, 7.5);
             p.moveTo(5, 16.5); p.lineTo(19, 16.5);
         }},
        {QStringLiteral("more_time"), [](QPainterPath &p) {
             // The arc stops at three o'clock and leaves 60 degrees open at the upper right, where
             // the plus around (18.5, 6) stands.
             arcPath(p, 11, 13, 7.5, 60, 300);
             p.moveTo(11, 9); p.lineTo(11, 13); p.lineTo(14, 15);
             p.moveTo(18.5, 3); p.lineTo(18.5, 9); p.moveTo(15.5, 6); p.lineTo(21.5, 6);
         }},
        {QStringLiteral("tune"), [](QPainterPath &p) {
             // Both rails are broken round their handle: the upper one from 13 to 17 with the bar
             // at 15, the lower one from 7 to 11 with the bar at 9.
             p.moveTo(4, 7); p.lineTo(13, 7); p.moveTo(17, 7); p.lineTo(20, 7);
             p.moveTo(15, 4.5); p.lineTo(15, 9.5);
             p.moveTo(4, 17); p.lineTo(7, 17); p.moveTo(11, 17); p.lineTo(20, 17);
             p.moveTo(9, 14.5); p.lineTo(9, 19.5);
         }},
        {QStringLiteral("unlock"), [](QPainterPath &p) {
             padlockBody(p);
             p.moveTo(8.5, 10.5); p.lineTo(8.5, 8); p.cubicTo(8.5, 3.8, 14.8, 3.4, 15.4, 7);
         }},
        {QStringLiteral("close"), [](QPainterPath &p) {
             p.moveTo(6.5, 6.5); p.lineTo(17.5, 17.5); p.moveTo(17.5, 6.5); p.lineTo(6.5, 17.5);
         }},
        {QStringLiteral("hourglass"), [](QPainterPath &p) {
             p.moveTo(6.5, 3.5); p.lineTo(17.5, 3.5); p.moveTo(6.5, 20.5); p.lineTo(17.5, 20.5);
             // Both sides pass through (12, 12), which forms the neck. The right side mirrors the
             // left about x 12, so the two lines have to be changed together.
             p.moveTo(8, 3.5); p.cubicTo(8, 9, 12, 9.5, 12, 12); p.cubicTo(12, 14.5, 8, 15, 8, 20.5);
             p.moveTo(16, 3.5); p.cubicTo(16, 9, 12, 9.5, 12, 12); p.cubicTo(12, 14.5, 16, 15, 16, 20.5);
         }},
        {QStringLiteral("cleaning"), [](QPainterPath &p) {
             p.moveTo(14, 3); p.lineTo(14, 10);
             roundRect(p, 9.5, 10, 9, 3.5, 1);
             p.moveTo(10, 13.5); p.lineTo(8.5, 20.5); p.lineTo(19.5, 20.5); p.lineTo(18, 13.5);
             p.moveTo(12.5, 17); p.lineTo(12, 20.5); p.moveTo(15.5, 17); p.lineTo(16, 20.5);
             p.moveTo(4, 6); p.lineTo(6, 6); p.moveTo(5, 5); p.lineTo(5, 7);
             p.moveTo(4.5, 11); p.lineTo(6.5, 11);
         }},
        {QStringLiteral("pin"), [](QPainterPath &p) {
             roundRect(p, 3, 7, 18, 10, 3);
             // The dots fall at x 7.5, 12 and 16.5, evenly about the middle of a box that spans 3
             // to 21.
             for (int i = 0; i < 3; ++i)
                 p.addEllipse(QPointF(7.5 + i * 4.5, 12), 1, 1);
         }},
        {QStringLiteral("folder"), [](QPainterPath &p) {
             p.moveTo(3.5, 7); p.cubicTo(3.5, 6, 4, 5.5, 5, 5.5); p.lineTo(9.5, 5.5); p.lineTo(11.5, 7.5);
             p.lineTo(19, 7.5); p.cubicTo(20, 7.5, 20.5, 8, 20.5, 9); p.lineTo(20.5, 17.5);
             p.cubicTo(20.5, 18.5, 20, 19, 19, 19); p.lineTo(5, 19); p.cubicTo(4, 19, 3.5, 18.5, 3.5, 17.5);
             p.closeSubpath();
         }},
        {QStringLiteral("download"), [](QPainterPath &p) {
             p.moveTo(12, 4); p.lineTo(12, 15); p.moveTo(7.5, 10.5); p.lineTo(12, 15); p.lineTo(16.5, 10.5);
             p.moveTo(5, 19.5); p.lineTo(19, 19.5);
         }},
        {QStringLiteral("delete_forever"), [](QPainterPath &p) {
             p.moveTo(4.5, 6.5); p.lineTo(19.5, 6.5); p.moveTo(9.5, 6.5); p.lineTo(10, 4); p.lineTo(14, 4);
             p.lineTo(14.5, 6.5);
             // The bin's sides start on the lid's line at y 6.5, so the body needs no top edge of
             // its own.
             p.moveTo(6.5, 6.5); p.lineTo(7.5, 20); p.lineTo(16.5, 20); p.lineTo(17.5, 6.5);
             p.moveTo(10, 11); p.lineTo(14, 15); p.moveTo(14, 11); p.lineTo(10, 15);
         }},
        {QStringLiteral("palette"), [](QPainterPath &p) {
             p.moveTo(12, 3.5);
             p.cubicTo(7, 3.5, 3.5, 7.3, 3.5, 12); p.cubicTo(3.5, 16.7, 7.3, 20.5, 12, 20.5);
             p.cubicTo(13.5, 20.5, 13.8, 19.2, 13, 18.2); p.cubicTo(12.2, 17.2, 12.8, 15.5, 14.5, 15.5);
             p.lineTo(16.5, 15.5); p.cubicTo(18.8, 15.5, 20.5, 13.8, 20.5, 11.5);
             // The last curve comes back to the starting point (12, 3.5), so the outline looks
             // closed without closeSubpath.
             p.cubicTo(20.5, 7, 16.7, 3.5, 12, 3.5);
             p.addEllipse(QPointF(7.8, 11), 1, 1); p.addEllipse(QPointF(10.5, 7.5), 1, 1);
             p.addEllipse(QPointF(15, 8), 1, 1);
         }},
        {QStringLiteral("help"), [](QPainterPath &p) {
             p.addEllipse(QPointF(12, 12), 8.5, 8.5);
             p.moveTo(9.5, 9.5); p.cubicTo(9.5, 6.5, 14.5, 6.5, 14.5, 9.5); p.cubicTo(14.5, 11.5, 12, 11.5, 12, 13.8);
             p.addEllipse(QPointF(12, 16.8), 0.6, 0.6);
         }},
        {QStringLiteral("info"), [](QPainterPath &p) {
             p.addEllipse(QPointF(12, 12), 8.5, 8.5);
             p.moveTo(12, 11); p.lineTo(12, 16.5);
             p.addEllipse(QPointF(12, 7.8), 0.6, 0.6);
         }},
        {QStringLiteral("logout"), [](QPainterPath &p) {
             p.moveTo(10, 4.5); p.lineTo(6, 4.5); p.cubicTo(5, 4.5, 4.5, 5, 4.5, 6); p.lineTo(4.5, 18);
             p.cubicTo(4.5, 19, 5, 19.5, 6, 19.5); p.lineTo(10, 19.5);
             // The arrow's shaft begins at 9.5 and leaves through the frame's open right side,
             // where both frame ends stop at x 10.
             p.moveTo(9.5, 12); p.lineTo(20, 12); p.moveTo(16, 8); p.lineTo(20, 12); p.lineTo(16, 16);
         }},
        {QStringLiteral("chevron_right"), [](QPainterPath &p) {
             p.moveTo(9.5, 6.5); p.lineTo(15, 12); p.lineTo(9.5, 17.5);
         }},
        {QStringLiteral("search"), [](QPainterPath &p) { magnifier(p); }},
        {QStringLiteral("search_off"), [](QPainterPath &p) {
             magnifier(p);
             // The cross is centred on the lens at (10.5, 10.5), 2.2 to each side, so it moves
             // only together with the circle in magnifier().
             p.moveTo(8.3, 8.3); p.lineTo(12.7, 12.7); p.moveTo(12.7, 8.3); p.lineTo(8.3, 12.7);
         }},
        {QStringLiteral("support_agent"), [](QPainterPath &p) {
             p.addEllipse(QPointF(12, 11), 4, 4.5);
             // Half a turn from three o'clock goes over the top of the head and ends at x 19.5 and
             // 4.5, inside the two ear pieces drawn next.
             arcPath(p, 12, 11, 7.5, 0, 180);
             roundRect(p, 3.5, 10, 2.5, 5, 1);
             roundRect(p, 18, 10, 2.5, 5, 1);
             p.moveTo(19.2, 15); p.cubicTo(19.2, 18, 16, 19, 13, 19);
             p.moveTo(6, 21); p.cubicTo(7, 18.5, 9, 17.5, 12, 17.5);
         }},
        {QStringLiteral("mail"), [](QPainterPath &p) {
             roundRect(p, 3.5, 5.5, 17, 13, 2);
             p.moveTo(4.5, 7); p.lineTo(12, 12.5); p.lineTo(19.5, 7);
         }},
        {QStringLiteral("open_in_new"), [](QPainterPath &p) {
             // The frame is open at its top right corner, from (11, 4.5) to (19.5, 13), to leave
             // room for the arrow that points out of it.
             p.moveTo(11, 4.5); p.lineTo(6, 4.5); p.cubicTo(5, 4.5, 4.5, 5, 4.5, 6); p.lineTo(4.5, 18);
             p.cubicTo(4.5, 19, 5, 19.5, 6, 19.5); p.lineTo(18, 19.5); p.cubicTo(19, 19.5, 19.5, 19, 19.5, 18);
             p.lineTo(19.5, 13);
             p.moveTo(14, 4.5); p.lineTo(19.5, 4.5); p.lineTo(19.5, 10); p.moveTo(19.5, 4.5); p.lineTo(11, 13);
         }},
        {QStringLiteral("visibility"), [](QPainterPath &p) {
             p.moveTo(2.5, 12); p.cubicTo(5, 7, 8.5, 5.5, 12, 5.5); p.cubicTo(15.5, 5.5, 19, 7, 21.5, 12);
             p.cubicTo(19, 17, 15.5, 18.5, 12, 18.5); p.cubicTo(8.5, 18.5, 5, 17, 2.5, 12);
             p.addEllipse(QPointF(12, 12), 3.2, 3.2);
         }},
        {QStringLiteral("child_care"), [](QPainterPath &p) {
             p.addEllipse(QPointF(12, 12.5), 8, 8);
             p.addEllipse(QPointF(9.2, 11.5), 0.7, 0.7); p.addEllipse(QPointF(14.8, 11.5), 0.7, 0.7);
             p.moveTo(9.5, 15); p.cubicTo(10.5, 16.5, 13.5, 16.5, 14.5, 15);
             p.moveTo(12, 4.5); p.cubicTo(10.5, 4.5, 10.5, 7, 12.5, 7);
         }},
        {QStringLiteral("no_wifi"), [](QPainterPath &p) {
             // A sweep from 45 to 135 degrees is a quarter circle centred on straight up. Both
             // waves share the centre (12, 15), which keeps them parallel.
             arcPath(p, 12, 15, 9, 45, 90);
             arcPath(p, 12, 15, 5, 45, 90);
             p.addEllipse(QPointF(12, 17.5), 1, 1);
             p.moveTo(4, 4); p.lineTo(20, 20);
         }},
        {QStringLiteral("verified_user"), [](QPainterPath &p) {
             p.moveTo(12, 3); p.lineTo(19, 6); p.lineTo(19, 11.5);
             p.cubicTo(19, 16, 16, 19.5, 12, 21); p.cubicTo(8, 19.5, 5, 16, 5, 11.5);
             p.lineTo(5, 6); p.closeSubpath();
             p.moveTo(8.5, 12); p.lineTo(11, 14.5); p.lineTo(15.5, 9.5);
         }},
        {QStringLiteral("add_person"), [](QPainterPath &p) {
             p.addEllipse(QPointF(10, 8), 3.5, 3.5);
             p.moveTo(3, 19.5); p.cubicTo(3, 15, 17, 15, 17, 19.5);
             p.moveTo(19, 7); p.lineTo(19, 13); p.moveTo(16, 10); p.lineTo(22, 10);
         }},
        {QStringLiteral("add_moderator"), [](QPainterPath &p) {
             // The right side stops at y 9.5 to make room for the plus around (17.5, 17). Both
             // sides therefore start at the tip as separate open strokes, and closing the shape
             // would draw a line across that room.
             p.moveTo(11, 3); p.lineTo(18, 6); p.lineTo(18, 9.5);
             p.moveTo(11, 3); p.lineTo(4, 6); p.lineTo(4, 11.5); p.cubicTo(4, 16, 7, 19.5, 11, 21);
             p.moveTo(17.5, 13); p.lineTo(17.5, 21); p.moveTo(13.5, 17); p.lineTo(21.5, 17);
         }},
        {QStringLiteral("expand_more"), [](QPainterPath &p) {
             p.moveTo(7, 10); p.lineTo(12, 15); p.lineTo(17, 10);
         }},
        {QStringLiteral("admin_panel"), [](QPainterPath &p) {
             p.moveTo(12, 3); p.lineTo(19, 6); p.lineTo(19, 11.5);
             p.cubicTo(19, 16, 16, 19.5, 12, 21); p.cubicTo(8, 19.5, 5, 16, 5, 11.5);
             p.lineTo(5, 6); p.closeSubpath();
             p.addEllipse(QPointF(12, 10), 2, 2);
             p.moveTo(8.5, 16); p.cubicTo(9.5, 13.5, 14.5, 13.5, 15.5, 16);
         }},
        {QStringLiteral("flag"), [](QPainterPath &p) {
             p.moveTo(5.5, 21); p.lineTo(5.5, 4);
             // The cloth starts and ends on the pole at x 5.5, so the pole itself serves as its
             // fourth side.
             p.moveTo(5.5, 4.5); p.lineTo(18.5, 4.5); p.lineTo(15.5, 9); p.lineTo(18.5, 13.5); p.lineTo(5.5, 13.5);
         }},
    };
    return icons;
}

} // namespace

// One lookup serves both the test and the call. The iterators may be compared because table()
// returns a reference to the same hash each time.
bool addPageIconPath(const QString &name, QPainterPath &path)
{
    const auto it = table().constFind(name);
    if (it == table().constEnd())
        return false;
    (*it)(path);
    return true;
}

} // namespace halcyne::kit
