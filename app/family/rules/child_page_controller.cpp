/*
 * Runs one child's page: it starts the loading of the rules, grants bonus time and decides whether
 * the page may be left. The back button goes through confirmLeave, which closes the route itself,
 * while the navigator's own back goes through the pop guard; both get their answer from
 * decideLeave. The m_granting and m_leaving flags let one grant and one leave decision run at a
 * time. The second class here filters and sorts apps for the picker and keeps their original
 * positions as the result to return.
 */
#include "child_page_controller.h"

#include "foundation/cloud/parent_api_client.h"
#include "foundation/format/duration_format.h"
#include "foundation/ui/app_navigator.h"
#include "foundation/ui/presenters.h"
#include "policy_document.h"

#include <QDebug>
#include <QUrl>

#include <algorithm>

namespace halcyne {

namespace {
const QUrl kUnsavedDialog(QStringLiteral("qrc:/Halcyne/UnsavedRulesDialog.qml"));
const QUrl kBonusMenu(QStringLiteral("qrc:/Halcyne/BonusTimeMenu.qml"));
}

ChildPageController::ChildPageController(QObject *parent)
    : QObject(parent), m_rules(new ChildRulesController(this))
{
}

void ChildPageController::setChildId(const QString &id)
{
    if (id == m_childId)
        return;
    m_childId = id;
    m_rules->setChildId(id);
    Q_EMIT childChanged();
}

void ChildPageController::setChildName(const QString &name)
{
    if (name == m_childName)
        return;
    m_childName = name;
    Q_EMIT childChanged();
}

// Moves the pop guard from the old page item to the new one. The old item gets an empty guard
// first, since otherwise it would go on asking this controller. An item that was destroyed
// meanwhile reads as null and is skipped.
void ChildPageController::setPageItem(QQuickItem *item)
{
    if (item == m_pageItem)
        return;
    if (m_pageItem)
        AppNavigator::setPopGuard(m_pageItem, this, {});
    m_pageItem = item;
    if (item) {
        AppNavigator::setPopGuard(item, this, [this]() -> QCoro::Task<bool> {
            // The coroutine takes the pointer as a parameter because parameters are copied into
            // its frame, while captures would stay in a closure that may be gone after the first
            // await. If the controller no longer exists the answer is true, so the page isn't held
            // open. It calls decideLeave, as the navigator does the closing.
            return [](QPointer<ChildPageController> self) -> QCoro::Task<bool> {
                if (!self)
                    co_return true;
                auto deciding = self->decideLeave();
                co_return co_await std::move(deciding) == LeaveResult::Left;
            }(QPointer<ChildPageController>(this));
        });
    }
    Q_EMIT pageItemChanged();
}

// The labels follow the order of kBonusTimePresets, so a label's position is the preset index that
// the menu returns and grantBonus takes.
QStringList ChildPageController::bonusLabels() const
{
    QStringList labels;
    for (int minutes : policy::kBonusTimePresets)
        labels.append(QStringLiteral("+") + formatMinutes(minutes) + QStringLiteral(" today"));
    return labels;
}

// Starts the first load after QML has set the initial properties, so the child's id is known by
// then. With an empty id nothing starts and m_started stays false; once started, a repeated call
// does nothing.
void ChildPageController::componentComplete()
{
    if (m_started || m_childId.isEmpty())
        return;
    m_started = true;
    m_rules->reload();
    m_rules->checkIosDevices();
}

// Ignores an index outside the presets, then runs the grant without waiting for it. A QCoro task
// starts at once, so busyChanged is already emitted when this returns, unless another grant is
// running.
void ChildPageController::grantBonus(int presetIndex)
{
    if (presetIndex < 0 || presetIndex >= int(policy::kBonusTimePresets.size()))
        return;
    [](QCoro::Task<> task) -> QCoro::Task<> {
        try {
            co_await std::move(task);
        } catch (const std::exception &e) {
            qDebug() << "Halcyne bonus time failed:" << e.what();
        }
    }(grantExtraTime(policy::kBonusTimePresets[std::size_t(presetIndex)]));
}

void ChildPageController::openBonusMenu(qreal x, qreal y)
{
    [](QCoro::Task<> task) -> QCoro::Task<> {
        try {
            co_await std::move(task);
        } catch (const std::exception &e) {
            qDebug() << "Halcyne bonus menu failed:" << e.what();
        }
    }(bonusMenuTask(QPointF(x, y)));
}

QCoro::Task<> ChildPageController::bonusMenuTask(QPointF at)
{
    QPointer<ChildPageController> self(this);
    QVariantMap properties{{QStringLiteral("labels"), bonusLabels()}};
    const QVariant chosen = co_await showAppMenu(kBonusMenu, at, std::move(properties));
    // A menu closed without a choice gives an invalid or null value. It has to be caught before
    // toInt, which would turn it into 0 and grant the first preset.
    if (!self || !chosen.isValid() || chosen.isNull())
        co_return;
    const int index = chosen.toInt();
    if (index < 0 || index >= int(policy::kBonusTimePresets.size()))
        co_return;
    co_await grantExtraTime(policy::kBonusTimePresets[std::size_t(index)]);
}

QCoro::Task<> ChildPageController::grantExtraTime(int minutes)
{
    QPointer<ChildPageController> self(this);
    // While one grant is on its way a second call sends no request and shows no message, so a
    // double tap adds the time once.
    if (m_granting)
        co_return;
    m_granting = true;
    Q_EMIT busyChanged();
    QString message;
    try {
        co_await ParentApiClient::instance().addExtraTime(m_childId, minutes);
        message = m_childName + QStringLiteral(" has ") + formatMinutes(minutes)
                  + QStringLiteral(" extra today. Their devices update within a minute.");
    } catch (const std::exception &e) {
        message = errorMessageToShow(e);
    }
    if (!self)
        co_return;
    m_granting = false;
    Q_EMIT busyChanged();
    showToast(message);
}

void ChildPageController::goBack()
{
    [](QCoro::Task<LeaveResult> task) -> QCoro::Task<> {
        try {
            co_await std::move(task);
        } catch (const std::exception &e) {
            qDebug() << "Halcyne leaving the child page failed:" << e.what();
        }
    }(confirmLeave());
}

void ChildPageController::leavePage()
{
    // Route id 0 stands for no route: without a page item, or without a navigator for its route,
    // nothing is closed, but left is still emitted.
    const int routeId = m_pageItem ? AppNavigator::routeIdOf(m_pageItem) : 0;
    if (AppNavigator *navigator = routeId ? AppNavigator::ofRoute(routeId) : nullptr)
        navigator->closeRoute(routeId);
    Q_EMIT left();
}

QCoro::Task<ChildPageController::LeaveResult> ChildPageController::confirmLeave()
{
    QPointer<ChildPageController> self(this);
    auto deciding = decideLeave();
    const LeaveResult result = co_await std::move(deciding);
    if (self && result == LeaveResult::Left)
        leavePage();
    co_return result;
}

// Answers Left at once when there is nothing unsaved and no save running. Otherwise it waits for
// the running save or asks the user, and it answers Stayed for a failed save, a closed dialog or
// an error. A Left answer doesn't close the page; confirmLeave or the navigator acts on it.
QCoro::Task<ChildPageController::LeaveResult> ChildPageController::decideLeave()
{
    QPointer<ChildPageController> self(this);
    if (m_leaving)
        co_return LeaveResult::Stayed; // the dialog or a save is already on its way
    if (!m_rules->hasEditsNoSaveCarries()) {
        if (!m_rules->saving())
            co_return LeaveResult::Left;
        // Nothing to ask about: wait for the running save, then leave. A failed save is
        // shown by the one who started it, and its edits keep the page.
        m_leaving = true;
        Q_EMIT busyChanged();
        // Joins the save that is already running instead of starting another. If the rules were
        // edited while it ran they are dirty afterwards, and the code goes on to the dialog below.
        const SaveOutcome outcome = co_await m_rules->saveRules();
        if (!self)
            co_return LeaveResult::Stayed;
        m_leaving = false;
        Q_EMIT busyChanged();
        if (outcome.kind == SaveOutcome::Failed)
            co_return LeaveResult::Stayed;
        if (!m_rules->dirty())
            co_return LeaveResult::Left;
    }
    m_leaving = true;
    Q_EMIT busyChanged();
    LeaveResult result = LeaveResult::Stayed;
    try {
        QVariantMap properties{{QStringLiteral("childName"), m_childName}};
        const QVariant choice = co_await showAppDialog(kUnsavedDialog, std::move(properties));
        if (!self)
            co_return LeaveResult::Stayed;
        if (choice == QVariant(QStringLiteral("discard"))) {
            m_rules->discardEdits();
            result = LeaveResult::Left;
        } else if (choice == QVariant(QStringLiteral("save"))) {
            // Waits for a save that is already running; then saves what was edited
            // while it ran, so nothing typed is left behind.
            SaveOutcome outcome = co_await m_rules->saveRules();
            if (!self)
                co_return LeaveResult::Stayed;
            // Up to three more saves follow the first, so four at most. If two edits arrive during
            // the first save, the second carries them and the loop ends. Should the rules still be
            // dirty after the last round, the result remains Stayed.
            for (int round = 0; round < 3 && outcome.kind == SaveOutcome::Saved && m_rules->dirty(); ++round) {
                outcome = co_await m_rules->saveRules();
                if (!self)
                    co_return LeaveResult::Stayed;
            }
            if (outcome.kind == SaveOutcome::Failed)
                showToast(outcome.message);
            else if (!m_rules->dirty())
                result = LeaveResult::Left;
        }
    } catch (const std::exception &e) {
        if (!self)
            co_return LeaveResult::Stayed;
        showToast(errorMessageToShow(e));
    }
    m_leaving = false;
    Q_EMIT busyChanged();
    co_return result;
}

// ---- App picker ---------------------------------------------------------------------

AppPickerModel::AppPickerModel(QObject *parent)
    : QObject(parent), m_rows(new RowsModel({"appIndex", "name", "subtitle"}, this))
{
}

void AppPickerModel::setApps(const QVariantList &apps)
{
    m_apps = apps;
    refresh();
}

void AppPickerModel::setSearch(const QString &search)
{
    if (search == m_search)
        return;
    m_search = search;
    refresh();
}

QString AppPickerModel::noMatchText() const
{
    return QStringLiteral("No app matches \"") + m_search + QStringLiteral("\".");
}

// Rebuilds the rows from m_apps. The search text is trimmed and lower-cased, so "  Game " looks
// for "game" in the app's name and its category key, not in the category label shown as subtitle.
// A blank search keeps the whole list. appIndex is taken before sorting, so it still points into
// m_apps.
void AppPickerModel::refresh()
{
    const QString key = m_search.trimmed().toLower();
    QList<QVariantMap> rows;
    for (int i = 0; i < m_apps.size(); ++i) {
        const QVariantMap app = m_apps[i].toMap();
        const QString name = app.value(QStringLiteral("name")).toString();
        const QString category = app.value(QStringLiteral("category")).toString();
        if (!key.isEmpty() && !(name + QLatin1Char(' ') + category).toLower().contains(key))
            continue;
        rows.append({{QStringLiteral("appIndex"), i},
                     {QStringLiteral("name"), name},
                     {QStringLiteral("subtitle"), policy::appCategoryLabel(category)}});
    }
    // Names are compared without regard to case, and apps with equal names keep their catalogue
    // order.
    std::stable_sort(rows.begin(), rows.end(), [](const QVariantMap &a, const QVariantMap &b) {
        return a.value(QStringLiteral("name")).toString().toLower() < b.value(QStringLiteral("name")).toString().toLower();
    });
    m_rows->setRows(rows);
    Q_EMIT changed();
}

} // namespace halcyne
