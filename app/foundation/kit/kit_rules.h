#pragma once

#include <QColor>
#include <QList>
#include <QString>

// The rules behind the design kit's views, kept out of QML so they can be tested.

namespace halcyne::kit {

inline constexpr int kChipGap = 8;
inline constexpr int kCustomStartValue = 45; // what "Custom" picks when nothing sensible is chosen
inline constexpr int kStepperFloor = 10;

// DurationChooser: how many chip columns fit a width, for a number of options.
int chooserColumns(double width, int optionCount);
// The width of one chip in a row of `columns` chips spread over `width`.
double chooserChipWidth(double width, int columns);
// Whether the custom stepper starts open for a value.
bool chooserStartsCustom(int value, const QList<int> &presets, bool allowRestOfToday);
// The value the chooser hands its owner when "Custom" is tapped, or -1 for no change.
int chooserCustomPick(int value, int min, int max);
// The value the stepper shows: 45 when the value is 0 or less.
int stepperShownValue(int value);
// One step of the stepper. more: "More" (else "Less").
int stepperStep(int value, bool more, int max);
bool stepperCanLess(int value, int min);
bool stepperCanMore(int value, int max);

// SmoothWheelScroll: the offset a wheel step heads for.
// hasGlide: a glide is running towards `target`. Returns the new target (limited to
// minOffset..maxOffset).
double wheelTarget(double current, bool hasGlide, double target, double dy, double minOffset,
                   double maxOffset);
inline constexpr double kWheelFarTarget = 600.0;
inline constexpr double kWheelGain = 1.1;
inline constexpr int kWheelGlideMs = 280;

// LetterAvatar.
QColor avatarColor(const QString &name);
QString avatarLetter(const QString &name);
const QList<QColor> &avatarPalette();

// ProgressRing: the value it draws.
double clampProgress(double value);

// AppearAnimation: the start delay of the item at `index` (clamped to 0..12).
int appearDelayMs(int index, int stepMs);

// FitWordsText: the font-size factor for the widest word.
double fitWordsFactor(double widestWord, double maxWidth);

// PageLoadingSkeleton: the number of cards in its last row.
int skeletonCardCount(double width);

// ResponsiveGrid.
int gridColumns(int columns);
int gridRowCount(int childCount, int columns);

// StatTile.
int statDiscSize(double width);
bool statShowsDot(bool showDot, int value, double width);
bool statShowsArrow(bool hasAction, double width);
int statStartDelayMs(int index);
int statCountDurationMs(int index);

// FloatingGlyph: the glyph's size for a window width.
int floatingGlyphSize(double windowWidth);

// The pixel size a brand picture shown `shown` logical pixels across is decoded at:
// twice that, rounded up, so it stays sharp on dense screens. Drawn smooth without
// mipmaps: a reduction of at most 2:1 is exact with linear filtering, and building mip
// levels holds up the first frame (about 100 ms under a software OpenGL).
int brandImageDecodedSide(double shown);

} // namespace halcyne::kit
