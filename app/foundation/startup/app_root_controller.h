#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace halcyne {

// The screens the app can open with.
enum class FirstScreen { ChildHome, ParentShell, SignIn, Welcome };

// "child" opens the child home whatever the session; "parent" opens the parent shell
// with a session and sign-in without one; anything else opens the first-run welcome.
FirstScreen chooseFirstScreen(const std::optional<QString> &startMode, bool hasSession);
// The screen's name as its QML type is called ("ChildHomeScreen", ...).
QString firstScreenName(FirstScreen screen);

// What the root view shows: the start mode read at start (fixed for the life of the
// root view) and the first screen chosen from it.
class AppRootController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the start-up")
    Q_PROPERTY(QString startMode READ startMode CONSTANT)
    Q_PROPERTY(QString firstScreen READ firstScreen CONSTANT)

public:
    AppRootController(std::optional<QString> startMode, bool hasSession, QObject *parent = nullptr);

    QString startMode() const { return m_startMode.value_or(QString()); }
    QString firstScreen() const { return firstScreenName(m_firstScreen); }
    FirstScreen firstScreenKind() const { return m_firstScreen; }

private:
    std::optional<QString> m_startMode;
    FirstScreen m_firstScreen;
};

} // namespace halcyne
