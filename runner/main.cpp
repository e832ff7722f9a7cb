#include "app_delegate.h"
#include "main_window.h"
#include "startup_report.h"

#include "foundation/startup/app_init.h"
#include "foundation/startup/app_main.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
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
