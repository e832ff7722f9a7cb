/*
 * Registers QML types once per process and sets each engine's import paths.
 */
#include "foundation/startup/app_init.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QCoroQml>

// Declared at global scope; inside halcyne it would name a different function.
void qml_register_types_Halcyne();

namespace halcyne {

void initApp()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    qml_register_types_Halcyne();
    QCoro::Qml::registerTypes();
}

void addAppImportPaths(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImportPath(QCoreApplication::applicationDirPath());
}

} // namespace halcyne
