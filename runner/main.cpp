#include "app_delegate.h"
#include "main_window.h"
#include "startup_report.h"

#include "foundation/startup/app_init.h"
#include "foundation/startup/app_main.h"
#include "foundation/store/keychain_secure_store.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    // The keychain client loads while the application and its window are made.
    halcyne::preloadKeychainClient();
    QGuiApplication app(argc, argv);
    halcyne::runner::AppDelegate::install(app);
    halcyne::initApp();

    halcyne::runner::MainWindow window;
    window.awakeFromNib();
    if (halcyne::runner::startupReportWanted())
        halcyne::runner::reportFirstFrame(&window);
    halcyne::appMain(&window);
    return app.exec();
}
