#pragma once

#include "foundation/kit/kit_items.h"

#include <QtQml/qqmlregistration.h>

namespace halcyne::devices {

// The line icons of the devices pages (platforms, protection checks, device actions),
// drawn like the kit's icons; names it does not know are left to the kit.
class DevicesIcon : public kit::KitIcon {
    Q_OBJECT
    QML_ELEMENT
public:
    using kit::KitIcon::KitIcon;
    void paint(QPainter *painter) override;
    // Whether the name is drawn here (not by the kit).
    static bool knows(const QString &name);
};

} // namespace halcyne::devices
