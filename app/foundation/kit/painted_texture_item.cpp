#include "foundation/kit/painted_texture_item.h"

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

#include <memory>

namespace halcyne::kit {

namespace {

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

PaintedTextureItem::PaintedTextureItem(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void PaintedTextureItem::repaint()
{
    m_dirty = true;
    update();
}

void PaintedTextureItem::setOpaquePainting(bool opaque)
{
    if (m_opaque == opaque)
        return;
    m_opaque = opaque;
    repaint();
}

void PaintedTextureItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        repaint();
}

void PaintedTextureItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemDevicePixelRatioHasChanged || change == ItemAntialiasingHasChanged)
        repaint();
    QQuickItem::itemChange(change, value);
}

QSGNode *PaintedTextureItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<PictureNode *>(oldNode);
    // As QQuickPaintedItem: the picture has the item's rounded size.
    const QSize itemSize(qRound(width()), qRound(height()));
    if (itemSize.isEmpty() || !window()) {
        delete node;
        return nullptr;
    }
    const QSize pixels = itemSize * window()->effectiveDevicePixelRatio();
    if (pixels.isEmpty()) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = new PictureNode(window()->createImageNode());
        m_dirty = true;
    }
    if (m_dirty || node->pixels != pixels) {
        const QString shareAs = sharedPictureKey();
        const SharedPictureKey key{window(), shareAs + (m_opaque ? QLatin1String("/opaque") : QLatin1String()),
                                   pixels};
        std::shared_ptr<QSGTexture> texture;
        if (!shareAs.isEmpty()) {
            QMutexLocker lock(&sharedLock);
            auto &table = sharedTextures();
            for (auto it = table.begin(); it != table.end();)
                it = it->expired() ? table.erase(it) : std::next(it);
            texture = table.value(key).lock();
        }
        if (!texture) {
            QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            {
                QPainter painter(&image);
                if (antialiasing())
                    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                                           | QPainter::SmoothPixmapTransform);
                painter.scale(qreal(pixels.width()) / itemSize.width(), qreal(pixels.height()) / itemSize.height());
                paint(&painter);
            }
            ++m_paints;
            QQuickWindow::CreateTextureOptions options;
            if (m_opaque)
                options |= QQuickWindow::TextureIsOpaque;
            texture.reset(window()->createTextureFromImage(image, options));
            if (!shareAs.isEmpty()) {
                QMutexLocker lock(&sharedLock);
                sharedTextures().insert(key, texture);
            }
        }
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
