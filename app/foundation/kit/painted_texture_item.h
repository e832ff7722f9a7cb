#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <functional>
#include <memory>

class QPainter;

namespace halcyne::kit {

struct PaintJob;

// A scene item showing a picture painted once with QPainter, drawn the way a
// QQuickPaintedItem draws it (the item's rounded size times the device pixel ratio,
// cleared to transparent, anti-aliased when the item is), but painted straight into the
// image that becomes its texture: no second buffer is kept and nothing is copied before
// painting. Items whose pictures are the same give the same `sharedPictureKey`; in one
// window they then show one texture, painted once, for as long as any of them uses it.
//
// The picture is taken as a value (`picture()`, every input copied) when the item is
// polished (an item not yet drawn: once its inputs are set), and painted on a worker
// thread from then on, so the pictures of one frame are painted side by side while the
// scene graph's sync waits only for the slowest. A picture whose inputs changed after it
// was started is dropped, never shown.
//
// For pictures that change rarely; an animated picture is better served by
// QQuickPaintedItem, which reuses its texture.
class PaintedTextureItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
public:
    // Paints a picture in the item's logical coordinates, from copies only: it may run on
    // any thread, while the item changes or after it is gone.
    using Picture = std::function<void(QPainter &painter)>;

    explicit PaintedTextureItem(QQuickItem *parent = nullptr);
    ~PaintedTextureItem() override;

    // Paints the picture of the item as it stands, on the calling thread.
    void paint(QPainter *painter);

    // How many pictures were painted for this item (not counting shared or prepainted
    // ones it reused). A picture dropped as stale counts too: it was painted.
    int paintCount() const { return m_paints->load(); }
    // How many pictures all items and the prepainting painted in this process.
    static int picturesPainted();
    // Starts now the first pictures of items whose inputs were set since the event loop
    // last ran: for a screen just built and placed, so that its pictures are painted
    // while the window is shown rather than from the polish before its first frame.
    static void startWaitingFirstPictures();

protected:
    // The picture of the item's current inputs and size. Called on the GUI thread, or on
    // the scene graph's thread while the GUI thread waits.
    virtual Picture picture() const = 0;
    // Asks for the picture to be painted again.
    void repaint();
    // Whether the picture covers every pixel of the item with opaque colour.
    void setOpaquePainting(bool opaque);
    // Non-empty when other items may show the same picture at the same size.
    virtual QString sharedPictureKey() const { return {}; }

    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    // The key shared pictures are found by: the item's key and whether it is opaque.
    QString fullPictureKey() const;
    void startPainting();
    void startFirstPicture();

    bool m_dirty = true;
    // Whether a picture of the item is on screen (its node has a texture).
    bool m_shown = false;
    bool m_firstStartQueued = false;
    bool m_opaque = false;
    // Counts every change of what the picture would show; a job painted for an older
    // generation is stale.
    quint64 m_generation = 0;
    std::shared_ptr<PaintJob> m_job;
    quint64 m_jobGeneration = 0;
    std::shared_ptr<std::atomic_int> m_paints = std::make_shared<std::atomic_int>(0);
};

// Starts painting, on a worker thread, a picture that a PaintedTextureItem with shared
// picture key `pictureKey` will show at `logical` size (device pixel ratio `dpr`,
// anti-aliased); the first such item to be polished takes it instead of painting its
// own. Kept until taken or until the first frame of a window has been drawn. One such
// picture is kept at a time: a later call replaces an earlier one.
void prepaintPicture(const QString &pictureKey, QSize logical, qreal dpr, bool opaque,
                     PaintedTextureItem::Picture picture);

} // namespace halcyne::kit
