#include "foundation/kit/painted_texture_item.h"

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QThreadPool>
#include <QWaitCondition>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include <sys/mman.h>
#include <unistd.h>

namespace halcyne::kit {

namespace {

std::atomic_int totalPaints = 0;

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

// Maps in the pages of a fresh buffer in one call. A picture touches every page of its
// buffer as it is painted, and taking each page at its first touch costs a fault apiece,
// which under a hypervisor is a trip out of the guest: the backdrop's 4 MB painted ten
// milliseconds faster this way. Best effort: a kernel without it (before 5.14) says so,
// and the pages then come in as they are touched.
void mapInPages(void *data, size_t bytes)
{
    static const auto pageSize = uintptr_t(sysconf(_SC_PAGESIZE));
    const auto begin = (reinterpret_cast<uintptr_t>(data) + pageSize - 1) & ~(pageSize - 1);
    const auto end = (reinterpret_cast<uintptr_t>(data) + bytes) & ~(pageSize - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_POPULATE_WRITE);
}

// A transparent picture buffer. Zeroed memory is transparent black in a premultiplied
// format, and calloc hands out large blocks zeroed by the system, without a pass over
// them as a fill would make.
QImage transparentImage(QSize pixels)
{
    const qsizetype bytesPerLine = qsizetype(pixels.width()) * 4;
    const size_t bytes = size_t(bytesPerLine) * size_t(pixels.height());
    void *data = std::calloc(bytes, 1);
    if (!data) {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        return image;
    }
    mapInPages(data, bytes);
    return QImage(static_cast<uchar *>(data), pixels.width(), pixels.height(), bytesPerLine,
                  QImage::Format_ARGB32_Premultiplied, [](void *bits) { std::free(bits); }, data);
}

QImage paintPicture(const PaintedTextureItem::Picture &picture, QSize itemSize, QSize pixels, bool antialiasing,
                    bool opaque, const std::shared_ptr<std::atomic_int> &paints)
{
    QImage image = transparentImage(pixels);
    {
        QPainter painter(&image);
        if (antialiasing)
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                                   | QPainter::SmoothPixmapTransform);
        painter.scale(qreal(pixels.width()) / itemSize.width(), qreal(pixels.height()) / itemSize.height());
        if (picture)
            picture(painter);
    }
    // An opaque picture sets every pixel's alpha to full, so its bytes already are the
    // opaque format's: saying so spares the software renderer a converted copy.
    if (opaque)
        image.reinterpretAsFormat(QImage::Format_RGB32);
    if (paints)
        ++*paints;
    ++totalPaints;
    return image;
}

} // namespace

// One picture being painted: its inputs, fixed when it starts, and its result. Whoever
// comes first paints it, a worker or the scene graph's thread needing it now; the other
// waits for it (the worker: does nothing).
struct PaintJob {
    PaintedTextureItem::Picture picture;
    QSize itemSize;
    QSize pixels;
    bool antialiasing = true;
    bool opaque = false;
    std::shared_ptr<std::atomic_int> paints;

    std::atomic_bool claimed = false;
    QMutex mutex;
    QWaitCondition finished;
    bool done = false;
    QImage image;

    bool matches(QSize size, QSize pixelSize, bool smooth, bool opaquePicture) const
    {
        return itemSize == size && pixels == pixelSize && antialiasing == smooth && opaque == opaquePicture;
    }

    void run()
    {
        if (claimed.exchange(true))
            return;
        QImage painted = paintPicture(picture, itemSize, pixels, antialiasing, opaque, paints);
        QMutexLocker lock(&mutex);
        image = std::move(painted);
        done = true;
        finished.wakeAll();
    }

    QImage result()
    {
        run();
        QMutexLocker lock(&mutex);
        while (!done)
            finished.wait(&mutex);
        return image;
    }
};

namespace {

// Starts a job on a worker. The worker holds it only weakly until it starts: a job that
// nobody wants any more by then is not painted.
std::shared_ptr<PaintJob> startJob(PaintedTextureItem::Picture picture, QSize itemSize, QSize pixels,
                                   bool antialiasing, bool opaque, std::shared_ptr<std::atomic_int> paints)
{
    auto job = std::make_shared<PaintJob>();
    job->picture = std::move(picture);
    job->itemSize = itemSize;
    job->pixels = pixels;
    job->antialiasing = antialiasing;
    job->opaque = opaque;
    job->paints = std::move(paints);
    QThreadPool::globalInstance()->start([weak = std::weak_ptr<PaintJob>(job)] {
        if (const std::shared_ptr<PaintJob> job = weak.lock())
            job->run();
    });
    return job;
}

// The textures of shared pictures, by window and picture. Only weak references are
// kept: a texture lives while a node shows it and goes with the last such node, on the
// scene graph's thread, as the scene graph requires. A window's render thread is the
// only one to touch its entries; the lock guards the table, which all windows share.
struct SharedPictureKey {
    const QQuickWindow *window;
    QString picture;
    QSize pixels;
    bool operator==(const SharedPictureKey &) const = default;
};

size_t qHash(const SharedPictureKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.window, key.picture, key.pixels.width(), key.pixels.height());
}

QMutex sharedLock;
QHash<SharedPictureKey, std::weak_ptr<QSGTexture>> &sharedTextures()
{
    static QHash<SharedPictureKey, std::weak_ptr<QSGTexture>> table;
    return table;
}

// Shared pictures being painted, so that items showing the same picture wait for one
// job rather than each starting its own. Weak too: a job goes with its last item.
QMutex pendingLock;
QHash<SharedPictureKey, std::weak_ptr<PaintJob>> &pendingJobs()
{
    static QHash<SharedPictureKey, std::weak_ptr<PaintJob>> table;
    return table;
}

template <typename Table>
void dropExpired(Table &table)
{
    for (auto it = table.begin(); it != table.end();)
        it = it->expired() ? table.erase(it) : std::next(it);
}

QString withOpacity(const QString &pictureKey, bool opaque)
{
    return opaque ? pictureKey + QLatin1String("/opaque") : pictureKey;
}

// Items whose first picture starts once the event loop comes round (GUI thread only; an
// item deleted meanwhile drops out by itself).
QList<QPointer<PaintedTextureItem>> &waitingFirstStarts()
{
    static QList<QPointer<PaintedTextureItem>> items;
    return items;
}

// The picture painted before any item asked for it, by picture key.
QMutex prepaintLock;
struct Prepainted {
    QString key;
    std::shared_ptr<PaintJob> job;
};
Prepainted &prepainted()
{
    static Prepainted slot;
    return slot;
}

void dropPrepainted()
{
    std::shared_ptr<PaintJob> dropped;
    QMutexLocker lock(&prepaintLock);
    dropped = std::move(prepainted().job);
    prepainted().key.clear();
}

std::shared_ptr<PaintJob> takePrepainted(const QString &key, QSize itemSize, QSize pixels, bool antialiasing,
                                         bool opaque)
{
    QMutexLocker lock(&prepaintLock);
    Prepainted &slot = prepainted();
    if (!slot.job || slot.key != key || !slot.job->matches(itemSize, pixels, antialiasing, opaque))
        return {};
    slot.key.clear();
    return std::move(slot.job);
}

// Drops a prepainted picture nobody took once the first window has drawn its first
// frame: by then every item that could take it has been polished.
class PrepaintedDropper : public QObject {
public:
    PrepaintedDropper() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = event->type() == QEvent::Expose ? qobject_cast<QQuickWindow *>(watched) : nullptr;
        if (window && !m_window) {
            m_window = window;
            QCoreApplication::instance()->removeEventFilter(this);
            const auto drop = [this] {
                dropPrepainted();
                deleteLater();
            };
            connect(window, &QQuickWindow::frameSwapped, this, drop, Qt::QueuedConnection);
            connect(window, &QObject::destroyed, this, drop);
        }
        return false;
    }

private:
    QPointer<QQuickWindow> m_window;
};

// The item's node: the image node showing the texture, and the texture's share.
class PictureNode : public QSGNode {
public:
    explicit PictureNode(QSGImageNode *image) : image(image)
    {
        image->setOwnsTexture(false);
        appendChildNode(image);
    }
    ~PictureNode() override
    {
        // The image node goes first: it must not outlive the texture it draws.
        removeChildNode(image);
        delete image;
    }
    QSGImageNode *image;
    std::shared_ptr<QSGTexture> texture;
    QSize pixels;
};

} // namespace

void prepaintPicture(const QString &pictureKey, QSize logical, qreal dpr, bool opaque,
                     PaintedTextureItem::Picture picture)
{
    const QSize pixels = logical * dpr;
    if (logical.isEmpty() || pixels.isEmpty() || pictureKey.isEmpty())
        return;
    const QString key = withOpacity(pictureKey, opaque);
    // A window's item may be painting this very picture already (a frame built before
    // the stored values were read): the prepaint holds that job rather than paint it twice.
    std::shared_ptr<PaintJob> job;
    {
        QMutexLocker lock(&pendingLock);
        auto &pending = pendingJobs();
        dropExpired(pending);
        for (auto it = pending.cbegin(); it != pending.cend() && !job; ++it) {
            if (it.key().picture != key)
                continue;
            std::shared_ptr<PaintJob> running = it.value().lock();
            if (running && running->matches(logical, pixels, true, opaque))
                job = std::move(running);
        }
    }
    if (!job)
        job = startJob(std::move(picture), logical, pixels, true, opaque, nullptr);
    std::shared_ptr<PaintJob> replaced;
    {
        QMutexLocker lock(&prepaintLock);
        replaced = std::exchange(prepainted().job, std::move(job));
        prepainted().key = key;
    }
    static QPointer<PrepaintedDropper> dropper;
    if (!dropper && QCoreApplication::instance())
        dropper = new PrepaintedDropper;
}

PaintedTextureItem::PaintedTextureItem(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

PaintedTextureItem::~PaintedTextureItem() = default;

int PaintedTextureItem::picturesPainted()
{
    return totalPaints.load();
}

void PaintedTextureItem::paint(QPainter *painter)
{
    if (const Picture draw = picture())
        draw(*painter);
}

void PaintedTextureItem::repaint()
{
    m_dirty = true;
    ++m_generation;
    update();
    polish();
}

void PaintedTextureItem::setOpaquePainting(bool opaque)
{
    if (m_opaque == opaque)
        return;
    m_opaque = opaque;
    repaint();
}

QString PaintedTextureItem::fullPictureKey() const
{
    const QString key = sharedPictureKey();
    return key.isEmpty() ? key : withOpacity(key, m_opaque);
}

void PaintedTextureItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        repaint();
        startFirstPicture();
    }
}

void PaintedTextureItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemDevicePixelRatioHasChanged || change == ItemAntialiasingHasChanged
        || change == ItemSceneChange) {
        repaint();
        if (change == ItemSceneChange)
            startFirstPicture();
    } else if (change == ItemVisibleHasChanged && value.boolValue && m_dirty) {
        // The picture skipped while hidden is painted now.
        polish();
        update();
        startFirstPicture();
    }
    QQuickItem::itemChange(change, value);
}

void PaintedTextureItem::startFirstPicture()
{
    // An item not yet drawn starts its picture once the changes made with its size are
    // done (when the event loop comes round, so a screen being built sets all its inputs
    // first), not at the polish before its first frame: the picture is painted while the
    // window is being shown, and that frame's sync does not wait for all of it. A later
    // change waits for the polish, which paints once however often the size changed in
    // between (a window being resized).
    if (m_shown || m_firstStartQueued)
        return;
    m_firstStartQueued = true;
    auto &waiting = waitingFirstStarts();
    if (waiting.isEmpty())
        QMetaObject::invokeMethod(qApp, &PaintedTextureItem::startWaitingFirstPictures, Qt::QueuedConnection);
    waiting.append(this);
}

void PaintedTextureItem::startWaitingFirstPictures()
{
    const QList<QPointer<PaintedTextureItem>> waiting = std::exchange(waitingFirstStarts(), {});
    for (const QPointer<PaintedTextureItem> &item : waiting) {
        if (!item)
            continue;
        item->m_firstStartQueued = false;
        if (!item->m_shown)
            item->startPainting();
    }
}

void PaintedTextureItem::updatePolish()
{
    QQuickItem::updatePolish();
    startPainting();
}

void PaintedTextureItem::startPainting()
{
    QQuickWindow *const window = this->window();
    // A hidden item is not drawn: its picture waits until it is shown.
    if (!window || !m_dirty || !isVisible())
        return;
    const QSize itemSize(qRound(width()), qRound(height()));
    const QSize pixels = itemSize * window->effectiveDevicePixelRatio();
    if (itemSize.isEmpty() || pixels.isEmpty()) {
        m_job.reset();
        return;
    }
    if (m_job && m_jobGeneration == m_generation && m_job->matches(itemSize, pixels, antialiasing(), m_opaque))
        return;
    m_job.reset();
    const QString key = fullPictureKey();
    std::shared_ptr<PaintJob> job;
    if (!key.isEmpty()) {
        const SharedPictureKey shared{window, key, pixels};
        {
            QMutexLocker lock(&sharedLock);
            // Shown already: the sync takes that texture.
            if (!sharedTextures().value(shared).expired())
                return;
        }
        QMutexLocker lock(&pendingLock);
        auto &pending = pendingJobs();
        dropExpired(pending);
        job = pending.value(shared).lock();
        if (job && !job->matches(itemSize, pixels, antialiasing(), m_opaque))
            job.reset();
        if (!job)
            job = takePrepainted(key, itemSize, pixels, antialiasing(), m_opaque);
        if (!job)
            job = startJob(picture(), itemSize, pixels, antialiasing(), m_opaque, m_paints);
        pending.insert(shared, job);
    } else {
        job = startJob(picture(), itemSize, pixels, antialiasing(), m_opaque, m_paints);
    }
    m_job = std::move(job);
    m_jobGeneration = m_generation;
}

QSGNode *PaintedTextureItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<PictureNode *>(oldNode);
    // As QQuickPaintedItem: the picture has the item's rounded size.
    const QSize itemSize(qRound(width()), qRound(height()));
    if (itemSize.isEmpty() || !window()) {
        m_job.reset();
        m_shown = false;
        delete node;
        return nullptr;
    }
    const QSize pixels = itemSize * window()->effectiveDevicePixelRatio();
    if (pixels.isEmpty()) {
        m_job.reset();
        m_shown = false;
        delete node;
        return nullptr;
    }
    // The scene graph asks hidden items for their nodes too; a hidden item's picture
    // waits until it is shown, as it would never be seen.
    if (m_dirty && !isVisible())
        return node;
    if (!node) {
        node = new PictureNode(window()->createImageNode());
        m_dirty = true;
    }
    if (m_dirty || node->pixels != pixels) {
        const QString shareAs = fullPictureKey();
        const SharedPictureKey key{window(), shareAs, pixels};
        std::shared_ptr<QSGTexture> texture;
        if (!shareAs.isEmpty()) {
            QMutexLocker lock(&sharedLock);
            auto &table = sharedTextures();
            dropExpired(table);
            texture = table.value(key).lock();
        }
        if (!texture) {
            // The job started for these very inputs, or (when they changed since, or no
            // polish came first) the picture painted here and now.
            const bool current = m_job && m_jobGeneration == m_generation
                                 && m_job->matches(itemSize, pixels, antialiasing(), m_opaque);
            const QImage image = current ? m_job->result()
                                         : paintPicture(picture(), itemSize, pixels, antialiasing(), m_opaque, m_paints);
            QQuickWindow::CreateTextureOptions options;
            if (m_opaque)
                options |= QQuickWindow::TextureIsOpaque;
            texture.reset(window()->createTextureFromImage(image, options));
            if (!shareAs.isEmpty()) {
                QMutexLocker lock(&sharedLock);
                sharedTextures().insert(key, texture);
            }
        }
        m_job.reset();
        m_shown = true;
        node->image->setTexture(texture.get());
        node->texture = std::move(texture);
        node->pixels = pixels;
        m_dirty = false;
    }
    node->image->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    node->image->setSourceRect(QRectF(QPointF(0, 0), QSizeF(node->pixels)));
    node->image->setRect(QRectF(QPointF(0, 0), QSizeF(itemSize)));
    return node;
}

} // namespace halcyne::kit
