#include "parent_profile.h"

#include "app_notifiers.h"
#include "foundation/cloud/parent_api_client.h"

#include <QQmlEngine>

namespace halcyne {

QCoro::Task<> refreshParentProfile()
{
    try {
        auto &client = ParentApiClient::instance();
        const std::optional<QString> session = client.session();
        CloudJson record = co_await client.fetchProfile();
        // A reply for a session that has ended since (signed out, or another parent
        // signed in) is not this parent's record.
        if (!session || client.session() != session)
            co_return;
        AppNotifiers::instance().setParentProfile(jsonToVariant(record));
    } catch (...) {
        // Keep the last record; the shell shows no message for this.
    }
}

ParentProfile *ParentProfile::create(QQmlEngine *, QJSEngine *)
{
    static ParentProfile *instance = new ParentProfile; // lives as long as the app
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
}

void ParentProfile::refresh()
{
    refreshParentProfile(); // runs on by itself; it catches every failure
}

} // namespace halcyne
