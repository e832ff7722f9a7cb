#pragma once

#include <QString>

namespace halcyne {

// A chosen duration (pauses, unlocks, answers): "Rest of today", "45 min",
// "1 h 30 min", "1 hour", "3 hours".
QString formatDurationChoice(int minutes);

// An amount of screen time: "0 min", "1 h", "2 h 15 min".
QString formatMinutes(int minutes);

} // namespace halcyne
