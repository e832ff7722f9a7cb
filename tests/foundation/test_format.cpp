/*
 * Checks the text and date-time helpers against fixed expected values, without a window. Most
 * checks are tables: Qt Test runs a slot once for each row that its "_data" partner adds, and
 * QFETCH picks the columns up by name and type, so both halves must change together. Formatting
 * runs from a time or a minute count to exact text; parsing runs from text to an optional
 * date-time, empty when the text is rejected. The slots share no state, so their order does not
 * matter.
 */
#include "foundation/format/date_format.h"
#include "foundation/format/date_time_parse.h"
#include "foundation/format/duration_format.h"

#include <QTest>
#include <QTimeZone>

using namespace halcyne;

class TestFormat : public QObject {
    Q_OBJECT
private slots:
    // The exact texts ICU's en_US data gives for the skeletons the screens use.
    void dateSkeletons_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("skeleton");
        QTest::addColumn<QString>("text");
        // Built without a zone, so these are local times: the expected clock texts hold whatever
        // zone the machine runs in.
        const QDateTime afternoon(QDate(2026, 3, 5), QTime(15, 7));
        const QDateTime morning(QDate(2026, 12, 17), QTime(9, 0));
        // The narrow no-break space that stands before AM and PM. It looks like an ordinary space
        // in a failure message but compares unequal to one.
        const QString nnbsp = QString(QChar(0x202F));
        QTest::newRow("MMMd") << afternoon << "MMMd" << "Mar 5";
        QTest::newRow("jm afternoon") << afternoon << "jm" << "3:07" + nnbsp + "PM";
        QTest::newRow("jm morning") << morning << "jm" << "9:00" + nnbsp + "AM";
        // A skeleton names the fields, not their order: the weekday comes last in the letters but
        // first in the text.
        QTest::newRow("MMMMEEEEd") << morning << "MMMMEEEEd" << "Thursday, December 17";
        QTest::newRow("MMMEd") << afternoon << "MMMEd" << "Thu, Mar 5";
        QTest::newRow("E") << afternoon << "E" << "Thu";
        QTest::newRow("yMMMd") << morning << "yMMMd" << "Dec 17, 2026";
        // A default-constructed QDateTime is invalid and must give empty text.
        QTest::newRow("invalid time") << QDateTime() << "MMMd" << "";
    }
    void dateSkeletons()
    {
        QFETCH(QDateTime, time);
        QFETCH(QString, skeleton);
        QFETCH(QString, text);
        QCOMPARE(formatDateSkeleton(time, skeleton), text);
    }

    void shortDateTimeJoinsDateAndTime()
    {
        const QDateTime time(QDate(2026, 3, 5), QTime(15, 7));
        // The date and the time are joined by an ordinary space; only the one before PM is U+202F.
        QCOMPARE(formatShortDateTime(time), QString("Mar 5 3:07") + QChar(0x202F) + "PM");
        // A time in another zone is shown with its own wall clock, not converted.
        const QDateTime tokyo(QDate(2026, 3, 5), QTime(1, 30), QTimeZone("Asia/Tokyo"));
        QCOMPARE(formatDateSkeleton(tokyo, "jm"), QString("1:30") + QChar(0x202F) + "AM");
    }

    void durationChoice_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("text");
        // Zero and below are a choice of their own, not a length of time.
        QTest::newRow("negative") << -5 << "Rest of today";
        QTest::newRow("zero") << 0 << "Rest of today";
        QTest::newRow("one") << 1 << "1 min";
        QTest::newRow("59") << 59 << "59 min";
        QTest::newRow("60") << 60 << "1 hour";
        // Whole hours are spelled out, with a plural from two on; once minutes remain, the hour
        // shortens to "h": 61 gives 1 h and 1 min.
        QTest::newRow("61") << 61 << "1 h 1 min";
        QTest::newRow("90") << 90 << "1 h 30 min";
        QTest::newRow("120") << 120 << "2 hours";
        QTest::newRow("180") << 180 << "3 hours";
    }
    void durationChoice()
    {
        QFETCH(int, minutes);
        QFETCH(QString, text);
        QCOMPARE(formatDurationChoice(minutes), text);
    }

    void minutes_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("text");
        // Unlike the duration choice, a count below one hour is printed as it is, sign included.
        QTest::newRow("negative") << -3 << "-3 min";
        QTest::newRow("zero") << 0 << "0 min";
        QTest::newRow("59") << 59 << "59 min";
        QTest::newRow("60 has no trailing space") << 60 << "1 h";
        QTest::newRow("61") << 61 << "1 h 1 min";
        QTest::newRow("120") << 120 << "2 h";
        QTest::newRow("135") << 135 << "2 h 15 min";
    }
    void minutes()
    {
        QFETCH(int, minutes);
        QFETCH(QString, text);
        QCOMPARE(formatMinutes(minutes), text);
    }

    void parseInstants_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("utc");
        // The one instant the rows below spell in different ways, 18:30 UTC.
        const QDateTime base(QDate(2024, 5, 1), QTime(18, 30), Qt::UTC);
        QTest::newRow("Z") << "2024-05-01T18:30:00Z" << base;
        QTest::newRow("lower z") << "2024-05-01T18:30:00z" << base;
        QTest::newRow("basic form") << "20240501T183000Z" << base;
        QTest::newRow("space and minutes only") << "2024-05-01 18:30Z" << base;
        QTest::newRow("space before zone") << "2024-05-01T18:30:00 Z" << base;
        QTest::newRow("offset") << "2024-05-01T20:30:00+02:00" << base;
        QTest::newRow("offset no colon") << "2024-05-01T20:30:00+0200" << base;
        QTest::newRow("offset hours") << "2024-05-01T20:30:00+02" << base;
        // A negative offset is added back to reach UTC: 13:00 plus 5:30 is 18:30.
        QTest::newRow("negative offset") << "2024-05-01T13:00:00-05:30" << base;
        QTest::newRow("fraction") << "2024-05-01T18:30:00.250Z" << base.addMSecs(250);
        // Only milliseconds are kept: 123456 microseconds come out as 123 ms.
        QTest::newRow("comma fraction, micros") << "2024-05-01T18:30:00,123456Z" << base.addMSecs(123);
        // Missing minutes count as zero, so this is 18:00, half an hour before the base.
        QTest::newRow("hour only") << "2024-05-01T18Z" << base.addSecs(-30 * 60);
        QTest::newRow("six-digit year") << "+002024-05-01T18:30:00Z" << base;
    }
    void parseInstants()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, utc);
        const auto parsed = tryParseDateTime(text);
        // Must come before the dereferences below; QVERIFY leaves the slot on failure.
        QVERIFY(parsed.has_value());
        // Checked separately because QDateTime equality compares instants: a result still carrying
        // +02:00 would pass the next line.
        QCOMPARE(parsed->timeSpec(), Qt::UTC);
        QCOMPARE(*parsed, utc);
    }

    void parseLocal()
    {
        const auto day = tryParseDateTime(QStringLiteral("2024-05-01"));
        QVERIFY(day.has_value());
        // Text without a zone is read as local time, and a date alone means its midnight.
        QCOMPARE(day->timeSpec(), Qt::LocalTime);
        QCOMPARE(day->date(), QDate(2024, 5, 1));
        QCOMPARE(day->time(), QTime(0, 0));
        const auto clock = tryParseDateTime(QStringLiteral("2024-05-01 07:05:09"));
        QVERIFY(clock.has_value());
        QCOMPARE(clock->time(), QTime(7, 5, 9));
    }

    void parseRejects_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("word") << "yesterday";
        QTest::newRow("short year") << "24-05-01";
        QTest::newRow("one-digit month") << "2024-5-01";
        // The whole text has to match; a valid start is not enough.
        QTest::newRow("trailing junk") << "2024-05-01T18:30:00Zx";
        // Offset hours need two digits: "+02" parses above, "+2" does not.
        QTest::newRow("bad zone") << "2024-05-01T18:30:00+2";
        QTest::newRow("T without time") << "2024-05-01T";
    }
    void parseRejects()
    {
        QFETCH(QString, text);
        QVERIFY(!tryParseDateTime(text).has_value());
    }
};

QTEST_GUILESS_MAIN(TestFormat)
#include "test_format.moc"
