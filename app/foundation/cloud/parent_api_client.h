#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace halcyne {

// The single cloud client of the parent side. It holds the parent's session token
// (mirrored in the secure store under "session").
class ParentApiClient : public QObject {
    Q_OBJECT
public:
    static ParentApiClient &instance();

    std::optional<QString> session() const { return m_session; }
    bool hasSession() const { return m_session.has_value(); }
    // Sets the in-memory session only; adoptSession and signOut also update the store.
    void setSession(std::optional<QString> session);

Q_SIGNALS:
    void sessionChanged();

private:
    ParentApiClient() = default;
    std::optional<QString> m_session;
};

} // namespace halcyne
