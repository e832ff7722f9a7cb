/*
 * Computes the PIN pad's sizes from the window height, the available room, the column width and
 * the measured texts. heightFor sums the pad for a given form, and compact and keyHeight build on
 * it, so its gaps must agree with the getters in the header.
 */
#include "child/access/pin_pad_layout.h"

#include <algorithm>

namespace halcyne {

qreal PinPadLayout::keypadWidth() const
{
    return std::max<qreal>(0, std::min(kMaxKeypadWidth, m_padWidth));
}

qreal PinPadLayout::keyWidth() const
{
    return std::max<qreal>(0, (keypadWidth() - 2 * kColumnSpacing) / 3);
}

// Keys keep their width-to-height ratio: 1.45 roomy, 2.0 compact.
qreal PinPadLayout::naturalKeyHeight(bool compactForm) const
{
    return keyWidth() / (compactForm ? 2.0 : 1.45);
}

qreal PinPadLayout::messageHeight() const
{
    return std::max(compact() ? qreal(34) : qreal(40), m_messageTextHeight + 10);
}

qreal PinPadLayout::heightFor(bool compactForm, qreal keyHeight) const
{
    // Not taken from messageHeight(), which asks compact(), which calls this method: that would
    // recurse without end.
    const qreal message = std::max(compactForm ? qreal(34) : qreal(40), m_messageTextHeight + 10);
    const qreal rows = compactForm ? 8 : 12;
    return (compactForm ? 16 : 24) + m_headerHeight + (compactForm ? 14 : 26) + kDotHeight + message
           + 4 * keyHeight + 3 * rows + (compactForm ? 12 : 18) + kButtonHeight;
}

bool PinPadLayout::compact() const
{
    if (m_windowHeight < kCompactBelowWindowHeight)
        return true;
    return heightFor(false, naturalKeyHeight(false)) > m_room;
}

qreal PinPadLayout::keyHeight() const
{
    const bool compactForm = compact();
    const qreal natural = naturalKeyHeight(compactForm);
    if (!compactForm)
        return natural;
    // What the room leaves for one key once everything else has its height.
    const qreal spare = m_room - heightFor(true, 0);
    const qreal fitting = spare / 4;
    // With a natural height of 49, spare 180 gives 45, while spare 120 gives 30, raised to 40.
    return std::min(natural, std::max(std::min(kMinKeyHeight, natural), fitting));
}

} // namespace halcyne
