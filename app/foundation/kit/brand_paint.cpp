/*
 * Draws brand artwork and small animations with QPainter. The paint functions work in painter
 * coordinates from (0, 0) to the given size and wrap their changes in save and restore, so the
 * caller's pen, brush and transform survive. They keep no animation state: the caller passes the
 * moment to draw. The burst is split in two, with celebrationBurstFrame working out geometry and
 * colours and paintCelebrationBurst drawing them.
 */
#include "foundation/kit/brand_paint.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace halcyne::kit {

namespace {
constexpr double kPi = std::numbers::pi;

double degrees(double radians)
{
    return radians * 180.0 / kPi;
}

// Fades from alpha at the centre to nothing at the rim. It leaves its pen and brush set on the
// painter, so call it between save and restore.
void softGlow(QPainter &p, QPointF centre, double radius, QColor color, double alpha)
{
    if (radius <= 0)
        return;
    QRadialGradient g(centre, radius);
    g.setColorAt(0, withAlpha(color, alpha));
    g.setColorAt(1, withAlpha(color, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}
} // namespace

QLinearGradient brandGradient(const QRectF &rect)
{
    QLinearGradient g(rect.topLeft(), rect.bottomRight());
    g.setColorAt(0, QColor(0x5B34E0));
    g.setColorAt(0.55, QColor(0xB03FD9));
    g.setColorAt(1, QColor(0xFF7A6B));
    g.setSpread(QGradient::PadSpread);
    return g;
}

// Replaces the colour's own alpha and doesn't multiply it. 0.5 becomes lround(127.5) = 128, and
// results outside 0 to 255 are clamped.
QColor withAlpha(const QColor &color, double alpha)
{
    QColor c = color;
    c.setAlpha(std::clamp(static_cast<int>(std::lround(alpha * 255.0)), 0, 255));
    return c;
}

QEasingCurve cubicCurve(double a, double b, double c, double d)
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(a, b), QPointF(c, d), QPointF(1, 1));
    return curve;
}

const QEasingCurve &easeOutCurve()
{
    static const QEasingCurve curve = cubicCurve(0.215, 0.61, 0.355, 1.0);
    return curve;
}

const QEasingCurve &backOutCurve()
{
    static const QEasingCurve curve = cubicCurve(0.175, 0.885, 0.32, 1.275);
    return curve;
}

double elasticOut(double t, double period)
{
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    // With this quarter-period shift the sine starts at -1, so the curve leaves 0 without a jump.
    // It then swings around 1 while the power term damps it: period 0.4 and t 0.2 give 0.25 * 1 +
    // 1 = 1.25. The period must not be zero.
    const double s = period / 4.0;
    return std::pow(2.0, -10.0 * t) * std::sin((t - s) * (2.0 * kPi) / period) + 1.0;
}

QPointF backdropMeshOrigin(const QSizeF &size, double *scale)
{
    // The mesh is 560 units wide and ends at the right edge. Below a width of 900 it shrinks in
    // proportion: 450 gives a scale of 0.5 and an x of 450 - 280 = 170.
    const double u = std::min(size.width() / 900.0, 1.0);
    if (scale)
        *scale = u;
    return QPointF(size.width() - 560.0 * u, 0);
}

void paintBrandBackdrop(QPainter &p, const QSizeF &size, bool dark)
{
    const double W = size.width(), H = size.height();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(0, 0, W, H), dark ? QColor(0x0F0C1D) : QColor(0xF8F6FC));

    const double M = std::max(W, H);
    softGlow(p, {0.95 * W, -0.05 * H}, 0.55 * M, QColor(0x5B34E0), dark ? 0.24 : 0.11);
    softGlow(p, {0.02 * W, 1.02 * H}, 0.50 * M, QColor(0xFF7A6B), dark ? 0.12 : 0.09);
    softGlow(p, {0.55 * W, 0.45 * H}, 0.35 * M, QColor(0xB03FD9), dark ? 0.07 : 0.04);

    static const QPointF points[15] = {{0, 0},     {170, 0},   {340, 0},   {560, 0},   {90, 110},
                                       {250, 70},  {420, 120}, {560, 90},  {190, 210}, {340, 230},
                                       {480, 260}, {560, 220}, {300, 360}, {450, 400}, {560, 340}};
    static const int triangles[17][3] = {{0, 1, 4},   {1, 4, 5},    {1, 2, 5},    {2, 5, 6},   {2, 3, 6},
                                         {3, 6, 7},   {4, 5, 8},    {5, 8, 9},    {5, 6, 9},   {6, 9, 10},
                                         {6, 7, 10},  {7, 10, 11},  {8, 9, 12},   {9, 10, 12}, {10, 12, 13},
                                         {10, 11, 14}, {10, 13, 14}};
    double u = 1;
    const QPointF origin = backdropMeshOrigin(size, &u);
    const QColor fill = withAlpha(QColor(0x5B34E0), dark ? 0.06 : 0.03);
    const QPen line(dark ? withAlpha(QColor(0xB7A6FF), 0.10) : withAlpha(QColor(0x5B34E0), 0.08), 1.0);
    for (int i = 0; i < 17; ++i) {
        QPolygonF tri;
        for (int k : triangles[i])
            tri << origin + points[k] * u;
        if (i == 3 || i == 8 || i == 13) {
            p.setPen(Qt::NoPen);
            p.setBrush(fill);
            p.drawPolygon(tri);
        }
        // Edges shared by two triangles are stroked twice, so with this translucent pen they look
        // stronger than the outer ones.
        p.setPen(line);
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(tri);
    }

    const QPointF centre(-80 * u, H + 80 * u);
    QPen arcPen(withAlpha(QColor(0xB03FD9), dark ? 0.14 : 0.09), 1.2);
    arcPen.setCapStyle(Qt::RoundCap);
    p.setPen(arcPen);
    p.setBrush(Qt::NoBrush);
    // Angles are in radians and grow clockwise, as y points down, hence the minus signs below:
    // start -1.45 and sweep 1.35 become 83 and -77 degrees, from nearly 12 o'clock round to nearly
    // 3.
    const struct { double radius, start, sweep; } arcs[] = {{280, -1.45, 1.35}, {370, -1.50, 1.05}, {460, -1.38, 0.70}};
    for (const auto &arc : arcs) {
        const double r = arc.radius * u;
        const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
        QPainterPath path;
        // QPainterPath angles run counter-clockwise in degrees.
        path.arcMoveTo(box, -degrees(arc.start));
        path.arcTo(box, -degrees(arc.start), -degrees(arc.sweep));
        p.drawPath(path);
    }
    p.restore();
}

void paintLowPolyMark(QPainter &p, const QSizeF &size)
{
    // Corners are percentages of the width and height: (50, 54) on a 200 by 100 area lands at
    // (100, 54). Some lie outside 0 to 100 and no clip is set here, so those facets reach past
    // size unless the caller clips the painter.
    struct Facet { double x1, y1, x2, y2, x3, y3; bool light; double alpha; };
    static const Facet facets[] = {
        {72.4, 2.0, 98.0, 27.6, 74.0, 30.0, true, 0.022},   {101.2, 63.7, 80.4, 93.4, 86.0, 60.0, false, 0.083},
        {101.2, 63.7, 98.0, 27.6, 86.0, 60.0, false, 0.131}, {98.0, 27.6, 74.0, 30.0, 86.0, 60.0, false, 0.070},
        {80.4, 93.4, 45.4, 102.8, 66.0, 84.0, false, 0.135}, {50.0, 54.0, 86.0, 60.0, 66.0, 84.0, false, 0.027},
        {80.4, 93.4, 86.0, 60.0, 66.0, 84.0, false, 0.153}, {6.6, 19.6, 36.3, -1.2, 28.0, 26.0, true, 0.154},
        {12.5, 87.5, -2.8, 54.6, 14.0, 54.0, true, 0.117},  {-2.8, 54.6, 6.6, 19.6, 14.0, 54.0, true, 0.103},
        {6.6, 19.6, 28.0, 26.0, 14.0, 54.0, true, 0.177},   {50.0, 54.0, 28.0, 26.0, 14.0, 54.0, true, 0.112},
        {36.3, -1.2, 72.4, 2.0, 44.0, 10.0, true, 0.114},   {36.3, -1.2, 28.0, 26.0, 44.0, 10.0, true, 0.131},
        {45.4, 102.8, 12.5, 87.5, 30.0, 86.0, false, 0.043}, {50.0, 54.0, 66.0, 84.0, 30.0, 86.0, false, 0.087},
        {45.4, 102.8, 66.0, 84.0, 30.0, 86.0, false, 0.096}, {50.0, 54.0, 14.0, 54.0, 30.0, 86.0, true, 0.060},
        {72.4, 2.0, 74.0, 30.0, 56.0, 34.0, true, 0.026},   {72.4, 2.0, 44.0, 10.0, 56.0, 34.0, true, 0.043},
        {50.0, 54.0, 74.0, 30.0, 56.0, 34.0, false, 0.019}, {28.0, 26.0, 44.0, 10.0, 56.0, 34.0, true, 0.060},
    };
    const double W = size.width(), H = size.height();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, W, H);
    p.fillRect(all, brandGradient(all));
    const QPen outline(withAlpha(Qt::white, 0.16), 0.8);
    for (const Facet &f : facets) {
        const QPolygonF tri{QPointF(f.x1 / 100 * W, f.y1 / 100 * H), QPointF(f.x2 / 100 * W, f.y2 / 100 * H),
                            QPointF(f.x3 / 100 * W, f.y3 / 100 * H)};
        p.setPen(outline);
        p.setBrush(withAlpha(f.light ? QColor(Qt::white) : QColor(0x17132B), f.alpha));
        p.drawPolygon(tri);
    }
    p.restore();
}

void paintPulseRings(QPainter &p, const QSizeF &size, double t, const QColor &color)
{
    const QPointF c(size.width() / 2, size.height() / 2);
    const double S = std::min(size.width(), size.height());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 3; ++k) {
        // The rings run a third of a cycle apart: t 0.5 gives phases 0.5, 0.83 and 0.17. Keep t at
        // zero or more, because fmod keeps the sign. A ring has faded out by the time it reaches
        // full radius and starts again.
        const double phase = std::fmod(t + k / 3.0, 1.0);
        p.setPen(QPen(withAlpha(color, (1 - phase) * 0.5), 2.0));
        const double r = S / 2 * (0.3 + 0.7 * phase);
        p.drawEllipse(c, r, r);
    }
    p.restore();
}

BurstFrame celebrationBurstFrame(const QSizeF &size, double a, double reach)
{
    static const QColor colours[5] = {QColor(0x5B34E0), QColor(0xB03FD9), QColor(0xFF7A6B), QColor(0x7CF5C8),
                                      QColor(0xFFD27A)};
    const QPointF c(size.width() / 2, size.height() / 2);
    // The disc and halo spring out until a reaches 0.55, the particles fly until 0.8, and the tick
    // is drawn from 0.35 to 0.8.
    const double e = elasticOut(std::min(a / 0.55, 1.0));
    const double g = easeOutCurve().valueForProgress(std::clamp(a / 0.8, 0.0, 1.0));
    BurstFrame frame;
    for (int j = 0; j < 18; ++j) {
        BurstParticle particle;
        particle.ring = j % 3;
        // Particles sit 20 degrees apart, then move 0.1 radian towards each other in pairs, so the
        // gaps alternate between about 8.5 and 31.5 degrees.
        particle.angle = j / 18.0 * 2 * kPi + (j % 2 == 0 ? 0.1 : -0.1);
        const double v = 0.4 * g;
        // Ring 0 travels from 0.55 to 0.95 of reach; ring 2 ends at 1.07, a little beyond it.
        particle.distance = (0.55 + v + 0.06 * particle.ring) * reach;
        particle.position = c + particle.distance * QPointF(std::cos(particle.angle), std::sin(particle.angle));
        particle.color = withAlpha(colours[j % 5], std::clamp(1 - 0.9 * g, 0.0, 1.0));
        frame.particles << particle;
    }
    frame.discRadius = 55 * e;
    frame.haloRadius = 65 * e;
    const double w = std::clamp((a - 0.35) / 0.45, 0.0, 1.0);
    frame.tick = easeOutCurve().valueForProgress(w);
    return frame;
}

void paintCelebrationBurst(QPainter &p, const QSizeF &size, double a, double reach)
{
    const BurstFrame frame = celebrationBurstFrame(size, a, reach);
    const QPointF c(size.width() / 2, size.height() / 2);
    // Has to match g and v in celebrationBurstFrame, or the shrinking and spinning would fall out
    // of step with the movement.
    const double g = easeOutCurve().valueForProgress(std::clamp(a / 0.8, 0.0, 1.0));
    const double v = 0.4 * g;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (const BurstParticle &particle : frame.particles) {
        p.setBrush(particle.color);
        if (particle.ring == 0) {
            const double r = (1 - v) * 4.5;
            p.drawEllipse(particle.position, r, r);
        } else {
            p.save();
            p.translate(particle.position);
            p.rotate(degrees(particle.angle + 3 * g));
            p.drawRoundedRect(QRectF(-5, -2, 10, 4), 2, 2);
            p.restore();
        }
    }
    // Painted over the particles and under the disc, the halo shows as a rim. Halo, disc and tick
    // have fixed dimensions that follow neither size nor reach.
    if (frame.haloRadius > 0) {
        p.setBrush(withAlpha(QColor(0xB03FD9), 0.14));
        p.drawEllipse(c, frame.haloRadius, frame.haloRadius);
    }
    if (frame.discRadius > 0) {
        const double half = std::max(frame.discRadius, 0.1);
        p.setBrush(brandGradient(QRectF(c.x() - half, c.y() - half, 2 * half, 2 * half)));
        p.drawEllipse(c, frame.discRadius, frame.discRadius);
    }
    if (frame.tick > 0) {
        const QPointF a1 = c + QPointF(-23.1, 1.1), a2 = c + QPointF(-5.5, 18.7), a3 = c + QPointF(25.3, -16.5);
        const double l1 = QLineF(a1, a2).length(), l2 = QLineF(a2, a3).length();
        // The tick is revealed by length. The strokes measure about 24.9 and 46.8, so a tick of
        // 0.5 covers 35.8: the whole first stroke and 10.9, or 23%, of the second.
        double left = frame.tick * (l1 + l2);
        QPainterPath path(a1);
        if (left <= l1) {
            path.lineTo(a1 + (a2 - a1) * (left / l1));
        } else {
            path.lineTo(a2);
            left -= l1;
            path.lineTo(a2 + (a3 - a2) * (left / l2));
        }
        QPen pen(Qt::white, 8.8);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.restore();
}

void paintProgressRing(QPainter &p, const QSizeF &size, double value, double strokeWidth,
                       const QColor &trackColor)
{
    const double s = strokeWidth;
    // Inset by half the stroke so that its outer edge stays inside size: 100 wide with a stroke of
    // 10 leaves a 90 wide ellipse.
    const QRectF rect = QRectF(QPointF(0, 0), size).adjusted(s / 2, s / 2, -s / 2, -s / 2);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(trackColor, s));
    p.drawEllipse(rect);
    if (value > 0) {
        // The conical gradient runs counter-clockwise from 3 o'clock; turned to 12 o'clock with
        // its stops mirrored it runs clockwise from 12 like the arc.
        QConicalGradient sweep(rect.center(), 90);
        // The first and last stops match so that no seam shows at 12 o'clock, where the round cap
        // also reaches back across the start.
        sweep.setColorAt(0, QColor(0x5B34E0));
        sweep.setColorAt(1.0 / 3, QColor(0xFF7A6B));
        sweep.setColorAt(2.0 / 3, QColor(0xB03FD9));
        sweep.setColorAt(1, QColor(0x5B34E0));
        QPen pen(QBrush(sweep), s);
        pen.setCapStyle(value >= 1 ? Qt::FlatCap : Qt::RoundCap);
        p.setPen(pen);
        // Values above 1 count as full. A full ring is a closed ellipse with no ends to cap; 0.25
        // turns -90 degrees and stops at 3 o'clock.
        const double v = std::min(value, 1.0);
        if (v >= 1) {
            p.drawEllipse(rect);
        } else {
            QPainterPath path;
            path.arcMoveTo(rect, 90);
            path.arcTo(rect, 90, -360.0 * v);
            p.drawPath(path);
        }
    }
    p.restore();
}

} // namespace halcyne::kit
