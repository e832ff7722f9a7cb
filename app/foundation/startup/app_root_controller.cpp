/*
 * Turns the stored start mode and the presence of a session into the opening screen, and that
 * screen into the name QML reads. The controller keeps the choice and announces both of its
 * properties with one signal.
 */
#include "foundation/startup/app_root_controller.h"

namespace halcyne {

FirstScreen chooseFirstScreen(const std::optional<QString> &startMode, bool hasSession)
{
    if (startMode == QStringLiteral("child"))
        return FirstScreen::ChildHome;
    if (startMode == QStringLiteral("parent"))
        return hasSession ? FirstScreen::ParentShell : FirstScreen::SignIn;
    return FirstScreen::Welcome;
}

QString firstScreenName(FirstScreen screen)
{
    switch (screen) {
    case FirstScreen::ChildHome:
        return QStringLiteral("ChildHomeScreen");
    case FirstScreen::ParentShell:
        return QStringLiteral("ParentShell");
    case FirstScreen::SignIn:
        return QStringLiteral("SignInScreen");
    case FirstScreen::Welcome:
        break;
    }
    return QStringLiteral("WelcomeScreen");
}

AppRootController::AppRootController(QObject *parent) : QObject(parent) {}

void AppRootController::choose(std::optional<QString> startMode, bool hasSession)
{
    // A chosen screen doubles as the mark that choosing is over, so a second call neither replaces
    // the start mode nor emits again.
    if (m_firstScreen)
        return;
    m_startMode = std::move(startMode);
    m_firstScreen = chooseFirstScreen(m_startMode, hasSession);
    Q_EMIT chosen();
}

} // namespace halcyne
