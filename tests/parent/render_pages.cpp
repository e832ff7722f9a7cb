// Renders the parent pages to PNG files against the stand-in cloud with the demo family
// (signed in, a few more requests and notification choices), each scene in light and
// dark at a narrow and a wide window. Run under Xvfb with the xcb platform:
//   xvfb-run -a env QT_QPA_PLATFORM=xcb render_pages --out DIR scene.qml...
// Files are named <scene>-<light|dark>-<narrow|wide>.png.

#include "core/standin_server.h"
#include "foundation/cloud/parent_api_client.h"
#include "foundation/startup/app_init.h"
#include "foundation/state/app_notifiers.h"
#include "foundation/store/memory_secure_store.h"
#include "foundation/store/secure_store.h"
#include "foundation/ui/app_theme.h"
#include "foundation/ui/presenters.h"

#include "await_task.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickView>
#include <QTimer>

#include <cstdio>

using namespace halcyne;
namespace sd = halcyne::standin;

namespace {

// Waits with an event loop running, so that replies, timers and drawing go on. A plain sleep would
// hold them all up.
void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Fills the store with rows that differ as much as possible, so that one picture shows many
// states. It must run before the sign-in, which needs this account.
void seed(sd::StandinServer &server)
{
    sd::Account &parent = server.store().seedDemoFamily(QStringLiteral("sam@example.com"), QStringLiteral("pw-123456"));
    parent.notify = sd::Json{{"web_blocked", {{"push", true}, {"email", true}}},
                             {"request", {{"push", true}, {"email", false}}},
                             {"tamper", {{"push", true}, {"email", true}}},
                             {"limit_reached", {{"push", false}, {"email", false}}},
                             {"homework_mode", {{"push", false}, {"email", true}}}};
    // The children are taken by position, so the demo family must have at least two.
    const auto children = server.store().children(parent.familyId);
    sd::Child *mia = children.at(0);
    sd::Child *leo = children.at(1);
    const QDateTime t = server.store().now();
    // The record is taken by value and completed with the child's id and name, so a request cannot
    // name a different child from the one it is stored under.
    auto add = [&](sd::Child *child, sd::Json record) {
        record["child_id"] = sd::toJson(child->id);
        record["child_name"] = sd::toJson(child->name);
        server.store().addRequest(parent.familyId, child->id, QString(), record);
    };
    // A pending request made 300 seconds, or five minutes, ago. The tags in its message show how a
    // page treats markup typed by a child.
    add(leo, sd::Json{{"kind", "app"}, {"minutes", 0}, {"label", "Minecraft"}, {"subject", "Minecraft"},
                      {"status", "pending"}, {"created_at", sd::toJson(sd::isoText(t.addSecs(-300)))},
                      {"valid_until", nullptr}, {"message", "<b>Please!</b> Just for the castle."}});
    // Made 5400 seconds, or 90 minutes, ago and valid for another 3600, so it shows as approved
    // and still running.
    add(mia, sd::Json{{"kind", "website"}, {"minutes", 90}, {"label", nullptr}, {"subject", "khanacademy.org"},
                      {"status", "approved"}, {"created_at", sd::toJson(sd::isoText(t.addSecs(-5400)))},
                      {"valid_until", sd::toJson(sd::isoText(t.addSecs(3600)))}, {"message", nullptr}});
    // Neither label nor subject is set here, and the message is empty rather than null, which a
    // page has to cope with as well.
    add(leo, sd::Json{{"kind", "time"}, {"minutes", 15}, {"label", nullptr}, {"subject", nullptr},
                      {"status", "expired"}, {"created_at", sd::toJson(sd::isoText(t.addDays(-2)))},
                      {"valid_until", nullptr}, {"message", ""}});
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("out"), QStringLiteral("Output folder"), QStringLiteral("dir")});
    parser.addOption({QStringLiteral("settle"), QStringLiteral("Milliseconds to wait before the grab"),
                      QStringLiteral("ms"), QStringLiteral("1500")});
    parser.addPositionalArgument(QStringLiteral("scenes"), QStringLiteral("QML scene files"));
    // process() itself ends the program on an unknown option. A missing folder or scene is caught
    // below, with exit code 2; later failures give 1.
    parser.process(app);
    const QString out = parser.value(QStringLiteral("out"));
    if (out.isEmpty() || parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "usage: render_pages --out DIR scene.qml...\n");
        return 2;
    }
    QDir().mkpath(out);
    initApp();
    // Installed before the sign-in, so that the session has a store in memory to go to.
    installSecureStore(std::make_unique<MemorySecureStore>());
    AppTheme::instance().setSwitchDuration(0);

    sd::StandinServer server;
    sd::installStandardModules(server);
    // A port of 0 means that listening failed, and then there is no address to give the client.
    if (server.listenLoopback() == 0) {
        std::fprintf(stderr, "the stand-in could not listen\n");
        return 1;
    }
    seed(server);
    auto &client = ParentApiClient::instance();
    client.setBaseUrlForTesting(server.baseUrl());
    try {
        // A failed sign-in reaches this point as an exception. Without a session the pages would
        // have no family to show, so the program stops here.
        test::await(client.signIn(QStringLiteral("sam@example.com"), QStringLiteral("pw-123456")));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "sign-in failed: %s\n", e.what());
        return 1;
    }

    struct Size {
        const char *name;
        QSize size;
    };
    // Tall windows, so a whole page shows in one picture.
    const Size sizes[] = {{"narrow", QSize(420, 1700)}, {"wide", QSize(1280, 1250)}};
    // A scene that fails to load or save is counted and the rest are still drawn. The count
    // decides the exit code at the end.
    int failures = 0;
    for (const QString &scene : parser.positionalArguments()) {
        const QString base = QFileInfo(scene).completeBaseName();
        for (const bool dark : {false, true}) {
            for (const Size &s : sizes) {
                // The theme is set and its switch finished before the view exists, so the first
                // frame already has the final colours. The toast queue is shared by the whole
                // process and is emptied, so that no message from one picture shows in the next.
                AppNotifiers::instance().setAppThemeMode(dark ? AppNotifiers::ThemeMode::Dark : AppNotifiers::ThemeMode::Light);
                AppTheme::instance().finishSwitch();
                ToastQueue::instance().clear();
                // A new view and engine for each picture, so no page state carries over. The
                // server's data does, as it is seeded once.
                QQuickView view;
                // The engine needs the import paths before setSource(), which loads the scene and
                // resolves its imports.
                addAppImportPaths(*view.engine());
                // The root item follows the window's size, and this is what makes a page take its
                // narrow or wide form.
                view.setResizeMode(QQuickView::SizeRootObjectToView);
                view.setColor(Qt::black);
                view.resize(s.size);
                view.setSource(QUrl::fromLocalFile(QFileInfo(scene).absoluteFilePath()));
                if (view.status() != QQuickView::Ready) {
                    for (const auto &e : view.errors())
                        std::fprintf(stderr, "%s\n", qPrintable(e.toString()));
                    ++failures;
                    continue;
                }
                view.show();
                // Gives the page time to load its data and finish its animations. Text that is not
                // a number counts as 0.
                wait(parser.value(QStringLiteral("settle")).toInt());
                const QImage image = view.grabWindow();
                // For example, family.qml in the dark theme at 420 pixels gives
                // DIR/family-dark-narrow.png.
                const QString file = QStringLiteral("%1/%2-%3-%4.png")
                                         .arg(out, base, dark ? QStringLiteral("dark") : QStringLiteral("light"),
                                              QString::fromLatin1(s.name));
                if (!image.save(file)) {
                    std::fprintf(stderr, "could not write %s\n", qPrintable(file));
                    ++failures;
                } else {
                    std::printf("%s\n", qPrintable(file));
                }
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
