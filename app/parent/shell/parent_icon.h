#pragma once

#include "foundation/kit/line_icon.h"

namespace halcyne {

// The line icons of the parent's shell and pages. A name ending in "_filled" gives the
// filled form (the selected state). Names: mosaic, forum, devices, tune, help, info
// (each also _filled), bell, bell_ring_filled, cleaning, arrow_back, delete_sweep,
// insights, block, chevron_right, double_left, double_right, shield_add, add, close,
// check.
extern const kit::LineIconSet parentIcons;

class ParentIcon : public halcyne::kit::LineIcon {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ParentIcon(QQuickItem *parent = nullptr) : LineIcon(parentIcons, parent) {}
};

} // namespace halcyne
