/*
 * Lets code inside a page reach the shell around it, and opens the Alerts page from anywhere. The
 * shell is found by climbing from the given object, first through QObject parents and then through
 * visual parents.
 */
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
    // From the first item on, the visual parents count. Only direct children are searched, so a
    // shell deeper in another branch is not picked up.
    for (auto *item = qobject_cast<QQuickItem *>(o); item; item = item->parentItem()) {
        if (auto *shell = item->findChild<ParentShellController *>(QString(), Qt::FindDirectChildrenOnly))
            return shell;
    }
    return nullptr;
}

// Shared by all callers; set before the push suspends, so a second call sees it.
bool g_alertsOpen = false;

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
    AppNavigator *navigator = AppNavigator::root();
    if (g_alertsOpen || !navigator)
        co_return;
    g_alertsOpen = true;
    // Swallowing the error ensures that the flag is cleared; otherwise a failed push would block
    // the page until restart.
    try {
        QVariantMap properties;
        properties.insert(QStringLiteral("objectName"), QStringLiteral("AlertsPage"));
        co_await navigator->push(QUrl(QStringLiteral("qrc:/Halcyne/AlertsPage.qml")), properties);
    } catch (...) {
    }
    g_alertsOpen = false;
}

ParentNavigation *ParentNavigation::create(QQmlEngine *, QJSEngine *)
{
    static ParentNavigation *instance = new ParentNavigation; // lives as long as the app
    // Keeps a QML engine from deleting the static instance.
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
}

QCoro::QmlTask ParentNavigation::openAlertsPage()
{
    return halcyne::openAlertsPage();
}

} // namespace halcyne
