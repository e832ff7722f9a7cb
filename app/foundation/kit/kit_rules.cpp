/*
 * Works out the kit's column counts, steps, delays and avatar values from plain arguments; nothing
 * is stored but one constant palette. Some rules build on others: stepperStep on
 * stepperShownValue, gridRowCount on gridColumns and the stat checks on statDiscSize, so changing
 * a helper moves its callers. An upper bound given by the caller is raised to the lower one before
 * std::clamp, whose result is undefined when they cross.
 */
#include "foundation/kit/kit_rules.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace halcyne::kit {

int chooserColumns(double width, int optionCount)
{
    // Five or more options wrap into rows of four; fewer share one row, and zero still gives one
    // column.
    if (width >= 460)
        return optionCount < 5 ? std::max(optionCount, 1) : 4;
    if (width >= 300)
        return 3;
    return 2;
}

double chooserChipWidth(double width, int columns)
{
    columns = std::max(columns, 1);
    return std::max(0.0, (width - (columns - 1) * kChipGap) / columns);
}

bool chooserStartsCustom(int value, const QList<int> &presets, bool allowRestOfToday)
{
    if (presets.contains(value))
        return false;
    return !(allowRestOfToday && value == 0);
}

int chooserCustomPick(int value, int min, int max)
{
    if (value >= 1)
        return -1;
    return std::clamp(kCustomStartValue, min, std::max(min, max));
}

int stepperShownValue(int value)
{
    return value <= 0 ? kCustomStartValue : value;
}

int stepperStep(int value, bool more, int max)
{
    // The stepper shows 45 for a value below one minute and hands that value to its owner,
    // so a step starts from what is on screen.
    const int base = stepperShownValue(value);
    // The < for More and <= for Less keep one ladder both ways: 60 goes up to 75 and down to 55.
    int next = base;
    if (more)
        next += base < 60 ? 5 : 15;
    else
        next -= base <= 60 ? 5 : 15;
    return std::clamp(next, kStepperFloor, std::max(kStepperFloor, max));
}

bool stepperCanLess(int value, int min)
{
    return value > min;
}

bool stepperCanMore(int value, int max)
{
    return value < max;
}

double wheelTarget(double current, bool hasGlide, double target, double dy, double minOffset,
                   double maxOffset)
{
    // Steps during a glide add up: with current 100, target 250 and dy 100 the result is 360, not
    // 210. Once the target is 600 or more away, the step counts from the current offset.
    const double base = hasGlide && std::abs(target - current) < kWheelFarTarget ? target : current;
    return std::clamp(base + dy * kWheelGain, minOffset, std::max(minOffset, maxOffset));
}

const QList<QColor> &avatarPalette()
{
    static const QList<QColor> palette{QColor(0x5B34E0), QColor(0xB03FD9), QColor(0xE2557A),
                                       QColor(0x7A4DF0), QColor(0x9C3FD0)};
    return palette;
}

QColor avatarColor(const QString &name)
{
    if (name.isEmpty())
        return avatarPalette().front();
    // The 5 is the palette's size and must change with it. 'A' is 65 and takes the first colour.
    return avatarPalette().at(name.at(0).unicode() % 5);
}

QString avatarLetter(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("?");
    // A grapheme cut keeps a surrogate pair or a letter with a combining accent whole.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
    const qsizetype end = finder.toNextBoundary();
    return name.left(end > 0 ? end : 1).toUpper();
}

double clampProgress(double value)
{
    // NaN compares false with everything, so clamp would let it through.
    if (std::isnan(value))
        return 0.0;
    return std::clamp(value, 0.0, 1.0);
}

int appearDelayMs(int index, int stepMs)
{
    return std::max(0, stepMs) * std::clamp(index, 0, 12);
}

double fitWordsFactor(double widestWord, double maxWidth)
{
    if (maxWidth > 0 && widestWord > maxWidth)
        return maxWidth / widestWord * 0.97;
    return 1.0;
}

int skeletonCardCount(double width)
{
    if (width >= 900)
        return 3;
    if (width >= 600)
        return 2;
    return 1;
}

int gridColumns(int columns)
{
    return std::max(columns, 1);
}

int gridRowCount(int childCount, int columns)
{
    const int c = gridColumns(columns);
    return childCount <= 0 ? 0 : (childCount + c - 1) / c;
}

int statDiscSize(double width)
{
    return width >= 60 ? 38 : 32;
}

bool statShowsDot(bool showDot, int value, double width)
{
    return showDot && value > 0 && width >= statDiscSize(width) + 22;
}

bool statShowsArrow(bool hasAction, double width)
{
    // The disc is 38 from width 60 up, so the arrow needs 86, not 80.
    return hasAction && width >= statDiscSize(width) + 48;
}

int statStartDelayMs(int index)
{
    return 260 + 110 * index;
}

int statCountDurationMs(int index)
{
    return 1100 + 150 * index;
}

int floatingGlyphSize(double windowWidth)
{
    return windowWidth >= 700 ? 120 : 72;
}

int brandImageDecodedSide(double shown)
{
    return int(std::ceil(shown * 2));
}

} // namespace halcyne::kit
