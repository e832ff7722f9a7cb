/*
 * Builds the outlines of a fixed set of line icons, looked up by exact name. A hash built on first
 * use maps each name to a callable that appends its strokes to the caller's path, with three small
 * helpers for shapes that serve as a base. Coordinates lie on a 24 x 24 grid with y growing
 * downwards, so scaling and stroking are left to the caller.
 */
#include "extra_icons.h"

#include <QHash>

#include <cmath>
#include <functional>

namespace halcyne::kit {

namespace {

// Drawn clockwise from the top point and mirrored about x = 12: 19 pairs with 5, and 16 with 8.
// Change both sides together to keep it even.
void shield(QPainterPath &p)
{
    p.moveTo(12, 3);
    p.lineTo(19, 6);
    p.lineTo(19, 11.5);
    p.cubicTo(19, 16, 16, 19.5, 12, 21);
    p.cubicTo(8, 19.5, 5, 16, 5, 11.5);
    p.lineTo(5, 6);
    p.closeSubpath();
}

// The foot is a separate stroke below the screen. The screen's centre is (12, 10.25), which the
// queue icons use to place their marks.
void monitor(QPainterPath &p)
{
    p.addRoundedRect(QRectF(3.5, 4.5, 17, 11.5), 1.8, 1.8);
    p.moveTo(9, 19.5);
    p.lineTo(15, 19.5);
}

// `scale` changes the head's radius and the shoulders' width, while the head's centre stays at y =
// 8 and the shoulders' ends at y = 19.5. With cx 10 and scale 1 the shoulders run from x 3.5 to
// 16.5.
void person(QPainterPath &p, double cx, double scale)
{
    p.addEllipse(QPointF(cx, 8), 3.2 * scale, 3.2 * scale);
    p.moveTo(cx - 6.5 * scale, 19.5);
    p.cubicTo(cx - 6.5 * scale, 14.5, cx + 6.5 * scale, 14.5, cx + 6.5 * scale, 19.5);
}

using Painter = std::function<void(QPainterPath &)>;

const QHash<QString, Painter> &painters()
{
    // Built once, on the first call, and shared from then on. Callers get a const reference, so
    // iterators from it stay valid.
    static const QHash<QString, Painter> table{
        {QStringLiteral("qr_code"),
         [](QPainterPath &p) {
             p.addRect(QRectF(4, 4, 6, 6));
             p.addRect(QRectF(14, 4, 6, 6));
             p.addRect(QRectF(4, 14, 6, 6));
             p.addRect(QRectF(14.5, 14.5, 2, 2));
             p.addRect(QRectF(18, 18, 2, 2));
             // So flat that the pen's stroke closes it up into a dash; the tiny square below
             // becomes a dot in the same way.
             p.addRect(QRectF(18, 14.5, 2, 0.5));
             p.addRect(QRectF(14.5, 19.5, 0.5, 0.5));
         }},
        {QStringLiteral("gpp_bad"),
         [](QPainterPath &p) {
             shield(p);
             p.moveTo(9.5, 9.5);
             p.lineTo(14.5, 14.5);
             p.moveTo(14.5, 9.5);
             p.lineTo(9.5, 14.5);
         }},
        {QStringLiteral("family"),
         [](QPainterPath &p) {
             p.addEllipse(QPointF(8, 7.5), 2.8, 2.8);
             p.addEllipse(QPointF(16.5, 9), 2.3, 2.3);
             p.moveTo(3, 19.5);
             p.cubicTo(3, 13.5, 13, 13.5, 13, 19.5);
             // The smaller figure's shoulders start at (14.5, 14.2) rather than on the base line,
             // clear of the larger one's, which end at x = 13.
             p.moveTo(14.5, 14.2);
             p.cubicTo(17.5, 13.3, 21, 15, 21, 19.5);
         }},
        {QStringLiteral("person_add"),
         [](QPainterPath &p) {
             // Centred at 10 instead of 12 to make room for the plus around (19, 10).
             person(p, 10, 1);
             p.moveTo(19, 7);
             p.lineTo(19, 13);
             p.moveTo(16, 10);
             p.lineTo(22, 10);
         }},
        {QStringLiteral("arrow_back"),
         [](QPainterPath &p) {
             p.moveTo(19, 12);
             p.lineTo(5, 12);
             p.moveTo(11, 6);
             p.lineTo(5, 12);
             p.lineTo(11, 18);
         }},
        {QStringLiteral("bar_chart"),
         [](QPainterPath &p) {
             p.moveTo(6, 19);
             p.lineTo(6, 12);
             p.moveTo(12, 19);
             p.lineTo(12, 5);
             p.moveTo(18, 19);
             p.lineTo(18, 9);
         }},
        {QStringLiteral("timeline"),
         [](QPainterPath &p) {
             p.moveTo(3.5, 16.5);
             p.lineTo(8.5, 11);
             p.lineTo(13, 14.5);
             p.lineTo(20.5, 6.5);
             // The markers sit on the two inner corners of the line, so these centres must move
             // with the points above.
             p.addEllipse(QPointF(8.5, 11), 1.3, 1.3);
             p.addEllipse(QPointF(13, 14.5), 1.3, 1.3);
         }},
        {QStringLiteral("bolt"),
         [](QPainterPath &p) {
             // The outline maps onto itself under a half turn about (12, 12): each point and its
             // partner add up to (24, 24), as (13.5, 2.5) and (10.5, 21.5) do.
             p.moveTo(13.5, 2.5);
             p.lineTo(5.5, 13.5);
             p.lineTo(11.5, 13.5);
             p.lineTo(10.5, 21.5);
             p.lineTo(18.5, 10.5);
             p.lineTo(12.5, 10.5);
             p.closeSubpath();
         }},
        {QStringLiteral("warning"),
         [](QPainterPath &p) {
             p.moveTo(12, 3.5);
             p.lineTo(21, 19.5);
             p.lineTo(3, 19.5);
             p.closeSubpath();
             p.moveTo(12, 9.5);
             p.lineTo(12, 13.5);
             p.addEllipse(QPointF(12, 16.6), 0.4, 0.4);
         }},
        {QStringLiteral("app_blocking"),
         [](QPainterPath &p) {
             p.addRoundedRect(QRectF(6, 2.5, 10, 19), 2, 2);
             p.addEllipse(QPointF(17, 12), 4, 4);
             // The slash ends 2.8 from the centre on both axes, about 3.96 along the diagonal, so
             // it just meets the ring of radius 4.
             p.moveTo(14.2, 9.2);
             p.lineTo(19.8, 14.8);
         }},
        {QStringLiteral("bedtime"),
         [](QPainterPath &p) {
             // A crescent: the outer arc of one circle, the inner of another.
             p.moveTo(14.5, 4);
             p.cubicTo(9, 4.5, 5.5, 8.5, 5.5, 12.5);
             p.cubicTo(5.5, 17, 9, 20.5, 13.5, 20.5);
             p.cubicTo(16.5, 20.5, 18.8, 19, 20, 17);
             p.cubicTo(14.5, 17.5, 10.5, 13, 12, 8);
             p.cubicTo(12.5, 6.3, 13.3, 5, 14.5, 4);
             p.closeSubpath();
         }},
        {QStringLiteral("front_hand"),
         [](QPainterPath &p) {
             // Four fingers, each 2.5 wide, share their side strokes: a finger's right edge runs
             // down to y = 11, and the next starts from a point on that edge. The last edge goes
             // on into the palm.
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
             // Ends a little below the first point, (7, 13), so the outline meets itself without
             // being closed.
             p.lineTo(7, 13.6);
         }},
        {QStringLiteral("add_to_queue"),
         [](QPainterPath &p) {
             monitor(p);
             // The plus is centred on the screen, at (12, 10.25), with arms of 2.75.
             p.moveTo(12, 7.5);
             p.lineTo(12, 13);
             p.moveTo(9.25, 10.25);
             p.lineTo(14.75, 10.25);
         }},
        {QStringLiteral("remove_from_queue"),
         [](QPainterPath &p) {
             monitor(p);
             p.moveTo(9.25, 10.25);
             p.lineTo(14.75, 10.25);
         }},
        {QStringLiteral("circle_outlined"), [](QPainterPath &p) { p.addEllipse(QPointF(12, 12), 7.5, 7.5); }},
        {QStringLiteral("phone_android"),
         [](QPainterPath &p) {
             p.addRoundedRect(QRectF(6.5, 2.5, 11, 19), 2.2, 2.2);
             p.moveTo(10.5, 18.5);
             p.lineTo(13.5, 18.5);
         }},
        {QStringLiteral("phone_iphone"),
         [](QPainterPath &p) {
             p.addRoundedRect(QRectF(6.5, 2.5, 11, 19), 3, 3);
             p.moveTo(10.5, 5);
             p.lineTo(13.5, 5);
             p.addEllipse(QPointF(12, 18.5), 0.6, 0.6);
         }},
        {QStringLiteral("laptop_mac"),
         [](QPainterPath &p) {
             p.addRoundedRect(QRectF(5, 5.5, 14, 10), 1.8, 1.8);
             p.moveTo(2.5, 18.5);
             p.lineTo(21.5, 18.5);
             p.moveTo(10.5, 18.5);
             p.lineTo(11, 17.5);
             p.lineTo(13, 17.5);
             p.lineTo(13.5, 18.5);
         }},
        {QStringLiteral("laptop_windows"),
         [](QPainterPath &p) {
             p.addRoundedRect(QRectF(5, 5.5, 14, 10), 1.2, 1.2);
             p.moveTo(2.5, 18.5);
             p.lineTo(21.5, 18.5);
             p.moveTo(12, 7.5);
             p.lineTo(12, 13.5);
             p.moveTo(8.5, 10.5);
             p.lineTo(15.5, 10.5);
         }},
    };
    return table;
}

} // namespace

bool extraIconPath(const QString &name, QPainterPath &path)
{
    // The match is exact and case-sensitive. An unknown name leaves `path` untouched; a known one
    // adds to whatever the path already holds, as nothing is cleared first.
    const auto &table = painters();
    const auto it = table.constFind(name);
    if (it == table.cend())
        return false;
    (*it)(path);
    return true;
}

} // namespace halcyne::kit
