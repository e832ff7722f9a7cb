// Renders the parent shell's scenes to PNG files against a stand-in cloud service with a
// demo family, each in light and dark at a narrow and a wide window. Run under Xvfb with
// the xcb platform:
//   xvfb-run -a env QT_QPA_PLATFORM=xcb render_parent --out DIR scene.qml...
// Files are named <scene>-<light|dark>-<narrow|wide>.png.

#include "foundation/cloud/parent_api_client.h"
#include "foundation/startup/app_init.h"
#include "foundation/state/app_notifiers.h"
#include "foundation/store/memory_secure_store.h"
#include "foundation/store/secure_store.h"
#include "foundation/ui/app_theme.h"
#include "foundation/ui/presenters.h"

#include "core/standin_server.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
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
                      QStringLiteral("ms"), QStringLiteral("1200")});
    parser.addPositionalArgument(QStringLiteral("scenes"), QStringLiteral("QML scene files"));
    parser.process(app);
    const QString out = parser.value(QStringLiteral("out"));
    if (out.isEmpty() || parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "usage: render_parent --out DIR scene.qml...\n");
        return 2;
    }
    QDir().mkpath(out);
    halcyne::initApp();
    halcyne::installSecureStore(std::make_unique<halcyne::MemorySecureStore>());
    halcyne::AppTheme::instance().setSwitchDuration(0);
    halcyne::AppTheme::instance().setReduceMotion(true);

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
                // A fresh family for every picture, so clearing or reading in one does
                // not change the next.
                halcyne::standin::StandinServer server;
                halcyne::standin::installStandardModules(server);
                server.listenLoopback();
                auto &parent = server.store().seedDemoFamily(QStringLiteral("priya@example.org"),
                                                             QStringLiteral("a long password"));
                parent.name = QStringLiteral("Priya Shah");
                server.store().addAlert(parent.familyId,
                                        {{"kind", "pin_failed"},
                                         {"title", "Wrong parent PIN"},
                                         {"body", "Someone entered a wrong parent PIN on Mia's laptop."},
                                         {"child_id", nullptr}});
                server.store().addAlert(parent.familyId, {{"kind", "device_registered"},
                                                          {"title", "A device was added"},
                                                          {"body", nullptr},
                                                          {"read", true},
                                                          {"child_id", nullptr}});
                auto &api = halcyne::ParentApiClient::instance();
                api.setBaseUrlForTesting(server.baseUrl());
                api.setSession(server.store().createSession(parent.id));
                halcyne::AppNotifiers::instance().setParentProfile(QVariant());

                halcyne::AppNotifiers::instance().setAppThemeMode(dark ? halcyne::AppNotifiers::ThemeMode::Dark
                                                                       : halcyne::AppNotifiers::ThemeMode::Light);
                halcyne::AppTheme::instance().finishSwitch();
                halcyne::ToastQueue::instance().clear();
                QQuickView view;
                halcyne::addAppImportPaths(*view.engine());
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
