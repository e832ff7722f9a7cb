// Renders screens that load their data from the cloud to PNG files, in light and dark
// at a narrow and a wide window, against an in-process stand-in with its demo family
// (the app signed in as its parent). Run under Xvfb with the xcb platform:
//   xvfb-run -a env QT_QPA_PLATFORM=xcb render_live_scenes --out DIR scene.qml...
// A scene is a QML file whose root item fills the window; it reads the demo family's
// ids from the context property `demo` ({"miaId", "leoId", "children"}). Files are
// named <scene>-<light|dark>-<narrow|wide>.png.

#include "core/standin_server.h"
#include "foundation/cloud/parent_api_client.h"
#include "foundation/json/json_value.h"
#include "foundation/startup/app_init.h"
#include "foundation/state/app_notifiers.h"
#include "foundation/store/memory_secure_store.h"
#include "foundation/store/secure_store.h"
#include "foundation/ui/app_theme.h"
#include "foundation/ui/presenters.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QTimer>

#include <cstdio>

namespace {

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("out"), QStringLiteral("Output folder"), QStringLiteral("dir")});
    parser.addOption({QStringLiteral("settle"), QStringLiteral("Milliseconds to wait before the grab"),
                      QStringLiteral("ms"), QStringLiteral("1400")});
    parser.addPositionalArgument(QStringLiteral("scenes"), QStringLiteral("QML scene files"));
    parser.process(app);
    const QString out = parser.value(QStringLiteral("out"));
    if (out.isEmpty() || parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "usage: render_live_scenes --out DIR scene.qml...\n");
        return 2;
    }
    QDir().mkpath(out);
    halcyne::initApp();
    halcyne::installSecureStore(std::make_unique<halcyne::MemorySecureStore>());
    halcyne::AppTheme::instance().setSwitchDuration(0);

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

    struct Size {
        const char *name;
        QSize size;
    };
    const Size sizes[] = {{"narrow", QSize(420, 760)}, {"wide", QSize(1280, 840)}};
    int failures = 0;
    for (const QString &scene : parser.positionalArguments()) {
        const QString base = QFileInfo(scene).completeBaseName();
        for (const bool dark : {false, true}) {
            for (const Size &s : sizes) {
                halcyne::AppNotifiers::instance().setAppThemeMode(dark ? halcyne::AppNotifiers::ThemeMode::Dark
                                                                       : halcyne::AppNotifiers::ThemeMode::Light);
                halcyne::AppTheme::instance().finishSwitch();
                halcyne::ToastQueue::instance().clear();
                QQuickView view;
                halcyne::addAppImportPaths(*view.engine());
                view.rootContext()->setContextProperty(QStringLiteral("demo"), demo);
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
                wait(parser.value(QStringLiteral("settle")).toInt());
                const QImage image = view.grabWindow();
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
