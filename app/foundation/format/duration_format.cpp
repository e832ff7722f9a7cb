/*
 * Words a count of minutes as short English text, in one style for choices and another for
 * amounts.
 */
#include "foundation/format/duration_format.h"

namespace halcyne {

QString formatDurationChoice(int minutes)
{
    if (minutes < 1)
        return QStringLiteral("Rest of today");
    if (minutes < 60)
        return QStringLiteral("%1 min").arg(minutes);
    // Mixed lengths leave here, so only whole hours go on: 90 gives "1 h 30 min", 120 "2 hours".
    if (minutes % 60 != 0)
        return QStringLiteral("%1 h %2 min").arg(minutes / 60).arg(minutes % 60);
    if (minutes == 60)
        return QStringLiteral("1 hour");
    return QStringLiteral("%1 hours").arg(minutes / 60);
}

QString formatMinutes(int minutes)
{
    if (minutes < 60)
        return QStringLiteral("%1 min").arg(minutes);
    const int rest = minutes % 60;
    const QString text = QStringLiteral("%1 h %2")
                             .arg(minutes / 60)
                             .arg(rest > 0 ? QStringLiteral("%1 min").arg(rest) : QString());
    // Whole hours leave a trailing space: 120 first builds "2 h ".
    return text.trimmed();
}

} // namespace halcyne
