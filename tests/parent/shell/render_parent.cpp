// Renders the parent shell's scenes to PNG files against a stand-in cloud service with a
// demo family, each in light and dark at a narrow and a wide window. Run under Xvfb with
// the xcb platform:
//   xvfb-run -a env QT_QPA_PLATFORM=xcb render_parent --out DIR scene.qml...
// Files are named <scene>-<light|dark>-<narrow|wide>.png.

#include "foundation/cloud/parent_api_client.h"
#include "foundation/state/app_notifiers.h"
#include "foundation/ui/app_theme.h"

#include "core/standin_server.h"

#include "scene_render.h"

#include <QGuiApplication>

#include <memory>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const auto args = halcyne::test::parseSceneArgs(app, "render_parent");
    if (!args)
        return 2;
    halcyne::test::initSceneApp();
    halcyne::AppTheme::instance().setReduceMotion(true);

    std::unique_ptr<halcyne::standin::StandinServer> server;
    halcyne::test::SceneRenderer renderer(*args);
    // A fresh family for every picture, so clearing or reading in one does not change
    // the next.
    renderer.beforeEachPicture = [&] {
        server.reset();
        server = std::make_unique<halcyne::standin::StandinServer>();
        halcyne::standin::installStandardModules(*server);
        server->listenLoopback();
        auto &parent = server->store().seedDemoFamily(QStringLiteral("priya@example.org"),
                                                      QStringLiteral("a long password"));
        parent.name = QStringLiteral("Priya Shah");
        server->store().addAlert(parent.familyId,
                                 {{"kind", "pin_failed"},
                                  {"title", "Wrong parent PIN"},
                                  {"body", "Someone entered a wrong parent PIN on Mia's laptop."},
                                  {"child_id", nullptr}});
        server->store().addAlert(parent.familyId, {{"kind", "device_registered"},
                                                   {"title", "A device was added"},
                                                   {"body", nullptr},
                                                   {"read", true},
                                                   {"child_id", nullptr}});
        auto &api = halcyne::ParentApiClient::instance();
        api.setBaseUrlForTesting(server->baseUrl());
        api.setSession(server->store().createSession(parent.id));
        halcyne::AppNotifiers::instance().setParentProfile(QVariant());
    };
    return renderer.renderFiles(*args);
}
