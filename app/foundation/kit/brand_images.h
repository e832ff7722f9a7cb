#pragma once

#include <QImage>
#include <QList>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>
#include <QUrl>

class QQmlEngine;

namespace halcyne::kit {

// One brand picture at one size: `name` is its file under the brand folder without
// ".png" ("glyph_white", "mark", "olvane-labs", "olvane-labs-dark"), `sourceSize` what the
// Image showing it asks for (a side of zero or less follows the other one).
struct BrandImageRequest {
    QString name;
    QSize sourceSize;
    friend bool operator==(const BrandImageRequest &, const BrandImageRequest &) = default;
};

// The brand pictures (glyph, mark, maker's logo) are PNGs far larger than they are shown,
// and decoding and scaling one takes milliseconds that the first screen would wait for.
// They are read through an image provider of their own, so that a program can have the
// ones its first screen shows decoded on a worker thread while its window is being made.
// Each is decoded exactly as Qt Quick decodes the file (same reader, same scaled size).
class BrandImages {
public:
    // Starts decoding `requests` on a worker thread. Call early, from the main thread.
    static void prefetch(const QList<BrandImageRequest> &requests);
    // Drops what was prefetched and not asked for (the first screen is drawn by then).
    static void release();
    // The picture for `request`: the prefetched one (waiting for it if it is still being
    // decoded; handed out once) or decoded now. `originalSize` receives the file's size.
    // Null for an unknown name.
    static QImage take(const BrandImageRequest &request, QSize *originalSize = nullptr);
    // How many pictures were decoded on request rather than prefetched, since start.
    static int decodedOnRequest();
    // The URL that shows `name` in `engine` (installing the provider there), or the plain
    // file's when there is no engine.
    static QUrl url(QQmlEngine *engine, const QString &name);
};

class BrandImageProvider : public QQuickImageProvider {
public:
    BrandImageProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

} // namespace halcyne::kit
