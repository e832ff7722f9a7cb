/*
 * Serves display rows to QML by name: roleNames numbers the names given at construction, data
 * turns such a number back into a row key, and setRows swaps the whole list in one model reset.
 */
#include "map_list_model.h"

namespace halcyne {

MapListModel::MapListModel(QStringList roles, QObject *parent) : QAbstractListModel(parent), m_roles(std::move(roles)) {}

int MapListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant MapListModel::data(const QModelIndex &index, int role) const
{
    // The first name has number UserRole + 1, so UserRole + 3 gives key 2. Qt's built-in roles
    // come out negative and yield an empty value.
    const int key = role - Qt::UserRole - 1;
    if (!index.isValid() || index.row() >= m_rows.size() || key < 0 || key >= m_roles.size())
        return {};
    return m_rows.at(index.row()).value(m_roles.at(key));
}

QHash<int, QByteArray> MapListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_roles.size(); ++i)
        names.insert(Qt::UserRole + 1 + i, m_roles.at(i).toUtf8());
    return names;
}

void MapListModel::setRows(QList<QVariantMap> rows)
{
    // Read before the rows are replaced, so that countChanged fires only when the size differs.
    const int before = count();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (before != count())
        Q_EMIT countChanged();
}

QVariant MapListModel::value(int row, const QString &role) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).value(role) : QVariant();
}

} // namespace halcyne
