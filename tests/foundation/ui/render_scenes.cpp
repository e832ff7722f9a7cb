// Renders QML scenes to PNG files, each in light and dark at a narrow and a wide window,
// so their look can be checked by eye. Run under Xvfb with the xcb platform (shadows
// and effects need a real window system):
//   xvfb-run -a env QT_QPA_PLATFORM=xcb render_scenes --out DIR scene.qml...
// A scene is a QML file whose root item fills the window; it may open dialogs or
// toasts when it completes. Files are named <scene>-<light|dark>-<narrow|wide>.png.

#include "foundation/cloud/parent_api_client.h"
#include "foundation/startup/app_init.h"
#include "foundation/state/app_notifiers.h"
#include "foundation/store/memory_secure_store.h"
#include "foundation/store/secure_store.h"
#include "foundation/ui/app_theme.h"
#include "foundation/ui/async_data.h"
#include "foundation/ui/presenters.h"

#include <QCoroSignal>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickView>
#include <QTimer>
#include <QtQml/qqml.h>

#include <cstdio>
#include <stdexcept>

namespace {

// A data source for scenes: "value" gives `text`, "error" fails with it, "pending"
// never ends.
class SceneDataSource : public halcyne::AsyncDataSource {
    Q_OBJECT
    Q_PROPERTY(QString mode MEMBER mode)
    Q_PROPERTY(QString text MEMBER text)
public:
    using AsyncDataSource::AsyncDataSource;
    QString mode = QStringLiteral("value");
    QString text;

    QCoro::Task<QVariant> load() override
    {
        if (mode == QLatin1String("error"))
            throw halcyne::ParentApiError(QStringLiteral("offline"), text);
        if (mode == QLatin1String("pending")) {
            QTimer never;
            co_await qCoro(&never, &QTimer::timeout);
        }
        co_return text;
    }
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
                      QStringLiteral("ms"), QStringLiteral("900")});
    parser.addPositionalArgument(QStringLiteral("scenes"), QStringLiteral("QML scene files"));
    parser.process(app);
    const QString out = parser.value(QStringLiteral("out"));
    if (out.isEmpty() || parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "usage: render_scenes --out DIR scene.qml...\n");
        return 2;
    }
    QDir().mkpath(out);
    halcyne::initApp();
    halcyne::installSecureStore(std::make_unique<halcyne::MemorySecureStore>());
    qmlRegisterType<SceneDataSource>("HalcyneScenes", 1, 0, "SceneDataSource");
    halcyne::AppTheme::instance().setSwitchDuration(0);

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

#include "render_scenes.moc"
