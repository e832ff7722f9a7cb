#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace halcyne {

// "The app came back to the front": the window becomes the active one again after the
// user was elsewhere. Screens that keep themselves current listen to `resumed`. Tests
// fire it with notifyResumed().
class AppActivation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
public:
    static AppActivation &instance();
    static AppActivation *create(QQmlEngine *, QJSEngine *);

    bool isActive() const { return m_active; }
    // Emits `resumed` as if the app had come back to the front.
    Q_INVOKABLE void notifyResumed();

Q_SIGNALS:
    void resumed();
    void activeChanged();

private:
    AppActivation();
    void applyState(bool active);

    bool m_active = true;
};

} // namespace halcyne
