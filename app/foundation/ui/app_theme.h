#pragma once

// The app's visual theme, light and dark, as one object that every view reads.
//
// How views read it
// -----------------
// QML: `import Halcyne` and use the singleton `Theme`:
//   color: Theme.surface            // the current variant's colour (animated on a switch)
//   color: Theme.mutedText          // the colour functions: mutedText, accent, cardSurface,
//                                   // raisedSurface, surface, foreground
//   visible: Theme.dark             // isDarkTheme: the brightness the app is switching to
//   font: Theme.titleLarge.font; color: Theme.titleLarge.color   // a text style
//   lineHeight: Theme.bodyLarge.lineHeight; lineHeightMode: Text.FixedHeight (when > 0)
//   ThemeText { textStyle: Theme.bodyMedium; text: ... }          // the same, in one go
//   easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeOutCurve
//   color: Theme.alpha(Theme.accent, 0.18)                       // a colour at alpha a
//   duration: Theme.reduceMotion ? 0 : 380
// C++: AppTheme::instance() gives the same object; the palette functions below
// (mutedTextColor(dark), ...) give a variant's value without the switch animation, and
// cubicCurve()/reversedCubicCurve() build the easing curves.
//
// The theme follows AppNotifiers.appThemeMode: light, dark, or the system's brightness.
// A change of brightness animates every colour over 420 ms; `dark` flips at once to the
// new brightness, so decisions (an icon, a logo variant) switch immediately.

#include <QColor>
#include <QEasingCurve>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QVariantAnimation;
class QQmlEngine;
class QJSEngine;

namespace halcyne {

// One text style: font (family, size, weight, letter spacing), colour and line height
// as a multiple of the size (0: the font's own line spacing).
class TextStyle {
    Q_GADGET
    QML_VALUE_TYPE(textStyle)
    Q_PROPERTY(QFont font MEMBER font)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(qreal lineHeight MEMBER lineHeight)
    Q_PROPERTY(qreal pixelSize MEMBER pixelSize)
    Q_PROPERTY(qreal pixelLineHeight READ pixelLineHeight)
public:
    QFont font;
    QColor color;
    qreal lineHeight = 0;
    qreal pixelSize = 0; // the size in logical pixels (may be fractional: 16.5)
    // The line height in pixels for Text.FixedHeight, or 0 when the style has none.
    qreal pixelLineHeight() const { return lineHeight > 0 ? lineHeight * pixelSize : 0; }
    bool operator==(const TextStyle &o) const
    {
        return font == o.font && color == o.color && lineHeight == o.lineHeight;
    }
};

// The colour roles of one variant.
struct Palette {
    QColor seed, primary, onPrimary, secondary, onSecondary, tertiary, onTertiary, error, onError;
    QColor primaryContainer, onPrimaryContainer, secondaryContainer, onSecondaryContainer;
    QColor tertiaryContainer, onTertiaryContainer, errorContainer, onErrorContainer;
    QColor background, onBackground, surface, onSurface, surfaceVariant, onSurfaceVariant;
    QColor outline, outlineVariant, inverseSurface, onInverseSurface, inversePrimary;
    QColor shadow, scrim, surfaceTint;
    QColor canvas, scaffoldBackground, cardSurface, raisedSurface, mutedText, accent, filledButton;
    QColor toastBackground, toastText, inputFill, switchTrackOn, segmentSelected, chipSelected;
};

// The fixed palettes. The roles the app does not set itself come from a Material 3
// style tonal scheme of the seed #5B34E0, computed once.
const Palette &lightPalette();
const Palette &darkPalette();
inline const Palette &palette(bool dark) { return dark ? darkPalette() : lightPalette(); }

// The colour functions for a brightness.
inline QColor mutedTextColor(bool dark) { return palette(dark).mutedText; }
inline QColor accentColor(bool dark) { return palette(dark).accent; }
inline QColor cardSurfaceColor(bool dark) { return palette(dark).cardSurface; }
inline QColor raisedSurfaceColor(bool dark) { return palette(dark).raisedSurface; }
inline QColor surfaceColor(bool dark) { return palette(dark).surface; }
inline QColor foregroundColor(bool dark) { return palette(dark).onSurface; }

// `color` with its opacity replaced by a (0 to 1), in steps of 1/255.
QColor withAlpha(const QColor &color, qreal a);

// A cubic (a, b, c, d): the Bezier easing through (0,0), (a,b), (c,d), (1,1).
QEasingCurve cubicCurve(qreal a, qreal b, qreal c, qreal d);
// For a value running from 1 back to 0 that must follow the curve R = cubic (a, b, c, d)
// at its falling progress: a Qt animation from 1 to 0 with this easing gives R(1 - p),
// so the exit does not play mirrored.
QEasingCurve reversedCubicCurve(qreal a, qreal b, qreal c, qreal d);

class AppTheme : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON

    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)
    Q_PROPERTY(bool systemDark READ systemDark WRITE setSystemDark NOTIFY darkChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY reduceMotionChanged)
    Q_PROPERTY(int switchDuration READ switchDuration WRITE setSwitchDuration NOTIFY switchDurationChanged)
    Q_PROPERTY(qreal darkness READ darkness NOTIFY colorsChanged)

    // Colours (animated during a brightness switch).
    Q_PROPERTY(QColor seed READ seed NOTIFY colorsChanged)
    Q_PROPERTY(QColor primary READ primary NOTIFY colorsChanged)
    Q_PROPERTY(QColor onPrimary READ onPrimary NOTIFY colorsChanged)
    Q_PROPERTY(QColor secondary READ secondary NOTIFY colorsChanged)
    Q_PROPERTY(QColor onSecondary READ onSecondary NOTIFY colorsChanged)
    Q_PROPERTY(QColor tertiary READ tertiary NOTIFY colorsChanged)
    Q_PROPERTY(QColor onTertiary READ onTertiary NOTIFY colorsChanged)
    Q_PROPERTY(QColor error READ error NOTIFY colorsChanged)
    Q_PROPERTY(QColor onError READ onError NOTIFY colorsChanged)
    Q_PROPERTY(QColor primaryContainer READ primaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor onPrimaryContainer READ onPrimaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor secondaryContainer READ secondaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor onSecondaryContainer READ onSecondaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor tertiaryContainer READ tertiaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor onTertiaryContainer READ onTertiaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor errorContainer READ errorContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor onErrorContainer READ onErrorContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor background READ background NOTIFY colorsChanged)
    Q_PROPERTY(QColor onBackground READ onBackground NOTIFY colorsChanged)
    Q_PROPERTY(QColor surface READ surface NOTIFY colorsChanged)
    Q_PROPERTY(QColor onSurface READ onSurface NOTIFY colorsChanged)
    Q_PROPERTY(QColor foreground READ onSurface NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceVariant READ surfaceVariant NOTIFY colorsChanged)
    Q_PROPERTY(QColor onSurfaceVariant READ onSurfaceVariant NOTIFY colorsChanged)
    Q_PROPERTY(QColor outline READ outline NOTIFY colorsChanged)
    Q_PROPERTY(QColor outlineVariant READ outlineVariant NOTIFY colorsChanged)
    Q_PROPERTY(QColor inverseSurface READ inverseSurface NOTIFY colorsChanged)
    Q_PROPERTY(QColor onInverseSurface READ onInverseSurface NOTIFY colorsChanged)
    Q_PROPERTY(QColor inversePrimary READ inversePrimary NOTIFY colorsChanged)
    Q_PROPERTY(QColor shadow READ shadow NOTIFY colorsChanged)
    Q_PROPERTY(QColor scrim READ scrim NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceTint READ surfaceTint NOTIFY colorsChanged)
    Q_PROPERTY(QColor canvas READ canvas NOTIFY colorsChanged)
    Q_PROPERTY(QColor scaffoldBackground READ scaffoldBackground NOTIFY colorsChanged)
    Q_PROPERTY(QColor cardSurface READ cardSurface NOTIFY colorsChanged)
    Q_PROPERTY(QColor raisedSurface READ raisedSurface NOTIFY colorsChanged)
    Q_PROPERTY(QColor mutedText READ mutedText NOTIFY colorsChanged)
    Q_PROPERTY(QColor accent READ accent NOTIFY colorsChanged)
    Q_PROPERTY(QColor filledButton READ filledButton NOTIFY colorsChanged)
    Q_PROPERTY(QColor toastBackground READ toastBackground NOTIFY colorsChanged)
    Q_PROPERTY(QColor toastText READ toastText NOTIFY colorsChanged)
    Q_PROPERTY(QColor inputFill READ inputFill NOTIFY colorsChanged)
    Q_PROPERTY(QColor switchTrackOn READ switchTrackOn NOTIFY colorsChanged)
    Q_PROPERTY(QColor segmentSelected READ segmentSelected NOTIFY colorsChanged)
    Q_PROPERTY(QColor chipSelected READ chipSelected NOTIFY colorsChanged)
    Q_PROPERTY(QColor cardShadow READ cardShadow CONSTANT)
    Q_PROPERTY(QColor dialogBarrier READ dialogBarrier CONSTANT)
    Q_PROPERTY(QColor progressBarrier READ progressBarrier CONSTANT)

    // Component looks.
    Q_PROPERTY(qreal cardRadius READ cardRadius CONSTANT)
    Q_PROPERTY(qreal cardElevation READ cardElevation NOTIFY darkChanged)
    Q_PROPERTY(qreal dialogRadius READ dialogRadius CONSTANT)
    Q_PROPERTY(qreal popupRadius READ popupRadius CONSTANT)
    Q_PROPERTY(qreal inputRadius READ inputRadius CONSTANT)
    Q_PROPERTY(qreal toastRadius READ toastRadius CONSTANT)
    Q_PROPERTY(qreal titleBarHeight READ titleBarHeight CONSTANT)
    // How far a bottom sheet at its tallest stays below the window's top edge: clear of
    // the title strip, with a margin of the dimmed page showing above it.
    Q_PROPERTY(qreal sheetTopClearance READ sheetTopClearance CONSTANT)
    Q_PROPERTY(QString headingFamily READ headingFamily CONSTANT)
    // Buttons (padding horizontal × vertical), inputs, chips, dividers and the rest.
    Q_PROPERTY(QSizeF filledButtonPadding READ filledButtonPadding CONSTANT)
    Q_PROPERTY(QSizeF outlinedButtonPadding READ outlinedButtonPadding CONSTANT)
    Q_PROPERTY(qreal outlinedButtonBorder READ outlinedButtonBorder CONSTANT)
    Q_PROPERTY(qreal inputPadding READ inputPadding CONSTANT)
    Q_PROPERTY(qreal inputBorder READ inputBorder CONSTANT)
    Q_PROPERTY(qreal inputFocusedBorder READ inputFocusedBorder CONSTANT)
    Q_PROPERTY(qreal borderWidth READ borderWidth CONSTANT)
    Q_PROPERTY(qreal dividerThickness READ dividerThickness CONSTANT)
    Q_PROPERTY(QColor fabBackground READ fabBackground CONSTANT)
    Q_PROPERTY(QColor listTileIcon READ accent NOTIFY colorsChanged)

    // Text styles.
    Q_PROPERTY(halcyne::TextStyle displayLarge READ displayLarge NOTIFY colorsChanged)
    Q_PROPERTY(halcyne::TextStyle displayMedium READ displayMedium NOTIFY colorsChanged)
    Q_PROPERTY(halcyne::TextStyle displaySmall READ displaySmall NOTIFY colorsChanged)
    Q_PROPERTY(halcyne::TextStyle headlineLarge READ headlineLarge NOTIFY colorsChanged)
    Q_PROPERTY(halcyne::TextStyle headlineMedium READ headlineMedium NOTIFY colorsChanged)
    Q_PROPERTY(halcyne::TextStyle headlineSmall READ headlineSmall NOTIFY colorsChanged)
    Q_PROPERTY(halcyne::TextStyle titleLarge READ titleLarge NOTIFY colorsChanged)
    Q_PROPERTY(halcyne::TextStyle titleMedium READ titleMedium NOTIFY colorsChanged)
    Q_PROPERTY(halcyne::TextStyle titleSmall READ titleSmall NOTIFY colorsChanged)
    Q_PROPERTY(halcyne::TextStyle bodyLarge READ bodyLarge NOTIFY colorsChanged)
    Q_PROPERTY(halcyne::TextStyle bodyMedium READ bodyMedium NOTIFY colorsChanged)
    Q_PROPERTY(halcyne::TextStyle bodySmall READ bodySmall NOTIFY colorsChanged)
    Q_PROPERTY(halcyne::TextStyle labelLarge READ labelLarge NOTIFY colorsChanged)
    Q_PROPERTY(halcyne::TextStyle labelMedium READ labelMedium NOTIFY colorsChanged)
    Q_PROPERTY(halcyne::TextStyle labelSmall READ labelSmall NOTIFY colorsChanged)
    Q_PROPERTY(halcyne::TextStyle appBarTitle READ appBarTitle NOTIFY colorsChanged)
    Q_PROPERTY(halcyne::TextStyle dialogTitle READ dialogTitle NOTIFY colorsChanged)
    Q_PROPERTY(halcyne::TextStyle buttonLabel READ buttonLabel NOTIFY colorsChanged)
    Q_PROPERTY(halcyne::TextStyle chipLabel READ chipLabel NOTIFY colorsChanged)
    Q_PROPERTY(halcyne::TextStyle listTileTitle READ listTileTitle NOTIFY colorsChanged)

    // Curves for easing.bezierCurve (Easing.BezierSpline). A "...Reversed" curve is the
    // same curve for an animation that runs the value from its end back to its start.
    Q_PROPERTY(QVariantList easeOutCurve READ easeOutCurve CONSTANT)
    Q_PROPERTY(QVariantList easeOutReversedCurve READ easeOutReversedCurve CONSTANT)
    Q_PROPERTY(QVariantList easeInCurve READ easeInCurve CONSTANT)
    Q_PROPERTY(QVariantList easeInReversedCurve READ easeInReversedCurve CONSTANT)
    Q_PROPERTY(QVariantList backOutCurve READ backOutCurve CONSTANT)
    Q_PROPERTY(QVariantList fadeCurve READ fadeCurve CONSTANT)
    Q_PROPERTY(QVariantList easeInOutCurve READ easeInOutCurve CONSTANT)

public:
    static AppTheme &instance();
    static AppTheme *create(QQmlEngine *, QJSEngine *);

    bool dark() const { return m_dark; }
    bool systemDark() const { return m_systemDark; }
    void setSystemDark(bool dark);
    // True when the platform asks apps to avoid animations; false when it does not say.
    bool reduceMotion() const { return m_reduceMotion; }
    void setReduceMotion(bool on);
    int switchDuration() const { return m_switchDuration; }
    void setSwitchDuration(int ms);
    // 0 in light, 1 in dark, in between while switching.
    qreal darkness() const { return m_darkness; }
    // Ends a running switch animation at once.
    Q_INVOKABLE void finishSwitch();

    QColor seed() const { return mix(&Palette::seed); }
    QColor primary() const { return mix(&Palette::primary); }
    QColor onPrimary() const { return mix(&Palette::onPrimary); }
    QColor secondary() const { return mix(&Palette::secondary); }
    QColor onSecondary() const { return mix(&Palette::onSecondary); }
    QColor tertiary() const { return mix(&Palette::tertiary); }
    QColor onTertiary() const { return mix(&Palette::onTertiary); }
    QColor error() const { return mix(&Palette::error); }
    QColor onError() const { return mix(&Palette::onError); }
    QColor primaryContainer() const { return mix(&Palette::primaryContainer); }
    QColor onPrimaryContainer() const { return mix(&Palette::onPrimaryContainer); }
    QColor secondaryContainer() const { return mix(&Palette::secondaryContainer); }
    QColor onSecondaryContainer() const { return mix(&Palette::onSecondaryContainer); }
    QColor tertiaryContainer() const { return mix(&Palette::tertiaryContainer); }
    QColor onTertiaryContainer() const { return mix(&Palette::onTertiaryContainer); }
    QColor errorContainer() const { return mix(&Palette::errorContainer); }
    QColor onErrorContainer() const { return mix(&Palette::onErrorContainer); }
    QColor background() const { return mix(&Palette::background); }
    QColor onBackground() const { return mix(&Palette::onBackground); }
    QColor surface() const { return mix(&Palette::surface); }
    QColor onSurface() const { return mix(&Palette::onSurface); }
    QColor foreground() const { return onSurface(); }
    QColor surfaceVariant() const { return mix(&Palette::surfaceVariant); }
    QColor onSurfaceVariant() const { return mix(&Palette::onSurfaceVariant); }
    QColor outline() const { return mix(&Palette::outline); }
    QColor outlineVariant() const { return mix(&Palette::outlineVariant); }
    QColor inverseSurface() const { return mix(&Palette::inverseSurface); }
    QColor onInverseSurface() const { return mix(&Palette::onInverseSurface); }
    QColor inversePrimary() const { return mix(&Palette::inversePrimary); }
    QColor shadow() const { return mix(&Palette::shadow); }
    QColor scrim() const { return mix(&Palette::scrim); }
    QColor surfaceTint() const { return mix(&Palette::surfaceTint); }
    QColor canvas() const { return mix(&Palette::canvas); }
    QColor scaffoldBackground() const { return mix(&Palette::scaffoldBackground); }
    QColor cardSurface() const { return mix(&Palette::cardSurface); }
    QColor raisedSurface() const { return mix(&Palette::raisedSurface); }
    QColor mutedText() const { return mix(&Palette::mutedText); }
    QColor accent() const { return mix(&Palette::accent); }
    QColor filledButton() const { return mix(&Palette::filledButton); }
    QColor toastBackground() const { return mix(&Palette::toastBackground); }
    QColor toastText() const { return mix(&Palette::toastText); }
    QColor inputFill() const { return mix(&Palette::inputFill); }
    QColor switchTrackOn() const { return mix(&Palette::switchTrackOn); }
    QColor segmentSelected() const { return mix(&Palette::segmentSelected); }
    QColor chipSelected() const { return mix(&Palette::chipSelected); }
    QColor cardShadow() const { return withAlpha(QColor(0x5B, 0x34, 0xE0), 0.16); }
    QColor dialogBarrier() const { return withAlpha(Qt::black, 0.45); }
    QColor progressBarrier() const { return withAlpha(Qt::black, 0.18); }

    qreal cardRadius() const { return 24; }
    qreal cardElevation() const { return m_dark ? 0 : 2.5; }
    qreal dialogRadius() const { return 26; }
    qreal popupRadius() const { return 16; }
    qreal inputRadius() const { return 16; }
    qreal toastRadius() const { return 16; }
    qreal titleBarHeight() const { return 40; }
    qreal sheetTopClearance() const { return titleBarHeight() + 16; }
    QString headingFamily() const { return QStringLiteral("Sora"); }
    QSizeF filledButtonPadding() const { return {22, 16}; }
    QSizeF outlinedButtonPadding() const { return {20, 15}; }
    qreal outlinedButtonBorder() const { return 1.4; }
    qreal inputPadding() const { return 16; }
    qreal inputBorder() const { return 1; }
    qreal inputFocusedBorder() const { return 1.8; }
    qreal borderWidth() const { return 1; }
    qreal dividerThickness() const { return 1; }
    QColor fabBackground() const { return QColor(0x5B, 0x34, 0xE0); }

    TextStyle displayLarge() const;
    TextStyle displayMedium() const;
    TextStyle displaySmall() const;
    TextStyle headlineLarge() const;
    TextStyle headlineMedium() const;
    TextStyle headlineSmall() const;
    TextStyle titleLarge() const;
    TextStyle titleMedium() const;
    TextStyle titleSmall() const;
    TextStyle bodyLarge() const;
    TextStyle bodyMedium() const;
    TextStyle bodySmall() const;
    TextStyle labelLarge() const;
    TextStyle labelMedium() const;
    TextStyle labelSmall() const;
    TextStyle appBarTitle() const;
    TextStyle dialogTitle() const;
    TextStyle buttonLabel() const;
    TextStyle chipLabel() const;
    TextStyle listTileTitle() const;

    QVariantList easeOutCurve() const { return cubic(0.215, 0.61, 0.355, 1.0); }
    QVariantList easeOutReversedCurve() const { return reversedCubic(0.215, 0.61, 0.355, 1.0); }
    QVariantList easeInCurve() const { return cubic(0.55, 0.055, 0.675, 0.19); }
    QVariantList easeInReversedCurve() const { return reversedCubic(0.55, 0.055, 0.675, 0.19); }
    QVariantList backOutCurve() const { return cubic(0.175, 0.885, 0.32, 1.275); }
    QVariantList fadeCurve() const { return cubic(0, 0, 0.58, 1); }
    QVariantList easeInOutCurve() const { return cubic(0.42, 0, 0.58, 1); }

    // easing.bezierCurve lists for a cubic, and for its use on a value running backwards.
    Q_INVOKABLE QVariantList cubic(qreal a, qreal b, qreal c, qreal d) const;
    Q_INVOKABLE QVariantList reversedCubic(qreal a, qreal b, qreal c, qreal d) const;
    Q_INVOKABLE QColor alpha(const QColor &color, qreal a) const { return withAlpha(color, a); }
    // Linear mix of two colours, t from 0 (a) to 1 (b).
    Q_INVOKABLE QColor blend(const QColor &a, const QColor &b, qreal t) const;

Q_SIGNALS:
    void darkChanged();
    void colorsChanged();
    void reduceMotionChanged();
    void switchDurationChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AppTheme();
    void followMode();
    QColor mix(QColor Palette::*role) const;
    TextStyle style(qreal size, int weight, qreal spacing, bool sora, bool ink, qreal lineHeight = 0) const;

    bool m_dark = false;
    bool m_systemDark = false;
    bool m_reduceMotion = false;
    int m_switchDuration = 420;
    qreal m_darkness = 0;
    QVariantAnimation *m_switch = nullptr;
};

} // namespace halcyne
