#pragma once

#include "foundation/kit/kit_icon_set.h"
#include "foundation/kit/painted_texture_item.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QVariantList>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace halcyne::kit {

// A soft shadow of a rounded rectangle. The item reaches `padding` beyond the shape on
// every side (place it with anchors.margins: -padding); the shape is offset by
// (dx, dy) and blurred like a box shadow of blur radius `blur`. Repaints only when an
// input or the size changes.
class KitShadow : public halcyne::kit::PaintedTextureItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY changed)
    Q_PROPERTY(double blur READ blur WRITE setBlur NOTIFY changed)
    Q_PROPERTY(double dx READ dx WRITE setDx NOTIFY changed)
    Q_PROPERTY(double dy READ dy WRITE setDy NOTIFY changed)
    Q_PROPERTY(double padding READ padding NOTIFY changed)
public:
    explicit KitShadow(QQuickItem *parent = nullptr);
    QColor color() const { return m_color; }
    void setColor(const QColor &c);
    double radius() const { return m_radius; }
    void setRadius(double r);
    double blur() const { return m_blur; }
    void setBlur(double b);
    double dx() const { return m_dx; }
    void setDx(double v);
    double dy() const { return m_dy; }
    void setDy(double v);
    double padding() const;
Q_SIGNALS:
    void changed();
protected:
    Picture picture() const override;
    // Cards of one size cast the same shadow: one texture for all of them.
    QString sharedPictureKey() const override;
private:
    void changedInput();
    QColor m_color = QColor(0, 0, 0, 60);
    double m_radius = 0, m_blur = 10, m_dx = 0, m_dy = 0;
};

// The kit's line icons (add, remove, check, arrow_forward, ...; see kit_icon_set.h).
class KitIcon : public halcyne::kit::LineIcon {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit KitIcon(QQuickItem *parent = nullptr) : LineIcon(kitIcons, parent) {}
};

// A 270 degree arc; the spinner turns it with an animator, so it never repaints.
class KitArc : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(double strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY changed)
public:
    explicit KitArc(QQuickItem *parent = nullptr);
    QColor color() const { return m_color; }
    void setColor(const QColor &c);
    double strokeWidth() const { return m_stroke; }
    void setStrokeWidth(double w);
    void paint(QPainter *painter) override;
Q_SIGNALS:
    void changed();
private:
    QColor m_color = Qt::white;
    double m_stroke = 2;
};

// A rounded rectangle (or circle, with radius = half the side) filled with the brand
// gradient from its top-left to its bottom-right corner.
class BrandGradientBox : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY changed)
public:
    explicit BrandGradientBox(QQuickItem *parent = nullptr);
    double radius() const { return m_radius; }
    void setRadius(double r);
    void paint(QPainter *painter) override;
Q_SIGNALS:
    void changed();
private:
    double m_radius = 0;
};

// A rounded rectangle filled with a gradient from its top-left to its bottom-right
// corner, with an optional border.
class DiagonalGradientBox : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY changed)
    Q_PROPERTY(QColor startColor READ startColor WRITE setStartColor NOTIFY changed)
    Q_PROPERTY(QColor endColor READ endColor WRITE setEndColor NOTIFY changed)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY changed)
    Q_PROPERTY(double borderWidth READ borderWidth WRITE setBorderWidth NOTIFY changed)
public:
    explicit DiagonalGradientBox(QQuickItem *parent = nullptr);
    double radius() const { return m_radius; }
    void setRadius(double v);
    QColor startColor() const { return m_start; }
    void setStartColor(const QColor &c);
    QColor endColor() const { return m_end; }
    void setEndColor(const QColor &c);
    QColor borderColor() const { return m_border; }
    void setBorderColor(const QColor &c);
    double borderWidth() const { return m_borderWidth; }
    void setBorderWidth(double v);
    void paint(QPainter *painter) override;
Q_SIGNALS:
    void changed();
private:
    void changedInput();
    double m_radius = 0, m_borderWidth = 0;
    QColor m_start, m_end, m_border;
};

// The diagonal sheen that crosses the stat tile once per run; `progress` is the run's
// clock (0 to 1, linear), eased here. Clipped to rounded corners of `radius`.
class SheenPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY changed)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY changed)
public:
    explicit SheenPainter(QQuickItem *parent = nullptr);
    double progress() const { return m_progress; }
    void setProgress(double v);
    double radius() const { return m_radius; }
    void setRadius(double v);
    void paint(QPainter *painter) override;
Q_SIGNALS:
    void changed();
private:
    double m_progress = 0, m_radius = 0;
};

// One line of text filled with a left-to-right gradient of evenly spaced colours.
class GradientText : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY changed)
    Q_PROPERTY(QVariantList colors READ colors WRITE setColors NOTIFY changed)
public:
    explicit GradientText(QQuickItem *parent = nullptr);
    QString text() const { return m_text; }
    void setText(const QString &t);
    QFont font() const { return m_font; }
    void setFont(const QFont &f);
    QVariantList colors() const { return m_colors; }
    void setColors(const QVariantList &c);
    void paint(QPainter *painter) override;
Q_SIGNALS:
    void changed();
protected:
    void componentComplete() override;
private:
    void relayout();
    QString m_text;
    QFont m_font;
    QVariantList m_colors;
};

// A soft drop shadow of a Text item's glyphs, drawn beneath it: make it a child of the
// text with z: -1 and anchors.fill: parent, anchors.margins: -padding. It lays the
// source's text out again (text, font, width, wrapping, line count, elision, line height,
// horizontal alignment) and repaints when any of those change. `radius` and `dy` mean
// what they mean for a Gaussian drop shadow effect (deviation (radius + 1) / 3.3333).
// Drawn with QPainter, so it shows under every scene graph backend.
class KitTextShadow : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY changed)
    Q_PROPERTY(double dy READ dy WRITE setDy NOTIFY changed)
    Q_PROPERTY(double padding READ padding NOTIFY changed)
public:
    explicit KitTextShadow(QQuickItem *parent = nullptr);
    QQuickItem *source() const { return m_source; }
    void setSource(QQuickItem *source);
    QColor color() const { return m_color; }
    void setColor(const QColor &c);
    double radius() const { return m_radius; }
    void setRadius(double r);
    double dy() const { return m_dy; }
    void setDy(double v);
    double padding() const;
    void paint(QPainter *painter) override;
Q_SIGNALS:
    void sourceChanged();
    void changed();
protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
private Q_SLOTS:
    void sourceUpdated();
private:
    void changedInput();
    QPointer<QQuickItem> m_source;
    QColor m_color = QColor(0, 0, 0, 85);
    double m_radius = 0, m_dy = 0;
};

// Blurs the alpha of an ARGB32 premultiplied image in place (three box passes ~ Gaussian).
void blurImage(QImage &image, double sigma);

} // namespace halcyne::kit
