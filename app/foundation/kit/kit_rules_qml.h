#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QSize>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace halcyne::kit {

// The kit's rules and shared constants for its QML views.
class KitRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList avatarPalette READ avatarPaletteList CONSTANT)
    // Bezier control points in the form QML easing.bezierCurve takes.
    Q_PROPERTY(QVariantList easeOut READ easeOut CONSTANT)
    Q_PROPERTY(QVariantList backOut READ backOut CONSTANT)
    Q_PROPERTY(QVariantList easeInOut READ easeInOut CONSTANT)
    Q_PROPERTY(QVariantList sheenCurve READ sheenCurve CONSTANT)
    Q_PROPERTY(QVariantList countUpCurve READ countUpCurve CONSTANT)
    Q_PROPERTY(QColor violet READ violet CONSTANT)
    Q_PROPERTY(QColor purple READ purple CONSTANT)
    Q_PROPERTY(QColor coral READ coral CONSTANT)
public:
    using QObject::QObject;

    QVariantList avatarPaletteList() const;
    QVariantList easeOut() const { return {0.215, 0.61, 0.355, 1.0, 1.0, 1.0}; }
    QVariantList backOut() const { return {0.175, 0.885, 0.32, 1.275, 1.0, 1.0}; }
    QVariantList easeInOut() const { return {0.42, 0.0, 0.58, 1.0, 1.0, 1.0}; }
    QVariantList sheenCurve() const { return {0.645, 0.045, 0.355, 1.0, 1.0, 1.0}; }
    QVariantList countUpCurve() const { return {0.19, 1.0, 0.22, 1.0, 1.0, 1.0}; }
    QColor violet() const { return QColor(0x5B34E0); }
    QColor purple() const { return QColor(0xB03FD9); }
    QColor coral() const { return QColor(0xFF7A6B); }

    // DurationChooser: options as {label, value, custom} in display order.
    Q_INVOKABLE QVariantList chooserOptions(const QVariantList &presets, bool allowRestOfToday) const;
    Q_INVOKABLE int chooserColumns(double width, int optionCount) const;
    Q_INVOKABLE double chooserChipWidth(double width, int columns) const;
    Q_INVOKABLE bool chooserStartsCustom(int value, const QVariantList &presets, bool allowRestOfToday) const;
    Q_INVOKABLE int chooserCustomPick(int value, int min, int max) const;
    Q_INVOKABLE int stepperShownValue(int value) const;
    Q_INVOKABLE QString stepperLabel(int value) const;
    Q_INVOKABLE QString stepperLimitLabel(int max) const;
    Q_INVOKABLE int stepperStep(int value, bool more, int max) const;
    Q_INVOKABLE bool stepperCanLess(int value, int min) const;
    Q_INVOKABLE bool stepperCanMore(int value, int max) const;

    Q_INVOKABLE QColor avatarColor(const QString &name) const;
    Q_INVOKABLE QString avatarLetter(const QString &name) const;
    Q_INVOKABLE double clampProgress(double value) const;
    Q_INVOKABLE int appearDelay(int index, int stepMs) const;
    // The font-size factor that lets the widest word of `text` fit `maxWidth` in `font`.
    Q_INVOKABLE double fitWordsFactor(const QString &text, const QFont &font, double maxWidth) const;
    Q_INVOKABLE int skeletonCardCount(double width) const;
    Q_INVOKABLE int gridColumns(int columns) const;
    Q_INVOKABLE int gridRowCount(int childCount, int columns) const;
    Q_INVOKABLE int statDiscSize(double width) const;
    Q_INVOKABLE bool statShowsDot(bool showDot, int value, double width) const;
    Q_INVOKABLE bool statShowsArrow(bool hasAction, double width) const;
    Q_INVOKABLE int statStartDelay(int index) const;
    Q_INVOKABLE int statCountDuration(int index) const;
    Q_INVOKABLE int floatingGlyphSize(double windowWidth) const;
    // The pixel size to decode a square brand image shown `size` wide: twice that,
    // rounded up, so it stays sharp on dense screens.
    Q_INVOKABLE QSize brandImageSourceSize(double size) const;
    // The source of the brand picture `name` ("glyph_white", "mark", "olvane-labs",
    // "olvane-labs-dark"), drawn through the brand image provider.
    Q_INVOKABLE QUrl brandImage(const QString &name) const;
    // A font of `px` logical pixels (fractional sizes allowed), weight and letter spacing,
    // in "Sora" when sora is true.
    Q_INVOKABLE QFont font(double px, int weight, double letterSpacing = 0, bool sora = false) const;
    // `base` at another size in logical pixels.
    Q_INVOKABLE QFont resized(const QFont &base, double px) const;
    // `base` drawn in capitals.
    Q_INVOKABLE QFont capitals(const QFont &base) const;
    // A font's size in logical pixels, whether it was given in pixels or points.
    Q_INVOKABLE double pixelSizeOf(const QFont &font) const;
    // A colour with its opacity replaced by alpha.
    Q_INVOKABLE QColor alpha(const QColor &color, double alpha) const;
};

} // namespace halcyne::kit
