#include "foundation/platform/haptics.h"

#include <QQmlEngine>

namespace halcyne {

Haptics &Haptics::instance()
{
    static Haptics *haptics = new Haptics; // lives as long as the app
    return *haptics;
}

Haptics *Haptics::create(QQmlEngine *, QJSEngine *)
{
    Haptics *haptics = &instance();
    QQmlEngine::setObjectOwnership(haptics, QQmlEngine::CppOwnership);
    return haptics;
}

void Haptics::play(Kind kind)
{
    if (kind < KeyPress || kind > Rejected)
        return;
    ++m_counts[kind];
    if (m_player)
        m_player(kind);
    Q_EMIT played(kind);
}

void Haptics::resetCounts()
{
    m_counts[0] = m_counts[1] = m_counts[2] = 0;
}

} // namespace halcyne
