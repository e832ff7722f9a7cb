#include "app_delegate.h"
#include "heap_trim.h"
#include "main_window.h"
#include "startup_report.h"

#include "foundation/kit/brand_images.h"
#include "foundation/startup/app_init.h"
#include "foundation/startup/app_main.h"
#include "foundation/store/keychain_prefetch.h"
#include "foundation/store/secure_store.h"
#include "foundation/ui/font_warm_up.h"
#include "parent/welcome/welcome_controller.h"

#include <QGuiApplication>

namespace {

// The scene graph packs small images into one shared texture, by default of the
// window's size rounded up to powers of two (2048 x 1024 for the usual window), which
// the graphics driver allocates whole at the first small image: 8 MB for a few icons
// and logos here. Qt's own smallest atlas holds them; a fuller one is followed by
// another, and larger images have textures of their own, so what is drawn is the same.
void sizeTextureAtlas()
{
    for (const char *name : {"QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT"})
        if (!qEnvironmentVariableIsSet(name))
            qputenv(name, "512");
}

} // namespace

int main(int argc, char *argv[])
{
    sizeTextureAtlas();
    QGuiApplication app(argc, argv);
    // The values the start-up needs are read while the window is made.
    halcyne::KeychainPrefetch::start({QString::fromLatin1(halcyne::kSessionKey),
                                      QString::fromLatin1(halcyne::kThemeKey),
                                      QString::fromLatin1(halcyne::kModeKey)});
    // So are the brand pictures of a new install's first screen; the ones not asked for
    // by the time the first frame is shown are dropped then.
    halcyne::kit::BrandImages::prefetch(halcyne::onboardingBrandImages());
    // And fontconfig's lookups, which the first screen's text waits for otherwise.
    halcyne::warmUpFonts();
    halcyne::runner::AppDelegate::install(app);
    halcyne::initApp();

    halcyne::runner::MainWindow window;
    window.awakeFromNib();
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [] { halcyne::kit::BrandImages::release(); },
                     Qt::SingleShotConnection);
    halcyne::runner::trimHeapAfterStartUp(&window);
    if (halcyne::runner::startupReportWanted())
        halcyne::runner::reportFirstFrame(&window);
    halcyne::appMain(&window);
    return app.exec();
}
