/*
 * Turns a QDateTime into en_US text by asking ICU for the best pattern for a skeleton and
 * formatting with it. Strings cross between Qt and ICU as UTF-16, and nothing is kept between
 * calls: generator and formatter are built anew. An invalid time or an ICU failure gives an empty
 * string.
 */
#include "date_format.h"

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <memory>

namespace halcyne {

namespace {

icu::UnicodeString toIcu(const QString &text)
{
    return icu::UnicodeString(reinterpret_cast<const char16_t *>(text.utf16()), int32_t(text.size()));
}

QString fromIcu(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

} // namespace

QString formatDateSkeleton(const QDateTime &time, const QString &skeleton)
{
    if (!time.isValid())
        return {};
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale("en_US");
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status))
        return {};
    const icu::UnicodeString pattern = generator->getBestPattern(toIcu(skeleton), status);
    if (U_FAILURE(status))
        return {};
    icu::SimpleDateFormat format(pattern, locale, status);
    if (U_FAILURE(status))
        return {};
    // Format the wall-clock fields the QDateTime shows, whatever zone ICU assumes.
    format.adoptTimeZone(icu::TimeZone::createTimeZone("Etc/UTC"));
    // Relabels the fields as UTC without converting them, so 15:07 in any zone prints as 3:07 PM.
    const QDateTime wall(time.date(), time.time(), Qt::UTC);
    icu::UnicodeString out;
    format.format(UDate(double(wall.toMSecsSinceEpoch())), out);
    return fromIcu(out);
}

QString formatShortDateTime(const QDateTime &time)
{
    // Without this check an invalid time would come out as the lone joining space.
    if (!time.isValid())
        return {};
    return formatDateSkeleton(time, QStringLiteral("MMMd")) + QLatin1Char(' ')
        + formatDateSkeleton(time, QStringLiteral("jm"));
}

} // namespace halcyne
