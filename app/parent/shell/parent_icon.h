#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace halcyne {

// The line icons of the parent's shell and pages, painted on a 24 x 24 grid at any size
// in one colour. A name ending in "_filled" gives the filled form (the selected state).
// Names: mosaic, forum, devices, tune, help, info (each also _filled), bell,
// bell_ring_filled, cleaning, arrow_back, delete_sweep, insights, block, chevron_right,
// double_left, double_right, shield_add, add, close, check.
class ParentIcon : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
public:
    explicit ParentIcon(QQuickItem *parent = nullptr);
    QString name() const { return m_name; }
    void setName(const QString &name);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    void paint(QPainter *painter) override;

Q_SIGNALS:
    void changed();

private:
    QString m_name;
    QColor m_color = Qt::black;
};

} // namespace halcyne
