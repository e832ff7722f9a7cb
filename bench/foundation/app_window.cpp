// The program's own start-up path (main window, plugins, device channel, the app's
// start-up sequence and root view), with an in-memory secure store so the figure is
// the app's and not the keyring daemon's.
#include "first_frame_report.h"

#include "app_delegate.h"
#include "main_window.h"

#include "foundation/startup/app_init.h"
#include "foundation/startup/app_main.h"
#include "foundation/store/memory_secure_store.h"

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    halcyne::runner::AppDelegate::install(app);
    halcyne::initApp();
    halcyne::installSecureStore(std::make_unique<halcyne::MemorySecureStore>());

    halcyne::runner::MainWindow window;
    window.awakeFromNib();
    reportFirstFrame(&window);
    halcyne::appMain(&window);
    return app.exec();
}
