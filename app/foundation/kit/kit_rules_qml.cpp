/*
 * Offers the kit's plain rules to QML as methods of KitRules, most of them one-line forwards to
 * the function that decides. Work is done here where QML types come in: variant lists become
 * integers, text is measured with font metrics, and chooser entries become maps with label, value
 * and custom keys. The font helpers work on copies, with font() ending in resized() and
 * pixelSizeOf() reading back the size that resized() sets. Both conversions must use the same
 * screen resolution, or a size would change on the round trip.
 */
#include "foundation/kit/kit_rules_qml.h"

#include "foundation/format/duration_format.h"
#include "foundation/kit/brand_images.h"
#include "foundation/kit/brand_paint.h"
#include "foundation/kit/kit_rules.h"

#include <QFontMetricsF>
#include <QQmlEngine>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <QRegularExpression>

namespace halcyne::kit {

namespace {
// An entry that does not convert to a number becomes 0, as QVariant::toInt gives, and stays in the
// list, so positions and count are kept.
QList<int> intList(const QVariantList &list)
{
    QList<int> out;
    for (const QVariant &v : list)
        out << v.toInt();
    return out;
}
} // namespace

QVariantList KitRules::avatarPaletteList() const
{
    QVariantList out;
    for (const QColor &c : avatarPalette())
        out << c;
    return out;
}

// The order is the display order: presets as given, then 0 if the rest of today is allowed, then
// Custom. Presets 15 and 30 with that choice give the values 15, 30, 0, -1. The -1 only fills the
// slot; the custom flag marks that entry.
QVariantList KitRules::chooserOptions(const QVariantList &presets, bool allowRestOfToday) const
{
    QVariantList out;
    for (int minutes : intList(presets))
        out << QVariantMap{{QStringLiteral("label"), formatDurationChoice(minutes)},
                           {QStringLiteral("value"), minutes},
                           {QStringLiteral("custom"), false}};
    if (allowRestOfToday)
        out << QVariantMap{{QStringLiteral("label"), formatDurationChoice(0)},
                           {QStringLiteral("value"), 0},
                           {QStringLiteral("custom"), false}};
    out << QVariantMap{{QStringLiteral("label"), QStringLiteral("Custom")},
                       {QStringLiteral("value"), -1},
                       {QStringLiteral("custom"), true}};
    return out;
}

int KitRules::chooserColumns(double width, int optionCount) const
{
    // The kit:: prefix is needed here and in the forwards below that share a name with their rule:
    // inside the class the bare name finds the member, which would call itself.
    return kit::chooserColumns(width, optionCount);
}

double KitRules::chooserChipWidth(double width, int columns) const
{
    return kit::chooserChipWidth(width, columns);
}

bool KitRules::chooserStartsCustom(int value, const QVariantList &presets, bool allowRestOfToday) const
{
    return kit::chooserStartsCustom(value, intList(presets), allowRestOfToday);
}

int KitRules::chooserCustomPick(int value, int min, int max) const
{
    return kit::chooserCustomPick(value, min, max);
}

int KitRules::stepperShownValue(int value) const
{
    return kit::stepperShownValue(value);
}

QString KitRules::stepperLabel(int value) const
{
    // Labels the shown value rather than the raw one, so 0 reads as 45 minutes, the same value
    // stepperStep counts from.
    return formatDurationChoice(kit::stepperShownValue(value));
}

QString KitRules::stepperLimitLabel(int max) const
{
    return QStringLiteral("up to ") + formatDurationChoice(max);
}

int KitRules::stepperStep(int value, bool more, int max) const
{
    return kit::stepperStep(value, more, max);
}

bool KitRules::stepperCanLess(int value, int min) const
{
    return kit::stepperCanLess(value, min);
}

bool KitRules::stepperCanMore(int value, int max) const
{
    return kit::stepperCanMore(value, max);
}

QColor KitRules::avatarColor(const QString &name) const
{
    return kit::avatarColor(name);
}

QString KitRules::avatarLetter(const QString &name) const
{
    return kit::avatarLetter(name);
}

double KitRules::clampProgress(double value) const
{
    return kit::clampProgress(value);
}

int KitRules::appearDelay(int index, int stepMs) const
{
    return appearDelayMs(index, stepMs);
}

// Measures each word in the given font, so the factor applies to that font's size, not to one
// already reduced. Text without words leaves the widest at 0 and gives 1.0. The pattern is static
// so it is compiled once.
double KitRules::fitWordsFactor(const QString &text, const QFont &font, double maxWidth) const
{
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (const QString &word : text.split(spaces, Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return kit::fitWordsFactor(widest, maxWidth);
}

int KitRules::skeletonCardCount(double width) const
{
    return kit::skeletonCardCount(width);
}

int KitRules::gridColumns(int columns) const
{
    return kit::gridColumns(columns);
}

int KitRules::gridRowCount(int childCount, int columns) const
{
    return kit::gridRowCount(childCount, columns);
}

int KitRules::statDiscSize(double width) const
{
    return kit::statDiscSize(width);
}

bool KitRules::statShowsDot(bool showDot, int value, double width) const
{
    return kit::statShowsDot(showDot, value, width);
}

bool KitRules::statShowsArrow(bool hasAction, double width) const
{
    return kit::statShowsArrow(hasAction, width);
}

int KitRules::statStartDelay(int index) const
{
    return statStartDelayMs(index);
}

int KitRules::statCountDuration(int index) const
{
    return statCountDurationMs(index);
}

int KitRules::floatingGlyphSize(double windowWidth) const
{
    return kit::floatingGlyphSize(windowWidth);
}

QSize KitRules::brandImageSourceSize(double size) const
{
    const int side = kit::brandImageDecodedSide(size);
    return QSize(side, side);
}

QUrl KitRules::brandImage(const QString &name) const
{
    return BrandImages::url(qmlEngine(this), name);
}

QFont KitRules::resized(const QFont &base, double px) const
{
    QFont f = base;
    // setPixelSize takes only whole numbers, so a fractional size goes through points: 13.5 pixels
    // at 96 dpi become 10.125 points.
    if (px == std::floor(px)) {
        f.setPixelSize(static_cast<int>(px));
    } else {
        // Fractional sizes as points at the screen's logical resolution.
        const QScreen *screen = QGuiApplication::primaryScreen();
        const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
        f.setPointSizeF(px * 72.0 / dpi);
    }
    return f;
}

// Changes only how the text is drawn; the string itself keeps its case.
QFont KitRules::capitals(const QFont &base) const
{
    QFont f = base;
    f.setCapitalization(QFont::AllUppercase);
    return f;
}

double KitRules::pixelSizeOf(const QFont &font) const
{
    // pixelSize() is -1 for a font sized in points, so that case is converted back: 10.125 points
    // at 96 dpi give 13.5. A font with neither size counts as 14.
    if (font.pixelSize() > 0)
        return font.pixelSize();
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return font.pointSizeF() > 0 ? font.pointSizeF() * dpi / 72.0 : 14.0;
}

QFont KitRules::font(double px, int weight, double letterSpacing, bool sora) const
{
    QFont f = QGuiApplication::font();
    if (sora)
        f.setFamilies({QStringLiteral("Sora")});
    f.setWeight(QFont::Weight(weight));
    f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    // Family, weight and spacing carry over because resized() copies the font and changes only its
    // size.
    return resized(f, px);
}

QColor KitRules::alpha(const QColor &color, double a) const
{
    return withAlpha(color, a);
}

} // namespace halcyne::kit
