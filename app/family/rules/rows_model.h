#pragma once

// A list model of display rows with fixed role names, for the rules editor's lists.
// The controller computes every row's texts and flags; QML delegates bind to the roles
// by name. Rows are replaced in place when their count stays the same, so a delegate
// that is being used is not rebuilt by an unrelated edit.

#include <QAbstractListModel>
#include <QList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace halcyne {

class RowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A controller provides its rows")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    RowsModel(QList<QByteArray> roleNames, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    const QList<QVariantMap> &rows() const { return m_rows; }
    // Row `row`'s value of role `name`, for tests and C++ callers.
    Q_INVOKABLE QVariant value(int row, const QString &name) const;
    void setRows(QList<QVariantMap> rows);

Q_SIGNALS:
    void countChanged();

private:
    QList<QByteArray> m_roleNames;
    QList<QVariantMap> m_rows;
};

} // namespace halcyne
