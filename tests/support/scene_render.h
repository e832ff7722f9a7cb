#pragma once

// Drawing QML scenes to PNG files for looking at: each scene in light and dark at a
// narrow and a wide window, written as <out>/<scene>-<light|dark>-<size>.png. A render
// program keeps only what is its own (its stand-in data, its scenes) and hands the
// drawing to SceneRenderer. Run under Xvfb with the xcb platform, so shadows and
// effects are drawn by a real window system.

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QCoreApplication;
class QQuickView;

namespace halcyne::test {

// A window size a scene is drawn at; its name goes into the file name.
struct SceneSize {
    QString name;
    QSize size;
};

// "narrow" 420 x 760 and "wide" 1280 x 840.
QList<SceneSize> standardSceneSizes();

// Runs the event loop for `ms` milliseconds.
void runEventsFor(int ms);

// Waits until the view's screen has loaded and come to rest: no loading skeleton shows,
// nothing is loading, no route is moving and no one-shot motion runs (settle.h), seen
// twice 100 ms apart. A scene whose root has `keepsLoading: true` shows a load that
// never ends on purpose; for it only the motion counts. False after `timeoutMs`.
bool waitUntilSettled(QQuickView &view, int timeoutMs);

// The command line of a render program: --out DIR [--timeout MS] [--size NAME=WxH]...
// scene.qml... Each --size replaces the program's own window sizes.
struct SceneArgs {
    QString out;
    int timeoutMs = 0;
    QList<SceneSize> sizes;
    QStringList scenes;
};

// Reads the command line; prints the usage and gives nothing when the output folder
// (or, when `sceneFilesRequired`, every scene file) is missing. Creates the folder.
std::optional<SceneArgs> parseSceneArgs(const QCoreApplication &app, const char *program,
                                        bool sceneFilesRequired = true);

// Starts the app's parts for drawing: its QML types, an in-memory secure store and a
// theme that switches without animation. From here on every warning (a QML error
// included) is printed and fails the picture being drawn.
void initSceneApp();

class SceneRenderer {
public:
    // Writes to the command line's folder, at its sizes when it gives any, else at
    // `sizes`, with its time-out.
    explicit SceneRenderer(const SceneArgs &args, QList<SceneSize> sizes = standardSceneSizes());

    // Called before each picture, before its theme is set (fresh data per picture).
    std::function<void()> beforeEachPicture;
    // Called with each new view before it loads anything (context properties).
    std::function<void(QQuickView &)> prepareView;
    // Called after each picture is taken, while its view still stands.
    std::function<void(QQuickView &)> afterEachPicture;

    // Draws `name` once per theme and size. `show` loads the view, shows it and waits
    // until it has settled (waitUntilSettled); false when it could not, which counts as
    // a failure, as does a warning while the picture is made.
    void render(const QString &name, const std::function<bool(QQuickView &)> &show);
    // Draws a scene file, named by its base name, once it has settled.
    void renderFile(const QString &file);
    // Draws every scene file of the command line; the program's exit code.
    int renderFiles(const SceneArgs &args);

    int failures() const { return m_failures; }

private:
    QString m_out;
    QList<SceneSize> m_sizes;
    int m_timeoutMs;
    int m_failures = 0;
};

} // namespace halcyne::test
