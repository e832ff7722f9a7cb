#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <atomic>

class QPainter;

namespace halcyne::kit {

// A scene item showing a picture painted once with QPainter, drawn the way a
// QQuickPaintedItem draws it (the item's rounded size times the device pixel ratio,
// cleared to transparent, anti-aliased when the item is), but painted straight into the
// image that becomes its texture: no second buffer is kept and nothing is copied before
// painting. Items whose pictures are the same give the same `sharedPictureKey`; in one
// window they then show one texture, painted once, for as long as any of them uses it.
// For pictures that change rarely; an animated picture is better served by
// QQuickPaintedItem, which reuses its texture.
class PaintedTextureItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit PaintedTextureItem(QQuickItem *parent = nullptr);

    // Called on the scene graph's thread while the item's thread waits, as
    // QQuickPaintedItem::paint is.
    virtual void paint(QPainter *painter) = 0;

    // How many pictures this item has painted itself (not counting shared ones it reused).
    int paintCount() const { return m_paints; }

protected:
    // Asks for the picture to be painted again.
    void repaint();
    // Whether the picture covers every pixel of the item with opaque colour.
    void setOpaquePainting(bool opaque);
    // Non-empty when other items may show the same picture at the same size.
    virtual QString sharedPictureKey() const { return {}; }

    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    bool m_dirty = true;
    bool m_opaque = false;
    std::atomic_int m_paints = 0;
};

} // namespace halcyne::kit
