/*
 * Loads the alerts, turns them into list rows and runs the clearing of their history. A load hands
 * its list on as a variant; setAlerts rebuilds the rows from such a variant through rowFor, so
 * data only returns prepared text and flags. Clearing is a separate coroutine, and a flag admits
 * one run at a time.
 */
#include "alerts_page.h"

#include "parent/history/clear_history.h"

#include "foundation/cloud/parent_api_client.h"
#include "foundation/format/date_format.h"
#include "foundation/format/date_time_parse.h"
#include "foundation/json/json_value.h"

#include <QPointer>

namespace halcyne {

QCoro::Task<QVariant> loadAlertsAndMarkRead()
{
    ParentApiClient &api = ParentApiClient::instance();
    const CloudJson list = co_await api.listAlerts();
    api.markAlertsRead();
    co_return jsonToVariant(list);
}

void AlertsClearController::clearAlertsHistory(QObject *inside)
{
    if (m_clearing)
        return;
    // Raised before the coroutine starts, so a tap arriving while it is suspended meets the check
    // above.
    m_clearing = true;
    Q_EMIT clearingChanged();
    runClear(inside);
}

QCoro::Task<> AlertsClearController::runClear(QPointer<QObject> inside)
{
    // The controller can be destroyed while the clear flow is awaited; this pointer then turns
    // null and the coroutine ends without touching a member.
    QPointer<AlertsClearController> self(this);
    // Stays false when the flow throws; the flag is still reset below, without which later taps
    // would do nothing.
    bool cleared = false;
    try {
        const QStringList kinds{QStringLiteral("alerts")};
        cleared = co_await runClearHistory(inside ? inside.data() : this, kinds);
    } catch (...) {
        // runClearHistory reports its own failures.
    }
    if (!self)
        co_return;
    m_clearing = false;
    Q_EMIT clearingChanged();
    // The local bool hides the signal of the same name, hence the call through self.
    if (cleared)
        Q_EMIT self->cleared();
}

AlertListModel::Row AlertListModel::rowFor(const QVariant &alert)
{
    const QVariantMap map = alert.toMap();
    Row row;
    const QVariant title = map.value(QStringLiteral("title"));
    row.title = title.isNull() ? QString() : title.toString();
    if (row.title.isEmpty())
        row.title = QStringLiteral("Alert");
    const QVariant body = map.value(QStringLiteral("body"));
    row.body = body.isNull() ? QString() : body.toString();
    row.showsBody = !row.body.trimmed().isEmpty();
    const QVariant read = map.value(QStringLiteral("read"));
    // Only a real boolean true counts as read: a missing value or the text "true" leaves the alert
    // unread.
    row.unread = !(read.typeId() == QMetaType::Bool && read.toBool());
    const QVariant at = map.value(QStringLiteral("at"));
    if (at.typeId() == QMetaType::QString) {
        if (const auto time = tryParseDateTime(at.toString()))
            row.time = formatShortDateTime(time->toLocalTime());
    }
    return row;
}

void AlertListModel::setAlerts(const QVariant &alerts)
{
    m_source = alerts;
    beginResetModel();
    m_rows.clear();
    // A variant that cannot become a list yields an empty one, which leaves the model without
    // rows.
    for (const QVariant &alert : alerts.toList())
        m_rows.append(rowFor(alert));
    endResetModel();
    Q_EMIT countChanged();
}

int AlertListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant AlertListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case TitleRole:
        return row.title;
    case BodyRole:
        return row.body;
    case ShowsBodyRole:
        return row.showsBody;
    case UnreadRole:
        return row.unread;
    case TimeRole:
        return row.time;
    }
    return {};
}

QHash<int, QByteArray> AlertListModel::roleNames() const
{
    return {{TitleRole, "title"}, {BodyRole, "body"}, {ShowsBodyRole, "showsBody"}, {UnreadRole, "unread"},
            {TimeRole, "time"}};
}

} // namespace halcyne
