/*
 * Puts the brand art into the Qt Quick scene. Setters drop an unchanged value, otherwise store it,
 * emit the change signal and ask for a repaint. The stored inputs then reach the paint functions
 * by one of two routes: the rings and the burst call them from paint(), while the backdrop and the
 * faceted panel return a picture, a callable holding copies of its inputs.
 */
#include "foundation/kit/brand_painters.h"

#include "foundation/kit/brand_paint.h"
#include "foundation/kit/kit_rules.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace halcyne::kit {

BrandPaintedItem::BrandPaintedItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void BrandPaintedItem::requestRepaint()
{
    ++m_requests;
    update();
}

void BrandPaintedItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // A move without a resize leaves the pixels as they are, so only a new size asks for a
    // repaint.
    if (newGeometry.size() != oldGeometry.size())
        requestRepaint();
}

BrandPictureItem::BrandPictureItem(QQuickItem *parent) : PaintedTextureItem(parent)
{
    setAntialiasing(true);
}

void BrandPictureItem::requestRepaint()
{
    ++m_requests;
    repaint();
}

void BrandPictureItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    PaintedTextureItem::geometryChange(newGeometry, oldGeometry);
    // Only the count moves here; unlike requestRepaint(), this override does not call repaint()
    // itself.
    if (newGeometry.size() != oldGeometry.size())
        ++m_requests;
}

BrandBackdropPainter::BrandBackdropPainter(QQuickItem *parent) : BrandPictureItem(parent)
{
    setOpaquePainting(true);
}

void BrandBackdropPainter::setDark(bool dark)
{
    if (m_dark == dark)
        return;
    m_dark = dark;
    emit darkChanged();
    requestRepaint();
}

namespace {
// Both the item and prepaintBrandBackdrop() take their key from here, so a backdrop painted ahead
// can be matched to the item that wants it. The key holds the brightness alone.
QString backdropKey(bool dark)
{
    return dark ? QStringLiteral("backdrop/dark") : QStringLiteral("backdrop/light");
}

PaintedTextureItem::Picture backdropPicture(QSize size, bool dark)
{
    // Size and brightness are captured by value, as the callable may run on a worker thread with
    // no item alive.
    return [size, dark](QPainter &painter) { paintBrandBackdrop(painter, QSizeF(size), dark); };
}
} // namespace

QString BrandBackdropPainter::sharedPictureKey() const
{
    return backdropKey(m_dark);
}

PaintedTextureItem::Picture BrandBackdropPainter::picture() const
{
    return backdropPicture(QSize(qRound(width()), qRound(height())), m_dark);
}

void prepaintBrandBackdrop(QSize logical, qreal dpr, bool dark)
{
    prepaintPicture(backdropKey(dark), logical, dpr, true, backdropPicture(logical, dark));
}

void LowPolyPainter::setRadius(double radius)
{
    if (m_radius == radius)
        return;
    m_radius = radius;
    emit radiusChanged();
    requestRepaint();
}

PaintedTextureItem::Picture LowPolyPainter::picture() const
{
    // The copies keep the callable independent of this item and of later changes to its radius.
    return [size = size(), radius = m_radius](QPainter &painter) {
        if (radius <= 0) {
            paintLowPolyMark(painter, size);
            return;
        }
        // Painted straight into the picture, which starts transparent, and the corners
        // then cleared (anti-aliased) there. The render hints are a fresh painter's, as
        // when the panel was painted into a buffer of its own.
        painter.save();
        painter.setRenderHints(painter.renderHints(), false);
        painter.setRenderHint(QPainter::TextAntialiasing);
        paintLowPolyMark(painter, size);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        QPainterPath corners;
        corners.setFillRule(Qt::OddEvenFill);
        // Under the odd-even rule the area inside both shapes is left out, so only the corners
        // outside the rounded rectangle are filled. The outer rectangle reaches one unit past each
        // side to keep its own edge off the panel.
        corners.addRect(QRectF(QPointF(-1, -1), size + QSizeF(2, 2)));
        corners.addRoundedRect(QRectF(QPointF(0, 0), size), radius, radius);
        // In Clear mode the brush colour has no effect; the fill only says which pixels become
        // transparent.
        painter.fillPath(corners, Qt::black);
        painter.restore();
    };
}

void PulseRingsPainter::setProgress(double progress)
{
    // qFuzzyCompare is relative and useless near 0, so both sides are shifted by 1: 0 and 1e-13
    // then count as equal.
    if (qFuzzyCompare(m_progress + 1, progress + 1))
        return;
    m_progress = progress;
    emit progressChanged();
    requestRepaint();
}

void PulseRingsPainter::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged();
    requestRepaint();
}

void PulseRingsPainter::paint(QPainter *painter)
{
    paintPulseRings(*painter, size(), m_progress, m_color);
}

void CelebrationBurstPainter::setProgress(double progress)
{
    if (qFuzzyCompare(m_progress + 1, progress + 1))
        return;
    m_progress = progress;
    emit progressChanged();
    requestRepaint();
}

void CelebrationBurstPainter::setReach(double reach)
{
    if (qFuzzyCompare(m_reach, reach))
        return;
    m_reach = reach;
    emit reachChanged();
    requestRepaint();
}

void CelebrationBurstPainter::paint(QPainter *painter)
{
    paintCelebrationBurst(*painter, size(), m_progress, m_reach);
}

void ProgressRingPainter::setValue(double value)
{
    if (m_value == value)
        return;
    // Read before the store, so the two drawn values can be compared: going from 1.2 to 1.5 emits
    // valueChanged, but both draw as 1 and no repaint follows.
    const double before = drawnValue();
    m_value = value;
    emit valueChanged();
    if (drawnValue() != before)
        requestRepaint();
}

double ProgressRingPainter::drawnValue() const
{
    return clampProgress(m_value);
}

void ProgressRingPainter::setStrokeWidth(double width)
{
    if (m_strokeWidth == width)
        return;
    m_strokeWidth = width;
    emit strokeWidthChanged();
    requestRepaint();
}

void ProgressRingPainter::setTrackColor(const QColor &color)
{
    if (m_trackColor == color)
        return;
    m_trackColor = color;
    emit trackColorChanged();
    requestRepaint();
}

void ProgressRingPainter::paint(QPainter *painter)
{
    paintProgressRing(*painter, size(), drawnValue(), m_strokeWidth, m_trackColor);
}

} // namespace halcyne::kit
