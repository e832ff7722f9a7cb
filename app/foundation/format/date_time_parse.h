#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace halcyne {

// Reads an ISO 8601 date-time as the services write it. Accepts an optional sign and
// 4 to 6 year digits, month and day (with or without "-"), optionally "T" or a space
// and hh[:mm[:ss]][.fraction|,fraction], optionally "Z"/"z" or +hh[[:]mm] / -hh[[:]mm]
// (a zone designator may follow a space). With a zone the result is in UTC; without
// one it is local time. Anything else gives none.
std::optional<QDateTime> tryParseDateTime(const QString &text);

} // namespace halcyne
