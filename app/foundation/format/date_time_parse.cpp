#include "foundation/format/date_time_parse.h"

#include <QRegularExpression>
#include <QTimeZone>


namespace halcyne {

namespace {

const QRegularExpression &isoPattern()
{
    static const QRegularExpression re(QStringLiteral(
        R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d))"                          // date
        R"((?:[T ](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?)?)"  // time
        R"(( ?(?:([zZ])|([+-])(\d\d)(?::?(\d\d))?))?$)"));            // zone
    return re;
}

} // namespace

std::optional<QDateTime> tryParseDateTime(const QString &text)
{
    const auto m = isoPattern().match(text);
    if (!m.hasMatch())
        return std::nullopt;

    bool ok = false;
    const int year = m.captured(1).toInt(&ok);
    if (!ok)
        return std::nullopt;
    // Out-of-range fields roll over into the next larger one (month 13 is January of
    // the next year, 24:00 is the next midnight), as the services' own parsers do.
    const QDate date = QDate(year, 1, 1)
                           .addMonths(m.captured(2).toInt() - 1)
                           .addDays(m.captured(3).toInt() - 1);
    if (!date.isValid())
        return std::nullopt;

    qint64 ms = 0;
    ms += m.captured(4).toLongLong() * 3600 * 1000;
    ms += m.captured(5).toLongLong() * 60 * 1000;
    ms += m.captured(6).toLongLong() * 1000;
    if (!m.captured(7).isEmpty()) {
        // Fractions beyond milliseconds are dropped; ".5" is 500 ms.
        ms += (m.captured(7) + QStringLiteral("00")).left(3).toLongLong();
    }

    // Wall-clock fields: split into whole days and a time of day, so a local time on a
    // day with a daylight-saving change still reads as the clock time written.
    constexpr qint64 kDayMs = 24LL * 3600 * 1000;
    const QDate day = date.addDays(ms / kDayMs);
    const QTime clock = QTime::fromMSecsSinceStartOfDay(int(ms % kDayMs));

    if (m.captured(8).isEmpty())
        return QDateTime(day, clock, Qt::LocalTime);

    int offsetSeconds = 0;
    if (!m.captured(10).isEmpty()) {
        const int oh = m.captured(11).toInt();
        const int om = m.captured(12).toInt();
        offsetSeconds = (oh * 3600 + om * 60) * (m.captured(10) == QLatin1String("-") ? -1 : 1);
    }
    return QDateTime(day, clock, Qt::UTC).addSecs(-offsetSeconds);
}

} // namespace halcyne
