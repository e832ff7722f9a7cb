#include "foundation/kit/brand_painters.h"

#include "foundation/kit/brand_paint.h"
#include "foundation/kit/kit_rules.h"

#include <QImage>
#include <QQuickWindow>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <deque>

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
    if (newGeometry.size() != oldGeometry.size())
        requestRepaint();
}

BrandBackdropPainter::BrandBackdropPainter(QQuickItem *parent) : BrandPaintedItem(parent)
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

// The window's frame and every page draw the same backdrop at the same size: it is
// painted once per size, scale and brightness and then only copied. A few entries
// cover a window being resized and a theme switch in flight.
const QImage &cachedBackdrop(const QSizeF &size, qreal scale, bool dark)
{
    struct Entry {
        QSize pixels;
        qreal scale;
        bool dark;
        QImage image;
    };
    static std::deque<Entry> cache; // newest first
    const QSize pixels = (size * scale).toSize().expandedTo(QSize(1, 1));
    for (auto it = cache.begin(); it != cache.end(); ++it) {
        if (it->pixels == pixels && it->scale == scale && it->dark == dark) {
            if (it != cache.begin())
                std::rotate(cache.begin(), it, std::next(it));
            return cache.front().image;
        }
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        paintBrandBackdrop(p, QSizeF(pixels) / scale, dark);
    }
    cache.push_front({pixels, scale, dark, std::move(image)});
    while (cache.size() > 4)
        cache.pop_back();
    return cache.front().image;
}

} // namespace

void BrandBackdropPainter::paint(QPainter *painter)
{
    const qreal scale = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    painter->drawImage(QPointF(0, 0), cachedBackdrop(size(), scale, m_dark));
}

void LowPolyPainter::setRadius(double radius)
{
    if (m_radius == radius)
        return;
    m_radius = radius;
    emit radiusChanged();
    requestRepaint();
}

void LowPolyPainter::paint(QPainter *painter)
{
    if (m_radius > 0) {
        // Painting through a rounded mask keeps the corners anti-aliased.
        QImage panel(size().toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        panel.fill(Qt::transparent);
        {
            QPainter p(&panel);
            paintLowPolyMark(p, size());
            p.setRenderHint(QPainter::Antialiasing);
            p.setCompositionMode(QPainter::CompositionMode_Clear);
            QPainterPath corners;
            corners.setFillRule(Qt::OddEvenFill);
            corners.addRect(QRectF(QPointF(-1, -1), size() + QSizeF(2, 2)));
            corners.addRoundedRect(QRectF(QPointF(0, 0), size()), m_radius, m_radius);
            p.fillPath(corners, Qt::black);
        }
        painter->drawImage(0, 0, panel);
        return;
    }
    paintLowPolyMark(*painter, size());
}

void PulseRingsPainter::setProgress(double progress)
{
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
