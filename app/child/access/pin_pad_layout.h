#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace halcyne {

// How the PIN pad is laid out in the room its sheet has. The roomy form has taller keys
// and wider gaps; the compact form is used on windows under 720 px high and whenever
// the roomy form would not fit, so on an ordinary 840 px window the pad, its message
// line and "Continue" show without scrolling. Where even the compact form is too tall,
// the keys give up height down to kMinKeyHeight (still an easy target); below that the
// sheet scrolls. The unlock-code help is left out of the fit: opening it never resizes
// the keys under the finger, the sheet scrolls instead.
class PinPadLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Inputs: the window's height, the height the sheet can give its content, the width
    // of the pad's column, and the measured heights of the header and of the message
    // text (a long refusal takes two lines).
    Q_PROPERTY(qreal windowHeight READ windowHeight WRITE setWindowHeight NOTIFY changed)
    Q_PROPERTY(qreal room READ room WRITE setRoom NOTIFY changed)
    Q_PROPERTY(qreal padWidth READ padWidth WRITE setPadWidth NOTIFY changed)
    Q_PROPERTY(qreal headerHeight READ headerHeight WRITE setHeaderHeight NOTIFY changed)
    Q_PROPERTY(qreal messageTextHeight READ messageTextHeight WRITE setMessageTextHeight NOTIFY changed)
    // Outputs.
    Q_PROPERTY(bool compact READ compact NOTIFY changed)
    Q_PROPERTY(qreal topGap READ topGap NOTIFY changed)
    Q_PROPERTY(qreal headerGap READ headerGap NOTIFY changed)
    Q_PROPERTY(qreal messageHeight READ messageHeight NOTIFY changed)
    Q_PROPERTY(qreal keypadWidth READ keypadWidth NOTIFY changed)
    Q_PROPERTY(qreal keyWidth READ keyWidth NOTIFY changed)
    Q_PROPERTY(qreal keyHeight READ keyHeight NOTIFY changed)
    Q_PROPERTY(qreal rowSpacing READ rowSpacing NOTIFY changed)
    Q_PROPERTY(qreal buttonGap READ buttonGap NOTIFY changed)
    Q_PROPERTY(qreal padHeight READ padHeight NOTIFY changed)

public:
    static constexpr qreal kCompactBelowWindowHeight = 720;
    static constexpr qreal kMaxKeypadWidth = 320;
    static constexpr qreal kColumnSpacing = 12;
    static constexpr qreal kDotHeight = 16;
    static constexpr qreal kButtonHeight = 54;
    static constexpr qreal kMinKeyHeight = 40;

    using QObject::QObject;

    qreal windowHeight() const { return m_windowHeight; }
    void setWindowHeight(qreal v) { set(m_windowHeight, v); }
    qreal room() const { return m_room; }
    void setRoom(qreal v) { set(m_room, v); }
    qreal padWidth() const { return m_padWidth; }
    void setPadWidth(qreal v) { set(m_padWidth, v); }
    qreal headerHeight() const { return m_headerHeight; }
    void setHeaderHeight(qreal v) { set(m_headerHeight, v); }
    qreal messageTextHeight() const { return m_messageTextHeight; }
    void setMessageTextHeight(qreal v) { set(m_messageTextHeight, v); }

    bool compact() const;
    qreal topGap() const { return compact() ? 16 : 24; }
    qreal headerGap() const { return compact() ? 14 : 26; }
    qreal messageHeight() const;
    qreal keypadWidth() const;
    qreal keyWidth() const;
    qreal keyHeight() const;
    qreal rowSpacing() const { return compact() ? 8 : 12; }
    qreal buttonGap() const { return compact() ? 12 : 18; }
    // The pad's whole height in the chosen form, help closed.
    qreal padHeight() const { return heightFor(compact(), keyHeight()); }

Q_SIGNALS:
    void changed();

private:
    void set(qreal &field, qreal value)
    {
        if (field == value)
            return;
        field = value;
        Q_EMIT changed();
    }
    qreal heightFor(bool compactForm, qreal keyHeight) const;
    qreal naturalKeyHeight(bool compactForm) const;

    qreal m_windowHeight = 840;
    qreal m_room = 1e9;
    qreal m_padWidth = 320;
    qreal m_headerHeight = 0;
    qreal m_messageTextHeight = 0;
};

} // namespace halcyne
