// Frame times of the kit's moving parts: the painted backdrop, a glow pulse, a pulsing
// dot and the loading shimmer animating together in a 1280 x 840 window.
//
//   xvfb-run -a env QT_QPA_PLATFORM=xcb bench_kit_frames [seconds]
//
// Prints the median and 99th percentile of the time between presented frames, and of
// the time the render thread spends on each frame (sync + render + swap).

#include "foundation/kit/brand_painters.h"
#include "foundation/startup/app_init.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

namespace {

const char *kScene = R"(
import QtQuick
import Halcyne

BrandBackdrop {
    Column {
        x: 24; y: 24; width: parent.width - 48; spacing: 24
        Row {
            spacing: 32
            GlowPulse {
                size: 150
                IconBadge { icon: "wifi"; size: 64; filled: true }
            }
            PulsingDot { size: 12; animate: true; anchors.verticalCenter: parent.verticalCenter }
        }
        PageLoadingSkeleton { width: parent.width; height: 600; interactive: false }
    }
}
)";

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, static_cast<size_t>(p * (values.size() - 1) + 0.5));
    return values[index];
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 6;
    halcyne::initApp();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scene.qml"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(kScene);
    }

    QQuickView view;
    halcyne::addAppImportPaths(*view.engine());
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1280, 840);
    view.setSource(QUrl::fromLocalFile(path));
    if (view.status() != QQuickView::Ready) {
        for (const auto &error : view.errors())
            std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
        return 1;
    }

    std::mutex lock;
    QElapsedTimer clock;
    clock.start();
    std::vector<double> swaps;   // ms stamps of presented frames
    std::vector<double> work;    // ms of render-thread work per frame
    double frameStart = -1;
    bool measuring = false;
    QObject::connect(&view, &QQuickWindow::beforeSynchronizing, &view, [&] {
        std::lock_guard guard(lock);
        frameStart = clock.nsecsElapsed() / 1e6;
    }, Qt::DirectConnection);
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
        std::lock_guard guard(lock);
        if (!measuring)
            return;
        const double now = clock.nsecsElapsed() / 1e6;
        swaps.push_back(now);
        if (frameStart >= 0)
            work.push_back(now - frameStart);
    }, Qt::DirectConnection);

    view.show();
    // Let the first frames (the backdrop's one-off painting) pass before measuring.
    QTimer::singleShot(1000, &view, [&] {
        std::lock_guard guard(lock);
        measuring = true;
    });
    QTimer::singleShot(1000 + seconds * 1000, &app, &QGuiApplication::quit);
    app.exec();

    std::lock_guard guard(lock);
    std::vector<double> intervals;
    for (size_t i = 1; i < swaps.size(); ++i)
        intervals.push_back(swaps[i] - swaps[i - 1]);
    std::printf("kit frames, 1280x840, backdrop + glow pulse + pulsing dot + shimmer, %d s, platform %s, backend %s\n",
                seconds, qPrintable(QGuiApplication::platformName()),
                view.rendererInterface()->graphicsApi() == QSGRendererInterface::Software ? "software" : "rhi");
    std::printf("frames presented: %zu\n", swaps.size());
    std::printf("frame interval: median %.2f ms, p99 %.2f ms\n", percentile(intervals, 0.5), percentile(intervals, 0.99));
    std::printf("render work per frame: median %.2f ms, p99 %.2f ms\n", percentile(work, 0.5), percentile(work, 0.99));
    if (auto *backdrop = view.rootObject()->findChild<halcyne::kit::BrandBackdropPainter *>())
        std::printf("backdrop repaints asked for during the whole run: %d\n", backdrop->repaintRequests());
    return 0;
}
