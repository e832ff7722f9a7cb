#pragma once

// The family's day: what "today" and "the rest of today" mean for a family, in the
// time zone of its owner's account (UTC when the account has none or an unknown one).
// Extra time and unanswered requests end with that day.

#include "family_store.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

namespace halcyne::standin {

QTimeZone familyZone(FamilyStore &store, const QString &familyId);
// The family's calendar day at `at`.
QDate familyDayOf(FamilyStore &store, const QString &familyId, const QDateTime &at);
// The family's next local midnight after `at` (in UTC).
QDateTime familyDayEnd(FamilyStore &store, const QString &familyId, const QDateTime &at);

inline constexpr int kMinutesPerDay = 24 * 60;

// Extra screen time a parent gave the child for the family's today; minutes given on
// an earlier day count for nothing. The extra time of one day adds up to a day's worth
// at most.
int extraMinutesToday(FamilyStore &store, const Child &child);
void addExtraMinutes(FamilyStore &store, Child &child, int minutes);

// A request still waiting when the family's day it was asked on has ended becomes
// "expired": a parent can no longer answer it.
void expireIfOverdue(FamilyStore &store, ChildRequest &request);

} // namespace halcyne::standin
