/*
 * Carries the choice of a child from the call that opens the dialog to a typed result.
 * showChildPicker passes its inputs as dialog properties and waits; the controller turns the
 * children, the current child and the allowance into entries and a first selection, which select()
 * then moves. The selection is an optional key with three states: none, the empty text for "No
 * child", or a child's id. confirmedValue() writes and childPickResultFrom() reads the same
 * format, a map with a "child" key, so the two must change together.
 */
#include "child_picker.h"

#include "foundation/ui/presenters.h"

#include <QJSValue>

namespace halcyne {

namespace {

QString textOf(const QVariantMap &map, const char *key)
{
    const QVariant value = map.value(QString::fromLatin1(key));
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

} // namespace

// --- The dialog from C++ ---------------------------------------------------------------

QCoro::Task<std::optional<ChildPickResult>> showChildPicker(QVariantList children, QString confirmLabel,
                                                             ChildPickerOptions options)
{
    QVariantMap properties{
        {QStringLiteral("children"), children},
        {QStringLiteral("confirmLabel"), confirmLabel},
        {QStringLiteral("title"), options.title},
        {QStringLiteral("subtitle"), options.subtitle},
        {QStringLiteral("eyebrow"), options.eyebrow.value_or(QString())},
        {QStringLiteral("allowNoChild"), options.allowNoChild},
    };
    // Left out when there is none, because the empty text already means that "No child" is
    // current.
    if (options.currentChildId)
        properties.insert(QStringLiteral("currentChildId"), *options.currentChildId);
    auto dialog = showAppDialog(QUrl(QStringLiteral("qrc:/Halcyne/ChildPickerDialog.qml")), properties, true);
    const QVariant closedWith = co_await std::move(dialog);
    co_return childPickResultFrom(closedWith);
}

std::optional<QString> pickedChildId(const ChildPickResult &result)
{
    if (!result.child)
        return std::nullopt;
    return textOf(*result.child, "id");
}

std::optional<ChildPickResult> childPickResultFrom(const QVariant &closedWith)
{
    // A value handed over from QML may still be a script value.
    const QVariant value = closedWith.metaType() == QMetaType::fromType<QJSValue>()
                               ? closedWith.value<QJSValue>().toVariant()
                               : closedWith;
    if (value.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap map = value.toMap();
    // The key's presence separates the outcomes: no "child" key means no pick, a null one means
    // "No child" was picked, and a value that is neither a map nor null is refused.
    const auto it = map.constFind(QStringLiteral("child"));
    if (it == map.cend())
        return std::nullopt;
    ChildPickResult result;
    if (it->typeId() == QMetaType::QVariantMap)
        result.child = it->toMap();
    else if (it->isValid() && !it->isNull())
        return std::nullopt;
    return result;
}

// --- Entries -----------------------------------------------------------------------------

int ChildChoicesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant ChildChoicesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const Entry &entry = m_entries.at(index.row());
    switch (role) {
    case ChildRole:
        return entry.child;
    case KeyRole:
        return entry.key;
    case SelectedRole:
        // An empty optional equals no key, not even the empty one, so with nothing selected the
        // "No child" entry isn't marked.
        return m_selected == entry.key;
    case CurrentRole:
        return m_current == entry.key;
    }
    return {};
}

QHash<int, QByteArray> ChildChoicesModel::roleNames() const
{
    return {{ChildRole, "child"}, {KeyRole, "key"}, {SelectedRole, "selected"}, {CurrentRole, "current"}};
}

void ChildChoicesModel::setEntries(QList<Entry> entries, std::optional<QString> selected,
                                   std::optional<QString> current)
{
    beginResetModel();
    m_entries = std::move(entries);
    m_selected = std::move(selected);
    m_current = std::move(current);
    endResetModel();
}

void ChildChoicesModel::setSelected(std::optional<QString> selected)
{
    if (m_selected == selected)
        return;
    m_selected = std::move(selected);
    // The whole range is announced because the entry losing the mark changes as well as the one
    // gaining it. No reset is needed, so the delegates stay.
    if (!m_entries.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_entries.size()) - 1), {SelectedRole});
}

// --- Controller --------------------------------------------------------------------------

ChildPickerController::ChildPickerController(QObject *parent) : QObject(parent) {}

void ChildPickerController::setChildren(const QVariantList &children)
{
    m_children = children;
    rebuild();
    Q_EMIT inputChanged();
}

QVariant ChildPickerController::currentChildIdValue() const
{
    return m_currentChildId ? QVariant(*m_currentChildId) : QVariant();
}

void ChildPickerController::setCurrentChildIdValue(const QVariant &id)
{
    m_currentChildId = id.typeId() == QMetaType::QString ? std::optional<QString>(id.toString()) : std::nullopt;
    rebuild();
    Q_EMIT inputChanged();
}

void ChildPickerController::setAllowNoChild(bool allow)
{
    m_allowNoChild = allow;
    rebuild();
    Q_EMIT inputChanged();
}

// Recomputes the entries and, until select() has been called, the selection from all inputs
// together. The order in which the properties are set therefore doesn't matter: a list with only
// "a" selects "a", and a current id "b" arriving next moves the selection to "b".
void ChildPickerController::rebuild()
{
    QList<ChildChoicesModel::Entry> entries;
    for (const QVariant &child : std::as_const(m_children))
        entries.append({child, textOf(child.toMap(), "id")});
    if (m_allowNoChild)
        entries.append({QVariant(), QString()});

    if (!m_selectionTouched) {
        // The first selection: the current child, else the only child, else none.
        if (m_currentChildId)
            m_selectedId = m_currentChildId;
        else if (m_children.size() == 1)
            m_selectedId = textOf(m_children.first().toMap(), "id");
        else
            m_selectedId.reset();
    }
    m_entries.setEntries(std::move(entries), m_selectedId, m_currentChildId);
    Q_EMIT selectionChanged();
}

QVariant ChildPickerController::selectedIdValue() const
{
    return m_selectedId ? QVariant(*m_selectedId) : QVariant();
}

std::optional<QVariantMap> ChildPickerController::selectedChild() const
{
    if (!m_selectedId)
        return std::nullopt;
    for (const QVariant &child : m_children) {
        const QVariantMap map = child.toMap();
        // The id must be present: textOf gives the empty text for a child without one, and that
        // would match the "No child" key.
        if (map.contains(QStringLiteral("id")) && textOf(map, "id") == *m_selectedId)
            return map;
    }
    return std::nullopt;
}

QString ChildPickerController::hint() const
{
    if (m_selectedId && m_selectedId->isEmpty() && m_allowNoChild)
        return QStringLiteral("Only the basic safe-browsing rules will apply.");
    const std::optional<QVariantMap> child = selectedChild();
    if (!child)
        return QStringLiteral("Tap a child to choose.");
    QString text = textOf(*child, "name") + QStringLiteral("'s rules will apply");
    const QString ageBand = textOf(*child, "age_band");
    if (!ageBand.isEmpty())
        text += QStringLiteral(" (ages ") + ageBand + QLatin1Char(')');
    return text + QLatin1Char('.');
}

bool ChildPickerController::canConfirm() const
{
    // Picking the current entry again is no change, so a picker opened on the current child can't
    // be confirmed until another entry is selected. With no current entry, an only child that has
    // an id is preselected and can be confirmed at once.
    if (!m_selectedId || m_selectedId == m_currentChildId)
        return false;
    // Only a listed entry can be confirmed.
    return m_selectedId->isEmpty() ? m_allowNoChild : selectedChild().has_value();
}

// Takes the key as it comes; canConfirm() turns down one that isn't listed. From here on rebuild()
// leaves the selection alone, even if that child leaves the list.
void ChildPickerController::select(const QString &key)
{
    m_selectionTouched = true;
    m_selectedId = key;
    m_entries.setSelected(m_selectedId);
    Q_EMIT selectionChanged();
}

QVariant ChildPickerController::confirmedValue() const
{
    if (!canConfirm())
        return {};
    const std::optional<QVariantMap> child = m_selectedId->isEmpty() ? std::nullopt : selectedChild();
    // The null value keeps the "child" key in the map; without the key, childPickResultFrom()
    // would take the answer for a dismissal.
    return QVariantMap{{QStringLiteral("child"), child ? QVariant(*child) : QVariant::fromValue(nullptr)}};
}

} // namespace halcyne
