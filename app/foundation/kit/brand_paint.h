#pragma once

#include <QColor>
#include <QEasingCurve>
#include <QLinearGradient>
#include <QList>
#include <QPointF>
#include <QSizeF>

class QPainter;

// The brand's painted art. Each function paints a whole canvas of the given size from
// its inputs alone, so the items hosting them repaint only when an input changes.

namespace halcyne::kit {

// Violet, purple and coral from the top-left to the bottom-right of `rect`.
QLinearGradient brandGradient(const QRectF &rect);
// A colour with its opacity replaced by `alpha` (0..1), rounded to a step of 1/255.
QColor withAlpha(const QColor &color, double alpha);
// A cubic bezier easing from (0,0) to (1,1) through (a,b) and (c,d).
QEasingCurve cubicCurve(double a, double b, double c, double d);
const QEasingCurve &easeOutCurve();  // (0.215, 0.61, 0.355, 1.0)
const QEasingCurve &backOutCurve();  // (0.175, 0.885, 0.32, 1.275)
double elasticOut(double t, double period = 0.4);

void paintBrandBackdrop(QPainter &p, const QSizeF &size, bool dark);
// The top-left point of the corner mesh and its scale u.
QPointF backdropMeshOrigin(const QSizeF &size, double *scale = nullptr);

void paintLowPolyMark(QPainter &p, const QSizeF &size);

void paintPulseRings(QPainter &p, const QSizeF &size, double t, const QColor &color);

struct BurstParticle {
    QPointF position;
    double distance = 0;
    int ring = 0;
    double angle = 0;
    QColor color;
};
struct BurstFrame {
    QList<BurstParticle> particles;
    double discRadius = 0;
    double haloRadius = 0;
    double tick = 0; // the drawn share of the check mark, 0..1
};
// The geometry of one frame of the burst, around the centre of `size`.
BurstFrame celebrationBurstFrame(const QSizeF &size, double a, double reach = 110);
void paintCelebrationBurst(QPainter &p, const QSizeF &size, double a, double reach = 110);

void paintProgressRing(QPainter &p, const QSizeF &size, double value, double strokeWidth,
                       const QColor &trackColor);

} // namespace halcyne::kit
