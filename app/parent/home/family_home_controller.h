#pragma once

// The Family page: the family at a glance from the dashboard reply, and the page's
// actions (add a child, open a child's page, the Alerts page, clearing the activity
// history, the shortcuts to other pages).
//
// The controller is the page's data source; the page's content hands the loaded reply
// back as `dashboard`, and every text, count and list of the page is read from here.
// Actions that change what the page shows ask for a reload (reloadRequested).

#include "family/report/map_list_model.h"
#include "foundation/ui/async_data.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>

namespace halcyne {

// "Good night" before 05:00, "Good morning" before 12:00, "Good afternoon" before
// 17:00, "Good evening" after.
QString greetingForHour(int hour);
// The first word of the profile's trimmed "name", or the empty text.
QString firstNameOf(const QVariant &profile);

class FamilyHomeController : public halcyne::AsyncDataSource {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant dashboard READ dashboard WRITE setDashboard NOTIFY dashboardChanged)
    Q_PROPERTY(QVariant profile READ profile WRITE setProfile NOTIFY profileChanged)

    Q_PROPERTY(QString eyebrow READ eyebrow NOTIFY profileChanged)
    Q_PROPERTY(QString greeting READ greeting NOTIFY profileChanged)

    Q_PROPERTY(QString statusLabel READ statusLabel NOTIFY dashboardChanged)
    Q_PROPERTY(QString statusDot READ statusDot NOTIFY dashboardChanged)
    Q_PROPERTY(QString bigLine READ bigLine NOTIFY dashboardChanged)
    Q_PROPERTY(QString subLine READ subLine NOTIFY dashboardChanged)
    Q_PROPERTY(int sitesBlocked READ sitesBlocked NOTIFY dashboardChanged)
    Q_PROPERTY(int appsStopped READ appsStopped NOTIFY dashboardChanged)
    Q_PROPERTY(int requestsWaiting READ requestsWaiting NOTIFY dashboardChanged)
    Q_PROPERTY(bool pinSet READ pinSet NOTIFY dashboardChanged)
    Q_PROPERTY(int securityAlerts READ securityAlerts NOTIFY dashboardChanged)
    Q_PROPERTY(QString pinShortcutTitle READ pinShortcutTitle NOTIFY dashboardChanged)
    Q_PROPERTY(QString alertsShortcutSubtitle READ alertsShortcutSubtitle NOTIFY dashboardChanged)
    Q_PROPERTY(QString addTileLabel READ addTileLabel NOTIFY dashboardChanged)
    Q_PROPERTY(int addTileWidth READ addTileWidth NOTIFY dashboardChanged)
    Q_PROPERTY(bool hasRecent READ hasRecent NOTIFY dashboardChanged)
    // text (one per device that needs attention, in order).
    Q_PROPERTY(halcyne::MapListModel *attention READ attention CONSTANT)
    // childId, name, levelLabel, detail, screenTime, blockedToday, pendingRequests.
    Q_PROPERTY(halcyne::MapListModel *children READ children CONSTANT)
    // title, detail, icon, tint, isLast.
    Q_PROPERTY(halcyne::MapListModel *events READ events CONSTANT)

public:
    explicit FamilyHomeController(QObject *parent = nullptr);

    QCoro::Task<QVariant> load() override;

    QVariant dashboard() const { return m_dashboard; }
    void setDashboard(const QVariant &dashboard);
    QVariant profile() const { return m_profile; }
    void setProfile(const QVariant &profile);

    QString eyebrow() const;
    QString greeting() const;
    QString statusLabel() const;
    QString statusDot() const;
    QString bigLine() const;
    QString subLine() const;
    int sitesBlocked() const;
    int appsStopped() const;
    int requestsWaiting() const;
    bool pinSet() const;
    int securityAlerts() const;
    QString pinShortcutTitle() const;
    QString alertsShortcutSubtitle() const;
    QString addTileLabel() const;
    int addTileWidth() const;
    bool hasRecent() const;
    MapListModel *attention() { return &m_attention; }
    MapListModel *children() { return &m_children; }
    MapListModel *events() { return &m_events; }

    // Layout: the wide form from a window of 900 px, the large hero from 700 px, the
    // tiles beside the hero's texts from a hero width of 840 px.
    Q_INVOKABLE static bool isWide(double windowWidth) { return windowWidth >= 900; }
    Q_INVOKABLE static bool isLargeHero(double windowWidth) { return windowWidth >= 700; }
    Q_INVOKABLE static bool tilesBeside(double heroWidth) { return heroWidth >= 840; }

    // --- Actions; each catches its errors and checks the page after every await ----
    Q_INVOKABLE void addChild();
    Q_INVOKABLE void openChild(const QString &childId, const QString &name);
    Q_INVOKABLE void openAlerts();
    Q_INVOKABLE void clearHistory();
    // 1 Requests, 2 Devices, 3 Settings.
    Q_INVOKABLE void openTab(int index);

    QCoro::Task<> addChildTask();
    QCoro::Task<> openChildTask(QString childId, QString name);
    QCoro::Task<> openAlertsTask();
    QCoro::Task<> clearHistoryTask();

    // Tests: the moment the greeting is computed for (none: now).
    static void setNowForTesting(std::optional<QDateTime> now);

Q_SIGNALS:
    void dashboardChanged();
    void profileChanged();
    void reloadRequested();

private:
    QVariantMap map() const { return m_dashboard.toMap(); }
    int deviceTotal() const;
    int deviceProtected() const;
    int childCount() const;

    QVariant m_dashboard;
    QVariant m_profile;
    MapListModel m_attention;
    MapListModel m_children;
    MapListModel m_events;
    bool m_acting = false;
};

} // namespace halcyne
