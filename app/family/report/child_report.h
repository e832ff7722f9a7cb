#pragma once

// The child report: the last seven days as the service computes them, shown as four
// cards (screen time per day, most used apps, blocked websites by category, recent
// events). ChildReportSource loads it for the page's AsyncDataView; a
// ChildReportPresenter in the content turns the loaded reply into the cards' rows.

#include "foundation/ui/async_data.h"
#include "map_list_model.h"

#include <QString>
#include <QVariant>

namespace halcyne {

// 45 -> "45m", 120 -> "2h", 90 -> "1h 30m".
QString formatShortMinutes(int minutes);
// A website category's label, or the key made readable ("parental_controls" ->
// "Parental controls").
QString webCategoryLabel(const QString &key);

class ChildReportSource : public halcyne::AsyncDataSource {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString childId READ childId WRITE setChildId NOTIFY childIdChanged)
public:
    using AsyncDataSource::AsyncDataSource;
    QString childId() const { return m_childId; }
    void setChildId(const QString &id);
    QCoro::Task<QVariant> load() override;

Q_SIGNALS:
    void childIdChanged();

private:
    QString m_childId;
};

class ChildReportPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant report READ report WRITE setReport NOTIFY reportChanged)
    // label ("1h 30m"), fraction (of the week's scale), weekday ("Fri"), tooltip.
    Q_PROPERTY(halcyne::MapListModel *days READ days CONSTANT)
    // name, minutesText, share (0..1), icon.
    Q_PROPERTY(halcyne::MapListModel *apps READ apps CONSTANT)
    // count (text), label.
    Q_PROPERTY(halcyne::MapListModel *blocked READ blocked CONSTANT)
    // title, detail, icon, tint, isLast.
    Q_PROPERTY(halcyne::MapListModel *events READ events CONSTANT)

public:
    explicit ChildReportPresenter(QObject *parent = nullptr);

    QVariant report() const { return m_report; }
    void setReport(const QVariant &report);
    MapListModel *days() { return &m_days; }
    MapListModel *apps() { return &m_apps; }
    MapListModel *blocked() { return &m_blocked; }
    MapListModel *events() { return &m_events; }

    // The height a day's bar reaches, as a fraction of the tallest: minutes over the
    // week's largest day, which counts as at least 60.
    static double dayFraction(int minutes, int scale);
    static int dayScale(const QVariantList &screenTime);
    // An app's share of the most used app's minutes, limited to 0..1 (a first app of 0
    // or 1 minutes counts as 1).
    static double appShare(int minutes, int firstMinutes);
    static QString platformIcon(const QVariant &platform);

Q_SIGNALS:
    void reportChanged();

private:
    QVariant m_report;
    MapListModel m_days;
    MapListModel m_apps;
    MapListModel m_blocked;
    MapListModel m_events;
};

} // namespace halcyne
