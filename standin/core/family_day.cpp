/*
 * Works out a family's calendar day from its owner's time zone and applies it to extra minutes and
 * pending requests. familyZone is the base of the other functions, and the current time comes from
 * the store's clock.
 */
#include "family_day.h"

#include <algorithm>

namespace halcyne::standin {

QTimeZone familyZone(FamilyStore &store, const QString &familyId)
{
    const Family *family = store.family(familyId);
    const Account *owner = family ? store.account(family->ownerAccountId) : nullptr;
    if (owner && !owner->timeZone.isEmpty()) {
        const QTimeZone zone(owner->timeZone.toUtf8());
        if (zone.isValid())
            return zone;
    }
    // Also reached when the family or its owner is not found.
    return QTimeZone::utc();
}

QDate familyDayOf(FamilyStore &store, const QString &familyId, const QDateTime &at)
{
    return at.toTimeZone(familyZone(store, familyId)).date();
}

QDateTime familyDayEnd(FamilyStore &store, const QString &familyId, const QDateTime &at)
{
    const QTimeZone zone = familyZone(store, familyId);
    // For New York in winter, 03:00 UTC on Tuesday is 22:00 on Monday, so the day ends at 05:00
    // UTC on Tuesday.
    const QDate next = at.toTimeZone(zone).date().addDays(1);
    // A zone may skip midnight on a change of offset: the start of that day is then
    // the first valid moment after it.
    QDateTime end(next, QTime(0, 0), zone);
    if (!end.isValid())
        end = QDateTime(next, QTime(1, 0), zone);
    return end.toUTC();
}

int extraMinutesToday(FamilyStore &store, const Child &child)
{
    if (child.extraMinutesToday <= 0 || !child.extraMinutesDay.isValid())
        return 0;
    // Minutes from another day are ignored here, not erased; addExtraMinutes resets them.
    return child.extraMinutesDay == familyDayOf(store, child.familyId, store.now()) ? child.extraMinutesToday : 0;
}

void addExtraMinutes(FamilyStore &store, Child &child, int minutes)
{
    const QDate today = familyDayOf(store, child.familyId, store.now());
    if (child.extraMinutesDay != today) {
        child.extraMinutesDay = today;
        child.extraMinutesToday = 0;
    }
    // Summed in 64 bits so that a huge value cannot overflow before the cap: 1400 + 60 gives 1460,
    // stored as 1440. Negative minutes add nothing.
    const qint64 total = qint64(child.extraMinutesToday) + std::max(minutes, 0);
    child.extraMinutesToday = int(std::min<qint64>(total, kMinutesPerDay));
}

void expireIfOverdue(FamilyStore &store, ChildRequest &request)
{
    if (request.record.value("status", std::string()) != "pending")
        return;
    const auto created = request.record.find("created_at");
    if (created == request.record.end() || !created->is_string())
        return;
    const QDateTime asked = QDateTime::fromString(QString::fromStdString(created->get<std::string>()), Qt::ISODate);
    if (!asked.isValid())
        return;
    // The end already belongs to the next day, so a request expires at that very moment.
    if (store.now() >= familyDayEnd(store, request.familyId, asked))
        request.record["status"] = "expired";
}

} // namespace halcyne::standin
