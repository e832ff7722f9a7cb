/*
 * Gives views rows of named values: role number Qt::UserRole + i stands for the i-th role name,
 * and data() turns it back into that name to look up the row's map. setRows() swaps the content
 * and picks the signals that tell the views.
 */
#include "rows_model.h"

namespace halcyne {

RowsModel::RowsModel(QList<QByteArray> roleNames, QObject *parent)
    : QAbstractListModel(parent), m_roleNames(std::move(roleNames))
{
}

int RowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RowsModel::data(const QModelIndex &index, int role) const
{
    const int column = role - Qt::UserRole;
    if (!index.isValid() || index.row() >= m_rows.size() || column < 0 || column >= m_roleNames.size())
        return {};
    return m_rows[index.row()].value(QString::fromLatin1(m_roleNames[column]));
}

QHash<int, QByteArray> RowsModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_roleNames.size(); ++i)
        names.insert(Qt::UserRole + i, m_roleNames[i]);
    return names;
}

QVariant RowsModel::value(int row, const QString &name) const
{
    return row >= 0 && row < m_rows.size() ? m_rows[row].value(name) : QVariant();
}

void RowsModel::setRows(QList<QVariantMap> rows)
{
    // With an equal count, only rows that differ are written and signalled: if the second of three
    // changes, one dataChanged goes out, for row 1.
    if (rows.size() == m_rows.size()) {
        for (int i = 0; i < rows.size(); ++i) {
            if (rows[i] != m_rows[i]) {
                m_rows[i] = rows[i];
                Q_EMIT dataChanged(index(i), index(i));
            }
        }
        return;
    }
    // A reset must enclose the swap, because views may not read rows while the count changes.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    Q_EMIT countChanged();
}

} // namespace halcyne
