/*
 * Sets the application's names and makes it quit with its last window; startProgram calls it
 * before initApp and before the window exists.
 */
#include "app_delegate.h"

#include <QGuiApplication>

namespace halcyne::runner {

void AppDelegate::install(QGuiApplication &app)
{
    app.setQuitOnLastWindowClosed(applicationShouldTerminateAfterLastWindowClosed());
    app.setApplicationName(QStringLiteral("Olvane Halcyne"));
    app.setApplicationDisplayName(QStringLiteral("Olvane Halcyne"));
    app.setOrganizationName(QStringLiteral("OlvaneLabs"));
}

} // namespace halcyne::runner
