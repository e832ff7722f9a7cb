#pragma once

#include <QList>
#include <QString>

namespace halcyne {

// One platform service the app can use, as the host program registered it.
struct PlatformPlugin {
    QString name;
    bool available = false;
    QString detail; // what serves it, or why it is unavailable here
};

// The platform services the host program registered, in registration order. The app
// asks it whether a kind of service is there before using it.
class PluginRegistry {
public:
    static PluginRegistry &instance();

    class Registrar {
    public:
        void registerPlugin(bool available, const QString &detail);

    private:
        friend class PluginRegistry;
        Registrar(PluginRegistry &registry, QString name) : m_registry(registry), m_name(std::move(name)) {}
        PluginRegistry &m_registry;
        QString m_name;
    };

    Registrar registrarFor(const QString &name) { return Registrar(*this, name); }
    QList<PlatformPlugin> plugins() const { return m_plugins; }
    bool isAvailable(const QString &name) const;
    void clear() { m_plugins.clear(); }

private:
    QList<PlatformPlugin> m_plugins;
};

} // namespace halcyne
