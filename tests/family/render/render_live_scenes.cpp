// Renders screens that load their data from the cloud to PNG files, in light and dark
// at a narrow and a wide window, against an in-process stand-in with its demo family
// (the app signed in as its parent). Run under Xvfb with the xcb platform:
//   xvfb-run -a env QT_QPA_PLATFORM=xcb render_live_scenes --out DIR scene.qml...
// A scene is a QML file whose root item fills the window; it reads the demo family's
// ids from the context property `demo` ({"miaId", "leoId", "children"}). Files are
// named <scene>-<light|dark>-<narrow|wide>.png.

#include "core/standin_server.h"
#include "foundation/cloud/parent_api_client.h"
#include "foundation/state/app_notifiers.h"

#include "scene_render.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickView>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const auto args = halcyne::test::parseSceneArgs(app, "render_live_scenes");
    if (!args)
        return 2;
    halcyne::test::initSceneApp();

    halcyne::standin::StandinServer server;
    halcyne::standin::installStandardModules(server);
    if (!server.listenLoopback()) {
        std::fprintf(stderr, "the stand-in could not listen\n");
        return 1;
    }
    auto &store = server.store();
    halcyne::standin::Account &parent =
        store.seedDemoFamily(QStringLiteral("sam@example.com"), QStringLiteral("demo-password-1"));
    const auto children = store.children(parent.familyId);
    // A week of screen time for the report.
    store.addEvent(parent.familyId, children.at(0)->id,
                   halcyne::standin::Json{{"kind", "web_blocked"}, {"subject", "poker-night.example"},
                                          {"category", "gambling"}, {"device", "Mia's laptop"},
                                          {"at", halcyne::standin::toJson(halcyne::standin::isoText(store.now().addSecs(-300)))}});
    store.addEvent(parent.familyId, children.at(0)->id,
                   halcyne::standin::Json{{"kind", "web_blocked"}, {"subject", "chat-roulette.example"},
                                          {"category", "dating"}, {"device", "Mia's laptop"},
                                          {"at", halcyne::standin::toJson(halcyne::standin::isoText(store.now().addSecs(-200)))}});
    auto &client = halcyne::ParentApiClient::instance();
    client.setBaseUrlForTesting(server.baseUrl());
    client.setSession(store.createSession(parent.id));
    halcyne::AppNotifiers::instance().setParentProfile(QVariantMap{{QStringLiteral("name"), parent.name}});

    QVariantList childList;
    for (auto *child : children)
        childList.append(QVariantMap{{QStringLiteral("id"), child->id},
                                     {QStringLiteral("name"), child->name},
                                     {QStringLiteral("age_band"), child->ageBand}});
    const QVariantMap demo{{QStringLiteral("miaId"), children.at(0)->id},
                           {QStringLiteral("leoId"), children.at(1)->id},
                           {QStringLiteral("children"), childList}};

    halcyne::test::SceneRenderer renderer(*args);
    renderer.prepareView = [&](QQuickView &view) {
        view.rootContext()->setContextProperty(QStringLiteral("demo"), demo);
    };
    return renderer.renderFiles(*args);
}
