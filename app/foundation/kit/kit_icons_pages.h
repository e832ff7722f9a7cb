#pragma once

#include <QPainterPath>
#include <QString>

namespace halcyne::kit {

// Line icons of the parent pages on the 24 x 24 grid of KitIcon: "forum",
// "language", "more_time", "tune", "unlock", "close", "hourglass", "cleaning", "pin",
// "folder", "download", "delete_forever", "palette", "help", "info", "logout",
// "chevron_right", "search", "search_off", "support_agent", "mail", "open_in_new",
// "visibility", "child_care", "no_wifi", "verified_user", "add_person",
// "add_moderator", "expand_more", "admin_panel", "flag".
// Adds the icon's strokes to `path`; false for a name it does not know.
bool addPageIconPath(const QString &name, QPainterPath &path);

} // namespace halcyne::kit
