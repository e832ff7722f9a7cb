#pragma once

// One event of an activity timeline as the Family page and the child report show it:
// its title ("Website blocked: casino.example"), the muted detail line (category,
// device and local time joined by " · "), its icon and its tint.

#include <QList>
#include <QString>
#include <QVariantMap>

namespace halcyne {

struct ActivityEventView {
    QString title;
    QString detail;
    QString icon;
    QString tint; // "#E5484D" (danger), "#14A37F" (success), or empty for the accent colour
};

ActivityEventView presentActivityEvent(const QVariantMap &event);

// The rows of a timeline in list order: title, detail, icon, tint and isLast (the
// final row only).
QList<QVariantMap> activityEventRows(const QVariantList &events);

} // namespace halcyne
