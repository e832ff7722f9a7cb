/*
 * Keeps a process-wide list of services, searched by name; an unknown name counts as unavailable.
 */
#include "foundation/platform/plugin_registry.h"

namespace halcyne {

PluginRegistry &PluginRegistry::instance()
{
    static PluginRegistry registry;
    return registry;
}

void PluginRegistry::Registrar::registerPlugin(bool available, const QString &detail)
{
    // Registering a name again overwrites its entry in place, keeping names unique and their order
    // unchanged.
    for (auto &plugin : m_registry.m_plugins) {
        if (plugin.name == m_name) {
            plugin.available = available;
            plugin.detail = detail;
            return;
        }
    }
    m_registry.m_plugins.append({m_name, available, detail});
}

bool PluginRegistry::isAvailable(const QString &name) const
{
    for (const auto &plugin : m_plugins)
        if (plugin.name == name)
            return plugin.available;
    return false;
}

} // namespace halcyne
