#pragma once

// Clearing stored history on the service, by kind, for all children or one child.
//
// runClearHistory: loads the children, asks in the ClearHistoryDialog sheet what to
// clear (starting from `preselectedKinds`), sends the request behind the progress
// overlay ("Clearing…") and toasts "History cleared." or "Nothing to clear.".
// Completes with true when the service cleared (even if nothing was there), false when
// the parent dismissed the sheet, the request failed (its message is toasted), the
// page is gone, or a run for the same page is still going (one at a time per page).
// `inside` is the calling page or anything inside it (an item, or a controller whose
// parent chain reaches the page); the page is the nearest of the shell's page layers
// or the route that holds it. Reload your page only on true, and only if it still
// exists:
//     C++:  QPointer self(this);
//           const bool cleared = co_await runClearHistory(this, {QStringLiteral("requests")});
//           if (self && cleared) reload();
//     QML:  ClearHistory.run(page, ["alerts"]).then(cleared => { if (cleared) reload(); })
//           (`page`: the id of the page's root item or of any item inside it)
// Kinds: "activity", "requests", "alerts", "usage". The callers' preselections: Family
// {"activity"}, Requests {"requests"}, Alerts {"alerts"}, Settings {"activity",
// "requests", "alerts"}.

#include <QAbstractListModel>
#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

namespace halcyne {

QCoro::Task<bool> runClearHistory(QObject *inside, QStringList preselectedKinds);

// The sum of a clear reply's "removed" counts: a missing or null "removed" is empty, a
// null count 0, a number taken truncated to a whole number, anything else 0.
qint64 removedTotal(const QVariant &reply);

class ClearHistory : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static ClearHistory *create(QQmlEngine *, QJSEngine *);
    // runClearHistory for QML; the task gives a bool.
    Q_INVOKABLE QCoro::QmlTask run(QObject *inside, const QStringList &preselectedKinds);

private:
    using QObject::QObject;
};

// A list of rows of named values, for small fixed lists; rows change in place.
class ClearHistoryRowsModel : public QAbstractListModel {
    Q_OBJECT
public:
    ClearHistoryRowsModel(QList<QByteArray> roles, QObject *parent = nullptr);
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void setRows(QList<QVariantMap> rows);
    void setValue(int row, const QByteArray &role, const QVariant &value);
    const QVariantMap &row(int row) const { return m_rows.at(row); }

private:
    QList<QByteArray> m_roles;
    QList<QVariantMap> m_rows;
};

// The sheet's choices: the kinds ticked (in the order they were ticked, the
// preselection first) and the child, none meaning all children.
class ClearHistoryController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList preselectedKinds READ preselectedKinds WRITE setPreselectedKinds NOTIFY changed)
    Q_PROPERTY(QVariantList familyChildren READ familyChildren WRITE setFamilyChildren NOTIFY changed)
    Q_PROPERTY(QAbstractListModel *kindOptions READ kindOptions CONSTANT)
    Q_PROPERTY(QAbstractListModel *childChoices READ childChoices CONSTANT)
    Q_PROPERTY(bool showsChildChoice READ showsChildChoice NOTIFY changed)
    Q_PROPERTY(bool allChildren READ allChildren NOTIFY changed)
    Q_PROPERTY(QStringList selectedKinds READ selectedKinds NOTIFY changed)
    Q_PROPERTY(QString confirmLabel READ confirmLabel NOTIFY changed)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed)

public:
    explicit ClearHistoryController(QObject *parent = nullptr);

    QStringList preselectedKinds() const { return m_preselected; }
    void setPreselectedKinds(const QStringList &kinds);
    QVariantList familyChildren() const { return m_children; }
    // The family's children, each a map with "id" and "name".
    void setFamilyChildren(const QVariantList &children);
    QAbstractListModel *kindOptions() { return &m_kinds; }
    QAbstractListModel *childChoices() { return &m_childRows; }

    bool showsChildChoice() const { return m_children.size() >= 2; }
    bool allChildren() const { return !m_selectedChild.has_value(); }
    QStringList selectedKinds() const { return m_selected; }
    std::optional<QString> selectedChildId() const { return m_selectedChild; }
    QString confirmLabel() const;
    bool canConfirm() const { return !m_selected.isEmpty(); }

    Q_INVOKABLE void setKindSelected(const QString &kind, bool selected);
    Q_INVOKABLE void toggleKind(const QString &kind);
    // A child's id, or an empty text for "All children".
    Q_INVOKABLE void chooseChild(const QString &childId);
    // What the sheet closes with: {"kinds": [...], "childId": text or null}.
    Q_INVOKABLE QVariantMap result() const;

Q_SIGNALS:
    void changed();

private:
    void refreshRows();

    QStringList m_preselected;
    QVariantList m_children;
    QStringList m_selected;
    std::optional<QString> m_selectedChild;
    ClearHistoryRowsModel m_kinds;
    ClearHistoryRowsModel m_childRows;
};

} // namespace halcyne
