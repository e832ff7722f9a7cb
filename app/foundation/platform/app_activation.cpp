/*
 * Reduces Qt's application states to active or not, on one object shared by C++ and QML. Repeats
 * are dropped, and the new state is stored before the signals go out, so listeners read the
 * current value.
 */
#include "foundation/platform/app_activation.h"

#include <QGuiApplication>
#include <QQmlEngine>

namespace halcyne {

AppActivation::AppActivation()
{
    // Without a QGuiApplication the cast gives null and m_active stays true, so create the
    // application first.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        m_active = app->applicationState() == Qt::ApplicationActive;
        connect(app, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) { applyState(state == Qt::ApplicationActive); });
    }
}

AppActivation &AppActivation::instance()
{
    static AppActivation *activation = new AppActivation; // lives as long as the app
    return *activation;
}

AppActivation *AppActivation::create(QQmlEngine *, QJSEngine *)
{
    AppActivation *activation = &instance();
    QQmlEngine::setObjectOwnership(activation, QQmlEngine::CppOwnership);
    return activation;
}

void AppActivation::applyState(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    Q_EMIT activeChanged();
    if (active)
        Q_EMIT resumed();
}

void AppActivation::notifyResumed()
{
    Q_EMIT resumed();
}

} // namespace halcyne
