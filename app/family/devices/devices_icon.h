#pragma once

#include "foundation/kit/line_icon.h"

namespace halcyne::devices {

// The line icons of the devices pages (platforms, protection checks, device actions).
extern const kit::LineIconSet devicesIcons;

class DevicesIcon : public halcyne::kit::LineIcon {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit DevicesIcon(QQuickItem *parent = nullptr) : LineIcon(devicesIcons, parent) {}
};

} // namespace halcyne::devices
