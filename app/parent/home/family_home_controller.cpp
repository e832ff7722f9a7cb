#include "family_home_controller.h"

#include "family/children/add_child.h"
#include "foundation/cloud/parent_api_client.h"
#include "foundation/format/date_format.h"
#include "foundation/format/duration_format.h"
#include "foundation/json/json_value.h"
#include "foundation/json/variant_text.h"
#include "foundation/state/app_notifiers.h"
#include "foundation/ui/app_navigator.h"
#include "foundation/ui/presenters.h"
#include "parent/history/clear_history.h"
#include "parent/home/activity_event.h"
#include "parent/shell/parent_navigation.h"

#include <QPointer>
#include <QRegularExpression>
#include <QUrl>

namespace halcyne {

namespace {

std::optional<QDateTime> &nowOverride()
{
    static std::optional<QDateTime> now;
    return now;
}

QDateTime localNow()
{
    return nowOverride() ? nowOverride()->toLocalTime() : QDateTime::currentDateTime();
}

int intOf(const QVariant &value)
{
    bool ok = false;
    const qint64 n = value.toLongLong(&ok);
    return ok ? int(std::clamp<qint64>(n, -1000000000, 1000000000)) : 0;
}

QString levelLabel(const QString &level)
{
    if (level == QLatin1String("strict"))
        return QStringLiteral("Strict");
    if (level == QLatin1String("balanced"))
        return QStringLiteral("Balanced");
    if (level == QLatin1String("relaxed"))
        return QStringLiteral("Relaxed");
    return level;
}

} // namespace

QString greetingForHour(int hour)
{
    if (hour < 5)
        return QStringLiteral("Good night");
    if (hour < 12)
        return QStringLiteral("Good morning");
    if (hour < 17)
        return QStringLiteral("Good afternoon");
    return QStringLiteral("Good evening");
}

QString firstNameOf(const QVariant &profile)
{
    const QString name = textOf(profile.toMap().value(QStringLiteral("name"))).trimmed();
    if (name.isEmpty())
        return {};
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return name.split(space, Qt::SkipEmptyParts).value(0);
}

FamilyHomeController::FamilyHomeController(QObject *parent)
    : AsyncDataSource(parent),
      m_attention({QStringLiteral("text")}),
      m_children({QStringLiteral("childId"), QStringLiteral("name"), QStringLiteral("levelLabel"),
                  QStringLiteral("detail"), QStringLiteral("screenTime"), QStringLiteral("blockedToday"),
                  QStringLiteral("pendingRequests")}),
      m_events({QStringLiteral("title"), QStringLiteral("detail"), QStringLiteral("icon"), QStringLiteral("tint"),
                QStringLiteral("isLast")})
{
}

void FamilyHomeController::setNowForTesting(std::optional<QDateTime> now)
{
    nowOverride() = std::move(now);
}

QCoro::Task<QVariant> FamilyHomeController::load()
{
    try {
        auto fetching = ParentApiClient::instance().fetchDashboard();
        const CloudJson reply = co_await std::move(fetching);
        co_return jsonToVariant(reply);
    } catch (const ParentApiError &) {
        throw;
    } catch (const std::exception &e) {
        throw ParentApiError(QStringLiteral("error"), errorMessageToShow(e));
    }
}

void FamilyHomeController::setProfile(const QVariant &profile)
{
    m_profile = profile;
    Q_EMIT profileChanged();
}

void FamilyHomeController::setDashboard(const QVariant &dashboard)
{
    m_dashboard = dashboard;
    const QVariantMap d = map();

    QList<QVariantMap> attention;
    for (const QVariant &entry : d.value(QStringLiteral("devices")).toMap().value(QStringLiteral("attention")).toList()) {
        const QVariantMap device = entry.toMap();
        const bool ok = device.value(QStringLiteral("protection_ok")).typeId() == QMetaType::Bool
                        && device.value(QStringLiteral("protection_ok")).toBool();
        const QString reason = ok ? QStringLiteral("it hasn't checked in recently")
                                  : QStringLiteral("part of its protection is off");
        attention.append({{QStringLiteral("text"), textOf(device.value(QStringLiteral("name")))
                                                       + QStringLiteral(" needs attention: ") + reason
                                                       + QLatin1Char('.')}});
    }
    m_attention.setRows(std::move(attention));

    QList<QVariantMap> children;
    for (const QVariant &entry : d.value(QStringLiteral("children")).toList()) {
        const QVariantMap child = entry.toMap();
        const QString devices = wholeNumberText(child.value(QStringLiteral("devices")));
        children.append({{QStringLiteral("childId"), textOf(child.value(QStringLiteral("id")))},
                         {QStringLiteral("name"), textOf(child.value(QStringLiteral("name")))},
                         {QStringLiteral("levelLabel"), levelLabel(textOf(child.value(QStringLiteral("level"))))},
                         {QStringLiteral("detail"), QStringLiteral("Ages ") + textOf(child.value(QStringLiteral("age_band")))
                                                        + QStringLiteral(" · ") + devices
                                                        + (devices == QLatin1String("1") ? QStringLiteral(" device")
                                                                                         : QStringLiteral(" devices"))},
                         {QStringLiteral("screenTime"), formatMinutes(intOf(child.value(QStringLiteral("screen_time_today"))))},
                         {QStringLiteral("blockedToday"), wholeNumberText(child.value(QStringLiteral("blocked_today")))},
                         {QStringLiteral("pendingRequests"), intOf(child.value(QStringLiteral("pending_requests")))}});
    }
    m_children.setRows(std::move(children));

    m_events.setRows(activityEventRows(d.value(QStringLiteral("recent")).toList()));
    Q_EMIT dashboardChanged();
}

QString FamilyHomeController::eyebrow() const
{
    return formatDateSkeleton(localNow(), QStringLiteral("MMMMEEEEd"));
}

QString FamilyHomeController::greeting() const
{
    const QString first = firstNameOf(m_profile);
    return greetingForHour(localNow().time().hour()) + (first.isEmpty() ? QString() : QStringLiteral(", ") + first)
           + QLatin1Char('.');
}

int FamilyHomeController::deviceTotal() const
{
    return intOf(map().value(QStringLiteral("devices")).toMap().value(QStringLiteral("total")));
}

int FamilyHomeController::deviceProtected() const
{
    return intOf(map().value(QStringLiteral("devices")).toMap().value(QStringLiteral("protected")));
}

int FamilyHomeController::childCount() const
{
    return int(map().value(QStringLiteral("children")).toList().size());
}

QString FamilyHomeController::statusLabel() const
{
    const int total = deviceTotal();
    if (total == 0)
        return QStringLiteral("Getting started");
    return deviceProtected() == total ? QStringLiteral("All protected") : QStringLiteral("Needs a look");
}

QString FamilyHomeController::statusDot() const
{
    const int total = deviceTotal();
    return total > 0 && deviceProtected() == total ? QStringLiteral("#7CF5C8") : QStringLiteral("#FFD27A");
}

QString FamilyHomeController::bigLine() const
{
    const int total = deviceTotal();
    if (total == 0)
        return QStringLiteral("No devices yet");
    return QStringLiteral("%1 of %2 devices protected").arg(deviceProtected()).arg(total);
}

QString FamilyHomeController::subLine() const
{
    const int n = childCount();
    if (n == 0)
        return QStringLiteral("Add a child, then protect their phone, tablet or computer.");
    return QStringLiteral("Halcyne is watching over %1 %2, quietly and in the open.")
        .arg(n)
        .arg(n == 1 ? QStringLiteral("child") : QStringLiteral("children"));
}

int FamilyHomeController::sitesBlocked() const
{
    return intOf(map().value(QStringLiteral("blocked")).toMap().value(QStringLiteral("websites_today")));
}

int FamilyHomeController::appsStopped() const
{
    return intOf(map().value(QStringLiteral("blocked")).toMap().value(QStringLiteral("apps_today")));
}

int FamilyHomeController::requestsWaiting() const
{
    return intOf(map().value(QStringLiteral("pending_requests")));
}

bool FamilyHomeController::pinSet() const
{
    const QVariant pin = map().value(QStringLiteral("pin_set"));
    return pin.typeId() == QMetaType::Bool && pin.toBool();
}

int FamilyHomeController::securityAlerts() const
{
    return intOf(map().value(QStringLiteral("security_alerts")));
}

QString FamilyHomeController::pinShortcutTitle() const
{
    return pinSet() ? QStringLiteral("Change parent PIN") : QStringLiteral("Set a parent PIN");
}

QString FamilyHomeController::alertsShortcutSubtitle() const
{
    const int n = securityAlerts();
    return n != 0 ? QStringLiteral("%1 to review").arg(n) : QStringLiteral("Nothing needs you");
}

QString FamilyHomeController::addTileLabel() const
{
    return childCount() > 0 ? QStringLiteral("Add a child") : QStringLiteral("Add your first child");
}

int FamilyHomeController::addTileWidth() const
{
    return childCount() > 0 ? 170 : 300;
}

bool FamilyHomeController::hasRecent() const
{
    return !map().value(QStringLiteral("recent")).toList().isEmpty();
}

// --- Actions ------------------------------------------------------------------------------

void FamilyHomeController::addChild()
{
    if (!m_acting)
        addChildTask();
}

QCoro::Task<> FamilyHomeController::addChildTask()
{
    if (m_acting)
        co_return;
    m_acting = true;
    QPointer<FamilyHomeController> self(this);
    auto adding = startAddChild(QPointer<QObject>(this));
    const bool added = co_await std::move(adding);
    if (!self)
        co_return;
    m_acting = false;
    if (added) {
        Q_EMIT reloadRequested();
        AppNotifiers::instance().bumpFamilyDataRevision();
    }
}

void FamilyHomeController::openChild(const QString &childId, const QString &name)
{
    openChildTask(childId, name);
}

QCoro::Task<> FamilyHomeController::openChildTask(QString childId, QString name)
{
    QPointer<FamilyHomeController> self(this);
    try {
        AppNavigator *navigator = AppNavigator::root();
        if (!navigator)
            co_return;
        QVariantMap child;
        child.insert(QStringLiteral("childId"), childId);
        child.insert(QStringLiteral("childName"), name);
        auto page = navigator->push(QUrl(QStringLiteral("qrc:/Halcyne/ChildPage.qml")), child);
        co_await std::move(page);
        if (self)
            Q_EMIT self->reloadRequested();
    } catch (const std::exception &e) {
        if (self)
            showToast(errorMessageToShow(e));
    }
}

void FamilyHomeController::openAlerts()
{
    if (!m_acting)
        openAlertsTask();
}

QCoro::Task<> FamilyHomeController::openAlertsTask()
{
    if (m_acting)
        co_return;
    m_acting = true;
    QPointer<FamilyHomeController> self(this);
    try {
        auto page = openAlertsPage();
        co_await std::move(page);
    } catch (const std::exception &e) {
        if (self)
            showToast(errorMessageToShow(e));
    }
    if (!self)
        co_return;
    m_acting = false;
    // Alerts read there change the badge here.
    Q_EMIT reloadRequested();
}

void FamilyHomeController::clearHistory()
{
    if (!m_acting)
        clearHistoryTask();
}

QCoro::Task<> FamilyHomeController::clearHistoryTask()
{
    m_acting = true;
    QPointer<FamilyHomeController> self(this);
    bool cleared = false;
    try {
        auto run = runClearHistory(this, {QStringLiteral("activity")});
        cleared = co_await std::move(run);
    } catch (const std::exception &e) {
        if (self)
            showToast(errorMessageToShow(e));
    }
    if (!self)
        co_return;
    m_acting = false;
    // Only a page that still exists reloads, and only when the service cleared.
    if (cleared)
        Q_EMIT reloadRequested();
}

void FamilyHomeController::openTab(int index)
{
    selectParentTab(this, index);
}

} // namespace halcyne
