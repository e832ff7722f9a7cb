#pragma once

// The Alerts page: the family's alerts as the service lists them, marked read on the
// service by every load (after the list is in, so this load still shows them unread),
// and cleared through the clear-history flow.

#include "foundation/ui/async_data.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace halcyne {

// Loads the alerts, then sends the "read" call without waiting for it (its outcome,
// failure included, is ignored). A failed load sends no "read" call.
QCoro::Task<QVariant> loadAlertsAndMarkRead();

// The page's data source.
class AlertsPageController : public halcyne::AsyncDataSource {
    Q_OBJECT
    QML_ELEMENT
public:
    using AsyncDataSource::AsyncDataSource;
    QCoro::Task<QVariant> load() override { return loadAlertsAndMarkRead(); }
};

// "Clear alerts": the clear-history flow with "alerts" ticked. `cleared` (the page
// reloads) only when the service cleared and this list is still there; a second tap
// while a run is going does nothing.
class AlertsClearController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool clearing READ clearing NOTIFY clearingChanged)
public:
    using QObject::QObject;
    bool clearing() const { return m_clearing; }
    // `inside`: the alerts page or an item of it.
    Q_INVOKABLE void clearAlertsHistory(QObject *inside);

Q_SIGNALS:
    void clearingChanged();
    void cleared();

private:
    QCoro::Task<> runClear(QPointer<QObject> inside);
    bool m_clearing = false;
};

// One card per alert, in the service's order.
class AlertListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant alerts READ alerts WRITE setAlerts NOTIFY countChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Role { TitleRole = Qt::UserRole + 1, BodyRole, ShowsBodyRole, UnreadRole, TimeRole };

    struct Row {
        QString title;
        QString body;
        bool showsBody = false;
        bool unread = true;
        QString time;
    };
    // How one alert record is shown. A missing title shows "Alert"; an "at" that is not
    // a date-time shows no time.
    static Row rowFor(const QVariant &alert);

    using QAbstractListModel::QAbstractListModel;
    QVariant alerts() const { return m_source; }
    void setAlerts(const QVariant &alerts);
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QVariant m_source;
    QList<Row> m_rows;
};

} // namespace halcyne
