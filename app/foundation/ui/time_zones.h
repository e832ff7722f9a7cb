#pragma once

// Time zones of the family account: the offered list, old names, the device's zone and
// how a zone is shown. Zone data come from the system's IANA database through
// QTimeZone (kept current by the OS), not from ICU's built-in copy.

#include <QAbstractListModel>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace halcyne {

// Old or alternative names and the current names they stand for (37 entries).
const QHash<QString, QString> &zoneAliases();
// "UTC", then every database zone containing "/", not under "Etc/" and not an old name,
// in character-code order. Built once.
const QStringList &listZoneNames();
// Trimmed, old name replaced, and only when offered; otherwise none.
std::optional<QString> normalizeZoneName(const QString &name);
// The device's zone, normalised; none when the platform gives none or one not offered.
std::optional<QString> detectDeviceTimeZone();
// "UTC+05:30", "UTC−03:00" (true minus sign U+2212) at `at` (now by default).
QString formatZoneOffset(const QString &zone, const QDateTime &at = QDateTime::currentDateTimeUtc());
// "America/Argentina/Buenos_Aires" gives "Buenos Aires"; "UTC" stays "UTC".
QString zoneCityName(const QString &zone);
// The identifiers matching a picker query, in list order.
QStringList searchZones(const QString &query);

// The rows of ZonePickerSheet for its query.
class ZonePickerModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY queryChanged)
public:
    enum Role { ZoneRole = Qt::UserRole + 1, CityRole, OffsetRole };
    explicit ZonePickerModel(QObject *parent = nullptr);

    QString query() const { return m_query; }
    // Typing sets the trimmed text.
    void setQuery(const QString &text);
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void queryChanged();

private:
    QString m_query;
    QStringList m_rows;
};

// The time-zone helpers for QML.
class TimeZones : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QString cityName(const QString &zone) const { return zoneCityName(zone); }
    Q_INVOKABLE QString offset(const QString &zone) const { return formatZoneOffset(zone); }
    // "City  ·  UTC+hh:mm  ·  Zone/Id", the field's one line.
    Q_INVOKABLE QString fieldText(const QString &zone) const;
    Q_INVOKABLE QString detect() const { return detectDeviceTimeZone().value_or(QString()); }
};

} // namespace halcyne
