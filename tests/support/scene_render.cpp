#include "scene_render.h"

#include "foundation/startup/app_init.h"
#include "foundation/state/app_notifiers.h"
#include "foundation/store/memory_secure_store.h"
#include "foundation/store/secure_store.h"
#include "foundation/ui/app_theme.h"
#include "foundation/ui/presenters.h"

#include <QCommandLineParser>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QQmlEngine>
#include <QQuickView>
#include <QTimer>

#include <cstdio>

namespace halcyne::test {

QList<SceneSize> standardSceneSizes()
{
    return {{QStringLiteral("narrow"), QSize(420, 760)}, {QStringLiteral("wide"), QSize(1280, 840)}};
}

void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

std::optional<SceneArgs> parseSceneArgs(const QCoreApplication &app, const char *program, int defaultSettleMs,
                                        bool sceneFilesRequired)
{
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("out"), QStringLiteral("Output folder"), QStringLiteral("dir")});
    parser.addOption({QStringLiteral("settle"), QStringLiteral("Milliseconds to wait before the grab"),
                      QStringLiteral("ms"), QString::number(defaultSettleMs)});
    if (sceneFilesRequired)
        parser.addPositionalArgument(QStringLiteral("scenes"), QStringLiteral("QML scene files"));
    parser.process(app);
    SceneArgs args{parser.value(QStringLiteral("out")), parser.value(QStringLiteral("settle")).toInt(),
                   parser.positionalArguments()};
    if (args.out.isEmpty() || (sceneFilesRequired && args.scenes.isEmpty())) {
        std::fprintf(stderr, "usage: %s --out DIR%s\n", program, sceneFilesRequired ? " scene.qml..." : "");
        return std::nullopt;
    }
    QDir().mkpath(args.out);
    return args;
}

void initSceneApp()
{
    initApp();
    installSecureStore(std::make_unique<MemorySecureStore>());
    AppTheme::instance().setSwitchDuration(0);
}

SceneRenderer::SceneRenderer(QString outDir, QList<SceneSize> sizes) : m_out(std::move(outDir)), m_sizes(std::move(sizes))
{
}

void SceneRenderer::render(const QString &name, const std::function<bool(QQuickView &)> &show)
{
    for (const bool dark : {false, true}) {
        for (const SceneSize &s : m_sizes) {
            if (beforeEachPicture)
                beforeEachPicture();
            AppNotifiers::instance().setAppThemeMode(dark ? AppNotifiers::ThemeMode::Dark : AppNotifiers::ThemeMode::Light);
            AppTheme::instance().finishSwitch();
            ToastQueue::instance().clear();
            QQuickView view;
            addAppImportPaths(*view.engine());
            if (prepareView)
                prepareView(view);
            view.setResizeMode(QQuickView::SizeRootObjectToView);
            view.setColor(Qt::black);
            view.resize(s.size);
            if (!show(view)) {
                ++m_failures;
                continue;
            }
            const QImage image = view.grabWindow();
            const QString file =
                QStringLiteral("%1/%2-%3-%4.png").arg(m_out, name, dark ? QStringLiteral("dark") : QStringLiteral("light"), s.name);
            if (!image.save(file)) {
                std::fprintf(stderr, "could not write %s\n", qPrintable(file));
                ++m_failures;
            } else {
                std::printf("%s\n", qPrintable(file));
            }
            if (afterEachPicture)
                afterEachPicture(view);
        }
    }
}

void SceneRenderer::renderFile(const QString &file, int settleMs)
{
    const QFileInfo info(file);
    render(info.completeBaseName(), [&](QQuickView &view) {
        view.setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
        if (view.status() != QQuickView::Ready) {
            for (const auto &e : view.errors())
                std::fprintf(stderr, "%s\n", qPrintable(e.toString()));
            return false;
        }
        view.show();
        runEventsFor(settleMs);
        return true;
    });
}

int SceneRenderer::renderFiles(const SceneArgs &args)
{
    for (const QString &scene : args.scenes)
        renderFile(scene, args.settleMs);
    return m_failures == 0 ? 0 : 1;
}

} // namespace halcyne::test
