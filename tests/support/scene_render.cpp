/*
 * Draws QML scenes to image files and counts what went wrong on the way. renderFiles() goes
 * through the scene files, renderFile() turns one into a show callback, and render() builds a
 * fresh view per theme and size, waits for it to settle and saves the grabbed window.
 * initSceneApp() has to run first, because warnings are noticed through the message handler it
 * installs: that raises g_warnings, and render() compares the count before and after. Theme and
 * toasts live in app-wide singletons, so render() sets them again for each picture.
 */
#include "scene_render.h"

#include "settle.h"

#include "foundation/startup/app_init.h"
#include "foundation/state/app_notifiers.h"
#include "foundation/store/memory_secure_store.h"
#include "foundation/store/secure_store.h"
#include "foundation/ui/app_theme.h"
#include "foundation/ui/presenters.h"

#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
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
    // A nested event loop keeps timers, animations and loading going while the caller waits; a
    // plain sleep would halt them.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

namespace {

// Something on screen still waits for its data: a loading skeleton shows, or an object
// says it is loading.
bool isLoading(const QObject *object)
{
    if (const auto *item = qobject_cast<const QQuickItem *>(object)) {
        // The QML engine adds a generated suffix to a component's class name, as in
        // ShimmerSkeleton_QMLTYPE_12, so only the start is compared.
        const QByteArray type(item->metaObject()->className());
        if (item->isVisible() && (type.startsWith("PageLoadingSkeleton") || type.startsWith("ShimmerSkeleton")))
            return true;
    }
    // Asked of hidden and non-visual objects too, so a model that is loading holds the picture
    // back even when no skeleton shows.
    const int loading = object->metaObject()->indexOfProperty("loading");
    return loading >= 0 && object->metaObject()->property(loading).read(object).toBool();
}

bool atRest(QQuickView &view)
{
    QQuickItem *root = view.rootObject();
    // Without a root nothing has loaded yet, which counts as not at rest, so waitUntilSettled()
    // keeps looking.
    if (!root || !settled(root))
        return false;
    // A root without keepsLoading yields an invalid variant, which reads as false, and the tree is
    // then searched for loading objects.
    return root->property("keepsLoading").toBool() || !anyInTree(root, isLoading);
}

// Warnings while a picture is made; each fails that picture.
int g_warnings = 0;
QtMessageHandler g_previousHandler = nullptr;

void countWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The platform's notes about window features it lacks are not the screen's fault.
    const bool platformNote = message.startsWith(QLatin1String("This plugin does not support"))
                              || message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"));
    if ((type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) && !platformNote)
        ++g_warnings;
    // Passed on whether counted or not, so every message still gets printed.
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

bool waitUntilSettled(QQuickView &view, int timeoutMs)
{
    // Two looks in a row must find the view at rest, and the second comes about 100 ms after the
    // first. With a time-out of 50 the deadline passes during that wait, so the result is false
    // even for a still view.
    const QDeadlineTimer deadline(timeoutMs);
    bool restedBefore = false;
    while (!deadline.hasExpired()) {
        const bool rests = atRest(view);
        if (rests && restedBefore)
            return true;
        // Motion seen in between clears this, so a short pause between two animations does not
        // pass for the end.
        restedBefore = rests;
        runEventsFor(rests ? 100 : 20);
    }
    return false;
}

std::optional<SceneArgs> parseSceneArgs(const QCoreApplication &app, const char *program, bool sceneFilesRequired)
{
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("out"), QStringLiteral("Output folder"), QStringLiteral("dir")});
    parser.addOption({QStringLiteral("timeout"), QStringLiteral("Milliseconds a scene may take to settle"),
                      QStringLiteral("ms"), QStringLiteral("20000")});
    parser.addOption({QStringLiteral("size"), QStringLiteral("A window size to draw at, instead of the program's"),
                      QStringLiteral("name=WxH")});
    if (sceneFilesRequired)
        parser.addPositionalArgument(QStringLiteral("scenes"), QStringLiteral("QML scene files"));
    // Ends the program itself on an option it does not know.
    parser.process(app);
    SceneArgs args{parser.value(QStringLiteral("out")), parser.value(QStringLiteral("timeout")).toInt(), {},
                   parser.positionalArguments()};
    bool sizesRead = true;
    // "phone=390x844" splits into "phone" and "390x844", then into 390 and 844. value() gives an
    // empty string for a part that is absent, so "phone" alone reads as 0 by 0 and is refused
    // below. One bad size refuses the whole command line.
    for (const QString &size : parser.values(QStringLiteral("size"))) {
        const QStringList nameAndSize = size.split(QLatin1Char('='));
        const QStringList wh = nameAndSize.value(1).split(QLatin1Char('x'));
        const int w = wh.value(0).toInt(), h = wh.value(1).toInt();
        sizesRead = sizesRead && nameAndSize.size() == 2 && !nameAndSize[0].isEmpty() && w > 0 && h > 0;
        args.sizes.append({nameAndSize.value(0), QSize(w, h)});
    }
    // A time-out that is not a number reads as 0 and ends here too.
    if (args.out.isEmpty() || args.timeoutMs <= 0 || !sizesRead || (sceneFilesRequired && args.scenes.isEmpty())) {
        std::fprintf(stderr, "usage: %s --out DIR [--timeout MS] [--size NAME=WxH]...%s\n", program,
                     sceneFilesRequired ? " scene.qml..." : "");
        return std::nullopt;
    }
    QDir().mkpath(args.out);
    return args;
}

void initSceneApp()
{
    // Call this once per process: a second call would make countWarnings its own previous handler,
    // and it would call itself without end.
    g_previousHandler = qInstallMessageHandler(countWarnings);
    initApp();
    installSecureStore(std::make_unique<MemorySecureStore>());
    AppTheme::instance().setSwitchDuration(0);
}

SceneRenderer::SceneRenderer(const SceneArgs &args, QList<SceneSize> sizes)
    : m_out(args.out), m_sizes(args.sizes.isEmpty() ? std::move(sizes) : args.sizes), m_timeoutMs(args.timeoutMs)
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
            // A toast raised during the previous picture would otherwise still be queued for this
            // one.
            ToastQueue::instance().clear();
            QQuickView view;
            addAppImportPaths(*view.engine());
            if (prepareView)
                prepareView(view);
            view.setResizeMode(QQuickView::SizeRootObjectToView);
            view.setColor(Qt::black);
            view.resize(s.size);
            // The four-argument arg() fills all places in one pass, so a "%1" inside a scene's
            // name stays as it is. Scene "home" in the dark at "wide" becomes home-dark-wide.png.
            const QString file =
                QStringLiteral("%1/%2-%3-%4.png").arg(m_out, name, dark ? QStringLiteral("dark") : QStringLiteral("light"), s.name);
            // Taken before show(), because loading the QML already gives warnings. Those from the
            // hooks above are not held against the picture.
            const int warningsBefore = g_warnings;
            // show only needs to load and show the view, since the wait follows here. When it
            // returns false, no file is written and afterEachPicture is not called.
            if (!show(view)) {
                std::fprintf(stderr, "%s: could not be shown\n", qPrintable(file));
                ++m_failures;
                continue;
            }
            // A picture that fails is still written, for looking at what went wrong.
            const bool settled = waitUntilSettled(view, m_timeoutMs);
            if (!settled || g_warnings != warningsBefore) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(file),
                             !settled ? "did not load and settle" : "warnings while it was drawn");
                ++m_failures;
            }
            const QImage image = view.grabWindow();
            if (!image.save(file)) {
                std::fprintf(stderr, "could not write %s\n", qPrintable(file));
                // Counted apart from the failure above, so one picture can add two.
                ++m_failures;
            } else {
                std::printf("%s\n", qPrintable(file));
            }
            if (afterEachPicture)
                afterEachPicture(view);
        }
    }
}

void SceneRenderer::renderFile(const QString &file)
{
    const QFileInfo info(file);
    // Only the last suffix is dropped, so "home.empty.qml" gives "home.empty". Scenes with the
    // same base name in different folders write to the same files.
    render(info.completeBaseName(), [&](QQuickView &view) {
        view.setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
        // A local file is loaded by the time setSource() returns, so the status can be read at
        // once.
        if (view.status() != QQuickView::Ready) {
            for (const auto &e : view.errors())
                std::fprintf(stderr, "%s\n", qPrintable(e.toString()));
            return false;
        }
        view.show();
        return true;
    });
}

int SceneRenderer::renderFiles(const SceneArgs &args)
{
    for (const QString &scene : args.scenes)
        renderFile(scene);
    // The count covers the renderer's whole life, so failures of earlier render() calls also make
    // the exit code 1.
    return m_failures == 0 ? 0 : 1;
}

} // namespace halcyne::test
