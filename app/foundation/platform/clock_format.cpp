/*
 * Chooses between two hour-and-minute skeletons, from a forced answer if one is set, otherwise
 * from the system locale's format.
 */
#include "foundation/platform/clock_format.h"

#include "foundation/format/date_format.h"

#include <QDateTime>

namespace halcyne {

namespace {
std::optional<bool> &forcedClock()
{
    static std::optional<bool> forced;
    return forced;
}
} // namespace

bool uses24HourClockFromFormat(const QString &timeFormat)
{
    // Quoted literals are text, not fields.
    bool quoted = false;
    // "h:mm AP" stops at the A and returns false; "HH 'a' mm" returns true because its a is
    // quoted.
    for (const QChar c : timeFormat) {
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (!quoted && (c == u'a' || c == u'A'))
            return false;
    }
    return true;
}

bool systemUses24HourClock()
{
    if (forcedClock())
        return *forcedClock();
    return uses24HourClockFromFormat(QLocale::system().timeFormat(QLocale::ShortFormat));
}

void setUses24HourClockForTesting(std::optional<bool> uses24Hour)
{
    forcedClock() = uses24Hour;
}

QString formatTimeOfDay(const QTime &time)
{
    // The date is only a carrier; the skeletons name just hours and minutes.
    const QDateTime at(QDate(2000, 1, 1), time);
    return formatDateSkeleton(at, systemUses24HourClock() ? QStringLiteral("Hm") : QStringLiteral("hm"));
}

} // namespace halcyne
