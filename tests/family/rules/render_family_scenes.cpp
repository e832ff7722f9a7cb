// Renders the child page, the rules editor's sections and its dialogs to PNG files, in
// light and dark at a narrow and a wide window, against a stand-in family served
// in-process, so the pictures show real loads. Run under Xvfb with the xcb platform:
//   xvfb-run -a env QT_QPA_PLATFORM=xcb render_family_scenes --out DIR scene.qml...
// Scenes read the family from the FamilyScene singleton (module HalcyneFamilyScenes).

#include "core/standin_server.h"
#include "parent/parent_module.h"

#include "foundation/cloud/parent_api_client.h"
#include "foundation/json/json_value.h"

#include "scene_render.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QtQml/qqml.h>

#include <cstdio>

namespace sd = halcyne::standin;

namespace {

class FamilyScene : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString childId MEMBER childId CONSTANT)
    Q_PROPERTY(QString childName MEMBER childName CONSTANT)
    Q_PROPERTY(QVariantList catalogApps MEMBER catalogApps CONSTANT)
public:
    QString childId;
    QString childName;
    QVariantList catalogApps;
};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const auto args = halcyne::test::parseSceneArgs(app, "render_family_scenes");
    if (!args)
        return 2;
    halcyne::test::initSceneApp();

    // A family whose child has rules worth looking at and an iPad, so the note shows.
    sd::StandinServer server;
    sd::installStandardModules(server);
    if (!server.listenLoopback()) {
        std::fprintf(stderr, "could not listen on loopback\n");
        return 1;
    }
    sd::Account &parent = server.store().createAccount(QStringLiteral("sam@example.com"), QStringLiteral("pw-123456"),
                                                       QStringLiteral("Sam"), QStringLiteral("DE"),
                                                       QStringLiteral("Europe/Berlin"));
    parent.verified = true;
    sd::Child &child = server.store().addChild(parent.familyId, QStringLiteral("Mia <b>Rose</b>"),
                                               QStringLiteral("9-12"), QStringLiteral("balanced"));
    halcyne::Json policy = child.policy;
    policy["time"]["daily"]["sat"] = nullptr;
    policy["time"]["schedules"].push_back(halcyne::Json{{"id", "s2"}, {"kind", "homework"}, {"name", "Homework <i>time</i>"},
                                                        {"days", {"mon", "tue", "wed", "thu"}}, {"start", "16:30"},
                                                        {"end", "18:00"}, {"allow", {"education", "photo_and_video"}}});
    policy["apps"]["rules"] = halcyne::Json::array(
        {halcyne::Json{{"app", "com.roblox.client"}, {"platform", "android"}, {"name", "Roblox"}, {"mode", "limit"}, {"minutes", 30}},
         halcyne::Json{{"app", "com.zhiliaoapp.musically"}, {"platform", "ios"}, {"name", "TikTok"}, {"mode", "block"}, {"minutes", 0}}});
    policy["web"]["block"] = {"casino.example", "games.example.com", "videos.example.net"};
    policy["web"]["allow"] = {"khanacademy.org"};
    server.store().setPolicy(child, policy);
    server.store().addDevice(parent.familyId, halcyne::Json{{"name", "Mia's iPad"}, {"platform", "ios"},
                                                            {"child_id", child.id.toStdString()}});
    halcyne::ParentApiClient::instance().setBaseUrlForTesting(server.baseUrl());
    halcyne::ParentApiClient::instance().setSession(server.store().createSession(parent.id));

    static FamilyScene scene; // copied into each view's engine
    scene.childId = child.id;
    scene.childName = child.name;
    scene.catalogApps = halcyne::jsonToVariant(sd::appCatalog()["apps"]).toList();
    qmlRegisterSingletonType<FamilyScene>("HalcyneFamilyScenes", 1, 0, "FamilyScene", [](QQmlEngine *, QJSEngine *) {
        auto *copy = new FamilyScene;
        copy->childId = scene.childId;
        copy->childName = scene.childName;
        copy->catalogApps = scene.catalogApps;
        return copy;
    });

    return halcyne::test::SceneRenderer(*args).renderFiles(*args);
}

#include "render_family_scenes.moc"
