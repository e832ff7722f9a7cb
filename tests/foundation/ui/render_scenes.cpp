// Renders QML scenes to PNG files, each in light and dark at a narrow and a wide window,
// so their look can be checked by eye. Run under Xvfb with the xcb platform (shadows
// and effects need a real window system):
//   xvfb-run -a env QT_QPA_PLATFORM=xcb render_scenes --out DIR scene.qml...
// A scene is a QML file whose root item fills the window; it may open dialogs or
// toasts when it completes. Files are named <scene>-<light|dark>-<narrow|wide>.png.

#include "foundation/cloud/parent_api_client.h"
#include "foundation/ui/async_data.h"

#include "scene_render.h"

#include <QCoroSignal>
#include <QGuiApplication>
#include <QTimer>
#include <QtQml/qqml.h>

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

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const auto args = halcyne::test::parseSceneArgs(app, "render_scenes");
    if (!args)
        return 2;
    halcyne::test::initSceneApp();
    qmlRegisterType<SceneDataSource>("HalcyneScenes", 1, 0, "SceneDataSource");
    return halcyne::test::SceneRenderer(*args).renderFiles(*args);
}

#include "render_scenes.moc"
