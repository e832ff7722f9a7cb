#pragma once

#include <QDateTime>
#include <QString>

namespace halcyne {

// Dates and times are shown in the en_US locale through ICU skeletons, so the field
// order and punctuation are the locale's own ("MMMd" -> "Mar 5", "jm" -> "3:07 PM").
// The time is shown in the zone the QDateTime carries; callers convert to local time.
QString formatDateSkeleton(const QDateTime &time, const QString &skeleton);

// "MMMd" followed by "jm", joined by one space: "Mar 5 3:07 PM".
QString formatShortDateTime(const QDateTime &time);

} // namespace halcyne
