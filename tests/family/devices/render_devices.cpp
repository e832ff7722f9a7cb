// Pictures of the devices page and its dialogs against an in-process stand-in, each in
// light and dark at a narrow and a wide window, for looking at:
//   ninja render_devices  ->  render/devices/<scene>-<light|dark>-<narrow|wide>.png

#include "devices_page_controller.h"

#include "foundation/cloud/parent_api_client.h"
#include "foundation/ui/app_navigator.h"
#include "foundation/ui/presenters.h"

#include "core/standin_server.h"

#include "scene_render.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>

#include <cstdio>
#include <functional>

using namespace halcyne;
namespace sd = halcyne::standin;

namespace {

// Builds a device record as the store keeps it. An empty child id becomes JSON null, meaning no
// child is assigned, and needs_attention is always the opposite of ok. The last-seen time is
// counted back from now, so 120 gives a device seen two minutes ago whenever the pictures are
// made.
sd::Json device(const char *name, const char *platform, const char *model, const QString &child, bool ok,
                sd::Json protection, qint64 secondsAgo, bool current = true)
{
    return sd::Json{{"name", name},
                    {"model", model},
                    {"platform", platform},
                    {"child_id", child.isEmpty() ? sd::Json(nullptr) : sd::Json(child.toStdString())},
                    {"last_seen_at", sd::isoText(QDateTime::currentDateTimeUtc().addSecs(-secondsAgo)).toStdString()},
                    {"protection_ok", ok},
                    {"needs_attention", !ok},
                    {"protection", protection},
                    {"policy_current", current},
                    {"os_version", "14.5"},
                    {"app_version", "1.0.0"},
                    {"registered_at", "2026-01-02T10:00:00Z"}};
}

} // namespace

// Returns 2 when the arguments don't parse, 1 when any picture failed and 0 otherwise, so a build
// step can tell the cases apart.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const auto args = test::parseSceneArgs(app, "render_devices", false);
    if (!args)
        return 2;
    test::initSceneApp();

    sd::StandinServer server;
    sd::installStandardModules(server);
    // The server has to be listening before its base URL is handed to the API client further down.
    server.listenLoopback();
    sd::FamilyStore &store = server.store();
    sd::Account &full = store.createAccount(QStringLiteral("p@example.org"), QStringLiteral("a long password"),
                                            QStringLiteral("Sam"), QStringLiteral("DE"), QStringLiteral("Europe/Berlin"));
    // The ids are kept as strings of their own because the devices below and the scene callbacks
    // refer to the children by id.
    const QString mia = store.addChild(full.familyId, QStringLiteral("Mia"), QStringLiteral("9-12"), QStringLiteral("balanced")).id;
    const QString leo = store.addChild(full.familyId, QStringLiteral("Leo"), QStringLiteral("13-15"), QStringLiteral("strict")).id;
    // The healthy case: every protection flag is true, the policy is current and it was seen two
    // minutes ago. Its id is kept because the device sheet and most of the dialogs open on this
    // device.
    const QString macId = store.addDevice(full.familyId,
                                          device("Mia's MacBook Air", "macos", "MacBookAir10,1", mia, true,
                                                 sd::Json::parse(R"({"filter": true, "extension": true, "service": true,
                                                    "system_extension": true, "notifications": true, "standard_account": true,
                                                    "usage_access": true})"),
                                                 120))
                                .id;
    // The troubled case: several protections are off, it was last seen 3 * 3600 = 10800 seconds
    // ago, and the final false marks its policy as out of date.
    store.addDevice(full.familyId, device("Leo's Pixel 8", "android", "Pixel 8", leo, false,
                                          sd::Json::parse(R"({"vpn": true, "always_on": false, "battery": false,
                                                              "accessibility": true, "filter": false})"),
                                          3 * 3600, false));
    // The unassigned case: the empty child id is stored as null. At 26 hours, its last-seen time
    // lies more than a day back.
    store.addDevice(full.familyId, device("Family iPad", "ios", "iPad13,1", QString(), true,
                                          sd::Json::parse(R"({"family_controls": true, "content_filter": true})"), 26 * 3600));
    const QString fullSession = store.createSession(full.id);
    // A second account with no children or devices, so the same page can be pictured in its empty
    // state just by switching sessions.
    sd::Account &empty = store.createAccount(QStringLiteral("q@example.org"), QStringLiteral("a long password"),
                                             QStringLiteral("Ana"), QStringLiteral("DE"), QStringLiteral("Europe/Berlin"));
    const QString emptySession = store.createSession(empty.id);
    ParentApiClient::instance().setBaseUrlForTesting(server.baseUrl());

    // The session decides whose data the page shows. An empty open callback means the page itself
    // is the picture.
    struct Scene {
        const char *name;
        QString session;
        std::function<void(devices::DevicesPageController *)> open;
    };
    // The callbacks capture macId and mia by reference, which holds because the list is used only
    // while main is running.
    const QList<Scene> scenes{
        {"devices_page", fullSession, nullptr},
        {"devices_empty", emptySession, nullptr},
        {"device_sheet", fullSession, [&](devices::DevicesPageController *c) { c->openDevice(macId); }},
        {"child_picker", fullSession, [&](devices::DevicesPageController *c) { c->runAction(QStringLiteral("assign"), macId); }},
        {"pairing_dialog", fullSession,
         [&](devices::DevicesPageController *) {
             // Opened directly with the child's id and name, so this scene leaves the page's
             // controller unused.
             showAppDialog(QUrl(QStringLiteral("qrc:/Halcyne/PairingDialog.qml")),
                           {{QStringLiteral("childId"), mia}, {QStringLiteral("childName"), QStringLiteral("Mia")}}, false);
         }},
        {"unlock_dialog", fullSession,
         [&](devices::DevicesPageController *c) { c->runAction(QStringLiteral("unlock"), macId); }},
        {"rename_dialog", fullSession,
         [&](devices::DevicesPageController *c) { c->runAction(QStringLiteral("rename"), macId); }},
        {"remove_dialog", fullSession,
         [&](devices::DevicesPageController *c) { c->runAction(QStringLiteral("remove"), macId); }},
    };
    test::SceneRenderer renderer(*args);
    // Moves off the devices page after each picture and waits up to five seconds for that to
    // settle, so the next picture starts by opening the page afresh and not on top of the last
    // scene.
    renderer.afterEachPicture = [&](QQuickView &view) {
        AppNavigator::root()->replaceAll(QStringLiteral("qrc:/Halcyne/FirstScreenPlaceholder.qml"));
        test::waitUntilSettled(view, 5000);
    };
    for (const Scene &scene : scenes) {
        renderer.render(QLatin1String(scene.name), [&](QQuickView &view) {
            // The API client is shared by all scenes, so the session is set before the frame and
            // the page load; otherwise the page could ask for the previous scene's account.
            ParentApiClient::instance().setSession(scene.session);
            view.setSource(QUrl(QStringLiteral("qrc:/Halcyne/AppFrame.qml")));
            // A qrc source loads at once, so anything but Ready here is a failure. The QML errors
            // are printed, and false reports the picture as failed.
            if (view.status() != QQuickView::Ready) {
                for (const auto &e : view.errors())
                    std::fprintf(stderr, "%s\n", qPrintable(e.toString()));
                return false;
            }
            view.show();
            AppNavigator::root()->replaceAll(QStringLiteral("qrc:/Halcyne/DevicesPage.qml"));
            // The page loads and settles before a scene opens something over it; the
            // renderer then waits for that to settle.
            if (!scene.open)
                return true;
            // The page is found by its object name. A missing page leaves the controller null,
            // which fails the picture below and keeps the callback from running on nothing.
            auto *page = view.rootObject()->findChild<QQuickItem *>(QStringLiteral("DevicesPage"));
            auto *controller = page ? page->property("controller").value<devices::DevicesPageController *>() : nullptr;
            // Actions such as rename or remove refer to a device by id, so the page gets up to 20
            // seconds to load its list first.
            if (!controller || !test::waitUntilSettled(view, 20000))
                return false;
            scene.open(controller);
            return true;
        });
    }
    return renderer.failures() == 0 ? 0 : 1;
}
