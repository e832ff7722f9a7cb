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
    Haptics *h = &instance();
    QQmlEngine::setObjectOwnership(h, QQmlEngine::CppOwnership);
    return h;
}

void Haptics::feedback(int kind)
{
    if (kind < Light || kind > Selection)
        return;
    ++m_counts[kind];
    if (hook)
        hook(Kind(kind));
}

int Haptics::count(Kind kind) const { return m_counts[kind]; }

int Haptics::total() const { return m_counts[0] + m_counts[1] + m_counts[2] + m_counts[3]; }

void Haptics::resetCounts()
{
    for (int &c : m_counts)
        c = 0;
}

} // namespace halcyne
