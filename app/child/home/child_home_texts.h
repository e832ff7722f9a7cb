#pragma once

// The child home's texts, chosen from the status map, the request maps and the block
// records the protection backend gives. Maps are read by key; a missing key reads as
// none.

#include "foundation/json/json_value.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace halcyne {

// Reads a member as text: strings as they are, numbers and booleans in their JSON form,
// anything else (missing, null, objects) as the empty text.
QString jsonText(const Json &map, const char *key);
// Whether the member is present and not null.
bool jsonHas(const Json &map, const char *key);

// "30 more minutes", the app's name ("the app" without one), or the subject.
QString describeRequestSubject(const Json &request);
// The toast for a request whose answer just arrived.
QString answerToastText(const Json &request);

// "Hi Mia!" or "Hi there!".
QString childGreeting(const Json &status);
// The sentence under the greeting: paused, used up, schedule, restricted or safe. When
// the day's minutes have run out, that is the reason given, whatever schedule runs.
QString childStatusLine(const Json &status);
// The big figure and its caption: "1h 35m" / "left today", or "No limit today" /
// "Enjoy, and take breaks".
QString timeLeftFigure(const Json &status);
QString timeLeftCaption(const Json &status);

// "Blocked", "Blocked just now", "Blocked 5 min ago", "Blocked 3 h ago", "Blocked yesterday".
QString formatBlockedAgo(const Json &at, const QDateTime &now);
// The recent blocks worth showing: those whose site was not already asked for (a
// pending request with the same subject), at most 4.
Json visibleRecentBlocks(const Json &status, const Json &requests);

// A request row: its title, its answer line and the kind of answer for the icon
// ("approved", "denied", "expired" or "pending").
QString requestRowTitle(const Json &request);
QString requestAnswerLine(const Json &request, const QDateTime &now);
QString requestAnswerKind(const Json &request);

} // namespace halcyne
