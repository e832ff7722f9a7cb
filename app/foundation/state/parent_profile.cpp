#include "parent_profile.h"

#include "app_notifiers.h"
#include "foundation/cloud/parent_api_client.h"

#include <QQmlEngine>

namespace halcyne {

QCoro::Task<> refreshParentProfile()
{
    try {
        CloudJson record = co_await ParentApiClient::instance().fetchProfile();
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
