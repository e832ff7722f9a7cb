#include "foundation/cloud/parent_api_client.h"

namespace halcyne {

ParentApiClient &ParentApiClient::instance()
{
    static ParentApiClient *client = new ParentApiClient; // lives as long as the app
    return *client;
}

void ParentApiClient::setSession(std::optional<QString> session)
{
    if (m_session == session)
        return;
    m_session = std::move(session);
    Q_EMIT sessionChanged();
}

} // namespace halcyne
