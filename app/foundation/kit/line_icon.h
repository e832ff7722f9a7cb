#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class QPainterPath;

namespace halcyne::kit {

// One set of line icons: the pen width its strokes are drawn with and how it draws a
// name. `draw` adds the icon's strokes to `path`, which is then stroked with the
// painter's pen and brush as `draw` left them (it may also draw on `painter` itself,
// and leave `path` empty); false for a name the set does not know, for which it may
// still draw a placeholder.
struct LineIconSet {
    double penWidth;
    bool (*draw)(const QString &name, QPainter &painter, QPainterPath &path);
};

// The shield outline the sets share (protection, admin, verified...), on the 24 x 24 grid.
void addShieldOutline(QPainterPath &path);

// A line icon drawn in code in one colour, on a 24 x 24 grid centred and scaled to the
// item. The icon item types differ only in their set.
class LineIcon : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
public:
    LineIcon(const LineIconSet &set, QQuickItem *parent);
    QString name() const { return m_name; }
    void setName(const QString &name);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    void paint(QPainter *painter) override;
    // Whether the set draws `name`.
    static bool knows(const LineIconSet &set, const QString &name);

Q_SIGNALS:
    void changed();

private:
    const LineIconSet &m_set;
    QString m_name;
    QColor m_color = Qt::black;
};

} // namespace halcyne::kit
