#include "brand_images.h"

#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QQmlEngine>
#include <QThreadPool>
#include <QWaitCondition>

#include <algorithm>
#include <atomic>

namespace halcyne::kit {

namespace {

constexpr auto kProviderId = "halcynebrand";

bool isBrandName(const QString &name)
{
    static const QStringList names{QStringLiteral("glyph_white"), QStringLiteral("mark"),
                                   QStringLiteral("olvane-labs"), QStringLiteral("olvane-labs-dark")};
    return names.contains(name);
}

QString filePath(const QString &name) { return QStringLiteral(":/Halcyne/assets/brand/%1.png").arg(name); }

struct Decoded {
    QImage image;
    QSize originalSize;
};

struct Store {
    QMutex mutex;
    QWaitCondition ready;
    QList<BrandImageRequest> pending;
    QList<std::pair<BrandImageRequest, Decoded>> done;
    std::atomic<int> decodedOnRequest{0};
};

Store &store()
{
    static Store instance;
    return instance;
}

// The size Qt Quick decodes a PreserveAspectFit image at: the picture's shape, scaled
// to cover the requested source size (a side of zero or less follows the other); the
// Image then fits that into its own box.
QSize fitSize(const QSize &original, const QSize &requested)
{
    if (original.isEmpty() || (requested.width() <= 0 && requested.height() <= 0))
        return {};
    qreal ratio = 0;
    if (requested.width() > 0)
        ratio = qreal(requested.width()) / original.width();
    if (requested.height() > 0)
        ratio = std::max(ratio, qreal(requested.height()) / original.height());
    return QSize(qRound(original.width() * ratio), qRound(original.height() * ratio));
}

// A side of zero or less means the same, however the Image spelled it.
BrandImageRequest normalized(BrandImageRequest request)
{
    request.sourceSize = QSize(std::max(request.sourceSize.width(), 0), std::max(request.sourceSize.height(), 0));
    return request;
}

Decoded decode(const BrandImageRequest &request)
{
    if (!isBrandName(request.name))
        return {};
    QImageReader reader(filePath(request.name), "png");
    // The file is a PNG: without this the reader first loads every image format plugin
    // to ask whether one of them claims it.
    reader.setAutoDetectImageFormat(false);
    Decoded result;
    result.originalSize = reader.size();
    if (const QSize scaled = fitSize(result.originalSize, request.sourceSize); scaled.isValid())
        reader.setScaledSize(scaled);
    result.image = reader.read();
    // In the format the scene graph keeps, so that its texture factory, on the GUI
    // thread, has nothing left to convert.
    const QImage::Format format = result.image.format();
    if (!result.image.isNull() && format != QImage::Format_ARGB32_Premultiplied && format != QImage::Format_RGB32)
        result.image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return result;
}

} // namespace

void BrandImages::prefetch(const QList<BrandImageRequest> &requests)
{
    Store &s = store();
    {
        QMutexLocker lock(&s.mutex);
        for (const BrandImageRequest &request : requests)
            s.pending.append(normalized(request));
    }
    QThreadPool::globalInstance()->start([requests] {
        Store &s = store();
        for (const BrandImageRequest &asked : requests) {
            const BrandImageRequest request = normalized(asked);
            Decoded decoded = decode(request);
            QMutexLocker lock(&s.mutex);
            // Released meanwhile: nobody waits for it any more.
            if (s.pending.removeOne(request))
                s.done.append({request, std::move(decoded)});
            s.ready.wakeAll();
        }
    });
}

void BrandImages::release()
{
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    s.pending.clear();
    s.done.clear();
    s.ready.wakeAll();
}

QImage BrandImages::take(const BrandImageRequest &asked, QSize *originalSize)
{
    const BrandImageRequest request = normalized(asked);
    Store &s = store();
    {
        QMutexLocker lock(&s.mutex);
        while (s.pending.contains(request))
            s.ready.wait(&s.mutex);
        for (qsizetype i = 0; i < s.done.size(); ++i) {
            if (s.done.at(i).first == request) {
                Decoded decoded = s.done.takeAt(i).second;
                if (originalSize)
                    *originalSize = decoded.originalSize;
                return decoded.image;
            }
        }
    }
    const Decoded decoded = decode(request);
    if (!decoded.image.isNull())
        ++s.decodedOnRequest;
    if (originalSize)
        *originalSize = decoded.originalSize;
    return decoded.image;
}

int BrandImages::decodedOnRequest() { return store().decodedOnRequest; }

QUrl BrandImages::url(QQmlEngine *engine, const QString &name)
{
    if (!engine)
        return QUrl(QLatin1String("qrc") + filePath(name));
    if (!engine->imageProvider(QLatin1String(kProviderId)))
        engine->addImageProvider(QLatin1String(kProviderId), new BrandImageProvider);
    return QUrl(QStringLiteral("image://%1/%2").arg(QLatin1String(kProviderId), name));
}

BrandImageProvider::BrandImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage BrandImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    return BrandImages::take({id, requestedSize}, size);
}

} // namespace halcyne::kit
