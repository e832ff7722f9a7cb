/*
 * Fetches a child's report and reshapes it into rows for four list models.
 * ChildReportSource::load() gives the reply as a QVariant, and setReport() takes the report in
 * that form and picks its lists out by key. Minutes pass through intOf() first, so the helpers for
 * scales and shares work on values from 0 to 1,000,000. Each setReport() replaces the rows of all
 * four models and then announces the change once.
 */
#include "child_report.h"

#include "parent/home/activity_event.h"
#include "foundation/cloud/parent_api_client.h"
#include "foundation/format/date_format.h"
#include "foundation/format/duration_format.h"
#include "family/rules/policy_document.h"
#include "foundation/json/json_value.h"
#include "foundation/json/variant_text.h"

#include <QDate>

#include <algorithm>

namespace halcyne {

namespace {

// Text such as "abc" and negative numbers give 0, and 2,000,000 gives 1,000,000. The clamp works
// on 64 bits, before the narrowing to int could lose anything.
int intOf(const QVariant &value)
{
    bool ok = false;
    const qint64 n = value.toLongLong(&ok);
    return ok ? int(std::clamp<qint64>(n, 0, 1000000)) : 0;
}

} // namespace

// 45 gives "45m", 120 gives "2h" and 135 gives "2h 15m".
QString formatShortMinutes(int minutes)
{
    if (minutes < 60)
        return QStringLiteral("%1m").arg(minutes);
    if (minutes % 60 == 0)
        return QStringLiteral("%1h").arg(minutes / 60);
    return QStringLiteral("%1h %2m").arg(minutes / 60).arg(minutes % 60);
}

QString webCategoryLabel(const QString &key)
{
    for (const policy::KeyLabel &l : policy::kWebCategories) {
        if (key == QLatin1String(l.key))
            return QString::fromLatin1(l.label);
    }
    // An id that the table lacks gets a text made from the id itself, so its row is still shown.
    return policy::humanizeCategoryId(key);
}

// --- Source ---------------------------------------------------------------------------

void ChildReportSource::setChildId(const QString &id)
{
    if (m_childId == id)
        return;
    m_childId = id;
    Q_EMIT childIdChanged();
}

QCoro::Task<QVariant> ChildReportSource::load()
{
    try {
        auto fetching = ParentApiClient::instance().fetchChildReport(m_childId);
        const CloudJson reply = co_await std::move(fetching);
        co_return jsonToVariant(reply);
    } catch (const ParentApiError &) {
        // Passed on as it is, while other standard exceptions are rebuilt below with the code
        // "error".
        throw;
    } catch (const std::exception &e) {
        // The page shows only texts meant for people.
        throw ParentApiError(QStringLiteral("error"), errorMessageToShow(e));
    }
}

// --- Presenter ------------------------------------------------------------------------

ChildReportPresenter::ChildReportPresenter(QObject *parent)
    : QObject(parent),
      m_days({QStringLiteral("label"), QStringLiteral("fraction"), QStringLiteral("weekday"), QStringLiteral("tooltip")}),
      m_apps({QStringLiteral("name"), QStringLiteral("minutesText"), QStringLiteral("share"), QStringLiteral("icon")}),
      m_blocked({QStringLiteral("count"), QStringLiteral("label")}),
      m_events({QStringLiteral("title"), QStringLiteral("detail"), QStringLiteral("icon"), QStringLiteral("tint"),
                QStringLiteral("isLast")})
{
}

int ChildReportPresenter::dayScale(const QVariantList &screenTime)
{
    // The floor of 60 keeps short days short: if the longest day has 30 minutes, its bar is half
    // full.
    int scale = 60;
    for (const QVariant &day : screenTime)
        scale = std::max(scale, intOf(day.toMap().value(QStringLiteral("minutes"))));
    return scale;
}

double ChildReportPresenter::dayFraction(int minutes, int scale)
{
    // On a scale of 150, a day of 90 minutes gives 0.6.
    return scale > 0 ? std::clamp(double(minutes) / scale, 0.0, 1.0) : 0.0;
}

double ChildReportPresenter::appShare(int minutes, int firstMinutes)
{
    // A first app with 0 minutes would otherwise mean a division by zero. With 90 minutes first,
    // 45 gives 0.5, and a later app with more than 90 is held at 1.
    const int base = firstMinutes <= 1 ? 1 : firstMinutes;
    return std::clamp(double(minutes) / base, 0.0, 1.0);
}

QString ChildReportPresenter::platformIcon(const QVariant &platform)
{
    const QString p = textOf(platform);
    if (p == QLatin1String("windows"))
        return QStringLiteral("laptop_windows");
    if (p == QLatin1String("macos"))
        return QStringLiteral("laptop_mac");
    if (p == QLatin1String("android"))
        return QStringLiteral("phone_android");
    if (p == QLatin1String("ios"))
        return QStringLiteral("phone_iphone");
    // The comparisons are exact, so an unknown, empty or differently cased platform ends here.
    return QStringLiteral("apps");
}

void ChildReportPresenter::setReport(const QVariant &report)
{
    m_report = report;
    // A value that is not a map gives an empty one, so a null report clears the day, app and
    // category rows.
    const QVariantMap map = report.toMap();

    const QVariantList screenTime = map.value(QStringLiteral("screen_time")).toList();
    // Taken over the whole list first, because each bar's fraction depends on the longest day.
    const int scale = dayScale(screenTime);
    QList<QVariantMap> days;
    for (const QVariant &entry : screenTime) {
        const QVariantMap day = entry.toMap();
        const int minutes = intOf(day.value(QStringLiteral("minutes")));
        const QDate date = QDate::fromString(textOf(day.value(QStringLiteral("day"))), Qt::ISODate);
        // Noon stays clear of midnight, which a daylight-saving change can skip in some time
        // zones. An invalid date still yields a row with its minutes, but no weekday.
        const QDateTime noon(date, QTime(12, 0));
        days.append({{QStringLiteral("label"), formatShortMinutes(minutes)},
                     {QStringLiteral("fraction"), dayFraction(minutes, scale)},
                     {QStringLiteral("weekday"), date.isValid() ? formatDateSkeleton(noon, QStringLiteral("E")) : QString()},
                     {QStringLiteral("tooltip"), (date.isValid() ? formatDateSkeleton(noon, QStringLiteral("MMMEd")) : QString())
                                                     + QStringLiteral(": ") + formatMinutes(minutes)}});
    }
    m_days.setRows(std::move(days));

    const QVariantList topApps = map.value(QStringLiteral("top_apps")).toList();
    // The first entry is the yardstick for all shares; the rows keep the order of the reply and
    // nothing is sorted here.
    const int firstMinutes = topApps.isEmpty() ? 1 : intOf(topApps.first().toMap().value(QStringLiteral("minutes")));
    QList<QVariantMap> apps;
    for (const QVariant &entry : topApps) {
        const QVariantMap app = entry.toMap();
        const int minutes = intOf(app.value(QStringLiteral("minutes")));
        apps.append({{QStringLiteral("name"), textOf(app.value(QStringLiteral("name")))},
                     {QStringLiteral("minutesText"), formatMinutes(minutes)},
                     {QStringLiteral("share"), appShare(minutes, firstMinutes)},
                     {QStringLiteral("icon"), platformIcon(app.value(QStringLiteral("platform")))}});
    }
    m_apps.setRows(std::move(apps));

    QList<QVariantMap> blocked;
    for (const QVariant &entry : map.value(QStringLiteral("blocked_by_category")).toList()) {
        const QVariantMap item = entry.toMap();
        blocked.append({{QStringLiteral("count"), wholeNumberText(item.value(QStringLiteral("count")))},
                        {QStringLiteral("label"), webCategoryLabel(item.value(QStringLiteral("category")).toString())}});
    }
    m_blocked.setRows(std::move(blocked));

    m_events.setRows(activityEventRows(map.value(QStringLiteral("recent")).toList()));
    // Comes after the last setRows(), so a listener finds all four models filled from the same
    // report.
    Q_EMIT reportChanged();
}

} // namespace halcyne
