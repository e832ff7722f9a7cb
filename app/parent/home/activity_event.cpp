#include "activity_event.h"

#include "foundation/format/date_format.h"
#include "foundation/format/date_time_parse.h"
#include "foundation/json/variant_text.h"

namespace halcyne {

namespace {

struct Kind {
    const char *kind;
    const char *label;
    const char *icon;
    const char *tint;
};

constexpr char kDanger[] = "#E5484D";
constexpr char kSuccess[] = "#14A37F";

constexpr Kind kKinds[] = {
    {"web_blocked", "Website blocked", "public_off", ""},
    {"app_blocked", "App closed", "app_blocking", ""},
    {"limit_reached", "Time limit reached", "hourglass", ""},
    {"bedtime", "Bedtime", "bedtime", ""},
    {"protection_off", "Protection off", "gpp_bad", kDanger},
    {"protection_on", "Protection back on", "verified_user", kSuccess},
    {"tamper", "Change stopped", "front_hand", kDanger},
    {"pin_failed", "Wrong PIN", "pin", kDanger},
    {"unlock_used", "Parent unlock used", "lock_open", ""},
    {"device_registered", "Device added", "add_to_queue", kSuccess},
    {"device_removed", "Device removed", "remove_from_queue", ""},
};

bool isNull(const QVariant &value)
{
    return !value.isValid() || value.isNull();
}

} // namespace

ActivityEventView presentActivityEvent(const QVariantMap &event)
{
    const QString kind = textOf(event.value(QStringLiteral("kind")));
    ActivityEventView view{kind, {}, QStringLiteral("circle_outlined"), {}};
    for (const Kind &k : kKinds) {
        if (kind == QLatin1String(k.kind)) {
            view = {QString::fromLatin1(k.label), {}, QString::fromLatin1(k.icon), QString::fromLatin1(k.tint)};
            break;
        }
    }
    const QString subject = textOf(event.value(QStringLiteral("subject")));
    if (!subject.isEmpty())
        view.title += QStringLiteral(": ") + subject;

    QStringList parts;
    const QString category = textOf(event.value(QStringLiteral("category")));
    if (!category.isEmpty())
        parts.append(category);
    const QVariant device = event.value(QStringLiteral("device"));
    if (!isNull(device))
        parts.append(device.toString());
    if (const auto at = tryParseDateTime(textOf(event.value(QStringLiteral("at")))))
        parts.append(formatShortDateTime(at->toLocalTime()));
    view.detail = parts.join(QStringLiteral(" · "));
    return view;
}

QList<QVariantMap> activityEventRows(const QVariantList &events)
{
    QList<QVariantMap> rows;
    for (int i = 0; i < events.size(); ++i) {
        const ActivityEventView view = presentActivityEvent(events.at(i).toMap());
        rows.append({{QStringLiteral("title"), view.title},
                     {QStringLiteral("detail"), view.detail},
                     {QStringLiteral("icon"), view.icon},
                     {QStringLiteral("tint"), view.tint},
                     {QStringLiteral("isLast"), i == events.size() - 1}});
    }
    return rows;
}

} // namespace halcyne
