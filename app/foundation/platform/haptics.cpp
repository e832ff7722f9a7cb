/*
 * Counts each valid request, hands it to the installed player, then signals it, so listeners
 * already see the new count.
 */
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
    // Kind indexes m_counts, so KindCount and values outside the enum must be dropped here.
    if (kind < KeyPress || kind >= KindCount)
        return;
    ++m_counts[kind];
    if (m_player)
        m_player(kind);
    Q_EMIT played(kind);
}

int Haptics::playCount() const
{
    int total = 0;
    for (int count : m_counts)
        total += count;
    return total;
}

void Haptics::resetCounts()
{
    for (int &count : m_counts)
        count = 0;
}

} // namespace halcyne
