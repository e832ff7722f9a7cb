#pragma once

// The line icons of the child page and the rules editor, drawn in code on a 24-unit grid
// at any size in one colour: back, insights, globe, apps, clock, more_time, hourglass,
// repeat, category, app_settings, add, delete, explore, bedtime, school, edit, save,
// iphone, remove_circle, lock, search, check.

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace halcyne {

class RulesIcon : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
public:
    explicit RulesIcon(QQuickItem *parent = nullptr);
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
