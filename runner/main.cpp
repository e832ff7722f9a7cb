#include "app_delegate.h"
#include "main_window.h"
#include "startup_report.h"

#include "foundation/startup/app_init.h"
#include "foundation/startup/app_main.h"
#include "foundation/store/keychain_prefetch.h"
#include "foundation/store/secure_store.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    // The values the start-up needs are read while the window is made.
    halcyne::KeychainPrefetch::start({QString::fromLatin1(halcyne::kSessionKey),
                                      QString::fromLatin1(halcyne::kThemeKey),
                                      QString::fromLatin1(halcyne::kModeKey)});
    halcyne::runner::AppDelegate::install(app);
    halcyne::initApp();

    halcyne::runner::MainWindow window;
    window.awakeFromNib();
    if (halcyne::runner::startupReportWanted())
        halcyne::runner::reportFirstFrame(&window);
    halcyne::appMain(&window);
    return app.exec();
}
