#include "clear_history.h"

#include "foundation/cloud/parent_api_client.h"
#include "foundation/json/json_value.h"
#include "foundation/ui/app_navigator.h"
#include "foundation/ui/presenters.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace halcyne {

namespace {

struct KindOption {
    const char *kind;
    const char *icon;
    const char *title;
    const char *subtitle;
};

// The four kinds, always in this order.
constexpr KindOption kHistoryKindOptions[] = {
    {"activity", "block", "Blocked sites and apps", "The activity timeline and the \"blocked\" counts"},
    {"requests", "forum", "Answered requests", "Waiting requests and unlocks still running are kept"},
    {"alerts", "bell", "Alerts", "Everything under Alerts, read or not"},
    {"usage", "insights", "Past screen time", "Daily screen time reports; today is kept"},
};

bool isKnownKind(const QString &kind)
{
    for (const KindOption &o : kHistoryKindOptions)
        if (kind == QLatin1String(o.kind))
            return true;
    return false;
}

// The page a run belongs to: the nearest page layer of the shell, else the item of the
// route that holds `inside`, else the first item above it, else `inside` itself.
QObject *pageOf(QObject *inside)
{
    QObject *o = inside;
    while (o && !qobject_cast<QQuickItem *>(o))
        o = o->parent();
    auto *item = qobject_cast<QQuickItem *>(o);
    if (!item)
        return inside;
    for (QQuickItem *i = item; i; i = i->parentItem())
        if (i->property("parentPageLayer").toBool())
            return i;
    const int routeId = AppNavigator::routeIdOf(item);
    if (routeId != 0) {
        if (AppNavigator *nav = AppNavigator::ofRoute(routeId))
            if (QQuickItem *routeItem = nav->itemOf(routeId))
                return routeItem;
    }
    return item;
}

QSet<QObject *> &runningPages()
{
    static QSet<QObject *> pages;
    return pages;
}

QVariantList childrenFrom(const CloudJson &list)
{
    QVariantList children;
    if (!list.is_array())
        return children;
    for (const CloudJson &child : list) {
        if (!child.is_object())
            continue;
        const QVariantMap map = jsonToVariant(child).toMap();
        children.append(QVariantMap{{QStringLiteral("id"), map.value(QStringLiteral("id")).toString()},
                                    {QStringLiteral("name"), map.value(QStringLiteral("name")).toString()}});
    }
    return children;
}

} // namespace

qint64 removedTotal(const QVariant &reply)
{
    const QVariantMap removed = reply.toMap().value(QStringLiteral("removed")).toMap();
    qint64 total = 0;
    for (auto it = removed.cbegin(); it != removed.cend(); ++it) {
        const QVariant &v = it.value();
        bool number = false;
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
            number = true;
            break;
        default:
            break;
        }
        if (!number)
            continue; // null, and anything that is not a count
        const double d = v.toDouble();
        if (std::isfinite(d))
            total += qint64(std::trunc(std::clamp(d, -1e15, 1e15)));
    }
    return total;
}

QCoro::Task<bool> runClearHistory(QObject *inside, QStringList preselectedKinds)
{
    QObject *page = pageOf(inside);
    if (!page || runningPages().contains(page))
        co_return false; // one run per page at a time
    runningPages().insert(page);
    QPointer<QObject> alive(page);
    struct Release {
        QObject *page;
        ~Release() { runningPages().remove(page); }
    } release{page};

    QStringList preselected;
    for (const QString &kind : preselectedKinds)
        if (isKnownKind(kind) && !preselected.contains(kind))
            preselected.append(kind);

    try {
        QVariantList children;
        try {
            children = childrenFrom(co_await ParentApiClient::instance().listChildren());
        } catch (...) {
            // Without the children the sheet offers no choice of child and clears for all.
        }
        if (!alive)
            co_return false;

        QVariantMap sheetProperties;
        sheetProperties.insert(QStringLiteral("preselectedKinds"), preselected);
        sheetProperties.insert(QStringLiteral("familyChildren"), children);
        const QVariant picked =
            co_await showAppSheet(QUrl(QStringLiteral("qrc:/Halcyne/ClearHistoryDialog.qml")), sheetProperties);
        if (!alive || !picked.isValid() || picked.isNull())
            co_return false;
        const QVariantMap choice = picked.toMap();
        const QStringList kinds = choice.value(QStringLiteral("kinds")).toStringList();
        if (kinds.isEmpty())
            co_return false;
        const QVariant childValue = choice.value(QStringLiteral("childId"));
        std::optional<QString> childId;
        if (childValue.isValid() && !childValue.isNull() && !childValue.toString().isEmpty())
            childId = childValue.toString();

        const CloudJson reply = co_await runWithProgress(
            ParentApiClient::instance().clearHistory(kinds, childId), QStringLiteral("Clearing…"));
        const qint64 total = removedTotal(jsonToVariant(reply));
        if (alive)
            showToast(total != 0 ? QStringLiteral("History cleared.") : QStringLiteral("Nothing to clear."));
        co_return true;
    } catch (const std::exception &e) {
        if (alive)
            showToast(errorMessageToShow(e));
    } catch (...) {
        if (alive)
            showToast(QStringLiteral("Something went wrong."));
    }
    co_return false;
}

ClearHistory *ClearHistory::create(QQmlEngine *, QJSEngine *)
{
    static ClearHistory *instance = new ClearHistory; // lives as long as the app
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
}

QCoro::QmlTask ClearHistory::run(QObject *inside, const QStringList &preselectedKinds)
{
    return runClearHistory(inside, preselectedKinds);
}

// --- ClearHistoryRowsModel ---------------------------------------------------------------

ClearHistoryRowsModel::ClearHistoryRowsModel(QList<QByteArray> roles, QObject *parent)
    : QAbstractListModel(parent), m_roles(std::move(roles))
{
}

int ClearHistoryRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ClearHistoryRowsModel::data(const QModelIndex &index, int role) const
{
    const int r = role - Qt::UserRole - 1;
    if (!index.isValid() || index.row() >= m_rows.size() || r < 0 || r >= m_roles.size())
        return {};
    return m_rows.at(index.row()).value(QString::fromLatin1(m_roles.at(r)));
}

QHash<int, QByteArray> ClearHistoryRowsModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_roles.size(); ++i)
        names.insert(Qt::UserRole + 1 + i, m_roles.at(i));
    return names;
}

void ClearHistoryRowsModel::setRows(QList<QVariantMap> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void ClearHistoryRowsModel::setValue(int row, const QByteArray &role, const QVariant &value)
{
    QVariantMap &r = m_rows[row];
    const QString key = QString::fromLatin1(role);
    if (r.value(key) == value)
        return;
    r.insert(key, value);
    const int roleId = Qt::UserRole + 1 + int(m_roles.indexOf(role));
    Q_EMIT dataChanged(index(row), index(row), {roleId});
}

// --- ClearHistoryController ----------------------------------------------------------------

ClearHistoryController::ClearHistoryController(QObject *parent)
    : QObject(parent), m_kinds({"kind", "icon", "title", "subtitle", "chosen"}),
      m_childRows({"childId", "name", "chosen"})
{
    QList<QVariantMap> rows;
    for (const KindOption &o : kHistoryKindOptions)
        rows.append({{QStringLiteral("kind"), QString::fromLatin1(o.kind)},
                     {QStringLiteral("icon"), QString::fromLatin1(o.icon)},
                     {QStringLiteral("title"), QString::fromUtf8(o.title)},
                     {QStringLiteral("subtitle"), QString::fromUtf8(o.subtitle)},
                     {QStringLiteral("chosen"), false}});
    m_kinds.setRows(rows);
}

void ClearHistoryController::setPreselectedKinds(const QStringList &kinds)
{
    m_preselected.clear();
    for (const QString &k : kinds)
        if (isKnownKind(k) && !m_preselected.contains(k))
            m_preselected.append(k);
    m_selected = m_preselected;
    refreshRows();
}

void ClearHistoryController::setFamilyChildren(const QVariantList &children)
{
    m_children = children;
    m_selectedChild.reset();
    QList<QVariantMap> rows;
    for (const QVariant &c : children) {
        const QVariantMap map = c.toMap();
        rows.append({{QStringLiteral("childId"), map.value(QStringLiteral("id")).toString()},
                     {QStringLiteral("name"), map.value(QStringLiteral("name")).toString()},
                     {QStringLiteral("chosen"), false}});
    }
    m_childRows.setRows(rows);
    refreshRows();
}

QString ClearHistoryController::confirmLabel() const
{
    if (m_selected.size() == int(std::size(kHistoryKindOptions)))
        return QStringLiteral("Clear everything");
    return QStringLiteral("Clear %1 selected").arg(m_selected.size());
}

void ClearHistoryController::setKindSelected(const QString &kind, bool selected)
{
    if (!isKnownKind(kind) || m_selected.contains(kind) == selected)
        return;
    if (selected)
        m_selected.append(kind);
    else
        m_selected.removeAll(kind);
    refreshRows();
}

void ClearHistoryController::toggleKind(const QString &kind)
{
    setKindSelected(kind, !m_selected.contains(kind));
}

void ClearHistoryController::chooseChild(const QString &childId)
{
    if (childId.isEmpty()) {
        m_selectedChild.reset();
    } else {
        bool known = false;
        for (int i = 0; i < m_childRows.rowCount(); ++i)
            known = known || m_childRows.row(i).value(QStringLiteral("childId")).toString() == childId;
        if (!known)
            return;
        m_selectedChild = childId;
    }
    refreshRows();
}

QVariantMap ClearHistoryController::result() const
{
    return {{QStringLiteral("kinds"), m_selected},
            {QStringLiteral("childId"), m_selectedChild ? QVariant(*m_selectedChild) : QVariant::fromValue(nullptr)}};
}

void ClearHistoryController::refreshRows()
{
    for (int i = 0; i < m_kinds.rowCount(); ++i)
        m_kinds.setValue(i, "chosen", m_selected.contains(m_kinds.row(i).value(QStringLiteral("kind")).toString()));
    for (int i = 0; i < m_childRows.rowCount(); ++i)
        m_childRows.setValue(i, "chosen",
                             m_selectedChild && m_childRows.row(i).value(QStringLiteral("childId")).toString() == *m_selectedChild);
    Q_EMIT changed();
}

} // namespace halcyne
