/*
 * Finds the navigator route that shows a given screen item and lets the screen's controller query
 * it and navigate from it. The lookup is lazy: the getters and navigation calls go through
 * resolve(), which keeps trying until the route is found and then caches its id and navigator. One
 * signal connection is held at a time, to the root navigator until the route is known and to the
 * route's own navigator afterwards, and it is passed on as routesChanged.
 */
#include "screen_route.h"

#include "foundation/ui/app_navigator.h"

#include <QUrl>

namespace halcyne {

ScreenRoute::ScreenRoute(QObject *parent) : QObject(parent) {}

void ScreenRoute::setScreen(QQuickItem *screen)
{
    if (m_screen == screen)
        return;
    m_screen = screen;
    m_routeId = 0;
    m_navigator = nullptr;
    // Until the navigator reports the screen's route, listen to the app's navigator:
    // its next change is the one that shows this screen.
    follow(AppNavigator::root());
    Q_EMIT screenChanged();
    Q_EMIT routesChanged();
}

void ScreenRoute::follow(AppNavigator *navigator) const
{
    if (m_followed == navigator)
        return;
    QObject::disconnect(m_followConnection);
    m_followed = navigator;
    if (navigator) {
        // The const getters reach this through resolve(), but connect() needs a non-const
        // receiver.
        auto *self = const_cast<ScreenRoute *>(this);
        m_followConnection = connect(navigator, &AppNavigator::routesChanged, self, &ScreenRoute::routesChanged);
    }
}

void ScreenRoute::resolve() const
{
    // A found id is kept even after its route closes, so isOpen() then gets false from hasRoute()
    // instead of starting a new lookup.
    if (m_routeId != 0 || !m_screen)
        return;
    const int id = AppNavigator::routeIdOf(m_screen);
    AppNavigator *navigator = id ? AppNavigator::ofRoute(id) : nullptr;
    if (!navigator)
        return;
    m_routeId = id;
    m_navigator = navigator;
    follow(navigator);
}

AppNavigator *ScreenRoute::navigator() const
{
    resolve();
    return m_navigator;
}

int ScreenRoute::routeId() const
{
    resolve();
    return m_routeId;
}

bool ScreenRoute::isOpen() const
{
    AppNavigator *nav = navigator();
    return nav && nav->hasRoute(m_routeId);
}

bool ScreenRoute::isTop() const
{
    // isOpen() has to run first: it resolves the route and rules out a null m_navigator.
    return isOpen() && m_navigator->topRouteId() == m_routeId;
}

bool ScreenRoute::canGoBack() const
{
    return isOpen() && m_navigator->pageCount() > 1;
}

bool ScreenRoute::goBack()
{
    return isOpen() && m_navigator->closeRoute(m_routeId);
}

QVariant ScreenRoute::screenPage(const QString &screenType)
{
    // Every QML file of the module lies at the resource root of its URI.
    return QUrl(QStringLiteral("qrc:/Halcyne/%1.qml").arg(screenType));
}

QVariantMap ScreenRoute::screenProperties(const QString &screenType, QVariantMap properties)
{
    // insert() overwrites, so an objectName given by the caller is replaced.
    properties.insert(QStringLiteral("objectName"), screenType);
    return properties;
}

QCoro::Task<QVariant> ScreenRoute::push(const QString &screenType, QVariantMap properties)
{
    AppNavigator *nav = navigator();
    // With no navigator the caller still gets a task it can await, which finishes at once with an
    // invalid QVariant.
    if (!nav)
        return []() -> QCoro::Task<QVariant> { co_return QVariant(); }();
    return nav->push(screenPage(screenType), screenProperties(screenType, std::move(properties)));
}

void ScreenRoute::replaceAll(const QString &screenType, QVariantMap properties)
{
    if (AppNavigator *nav = navigator())
        nav->replaceAll(screenPage(screenType), screenProperties(screenType, std::move(properties)));
}

void ScreenRoute::replace(const QString &screenType, QVariantMap properties)
{
    if (AppNavigator *nav = navigator())
        nav->replace(screenPage(screenType), screenProperties(screenType, std::move(properties)));
}

} // namespace halcyne
