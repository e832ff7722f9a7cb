#pragma once

#include "foundation/kit/line_icon.h"

#include <QPainterPath>
#include <QString>

namespace halcyne::kit {

// The kit's line icons (KitIcon), drawn with a 2.2 pen: one table of names (the child
// screens', the parent pages', the set-up's and the family pages'), then the first
// names, matched by how they start (check..., person..., shield..., lock..., ...).
// Any other name draws a star.
extern const LineIconSet kitIcons;

// Adds the icon's strokes to `path`; false (and a star) for a name it does not know.
bool kitIconPath(const QString &name, QPainterPath &path);

} // namespace halcyne::kit
