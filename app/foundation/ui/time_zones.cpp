/*
 * Builds the list of time zones on offer and turns a zone identifier into text a person can read.
 * The alias table and the offered list are function-local statics, built on first use and then
 * shared read-only. A name from outside is trimmed, replaced through the alias table and looked up
 * in the offered list, and the device's own zone takes the same path. The picker model starts with
 * the whole list and swaps its rows for the search result when the query changes. Offsets are
 * computed on request for a given moment and are not stored with the list.
 */
#include "foundation/ui/time_zones.h"

#include <QTimeZone>

#include <algorithm>

namespace halcyne {

const QHash<QString, QString> &zoneAliases()
{
    // normalizeZoneName looks a name up once and does not follow chains, so no value here may
    // itself be a key. That is why "Asia/Harbin" points straight at "Asia/Shanghai".
    static const QHash<QString, QString> aliases{
        {"Asia/Calcutta", "Asia/Kolkata"},
        {"Asia/Saigon", "Asia/Ho_Chi_Minh"},
        {"Asia/Katmandu", "Asia/Kathmandu"},
        {"Asia/Rangoon", "Asia/Yangon"},
        {"Asia/Dacca", "Asia/Dhaka"},
        {"Asia/Thimbu", "Asia/Thimphu"},
        {"Asia/Ulan_Bator", "Asia/Ulaanbaatar"},
        {"Asia/Macao", "Asia/Macau"},
        {"Asia/Ujung_Pandang", "Asia/Makassar"},
        {"Asia/Chongqing", "Asia/Shanghai"},
        {"Asia/Chungking", "Asia/Shanghai"},
        {"Asia/Harbin", "Asia/Shanghai"},
        {"Asia/Tel_Aviv", "Asia/Jerusalem"},
        {"Asia/Istanbul", "Europe/Istanbul"},
        {"Europe/Kiev", "Europe/Kyiv"},
        {"Atlantic/Faeroe", "Atlantic/Faroe"},
        {"America/Godthab", "America/Nuuk"},
        {"America/Buenos_Aires", "America/Argentina/Buenos_Aires"},
        {"America/Indianapolis", "America/Indiana/Indianapolis"},
        {"Pacific/Truk", "Pacific/Chuuk"},
        {"Pacific/Ponape", "Pacific/Pohnpei"},
        {"Pacific/Enderbury", "Pacific/Kanton"},
        {"Australia/Canberra", "Australia/Sydney"},
        {"Australia/ACT", "Australia/Sydney"},
        {"Australia/NSW", "Australia/Sydney"},
        {"US/Eastern", "America/New_York"},
        {"US/Central", "America/Chicago"},
        {"US/Mountain", "America/Denver"},
        {"US/Pacific", "America/Los_Angeles"},
        {"US/Alaska", "America/Anchorage"},
        {"US/Hawaii", "Pacific/Honolulu"},
        {"GB", "Europe/London"},
        {"Etc/UTC", "UTC"},
        {"Etc/GMT", "UTC"},
        {"GMT", "UTC"},
        {"Universal", "UTC"},
        {"Zulu", "UTC"},
    };
    return aliases;
}

const QStringList &listZoneNames()
{
    static const QStringList names = [] {
        QStringList list;
        const auto &aliases = zoneAliases();
        for (const QByteArray &id : QTimeZone::availableTimeZoneIds()) {
            const QString name = QString::fromUtf8(id);
            // "GMT" drops out because it has no slash; "US/Eastern" has one and drops out as a key
            // of the alias table. Without the alias test one place could be listed under both its
            // names.
            if (!name.contains(u'/') || name.startsWith(QLatin1String("Etc/")) || aliases.contains(name))
                continue;
            list.append(name);
        }
        std::sort(list.begin(), list.end()); // QString compares UTF-16 code units
        // std::unique removes equal neighbours only, so the sort has to come first.
        list.erase(std::unique(list.begin(), list.end()), list.end());
        // Added after the sort, so the order holds from index 1 on, not for the list as a whole.
        list.prepend(QStringLiteral("UTC"));
        return list;
    }();
    return names;
}

std::optional<QString> normalizeZoneName(const QString &name)
{
    QString zone = name.trimmed();
    // The second argument is the fallback: a name that is not an old one comes back unchanged.
    zone = zoneAliases().value(zone, zone);
    const QStringList &offered = listZoneNames();
    // "UTC" stands outside the sorted part, so it is tested by itself and the binary search starts
    // one element later. That start is valid because the list holds at least "UTC". The comparison
    // is case-sensitive: " Asia/Calcutta " ends as "Asia/Kolkata", but "asia/kolkata" is not
    // found.
    if (zone == QLatin1String("UTC") || std::binary_search(offered.begin() + 1, offered.end(), zone))
        return zone;
    return std::nullopt;
}

std::optional<QString> detectDeviceTimeZone()
{
    const QByteArray id = QTimeZone::systemTimeZoneId();
    if (id.isEmpty())
        return std::nullopt;
    return normalizeZoneName(QString::fromUtf8(id));
}

QString formatZoneOffset(const QString &zone, const QDateTime &at)
{
    const int seconds = zone == QLatin1String("UTC") ? 0 : QTimeZone(zone.toUtf8()).offsetFromUtc(at);
    // The sign is taken off before dividing so that hours and minutes both come out positive:
    // -12600 seconds give 210 minutes, then 3 and 30, shown as "UTC−03:30".
    const int minutes = std::abs(seconds) / 60;
    return QStringLiteral("UTC%1%2:%3")
        .arg(seconds < 0 ? QString(QChar(0x2212)) : QStringLiteral("+"))
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString zoneCityName(const QString &zone)
{
    // Section -1 is the part after the last slash, or the whole text when there is none.
    return zone.section(u'/', -1).replace(u'_', u' ');
}

QStringList searchZones(const QString &query)
{
    // Identifiers hold underscores where people type spaces: "New York" becomes "new_york" and is
    // found in "america/new_york". The region counts too, so "europe" matches the zones under
    // "Europe/".
    const QString key = query.toLower().replace(u' ', u'_');
    if (key.isEmpty())
        return listZoneNames();
    QStringList rows;
    for (const QString &zone : listZoneNames()) {
        if (zone.toLower().contains(key))
            rows.append(zone);
    }
    return rows;
}

ZonePickerModel::ZonePickerModel(QObject *parent) : QAbstractListModel(parent), m_rows(listZoneNames()) {}

void ZonePickerModel::setQuery(const QString &text)
{
    // Compared after trimming, so a space typed at the end does not rebuild the rows.
    const QString trimmed = text.trimmed();
    if (trimmed == m_query)
        return;
    m_query = trimmed;
    // Rows leave and arrive (not a model reset) so a list view still creating delegates
    // for the old rows cancels them cleanly.
    QStringList rows = searchZones(m_query);
    // An empty model has no valid range to remove (it would run from 0 to -1), so the step is
    // skipped; the insertion below is guarded for the same reason. With 5 rows the range is 0 to
    // 4. The rows may change only between the begin and end calls, because attached views follow
    // them.
    if (!m_rows.isEmpty()) {
        beginRemoveRows({}, 0, int(m_rows.size()) - 1);
        m_rows.clear();
        endRemoveRows();
    }
    if (!rows.isEmpty()) {
        beginInsertRows({}, 0, int(rows.size()) - 1);
        m_rows = std::move(rows);
        endInsertRows();
    }
    // The count property uses this signal as well, so it is sent once the new rows are in place.
    Q_EMIT queryChanged();
}

int ZonePickerModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ZonePickerModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const QString &zone = m_rows[index.row()];
    switch (role) {
    case ZoneRole:
        return zone;
    case CityRole:
        return zoneCityName(zone);
    case OffsetRole:
        // Computed for the moment of the read, so daylight saving time in force then is included.
        return formatZoneOffset(zone);
    }
    return {};
}

QHash<int, QByteArray> ZonePickerModel::roleNames() const
{
    return {{ZoneRole, "zone"}, {CityRole, "city"}, {OffsetRole, "offset"}};
}

QString TimeZones::fieldText(const QString &zone) const
{
    return zoneCityName(zone) + QStringLiteral("  ·  ") + formatZoneOffset(zone) + QStringLiteral("  ·  ") + zone;
}

} // namespace halcyne
