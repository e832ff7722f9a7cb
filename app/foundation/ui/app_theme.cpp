/*
 * Derives a light and a dark palette from one seed colour and blends them by m_darkness, which
 * runs from 0 for light to 1 for dark. Tonal roles go through Lab, where a palette keeps its hue
 * and gives up chroma until the colour fits sRGB; the app's own roles are set by hand. The theme
 * mode or the system palette decides m_dark in followMode, which then jumps or animates m_darkness
 * and emits colorsChanged. Mixed colours are computed from that one value, so the roles move
 * together. Text styles are built on demand from a size, weight and family.
 */
#include "foundation/ui/app_theme.h"

#include "foundation/state/app_notifiers.h"

#include <QEvent>
#include <QGuiApplication>
#include <QJSEngine>
#include <QPalette>
#include <QScreen>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace halcyne {

namespace {

// --- Tonal colours -----------------------------------------------------------------
// A tone is the CIELAB lightness L* (0 black .. 100 white); a palette keeps one hue and
// chroma and gives its colour at any tone, lowering the chroma until the colour fits in
// sRGB. This is how the roles the app does not set itself are derived from the seed.

struct Lab {
    double l, a, b;
};

// The sRGB curve is linear near black and a power above; 0.04045 / 12.92 gives about 0.0031308,
// the threshold at which delinearise changes branch, so the two functions undo each other.
double linearise(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double delinearise(double c)
{
    return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

// The D65 white point: dividing by it brings white to 1 on all three axes, so white and greys get
// a and b close to 0.
constexpr double kXn = 0.95047, kYn = 1.0, kZn = 1.08883;

Lab toLab(const QColor &c)
{
    const double r = linearise(c.redF()), g = linearise(c.greenF()), b = linearise(c.blueF());
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / kXn;
    const double y = (0.2126 * r + 0.7152 * g + 0.0722 * b) / kYn;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / kZn;
    // The straight part near black avoids the cube root's steep slope there; t = 0 gives 16 / 116,
    // which makes L* 0.
    auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// sRGB of a Lab colour; false when it lies outside the gamut.
bool fromLab(const Lab &lab, QColor &out)
{
    const double fy = (lab.l + 16) / 116, fx = fy + lab.a / 500, fz = fy - lab.b / 200;
    auto finv = [](double t) { return t * t * t > 216.0 / 24389 ? t * t * t : (116 * t - 16) / (24389.0 / 27); };
    const double x = finv(fx) * kXn, y = finv(fy) * kYn, z = finv(fz) * kZn;
    const double r = 3.2406 * x - 1.5372 * y - 0.4986 * z;
    const double g = -0.9689 * x + 1.8758 * y + 0.0415 * z;
    const double b = 0.0557 * x - 0.2040 * y + 1.0570 * z;
    // The matrix constants are rounded, so a colour on the edge can land slightly outside 0..1; it
    // is accepted within this margin and clamped below.
    const double eps = 1e-4;
    if (r < -eps || g < -eps || b < -eps || r > 1 + eps || g > 1 + eps || b > 1 + eps)
        return false;
    out = QColor::fromRgbF(float(delinearise(std::clamp(r, 0.0, 1.0))),
                           float(delinearise(std::clamp(g, 0.0, 1.0))),
                           float(delinearise(std::clamp(b, 0.0, 1.0))));
    out = QColor(out.rgb()); // 8-bit channels
    return true;
}

struct TonalPalette {
    double hue; // radians
    double chroma;
    QColor tone(double t) const
    {
        if (t <= 0)
            return QColor(0, 0, 0);
        if (t >= 100)
            return QColor(255, 255, 255);
        QColor c;
        double lo = 0, hi = chroma;
        if (fromLab({t, hi * std::cos(hue), hi * std::sin(hue)}, c))
            return c;
        // Grey has no chroma and fits at any tone between the ends, so it is the fallback; fromLab
        // writes its output only on success.
        fromLab({t, 0, 0}, c);
        // Bisection keeps lo at a chroma that fits and hi at one that does not. After 24 halvings
        // a chroma of 84 is narrowed to about 0.000005, far below an 8-bit step.
        for (int i = 0; i < 24; ++i) {
            const double mid = (lo + hi) / 2;
            QColor m;
            if (fromLab({t, mid * std::cos(hue), mid * std::sin(hue)}, m)) {
                lo = mid;
                c = m;
            } else {
                hi = mid;
            }
        }
        return c;
    }
};

struct SeedPalettes {
    TonalPalette primary, secondary, tertiary, neutral, neutralVariant, error;
};

SeedPalettes palettesFromSeed(const QColor &seed)
{
    const Lab lab = toLab(seed);
    // The hue is the angle in the a/b plane, in radians; it needs no wrapping after sixty degrees
    // are added because only its sine and cosine are used.
    const double hue = std::atan2(lab.b, lab.a);
    const double chroma = std::hypot(lab.a, lab.b);
    const double sixty = 60.0 * M_PI / 180.0;
    const Lab red = toLab(QColor(0xB3, 0x26, 0x1E));
    // Chroma has a floor of 48 for the primary: a dull seed at 30 is raised to 48, one at 90 keeps
    // 90. The error palette depends on the fixed red, not on the seed.
    return {{hue, std::max(48.0, chroma)},
            {hue, 16},
            {hue + sixty, 24},
            {hue, 4},
            {hue, 8},
            {std::atan2(red.b, red.a), 84}};
}

Palette buildPalette(bool dark)
{
    const QColor seed(0x5B, 0x34, 0xE0);
    const SeedPalettes p = palettesFromSeed(seed);
    Palette c;
    c.seed = seed;
    // Generated roles (tones of the Material 3 scheme for the brightness).
    if (!dark) {
        c.onSecondary = p.secondary.tone(100);
        c.onTertiary = p.tertiary.tone(100);
        c.onError = p.error.tone(100);
        // Container and text tones are kept far apart so the text stays readable: tone 10 on 90
        // here, tone 90 on 30 in the dark branch.
        c.primaryContainer = p.primary.tone(90);
        c.onPrimaryContainer = p.primary.tone(10);
        c.secondaryContainer = p.secondary.tone(90);
        c.onSecondaryContainer = p.secondary.tone(10);
        c.tertiaryContainer = p.tertiary.tone(90);
        c.onTertiaryContainer = p.tertiary.tone(10);
        c.errorContainer = p.error.tone(90);
        c.onErrorContainer = p.error.tone(10);
        c.background = p.neutral.tone(99);
        c.onBackground = p.neutral.tone(10);
        c.surfaceVariant = p.neutralVariant.tone(90);
        c.onSurfaceVariant = p.neutralVariant.tone(30);
        c.outline = p.neutralVariant.tone(50);
        c.inverseSurface = p.neutral.tone(20);
        c.onInverseSurface = p.neutral.tone(95);
        c.inversePrimary = p.primary.tone(80);
    } else {
        c.onSecondary = p.secondary.tone(20);
        c.onTertiary = p.tertiary.tone(20);
        c.onError = p.error.tone(20);
        c.primaryContainer = p.primary.tone(30);
        c.onPrimaryContainer = p.primary.tone(90);
        c.secondaryContainer = p.secondary.tone(30);
        c.onSecondaryContainer = p.secondary.tone(90);
        c.tertiaryContainer = p.tertiary.tone(30);
        c.onTertiaryContainer = p.tertiary.tone(90);
        c.errorContainer = p.error.tone(30);
        c.onErrorContainer = p.error.tone(90);
        c.background = p.neutral.tone(10);
        c.onBackground = p.neutral.tone(90);
        c.surfaceVariant = p.neutralVariant.tone(30);
        c.onSurfaceVariant = p.neutralVariant.tone(80);
        c.outline = p.neutralVariant.tone(60);
        c.inverseSurface = p.neutral.tone(90);
        c.onInverseSurface = p.neutral.tone(20);
        c.inversePrimary = p.primary.tone(40);
    }
    c.shadow = QColor(0, 0, 0);
    c.scrim = QColor(0, 0, 0);

    // The app's own roles.
    c.primary = dark ? QColor(0x9B, 0x83, 0xFF) : QColor(0x5B, 0x34, 0xE0);
    c.onPrimary = QColor(0xFF, 0xFF, 0xFF);
    c.secondary = QColor(0xB0, 0x3F, 0xD9);
    c.tertiary = QColor(0xFF, 0x7A, 0x6B);
    c.error = QColor(0xE5, 0x48, 0x4D);
    c.surface = dark ? QColor(0x19, 0x15, 0x2B) : QColor(0xFF, 0xFF, 0xFF);
    c.onSurface = dark ? QColor(0xED, 0xE9, 0xF7) : QColor(0x17, 0x13, 0x2B);
    c.outlineVariant = dark ? QColor(0x2E, 0x27, 0x47) : QColor(0xEA, 0xE5, 0xF5);
    // Roles copied from others, here and for switchTrackOn and chipSelected below, take the value
    // at this moment, so the role they read must be assigned first.
    c.surfaceTint = c.primary;
    c.canvas = dark ? QColor(0x0F, 0x0C, 0x1D) : QColor(0xF8, 0xF6, 0xFC);
    c.scaffoldBackground = QColor(0, 0, 0, 0);
    c.cardSurface = dark ? QColor(0x22, 0x1C, 0x38) : QColor(0xF3, 0xF0, 0xFA);
    c.raisedSurface = dark ? QColor(0x2E, 0x27, 0x47) : QColor(0xEA, 0xE5, 0xF5);
    c.mutedText = dark ? QColor(0x9F, 0x98, 0xB8) : QColor(0x68, 0x61, 0x81);
    c.accent = dark ? QColor(0xB7, 0xA6, 0xFF) : QColor(0x5B, 0x34, 0xE0);
    c.filledButton = dark ? QColor(0x7B, 0x5C, 0xFF) : QColor(0x5B, 0x34, 0xE0);
    c.toastBackground = dark ? QColor(0xED, 0xE9, 0xF7) : QColor(0x17, 0x13, 0x2B);
    c.toastText = dark ? QColor(0x17, 0x13, 0x2B) : QColor(0xFF, 0xFF, 0xFF);
    c.inputFill = dark ? QColor(0x22, 0x1C, 0x38) : QColor(0xFF, 0xFF, 0xFF);
    c.switchTrackOn = c.filledButton;
    c.segmentSelected = withAlpha(QColor(0x5B, 0x34, 0xE0), dark ? 0.30 : 0.12);
    c.chipSelected = withAlpha(c.primary, 0.16);
    return c;
}

QColor lerp(const QColor &a, const QColor &b, qreal t)
{
    // Returning the inputs at and beyond the ends keeps finished colours exact and stops t from
    // overshooting; in between, alpha is mixed like the other channels.
    if (t <= 0)
        return a;
    if (t >= 1)
        return b;
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

bool paletteLooksDark()
{
    // Lightness runs from 0 to 255, so a window colour of 127 counts as dark and 128 as light.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

} // namespace

const Palette &lightPalette()
{
    static const Palette p = buildPalette(false);
    return p;
}

const Palette &darkPalette()
{
    static const Palette p = buildPalette(true);
    return p;
}

QColor withAlpha(const QColor &color, qreal a)
{
    QColor c = color;
    // Replaces the colour's own alpha rather than scaling it; 0.12 becomes round(30.6) = 31, and
    // values outside 0..1 are clamped.
    c.setAlpha(qRound(std::clamp(a, 0.0, 1.0) * 255));
    return c;
}

QEasingCurve cubicCurve(qreal a, qreal b, qreal c, qreal d)
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(a, b), QPointF(c, d), QPointF(1, 1));
    return curve;
}

QEasingCurve reversedCubicCurve(qreal a, qreal b, qreal c, qreal d)
{
    // Turns the curve half a circle around its centre, which runs it backwards: (0.215, 0.61,
    // 0.355, 1) becomes (0.645, 0, 0.785, 0.39).
    return cubicCurve(1 - c, 1 - d, 1 - a, 1 - b);
}

AppTheme &AppTheme::instance()
{
    static AppTheme *theme = new AppTheme; // lives as long as the app
    return *theme;
}

AppTheme *AppTheme::create(QQmlEngine *, QJSEngine *)
{
    auto *self = &instance();
    // The QML engine could otherwise take ownership and delete the object, which C++ code still
    // reaches through instance().
    QJSEngine::setObjectOwnership(self, QJSEngine::CppOwnership);
    return self;
}

AppTheme::AppTheme()
{
    // The palette is asked only when a QGuiApplication exists; without one the system counts as
    // light.
    m_systemDark = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) && paletteLooksDark();
    m_switch = new QVariantAnimation(this);
    m_switch->setEasingCurve(cubicCurve(0.215, 0.61, 0.355, 1.0));
    connect(m_switch, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_darkness = v.toReal();
        Q_EMIT colorsChanged();
    });
    connect(&AppNotifiers::instance(), &AppNotifiers::appThemeModeChanged, this, &AppTheme::followMode);
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        app->installEventFilter(this); // the system palette's changes tell its brightness
    // Start on the current brightness without animation.
    switch (AppNotifiers::instance().appThemeMode()) {
    case AppNotifiers::ThemeMode::Light:
        m_dark = false;
        break;
    case AppNotifiers::ThemeMode::Dark:
        m_dark = true;
        break;
    case AppNotifiers::ThemeMode::System:
        m_dark = m_systemDark;
        break;
    }
    m_darkness = m_dark ? 1 : 0;
}

void AppTheme::followMode()
{
    bool dark = m_systemDark;
    switch (AppNotifiers::instance().appThemeMode()) {
    case AppNotifiers::ThemeMode::Light:
        dark = false;
        break;
    case AppNotifiers::ThemeMode::Dark:
        dark = true;
        break;
    case AppNotifiers::ThemeMode::System:
        break;
    }
    // m_dark is the goal and m_darkness the way there. With a fixed Light or Dark mode a system
    // change ends here, as the goal is unchanged.
    if (dark == m_dark)
        return;
    m_dark = dark;
    Q_EMIT darkChanged();
    // Stopped before either path below, or a running animation would overwrite the value an
    // immediate switch sets.
    m_switch->stop();
    const qreal target = dark ? 1 : 0;
    if (m_switchDuration <= 0) {
        m_darkness = target;
        Q_EMIT colorsChanged();
        return;
    }
    // From wherever a running switch had got to, over the full duration.
    m_switch->setStartValue(m_darkness);
    // Reversing at 0.4 on the way to dark animates from 0.4 back to 0.
    m_switch->setEndValue(target);
    m_switch->setDuration(m_switchDuration);
    m_switch->start();
}

bool AppTheme::eventFilter(QObject *watched, QEvent *event)
{
    // A filter on the application object sees events of other objects too, hence the check on
    // watched. The event is passed on, not consumed.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
        setSystemDark(paletteLooksDark());
    return QObject::eventFilter(watched, event);
}

void AppTheme::finishSwitch()
{
    if (m_switch->state() != QAbstractAnimation::Running)
        return;
    m_switch->stop();
    // Stopping leaves the value where it was, so the end position is set and announced by hand.
    m_darkness = m_dark ? 1 : 0;
    Q_EMIT colorsChanged();
}

void AppTheme::setSystemDark(bool dark)
{
    if (m_systemDark == dark)
        return;
    m_systemDark = dark;
    Q_EMIT darkChanged();
    followMode();
}

void AppTheme::setReduceMotion(bool on)
{
    if (m_reduceMotion == on)
        return;
    m_reduceMotion = on;
    Q_EMIT reduceMotionChanged();
}

void AppTheme::setSwitchDuration(int ms)
{
    if (m_switchDuration == ms)
        return;
    // A switch already running keeps its duration; the next one uses this value.
    m_switchDuration = ms;
    Q_EMIT switchDurationChanged();
}

QColor AppTheme::mix(QColor Palette::*role) const
{
    // The member pointer picks the same role from both palettes; at darkness 0 or 1 that palette's
    // colour comes back unchanged.
    return lerp(lightPalette().*role, darkPalette().*role, m_darkness);
}

QColor AppTheme::blend(const QColor &a, const QColor &b, qreal t) const
{
    return lerp(a, b, t);
}

QVariantList AppTheme::cubic(qreal a, qreal b, qreal c, qreal d) const
{
    // QML's bezierCurve wants the end point in the list as well, hence the trailing 1, 1.
    return {a, b, c, d, 1.0, 1.0};
}

QVariantList AppTheme::reversedCubic(qreal a, qreal b, qreal c, qreal d) const
{
    return cubic(1 - c, 1 - d, 1 - a, 1 - b);
}

TextStyle AppTheme::style(qreal size, int weight, qreal spacing, bool sora, bool ink, qreal lineHeight) const
{
    TextStyle s;
    QFont f = QGuiApplication::font();
    if (sora)
        f.setFamilies({QStringLiteral("Sora")});
    // setPixelSize takes whole numbers only, so 14.5 would lose its half. Converted to points it
    // survives: at 96 dpi, 14.5 * 72 / 96 = 10.875 points.
    if (size == std::floor(size)) {
        f.setPixelSize(int(size));
    } else {
        // Fractional sizes (16.5, 14.5) as points at the screen's logical resolution.
        const QScreen *screen = QGuiApplication::primaryScreen();
        const qreal dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
        f.setPointSizeF(size * 72.0 / dpi);
    }
    f.setWeight(QFont::Weight(weight));
    f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    s.font = f;
    // Every style of the scale is drawn in the ink colour.
    Q_UNUSED(ink)
    s.color = onSurface();
    s.pixelSize = size;
    s.lineHeight = lineHeight;
    return s;
}

// The Material 3 type scale with the app's changes. Sizes in logical pixels.
TextStyle AppTheme::displayLarge() const { return style(57, 400, -0.25, false, true, 64.0 / 57); }
// Line height is passed as a factor of the size: 52.0 / 45 turns 45 pixels into a line of 52.
TextStyle AppTheme::displayMedium() const { return style(45, 400, 0, false, true, 52.0 / 45); }
TextStyle AppTheme::displaySmall() const { return style(36, 700, -1.0, true, true, 44.0 / 36); }
TextStyle AppTheme::headlineLarge() const { return style(32, 700, -1.0, true, true, 40.0 / 32); }
TextStyle AppTheme::headlineMedium() const { return style(28, 700, -0.8, true, true, 36.0 / 28); }
TextStyle AppTheme::headlineSmall() const { return style(24, 600, -0.6, true, true, 32.0 / 24); }
TextStyle AppTheme::titleLarge() const { return style(22, 600, -0.3, true, true, 28.0 / 22); }
TextStyle AppTheme::titleMedium() const { return style(16.5, 600, -0.1, true, true, 1.5); }
TextStyle AppTheme::titleSmall() const { return style(14, 500, 0.1, false, true, 20.0 / 14); }
TextStyle AppTheme::bodyLarge() const { return style(16, 400, 0.5, false, true, 1.45); }
TextStyle AppTheme::bodyMedium() const { return style(14.5, 400, 0.25, false, true, 1.42); }
TextStyle AppTheme::bodySmall() const { return style(13, 400, 0.4, false, true, 1.38); }
TextStyle AppTheme::labelLarge() const { return style(14.5, 600, 0.1, false, true, 20.0 / 14); }
TextStyle AppTheme::labelMedium() const { return style(12, 500, 0.5, false, true, 16.0 / 12); }
TextStyle AppTheme::labelSmall() const { return style(11, 500, 0.5, false, true, 16.0 / 11); }
// From here on no line height is given, so these styles use the default declared for style().
TextStyle AppTheme::appBarTitle() const { return style(19, 600, -0.3, true, true); }
TextStyle AppTheme::dialogTitle() const { return style(20, 600, -0.3, true, true); }
TextStyle AppTheme::buttonLabel() const { return style(15, 600, 0.1, false, true); }
TextStyle AppTheme::chipLabel() const { return style(14, 500, 0.1, false, true); }
TextStyle AppTheme::listTileTitle() const { return style(14.5, 600, 0, false, true); }

} // namespace halcyne
