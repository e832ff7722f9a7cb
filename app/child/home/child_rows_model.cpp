/*
 * Turns a list of name-to-value maps into a Qt list model whose roles are numbered by their place
 * in the names given at construction. setRows is where the rows change, and it decides whether a
 * view gets an in-place update or a full reset.
 */
#include "child/home/child_rows_model.h"

namespace halcyne {

ChildRowsModel::ChildRowsModel(QStringList roleNames, QObject *parent)
    : QAbstractListModel(parent), m_roles(std::move(roleNames))
{
}

int ChildRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ChildRowsModel::data(const QModelIndex &index, int role) const
{
    const int r = role - Qt::UserRole;
    if (!index.isValid() || index.row() >= count() || r < 0 || r >= m_roles.size())
        return {};
    // A row without that name gives an invalid value.
    return m_rows[index.row()].value(m_roles[r]);
}

QHash<int, QByteArray> ChildRowsModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_roles.size(); ++i)
        names.insert(Qt::UserRole + i, m_roles[i].toUtf8());
    return names;
}

void ChildRowsModel::setRows(QList<QVariantMap> rows)
{
    if (rows.size() == m_rows.size()) {
        if (rows == m_rows)
            return;
        m_rows = std::move(rows);
        if (!m_rows.isEmpty())
            Q_EMIT dataChanged(index(0), index(count() - 1));
        return;
    }
    // A change of length, such as 3 rows to 4, resets the model, and only then does count differ.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    Q_EMIT countChanged();
}

} // namespace halcyne
