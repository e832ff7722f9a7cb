#pragma once

// The first-run welcome screen's choice of whose device this is, and the layout rules
// of the onboarding frame that the welcome, account and set-up screens sit in.

#include "foundation/kit/brand_images.h"
#include "parent/welcome/screen_route.h"

#include <QCoroTask>
#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace halcyne {

// The onboarding frame's form at a window size: two panes from 900 px wide, the large
// brand glyph only in the two-pane form at a window height of 760 px or more.
bool onboardingIsWide(double windowWidth);
bool onboardingShowsLargeGlyph(double windowWidth, double windowHeight);

// The brand pictures the onboarding frame shows, at the sizes it shows them, in either
// form and theme: the first screen of a new install, decoded ahead while the program
// starts.
QList<kit::BrandImageRequest> onboardingBrandImages();

class OnboardingRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    static OnboardingRules *create(QQmlEngine *, QJSEngine *engine);
    Q_INVOKABLE bool isWide(double windowWidth) const { return onboardingIsWide(windowWidth); }
    Q_INVOKABLE bool showsLargeGlyph(double windowWidth, double windowHeight) const
    {
        return onboardingShowsLargeGlyph(windowWidth, windowHeight);
    }
};

// "Mine: I am a parent" stores the mode "parent" and replaces the welcome screen with
// the sign-in screen; "My child's device" pushes the child-device set-up over it and
// stores nothing. While the mode is being stored, neither card starts anything.
class WelcomeController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *screen READ screen WRITE setScreen NOTIFY screenChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit WelcomeController(QObject *parent = nullptr);

    QQuickItem *screen() const { return m_route.screen(); }
    void setScreen(QQuickItem *screen) { m_route.setScreen(screen); }
    bool busy() const { return m_busy; }

    Q_INVOKABLE void chooseParentMode();
    Q_INVOKABLE void openChildSetup();

Q_SIGNALS:
    void screenChanged();
    void busyChanged();

private:
    QCoro::Task<> storeParentModeAndSignIn();
    void setBusy(bool busy);

    ScreenRoute m_route;
    bool m_busy = false;
};

} // namespace halcyne
