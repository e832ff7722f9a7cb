#include "parent_navigation.h"

#include "parent/shell/parent_shell.h"

#include "foundation/ui/app_navigator.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

namespace halcyne {

namespace {

// The shell's state object sits directly under the shell's root item.
ParentShellController *shellAbove(QObject *inside)
{
    QObject *o = inside;
    while (o && !qobject_cast<QQuickItem *>(o)) {
        if (auto *shell = qobject_cast<ParentShellController *>(o))
            return shell;
        o = o->parent();
    }
    for (auto *item = qobject_cast<QQuickItem *>(o); item; item = item->parentItem()) {
        if (auto *shell = item->findChild<ParentShellController *>(QString(), Qt::FindDirectChildrenOnly))
            return shell;
    }
    return nullptr;
}

} // namespace

bool selectParentTab(QObject *inside, int page)
{
    if (page < 0 || page >= kParentPageCount)
        return false;
    ParentShellController *shell = shellAbove(inside);
    if (!shell)
        return false;
    shell->selectPage(page);
    return true;
}

QCoro::Task<> openAlertsPage()
{
    // The Alerts page pushed last, while it is open on its navigator.
    static QPointer<AppNavigator> openOn;
    static int openRoute = 0;
    AppNavigator *navigator = AppNavigator::root();
    if (!navigator || (openOn && openOn->hasRoute(openRoute)))
        co_return;
    try {
        QVariantMap properties;
        properties.insert(QStringLiteral("objectName"), QStringLiteral("AlertsPage"));
        QCoro::Task<QVariant> closed =
            navigator->push(QUrl(QStringLiteral("qrc:/Halcyne/AlertsPage.qml")), properties);
        openOn = navigator;
        openRoute = navigator->topRouteId();
        co_await std::move(closed);
    } catch (...) {
    }
}

ParentNavigation *ParentNavigation::create(QQmlEngine *, QJSEngine *)
{
    static ParentNavigation *instance = new ParentNavigation; // lives as long as the app
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
}

QCoro::QmlTask ParentNavigation::openAlertsPage()
{
    return halcyne::openAlertsPage();
}

} // namespace halcyne
