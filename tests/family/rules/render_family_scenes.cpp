// Renders the child page, the rules editor's sections and its dialogs to PNG files, in
// light and dark at a narrow and a wide window, against a stand-in family served
// in-process, so the pictures show real loads. Run under Xvfb with the xcb platform:
//   xvfb-run -a env QT_QPA_PLATFORM=xcb render_family_scenes --out DIR scene.qml...
// Scenes read the family from the FamilyScene singleton (module HalcyneFamilyScenes).

#include "core/standin_server.h"
#include "parent/parent_module.h"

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
#include <QQmlEngine>
#include <QQuickView>
#include <QTimer>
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
                      QStringLiteral("ms"), QStringLiteral("1200")});
    parser.addPositionalArgument(QStringLiteral("scenes"), QStringLiteral("QML scene files"));
    parser.process(app);
    const QString out = parser.value(QStringLiteral("out"));
    if (out.isEmpty() || parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "usage: render_family_scenes --out DIR scene.qml...\n");
        return 2;
    }
    QDir().mkpath(out);
    halcyne::initApp();
    halcyne::installSecureStore(std::make_unique<halcyne::MemorySecureStore>());
    halcyne::AppTheme::instance().setSwitchDuration(0);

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

    struct Size {
        const char *name;
        QSize size;
    };
    const Size sizes[] = {{"narrow", QSize(420, 760)}, {"wide", QSize(1280, 840)}};
    int failures = 0;
    for (const QString &file : parser.positionalArguments()) {
        const QString base = QFileInfo(file).completeBaseName();
        for (const bool dark : {false, true}) {
            for (const Size &s : sizes) {
                halcyne::AppNotifiers::instance().setAppThemeMode(dark ? halcyne::AppNotifiers::ThemeMode::Dark
                                                                       : halcyne::AppNotifiers::ThemeMode::Light);
                halcyne::AppTheme::instance().finishSwitch();
                halcyne::ToastQueue::instance().clear();
                QQuickView view;
                halcyne::addAppImportPaths(*view.engine());
                view.setResizeMode(QQuickView::SizeRootObjectToView);
                view.setColor(Qt::black);
                view.resize(s.size);
                view.setSource(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
                if (view.status() != QQuickView::Ready) {
                    for (const auto &e : view.errors())
                        std::fprintf(stderr, "%s\n", qPrintable(e.toString()));
                    ++failures;
                    continue;
                }
                view.show();
                wait(parser.value(QStringLiteral("settle")).toInt());
                const QImage image = view.grabWindow();
                const QString path = QStringLiteral("%1/%2-%3-%4.png")
                                         .arg(out, base, dark ? QStringLiteral("dark") : QStringLiteral("light"),
                                              QString::fromLatin1(s.name));
                if (!image.save(path)) {
                    std::fprintf(stderr, "could not write %s\n", qPrintable(path));
                    ++failures;
                } else {
                    std::printf("%s\n", qPrintable(path));
                }
            }
        }
    }
    return failures == 0 ? 0 : 1;
}

#include "render_family_scenes.moc"
