#include "welcome_controller.h"

#include "foundation/kit/kit_rules.h"
#include "foundation/store/secure_store.h"

#include <QDebug>
#include <QJSEngine>
#include <QPointer>

namespace halcyne {

bool onboardingIsWide(double windowWidth)
{
    return windowWidth >= 900;
}

bool onboardingShowsLargeGlyph(double windowWidth, double windowHeight)
{
    return onboardingIsWide(windowWidth) && windowHeight >= 760;
}

QList<kit::BrandImageRequest> onboardingBrandImages()
{
    // As OnboardingFrame.qml sizes them: the glyphs beside the wordmark (34) and above the
    // title (150); the maker's logo 22 high on the wide form's panel (always on dark) and
    // 20 high under the narrow form (either theme).
    const auto glyph = [](int size) {
        const int side = kit::brandImageDecodedSide(size);
        return kit::BrandImageRequest{QStringLiteral("glyph_white"), QSize(side, side)};
    };
    const auto logo = [](const char *name, int height) {
        return kit::BrandImageRequest{QString::fromLatin1(name), QSize(0, kit::brandImageDecodedSide(height))};
    };
    return {glyph(34), glyph(150), logo("olvane-labs-dark", 22), logo("olvane-labs", 20), logo("olvane-labs-dark", 20)};
}

OnboardingRules *OnboardingRules::create(QQmlEngine *, QJSEngine *engine)
{
    return new OnboardingRules(engine);
}

WelcomeController::WelcomeController(QObject *parent) : QObject(parent)
{
    connect(&m_route, &ScreenRoute::screenChanged, this, &WelcomeController::screenChanged);
}

void WelcomeController::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void WelcomeController::chooseParentMode()
{
    if (m_busy || !m_route.isTop())
        return;
    setBusy(true);
    storeParentModeAndSignIn();
}

QCoro::Task<> WelcomeController::storeParentModeAndSignIn()
{
    QPointer<WelcomeController> self(this);
    bool stored = false;
    try {
        co_await writeSecureValue(QString::fromLatin1(kModeKey), QStringLiteral("parent"));
        stored = true;
    } catch (const std::exception &e) {
        // Not shown: the welcome screen stays and the parent may tap again.
        qDebug() << "Halcyne could not store the device's mode:" << e.what();
    } catch (...) {
        qDebug() << "Halcyne could not store the device's mode";
    }
    if (!self || !self->m_route.isOpen())
        co_return;
    self->setBusy(false);
    // The welcome screen leaves the stack, so the sign-in screen has no way back.
    if (stored && self->m_route.isTop())
        self->m_route.replace(QStringLiteral("SignInScreen"));
}

void WelcomeController::openChildSetup()
{
    // A second tap finds the set-up screen already on top and opens nothing more.
    if (m_busy || !m_route.isTop())
        return;
    m_route.push(QStringLiteral("ChildSetupScreen"));
}

} // namespace halcyne
