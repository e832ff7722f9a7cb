#pragma once

#include <QLocale>
#include <QString>
#include <QTime>

#include <optional>

namespace halcyne {

// Whether the system asks for times of day in the 24-hour form: its locale's short time
// format has no AM/PM marker. A test may fix the answer (none goes back to the system).
bool systemUses24HourClock();
bool uses24HourClockFromFormat(const QString &timeFormat);
void setUses24HourClockForTesting(std::optional<bool> uses24Hour);

// A time of day as hours and minutes in the app's locale (en_US): "3:05 PM", or "15:05"
// when the system uses the 24-hour clock.
QString formatTimeOfDay(const QTime &time);

} // namespace halcyne
