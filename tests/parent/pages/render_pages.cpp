// Renders the parent pages to PNG files against the stand-in cloud with the demo family
// (signed in, a few more requests and notification choices), each scene in light and
// dark at a narrow and a wide window. Run under Xvfb with the xcb platform:
//   xvfb-run -a env QT_QPA_PLATFORM=xcb render_pages --out DIR scene.qml...
// Files are named <scene>-<light|dark>-<narrow|wide>.png.

#include "core/standin_server.h"
#include "foundation/cloud/parent_api_client.h"

#include "await_task.h"
#include "scene_render.h"

#include <QGuiApplication>

#include <cstdio>

using namespace halcyne;
namespace sd = halcyne::standin;

namespace {

void seed(sd::StandinServer &server)
{
    sd::Account &parent = server.store().seedDemoFamily(QStringLiteral("sam@example.com"), QStringLiteral("pw-123456"));
    parent.notify = sd::Json{{"web_blocked", {{"push", true}, {"email", true}}},
                             {"request", {{"push", true}, {"email", false}}},
                             {"tamper", {{"push", true}, {"email", true}}},
                             {"limit_reached", {{"push", false}, {"email", false}}},
                             {"homework_mode", {{"push", false}, {"email", true}}}};
    const auto children = server.store().children(parent.familyId);
    sd::Child *mia = children.at(0);
    sd::Child *leo = children.at(1);
    const QDateTime t = server.store().now();
    auto add = [&](sd::Child *child, sd::Json record) {
        record["child_id"] = sd::toJson(child->id);
        record["child_name"] = sd::toJson(child->name);
        server.store().addRequest(parent.familyId, child->id, QString(), record);
    };
    add(leo, sd::Json{{"kind", "app"}, {"minutes", 0}, {"label", "Minecraft"}, {"subject", "Minecraft"},
                      {"status", "pending"}, {"created_at", sd::toJson(sd::isoText(t.addSecs(-300)))},
                      {"valid_until", nullptr}, {"message", "<b>Please!</b> Just for the castle."}});
    add(mia, sd::Json{{"kind", "website"}, {"minutes", 90}, {"label", nullptr}, {"subject", "khanacademy.org"},
                      {"status", "approved"}, {"created_at", sd::toJson(sd::isoText(t.addSecs(-5400)))},
                      {"valid_until", sd::toJson(sd::isoText(t.addSecs(3600)))}, {"message", nullptr}});
    add(leo, sd::Json{{"kind", "time"}, {"minutes", 15}, {"label", nullptr}, {"subject", nullptr},
                      {"status", "expired"}, {"created_at", sd::toJson(sd::isoText(t.addDays(-2)))},
                      {"valid_until", nullptr}, {"message", ""}});
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const auto args = test::parseSceneArgs(app, "render_pages");
    if (!args)
        return 2;
    test::initSceneApp();

    sd::StandinServer server;
    sd::installStandardModules(server);
    if (server.listenLoopback() == 0) {
        std::fprintf(stderr, "the stand-in could not listen\n");
        return 1;
    }
    seed(server);
    auto &client = ParentApiClient::instance();
    client.setBaseUrlForTesting(server.baseUrl());
    try {
        test::await(client.signIn(QStringLiteral("sam@example.com"), QStringLiteral("pw-123456")));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "sign-in failed: %s\n", e.what());
        return 1;
    }

    // Tall windows, so a whole page shows in one picture.
    test::SceneRenderer renderer(*args, {{QStringLiteral("narrow"), QSize(420, 1700)},
                                             {QStringLiteral("wide"), QSize(1280, 1250)}});
    return renderer.renderFiles(*args);
}
