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

AppRootController::AppRootController(std::optional<QString> startMode, bool hasSession, QObject *parent)
    : QObject(parent), m_startMode(std::move(startMode)),
      m_firstScreen(chooseFirstScreen(m_startMode, hasSession))
{
}

} // namespace halcyne
