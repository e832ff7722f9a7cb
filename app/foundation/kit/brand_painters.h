#pragma once

#include "foundation/kit/painted_texture_item.h"

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// Scene items hosting the brand painters. Each asks for a repaint only when one of its
// inputs (or its size) changes; `repaintRequests` counts those asks for tests.

namespace halcyne::kit {

class BrandPaintedItem : public QQuickPaintedItem {
    Q_OBJECT
    // Registered (not creatable), and named in full by the painters below: the QML type
    // tools look a base up by its qualified name, and without it lose the Item chain
    // (anchors, objectName, visible) of every painter.
    QML_ANONYMOUS
public:
    explicit BrandPaintedItem(QQuickItem *parent = nullptr);
    int repaintRequests() const { return m_requests; }

protected:
    void requestRepaint();
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    int m_requests = 0;
};

// The still brand pictures (the backdrop, the faceted panel): painted once into their
// texture rather than through a painted item's own buffer.
class BrandPictureItem : public halcyne::kit::PaintedTextureItem {
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit BrandPictureItem(QQuickItem *parent = nullptr);
    int repaintRequests() const { return m_requests; }

protected:
    void requestRepaint();
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    int m_requests = 0;
};

class BrandBackdropPainter : public halcyne::kit::BrandPictureItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
public:
    explicit BrandBackdropPainter(QQuickItem *parent = nullptr);
    bool dark() const { return m_dark; }
    void setDark(bool dark);
Q_SIGNALS:
    void darkChanged();
protected:
    Picture picture() const override;
    // The frame and every page show the same backdrop: one texture per size and brightness.
    QString sharedPictureKey() const override;
private:
    bool m_dark = false;
};

// The faceted panel, clipped to rounded corners of `radius` (anti-aliased).
class LowPolyPainter : public halcyne::kit::BrandPictureItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)
public:
    using BrandPictureItem::BrandPictureItem;
    double radius() const { return m_radius; }
    void setRadius(double radius);
Q_SIGNALS:
    void radiusChanged();
protected:
    Picture picture() const override;
private:
    double m_radius = 0;
};

class PulseRingsPainter : public halcyne::kit::BrandPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
public:
    using BrandPaintedItem::BrandPaintedItem;
    double progress() const { return m_progress; }
    void setProgress(double progress);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    void paint(QPainter *painter) override;
Q_SIGNALS:
    void progressChanged();
    void colorChanged();
private:
    double m_progress = 0;
    QColor m_color = QColor(0x5B34E0);
};

class CelebrationBurstPainter : public halcyne::kit::BrandPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(double reach READ reach WRITE setReach NOTIFY reachChanged)
public:
    using BrandPaintedItem::BrandPaintedItem;
    double progress() const { return m_progress; }
    void setProgress(double progress);
    double reach() const { return m_reach; }
    void setReach(double reach);
    void paint(QPainter *painter) override;
Q_SIGNALS:
    void progressChanged();
    void reachChanged();
private:
    double m_progress = 0;
    double m_reach = 110;
};

class ProgressRingPainter : public halcyne::kit::BrandPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // The value as given; the ring draws it clamped to 0..1.
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(double drawnValue READ drawnValue NOTIFY valueChanged)
    Q_PROPERTY(double strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY strokeWidthChanged)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor NOTIFY trackColorChanged)
public:
    using BrandPaintedItem::BrandPaintedItem;
    double value() const { return m_value; }
    void setValue(double value);
    double drawnValue() const;
    double strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(double width);
    QColor trackColor() const { return m_trackColor; }
    void setTrackColor(const QColor &color);
    void paint(QPainter *painter) override;
Q_SIGNALS:
    void valueChanged();
    void strokeWidthChanged();
    void trackColorChanged();
private:
    double m_value = 0;
    double m_strokeWidth = 6;
    QColor m_trackColor = QColor(0xEAE5F5);
};

// Starts painting the backdrop a window of `logical` size at device pixel ratio `dpr`
// will show first, on a worker thread, before any item exists: the first backdrop item
// of that size and brightness takes it rather than painting its own. Dropped unused once
// a window has drawn its first frame.
void prepaintBrandBackdrop(QSize logical, qreal dpr, bool dark);

} // namespace halcyne::kit
