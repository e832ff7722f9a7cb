#pragma once

#include <QPainterPath>
#include <QString>

namespace halcyne {

// More line icons for KitIcon, on the same 24 x 24 grid: the child screens' "more_time",
// "language", "public_off", "lock_open", "close", "hourglass", "priority",
// "chevron_right", "verified_user", "forum", "backspace", "help", "lightbulb",
// "play_arrow", "pause", "pause_circle", "power", "send", "shield_person",
// "shield_warning".
// Adds the icon's path and returns true when the name is one of them.
bool addMoreIconPath(const QString &name, QPainterPath &path);

} // namespace halcyne
