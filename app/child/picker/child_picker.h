#pragma once

// The child picker: a dialog listing the family's children as tiles (and, when
// allowed, a "No child" entry), used to choose who uses a device.
//
// From C++:
//   const auto pick = co_await showChildPicker(children, QStringLiteral("Move device"), options);
//   if (!self || !pick) co_return;            // closed without a choice
//   const std::optional<QString> id = pickedChildId(*pick); // none: "No child"
//
// The dialog (ChildPickerDialog.qml) keeps its choice in a ChildPickerController and
// closes with {"child": <the child map or null>}; a dismissal gives no value.

#include <QAbstractListModel>
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace halcyne {

inline constexpr char kChildPickerTitle[] = "Whose device is this?";
inline constexpr char kChildPickerSubtitle[] = "It gets that child's rules and its activity shows on their page.";

// What the picker closed with: the chosen child's map, or none for "No child".
struct ChildPickResult {
    std::optional<QVariantMap> child;
};

struct ChildPickerOptions {
    std::optional<QString> currentChildId; // the empty text: "No child" is the current entry
    std::optional<QString> eyebrow;
    QString subtitle = QString::fromUtf8(kChildPickerSubtitle);
    QString title = QString::fromUtf8(kChildPickerTitle);
    bool allowNoChild = false;
};

// Opens the picker as the app's dialog (a tap outside closes it). Gives none when it
// was closed without a choice. `children` are child maps with "id", "name" and maybe
// "age_band".
QCoro::Task<std::optional<ChildPickResult>> showChildPicker(QVariantList children, QString confirmLabel,
                                                             ChildPickerOptions options = {});
// The id of the chosen child, none for "No child".
std::optional<QString> pickedChildId(const ChildPickResult &result);
// Reads the value the dialog closed with; none when it is not a pick.
std::optional<ChildPickResult> childPickResultFrom(const QVariant &closedWith);

// The picker's entries: one per child in list order, then "No child" when allowed.
class ChildChoicesModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role { ChildRole = Qt::UserRole + 1, KeyRole, SelectedRole, CurrentRole };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    struct Entry {
        QVariant child; // the child map, or null for "No child"
        QString key;    // the child's id, or the empty text for "No child"
    };
    void setEntries(QList<Entry> entries, std::optional<QString> selected, std::optional<QString> current);
    void setSelected(std::optional<QString> selected);

private:
    QList<Entry> m_entries;
    std::optional<QString> m_selected;
    std::optional<QString> m_current;
};

// The state of one open picker: its entries, the selected key, the hint and whether
// the choice can be confirmed.
class ChildPickerController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList children READ children WRITE setChildren NOTIFY inputChanged)
    // A text, or null/undefined for none.
    Q_PROPERTY(QVariant currentChildId READ currentChildIdValue WRITE setCurrentChildIdValue NOTIFY inputChanged)
    Q_PROPERTY(bool allowNoChild READ allowNoChild WRITE setAllowNoChild NOTIFY inputChanged)
    Q_PROPERTY(halcyne::ChildChoicesModel *entries READ entries CONSTANT)
    Q_PROPERTY(QVariant selectedId READ selectedIdValue NOTIFY selectionChanged)
    Q_PROPERTY(QString hint READ hint NOTIFY selectionChanged)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY selectionChanged)

public:
    explicit ChildPickerController(QObject *parent = nullptr);

    QVariantList children() const { return m_children; }
    void setChildren(const QVariantList &children);
    QVariant currentChildIdValue() const;
    void setCurrentChildIdValue(const QVariant &id);
    std::optional<QString> currentChildId() const { return m_currentChildId; }
    bool allowNoChild() const { return m_allowNoChild; }
    void setAllowNoChild(bool allow);
    ChildChoicesModel *entries() { return &m_entries; }

    std::optional<QString> selectedId() const { return m_selectedId; }
    QVariant selectedIdValue() const;
    // The first child whose "id" is the selected key, or none.
    std::optional<QVariantMap> selectedChild() const;
    QString hint() const;
    bool canConfirm() const;

    Q_INVOKABLE void select(const QString &key);
    // What the dialog closes with on confirm: {"child": map or null}; null when it
    // cannot be confirmed.
    Q_INVOKABLE QVariant confirmedValue() const;

Q_SIGNALS:
    void inputChanged();
    void selectionChanged();

private:
    void rebuild();

    QVariantList m_children;
    std::optional<QString> m_currentChildId;
    bool m_allowNoChild = false;
    // Once the user (or the first rule) chose, later input changes keep the choice.
    bool m_selectionTouched = false;
    std::optional<QString> m_selectedId;
    ChildChoicesModel m_entries;
};

} // namespace halcyne
