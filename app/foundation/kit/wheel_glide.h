#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

namespace halcyne::kit {

// Makes mouse-wheel steps on a Flickable glide: each notch moves the running glide's
// target rather than the position reached so far, so quick notches add up exactly.
// Trackpad scrolling (pixel deltas or scroll phases) passes through to the Flickable.
class WheelGlide : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *flickable READ flickable WRITE setFlickable NOTIFY flickableChanged)
    Q_PROPERTY(double target READ target NOTIFY targetChanged)
    Q_PROPERTY(bool gliding READ gliding NOTIFY glidingChanged)
public:
    // One notch of a mouse wheel (angle delta 120) scrolls this many pixels.
    static constexpr double kNotchPixels = 100.0;

    explicit WheelGlide(QObject *parent = nullptr);

    QQuickItem *flickable() const { return m_flickable; }
    void setFlickable(QQuickItem *flickable);
    double target() const { return m_target; }
    bool gliding() const;

    // One wheel step of dy pixels (positive scrolls the content up, towards the end).
    // Returns whether a glide was started.
    Q_INVOKABLE bool wheel(double dy);

Q_SIGNALS:
    void flickableChanged();
    void targetChanged();
    void glidingChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QQuickItem> m_flickable;
    QVariantAnimation m_glide;
    double m_target = 0;
    bool m_hasTarget = false;
};

} // namespace halcyne::kit
