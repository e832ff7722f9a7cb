#pragma once

// The child-device set-up: pairs this device with the family, with a pairing code
// from the parent app or with a parent's sign-in and the chosen child, then stores
// the mode "child" and opens the child home for good.
//
// The parent's session of the sign-in way belongs to the run alone: it is held by a
// transient cloud client (never the app's, never the secure store) and ended at the
// service before the run ends, whichever way it ends. The way is recorded when the
// run starts; while it runs the way cannot be switched and the screen cannot be left.

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace halcyne {

class ChildSetupController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool signInMode READ signInMode WRITE setSignInMode NOTIFY signInModeChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY textsChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY textsChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY textsChanged)
    Q_PROPERTY(QString buttonLabel READ buttonLabel NOTIFY busyChanged)

public:
    static constexpr char kEmptyCodeMessage[] = "Type the pairing code from the parent app.";
    static constexpr char kNoChildMessage[] = "Add a child in the parent app first.";

    explicit ChildSetupController(QObject *parent = nullptr);
    ~ChildSetupController() override;

    bool signInMode() const { return m_signInMode; }
    // Refused while a run is going: the run keeps the way it started with.
    void setSignInMode(bool signInMode);
    bool busy() const { return m_busy; }
    QString error() const { return m_error; }
    QString code() const { return m_code; }
    void setCode(const QString &code);
    QString email() const { return m_email; }
    void setEmail(const QString &email);
    QString password() const { return m_password; }
    void setPassword(const QString &password);
    QString buttonLabel() const;

    // The main button: starts a run unless one is going.
    Q_INVOKABLE void run();
    // The run itself, for callers that wait for it. Never throws.
    QCoro::Task<> runSetup();

    // The success view's text, naming the child when one is known.
    static QString successText(const std::optional<QString> &childName);

Q_SIGNALS:
    void signInModeChanged();
    void busyChanged();
    void errorChanged();
    void textsChanged();

private:
    void setBusy(bool busy);
    void setError(const QString &error);

    bool m_signInMode = false;
    bool m_busy = false;
    QString m_error;
    QString m_code;
    QString m_email;
    QString m_password;
};

} // namespace halcyne
