/*
 * Keeps which entry of the child picker is chosen and closes the dialog with it. Whether something
 * is chosen is held apart from the chosen key, because the empty key is a real choice: "No child".
 */
#include "child_picker_state.h"

#include "foundation/ui/app_navigator.h"

namespace halcyne::devices {

void ChildPickerState::componentComplete()
{
    // Runs once QML has set the initial properties, so the children and the current child are
    // known here. With several children and no current one, nothing is preselected.
    if (m_hasCurrent) {
        m_hasSelection = true;
        m_selected = m_currentChildId;
    } else if (m_children.size() == 1) {
        m_hasSelection = true;
        m_selected = m_children.first().toMap().value(QStringLiteral("id")).toString();
    }
    Q_EMIT changed();
}

QVariantList ChildPickerState::entries() const
{
    QVariantList out;
    auto entry = [&](const QString &key, const QVariant &child) {
        out.append(QVariantMap{{QStringLiteral("key"), key},
                               {QStringLiteral("child"), child},
                               {QStringLiteral("selected"), m_hasSelection && m_selected == key},
                               {QStringLiteral("current"), m_hasCurrent && m_currentChildId == key}});
    };
    for (const QVariant &child : m_children)
        entry(child.toMap().value(QStringLiteral("id")).toString(), child);
    if (m_allowNoChild)
        entry(QString(), QVariant::fromValue(nullptr));
    return out;
}

// With "a" as the current child, choosing "a" cannot be confirmed but "b" can; with no current
// child, any selection will do.
bool ChildPickerState::canConfirm() const
{
    return m_hasSelection && !(m_hasCurrent && m_selected == m_currentChildId);
}

void ChildPickerState::select(const QString &key)
{
    m_hasSelection = true;
    m_selected = key;
    Q_EMIT changed();
}

QVariantMap ChildPickerState::result() const
{
    return {{QStringLiteral("picked"), true}, {QStringLiteral("childId"), m_selected}};
}

} // namespace halcyne::devices

namespace halcyne::devices {

void ChildPickerState::confirm(QQuickItem *inside) const
{
    if (!canConfirm())
        return;
    // An id of 0 means no route was found, and then nothing is closed.
    const int id = AppNavigator::routeIdOf(inside);
    if (AppNavigator *navigator = id ? AppNavigator::ofRoute(id) : nullptr)
        navigator->closeRoute(id, result());
}

} // namespace halcyne::devices
