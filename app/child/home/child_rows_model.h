#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace halcyne {

// One list of the child screens (requests, recent blocks, protection steps): rows of
// named values, in the order given. A new list of the same length updates the rows in
// place, so the delegates stay.
class ChildRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a child screen's controller")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    ChildRowsModel(QStringList roleNames, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    const QList<QVariantMap> &rows() const { return m_rows; }
    void setRows(QList<QVariantMap> rows);
    Q_INVOKABLE QVariantMap get(int row) const { return row >= 0 && row < count() ? m_rows[row] : QVariantMap(); }

Q_SIGNALS:
    void countChanged();

private:
    QStringList m_roles;
    QList<QVariantMap> m_rows;
};

} // namespace halcyne
