#pragma once

// The line icons of the child page and the rules editor: back, insights, globe, apps,
// clock, more_time, hourglass, repeat, category, app_settings, add, delete, explore,
// bedtime, school, edit, save, iphone, remove_circle, lock, search, check.

#include "foundation/kit/line_icon.h"

namespace halcyne {

extern const kit::LineIconSet rulesIcons;

class RulesIcon : public halcyne::kit::LineIcon {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit RulesIcon(QQuickItem *parent = nullptr) : LineIcon(rulesIcons, parent) { setImplicitSize(24, 24); }
};

} // namespace halcyne
