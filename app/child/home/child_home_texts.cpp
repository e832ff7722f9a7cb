/*
 * Turns the loosely typed JSON for status and requests into the sentences the child reads. The
 * helpers at the top accept missing members and unexpected types and give null, an empty text or
 * no value, so the wording functions can pick a fallback. Those functions hold no state, and where
 * time matters the caller passes it in, so the same input gives the same text apart from the
 * device's time zone and clock format.
 */
#include "child/home/child_home_texts.h"

#include "foundation/format/date_time_parse.h"
#include "foundation/format/duration_format.h"
#include "foundation/platform/clock_format.h"

namespace halcyne {

namespace {

// The pointer leads into the map and lasts only as long as the map does. A member that is present
// but null gives a pointer to a null value, not nullptr; jsonHas() tells the two apart.
const Json *member(const Json &map, const char *key)
{
    if (!map.is_object())
        return nullptr;
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &*it;
}

// Numbers become text too, so an id sent as 12 and one sent as "12" compare equal. Null, lists and
// objects give an empty text.
QString textOf(const Json &value)
{
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    if (value.is_number_integer())
        return QString::number(value.get<qint64>());
    if (value.is_number())
        return QString::fromStdString(value.dump());
    if (value.is_boolean())
        return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

// A member as whole minutes: numbers truncated, numeric texts read; none otherwise.
std::optional<qint64> wholeNumber(const Json &map, const char *key)
{
    const Json *value = member(map, key);
    if (!value)
        return std::nullopt;
    if (value->is_number_integer())
        return value->get<qint64>();
    if (value->is_number_float()) {
        const double d = value->get<double>();
        if (!std::isfinite(d))
            return std::nullopt;
        // The cast cuts toward zero: 12.9 gives 12 and -0.5 gives 0.
        return qint64(d);
    }
    if (value->is_string()) {
        bool ok = false;
        const qint64 n = textOf(*value).toLongLong(&ok);
        // The whole text must be an integer: "15" gives 15, while "15.5" and "soon" give none.
        if (ok)
            return n;
    }
    return std::nullopt;
}

} // namespace

QString jsonText(const Json &map, const char *key)
{
    const Json *value = member(map, key);
    return value ? textOf(*value) : QString();
}

// True for a member that is there and not null, even when it is an empty text or false.
bool jsonHas(const Json &map, const char *key)
{
    const Json *value = member(map, key);
    return value && !value->is_null();
}

// Words the subject for the middle of a sentence in answerToastText(), hence "the app" when no
// label is known. Kinds other than time and app use the subject as it came.
QString describeRequestSubject(const Json &request)
{
    const QString kind = jsonText(request, "kind");
    if (kind == QLatin1String("time"))
        return QString::number(wholeNumber(request, "minutes").value_or(0)) + QStringLiteral(" more minutes");
    if (kind == QLatin1String("app")) {
        const QString label = jsonText(request, "label");
        return label.isEmpty() ? QStringLiteral("the app") : label;
    }
    return jsonText(request, "subject");
}

QString answerToastText(const Json &request)
{
    const QString subject = describeRequestSubject(request);
    if (jsonText(request, "status") == QLatin1String("approved")) {
        // Extra time reads as an amount, as in "Your parent said yes: 30 more minutes.", while an
        // app or a website is said to be unlocked.
        if (jsonText(request, "kind") == QLatin1String("time"))
            return QStringLiteral("Your parent said yes: ") + subject + QLatin1Char('.');
        return QStringLiteral("Your parent said yes! ") + subject + QStringLiteral(" is unlocked.");
    }
    return QStringLiteral("Your parent said not now to ") + subject + QLatin1Char('.');
}

QString childGreeting(const Json &status)
{
    const Json *child = member(status, "child");
    const QString name = child ? jsonText(*child, "name") : QString();
    return name.isEmpty() ? QStringLiteral("Hi there!") : QStringLiteral("Hi ") + name + QLatin1Char('!');
}

QString childStatusLine(const Json &status)
{
    // Tested first, so a pause hides whatever state the device is in.
    if (jsonHas(status, "paused_until"))
        return QStringLiteral("A parent paused Halcyne for a little while.");
    const QString state = jsonText(status, "state");
    const QString schedule = jsonText(status, "schedule");
    if (state == QLatin1String("locked")) {
        const auto left = wholeNumber(status, "minutes_left");
        // Used-up time wins over a schedule. Locked with 0 minutes left and the schedule "Bedtime"
        // says the time is used up; with 20 left, or no figure at all, it says "It's Bedtime. Time
        // for a break."
        const bool usedUp = left && *left <= 0;
        if (usedUp || schedule.isEmpty())
            return QStringLiteral("Today's screen time is used up.");
        return QStringLiteral("It's ") + schedule + QStringLiteral(". Time for a break.");
    }
    if (state == QLatin1String("restricted"))
        return schedule + QStringLiteral(": only some apps work right now.");
    return QStringLiteral("Halcyne is keeping this device safe.");
}

QString timeLeftFigure(const Json &status)
{
    const auto left = wholeNumber(status, "minutes_left");
    if (!left)
        return QStringLiteral("No limit today");
    // An overdrawn balance shows as zero: -5 gives "0h 0m". Otherwise 135 gives "2h 15m".
    const qint64 minutes = std::max<qint64>(0, *left);
    return QString::number(minutes / 60) + QStringLiteral("h ") + QString::number(minutes % 60) + QLatin1Char('m');
}

QString timeLeftCaption(const Json &status)
{
    // Makes the same test as timeLeftFigure(), so figure and caption always fit together.
    return wholeNumber(status, "minutes_left") ? QStringLiteral("left today") : QStringLiteral("Enjoy, and take breaks");
}

QString formatBlockedAgo(const Json &at, const QDateTime &now)
{
    // A time that is missing, not a text or not readable leaves just "Blocked".
    const auto time = at.is_string() ? tryParseDateTime(textOf(at)) : std::nullopt;
    if (!time)
        return QStringLiteral("Blocked");
    // Whole minutes, cut off: 59 seconds count as 0 and 150 minutes become 2 h below. A block time
    // ahead of this device's clock gives 0 or less and reads "just now".
    const qint64 minutes = time->secsTo(now) / 60;
    if (minutes < 1)
        return QStringLiteral("Blocked just now");
    if (minutes < 60)
        return QStringLiteral("Blocked ") + QString::number(minutes) + QStringLiteral(" min ago");
    const qint64 hours = minutes / 60;
    if (hours > 23)
        return QStringLiteral("Blocked yesterday");
    return QStringLiteral("Blocked ") + QString::number(hours) + QStringLiteral(" h ago");
}

// Leaves out blocks the child has already asked about. Only pending asks count, so a block comes
// back once its ask is denied or has expired, if the status still lists it.
Json visibleRecentBlocks(const Json &status, const Json &requests)
{
    Json shown = Json::array();
    const Json *blocks = member(status, "recent_blocks");
    if (!blocks || !blocks->is_array())
        return shown;
    QStringList asked;
    if (requests.is_array())
        for (const Json &r : requests)
            if (jsonText(r, "status") == QLatin1String("pending"))
                asked.append(jsonText(r, "subject"));
    for (const Json &block : *blocks) {
        if (!block.is_object() || asked.contains(jsonText(block, "subject")))
            continue;
        shown.push_back(block);
        // Counts the blocks kept, not those skipped: with six blocks and one of them asked for,
        // the first four of the other five are shown.
        if (shown.size() == 4)
            break;
    }
    return shown;
}

// Stands alone as a title, so an app without a label is "an app" here, not "the app" as in the
// toast.
QString requestRowTitle(const Json &request)
{
    const QString kind = jsonText(request, "kind");
    if (kind == QLatin1String("time"))
        return QString::number(wholeNumber(request, "minutes").value_or(0)) + QStringLiteral(" more minutes");
    if (kind == QLatin1String("app")) {
        const QString label = jsonText(request, "label");
        return QStringLiteral("Unlock ") + (label.isEmpty() ? QStringLiteral("an app") : label);
    }
    return QStringLiteral("Unlock ") + jsonText(request, "subject");
}

QString requestAnswerLine(const Json &request, const QDateTime &now)
{
    const QString status = jsonText(request, "status");
    const QString kind = jsonText(request, "kind");
    const bool isTime = kind == QLatin1String("time");
    if (status == QLatin1String("approved")) {
        const Json *until = member(request, "valid_until");
        const auto end = until && until->is_string() ? tryParseDateTime(textOf(*until)) : std::nullopt;
        // An end time matters only for an app or a website. Approved time, or an approval without
        // a readable end, falls through to the plain yes.
        if (!isTime && end) {
            // The comparison is between instants, so time zones do not matter; only the displayed
            // time is turned into local time. At the exact end the unlock already counts as ended.
            if (*end > now)
                return QStringLiteral("Unlocked until ") + formatTimeOfDay(end->toLocalTime().time());
            return QStringLiteral("Was unlocked, now ended");
        }
        return QStringLiteral("Your parent said yes");
    }
    if (status == QLatin1String("denied"))
        return QStringLiteral("Your parent said not now");
    if (status == QLatin1String("expired"))
        return QStringLiteral("No answer in time");
    // A status not handled above, an empty one included, counts as still waiting. The length asked
    // for is added for apps and websites only, since a time request has it in its title.
    const qint64 minutes = wholeNumber(request, "minutes").value_or(0);
    if (!isTime && minutes != 0)
        return QStringLiteral("Waiting for your parent · asked for ") + formatDurationChoice(int(minutes));
    return QStringLiteral("Waiting for your parent");
}

QString requestAnswerKind(const Json &request)
{
    const QString status = jsonText(request, "status");
    if (status == QLatin1String("approved") || status == QLatin1String("denied") || status == QLatin1String("expired"))
        return status;
    // The same fallback as in requestAnswerLine(), so the kind and the line agree for an unknown
    // status.
    return QStringLiteral("pending");
}

} // namespace halcyne
