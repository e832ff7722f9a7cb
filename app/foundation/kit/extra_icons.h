#pragma once

#include <QPainterPath>
#include <QString>

namespace halcyne::kit {

// More line icons for KitIcon, on the same 24 x 24 grid and drawn with the same pen:
// qr_code, verified_user, family, close, bar_chart, public_off, timeline, hourglass,
// bolt, forum, cleaning, warning, pin, app_blocking, bedtime, gpp_bad, front_hand,
// lock_open, add_to_queue, remove_from_queue, circle_outlined, person_add,
// phone_android, phone_iphone, laptop_mac, laptop_windows, arrow_back, chevron_right.
// False when `name` is none of them.
bool extraIconPath(const QString &name, QPainterPath &path);

} // namespace halcyne::kit
