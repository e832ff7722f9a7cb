#pragma once

// The route that shows a screen, as the screen's controller sees it: whether the screen
// is still open (its route not closed), whether it is the top route, whether the user
// can go back from it, and the navigation it may start. Screens of the app module are
// opened by their QML type name, e.g. push("VerifyEmailScreen", {{"email", e}}); the new
// screen's root item carries that name as its objectName.

#include <QCoroTask>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace halcyne {

class AppNavigator;

class ScreenRoute : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The screen's root item (the one the navigator shows as a route).
    Q_PROPERTY(QQuickItem *screen READ screen WRITE setScreen NOTIFY screenChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY routesChanged)

public:
    explicit ScreenRoute(QObject *parent = nullptr);

    QQuickItem *screen() const { return m_screen; }
    void setScreen(QQuickItem *screen);

    // The navigator holding the screen's route; null while the screen is in none.
    AppNavigator *navigator() const;
    // The screen's route, or 0 while it is in no navigator.
    int routeId() const;
    // The screen's route is still open: it was shown and has not been closed since.
    bool isOpen() const;
    // The screen's route is the navigator's top route (nothing lies over it).
    bool isTop() const;
    // There is a page below the screen's route to go back to.
    bool canGoBack() const;

    // Closes the screen's route when it is the top page and not the only one.
    Q_INVOKABLE bool goBack();

    // Pushes a page route to the module's screen of that type. Returns what it is
    // popped with.
    QCoro::Task<QVariant> push(const QString &screenType, QVariantMap properties = {});
    // Replaces every route with the screen of that type.
    void replaceAll(const QString &screenType, QVariantMap properties = {});
    // Replaces the screen's own route with the screen of that type.
    void replace(const QString &screenType, QVariantMap properties = {});

    // The page content for a screen type of the app module, and its properties with the
    // objectName added.
    static QVariant screenPage(const QString &screenType);
    static QVariantMap screenProperties(const QString &screenType, QVariantMap properties);

Q_SIGNALS:
    void screenChanged();
    void routesChanged();

private:
    void resolve() const;
    void follow(AppNavigator *navigator) const;

    QPointer<QQuickItem> m_screen;
    mutable int m_routeId = 0;
    mutable QPointer<AppNavigator> m_navigator;
    mutable QPointer<AppNavigator> m_followed;
    mutable QMetaObject::Connection m_followConnection;
};

} // namespace halcyne
