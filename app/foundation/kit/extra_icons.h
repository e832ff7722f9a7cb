#pragma once

#include <QPainterPath>
#include <QString>

namespace halcyne::kit {

// More line icons for KitIcon, on the same 24 x 24 grid and drawn with the same pen
// (the set-up's and the family pages'): qr_code, family, bar_chart, timeline, bolt,
// warning, app_blocking, bedtime, gpp_bad, front_hand, add_to_queue,
// remove_from_queue, circle_outlined, person_add, phone_android, phone_iphone,
// laptop_mac, laptop_windows, arrow_back.
// False when `name` is none of them.
bool extraIconPath(const QString &name, QPainterPath &path);

} // namespace halcyne::kit
