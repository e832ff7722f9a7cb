#include "program_start.h"

#include "app_delegate.h"
#include "heap_trim.h"
#include "startup_report.h"

#include "foundation/kit/brand_images.h"
#include "foundation/startup/app_init.h"
#include "foundation/startup/app_main.h"
#include "foundation/store/keychain_prefetch.h"
#include "foundation/store/secure_store.h"
#include "foundation/ui/font_warm_up.h"
#include "parent/welcome/welcome_controller.h"

#include <QGuiApplication>

namespace halcyne::runner {

std::unique_ptr<MainWindow> startProgram(QGuiApplication &app)
{
    // The values the start-up needs are read while the window is made.
    KeychainPrefetch::start({QString::fromLatin1(kSessionKey), QString::fromLatin1(kThemeKey),
                             QString::fromLatin1(kModeKey)});
    // So are the brand pictures of a new install's first screen; the ones not asked for
    // by the time the first frame is shown are dropped then.
    kit::BrandImages::prefetch(onboardingBrandImages());
    // And fontconfig's lookups, which the first screen's text waits for otherwise.
    warmUpFonts();
    AppDelegate::install(app);
    initApp();

    auto window = std::make_unique<MainWindow>();
    window->awakeFromNib();
    QObject::connect(window.get(), &QQuickWindow::frameSwapped, window.get(), [] { kit::BrandImages::release(); },
                     Qt::SingleShotConnection);
    trimHeapAfterStartUp(window.get());
    if (startupReportWanted())
        reportFirstFrame(window.get());
    appMain(window.get());
    return window;
}

} // namespace halcyne::runner
