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

// What the root view shows. The view is built while the stored values are still being
// read, so it starts with no screen; once the start mode read at start is known the
// first screen is chosen from it, once for the life of the root view.
class AppRootController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the start-up")
    Q_PROPERTY(QString startMode READ startMode NOTIFY chosen)
    // Empty until chosen.
    Q_PROPERTY(QString firstScreen READ firstScreen NOTIFY chosen)

public:
    explicit AppRootController(QObject *parent = nullptr);

    // Chooses the first screen; later calls change nothing.
    void choose(std::optional<QString> startMode, bool hasSession);

    QString startMode() const { return m_startMode.value_or(QString()); }
    QString firstScreen() const { return m_firstScreen ? firstScreenName(*m_firstScreen) : QString(); }

Q_SIGNALS:
    void chosen();

private:
    std::optional<QString> m_startMode;
    std::optional<FirstScreen> m_firstScreen;
};

} // namespace halcyne
