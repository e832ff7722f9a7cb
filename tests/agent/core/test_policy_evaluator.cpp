// The policy evaluator: schedules (same-day, overnight, whole day), daily minutes with
// approvals, the bedtime-first order, and the family's time zone.

#include "agent/policy/policy_evaluator.h"

#include <QTest>

// Both sides are compared as dumped text, so a failing check prints the two JSON values in
// readable form.
#define JCOMPARE(actual, expected) \
    QCOMPARE(QString::fromStdString(::halcyne::Json(actual).dump()), QString::fromStdString(::halcyne::Json(expected).dump()))

#include <cstdlib>
#include <ctime>

using namespace halcyne;

namespace {

// Takes the times as plain text and the days as any JSON value, so that malformedRulesAreErrors()
// can also build rules with a bad time or with days that are no array.
Json schedule(const char *kind, const char *name, const char *start, const char *end, Json days)
{
    return Json{{"kind", kind}, {"name", name}, {"start", start}, {"end", end}, {"days", days}};
}

// Builds the payload the evaluator reads: schedules and daily minutes under policy.time, approvals
// and family beside the policy. The default family is in UTC, so the hours passed to utc() are
// also the family's clock. A null family leaves the key out altogether, which familyTimeZone()
// uses to test a missing family.
PolicyEvaluator evaluator(Json schedules, Json daily = Json::object(), Json approvals = Json::array(),
                          Json family = Json{{"time_zone", "UTC"}})
{
    Json payload = Json{{"policy", {{"time", {{"schedules", schedules}, {"daily", daily}}}}}, {"approvals", approvals}};
    if (!family.is_null())
        payload["family"] = family;
    return PolicyEvaluator(payload);
}

// 2026-01-05 is a Monday.
QDateTime utc(int day, int hour, int minute)
{
    // The spec is given as UTC, so the device zone set in initTestCase() does not shift it.
    return QDateTime(QDate(2026, 1, day), QTime(hour, minute), Qt::UTC);
}

} // namespace

class TestPolicyEvaluator : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A device zone far from UTC, so falling back to it is visible.
        qputenv("TZ", "Pacific/Auckland");
        // Makes the C library read TZ again; without it a zone read earlier could stay in use and
        // the fallback checks in familyTimeZone() would fail.
        tzset();
    }

    void parseClockTime()
    {
        // Clock times become minutes since midnight: 7 * 60 + 30 = 450, and 23:59 is 1439, the
        // last minute of a day.
        QCOMPARE(PolicyEvaluator::parseClockTime("07:30"), 450);
        QCOMPARE(PolicyEvaluator::parseClockTime("00:00"), 0);
        QCOMPARE(PolicyEvaluator::parseClockTime("23:59"), 1439);
        // The hour needs two digits and the separator must be a colon; a near miss throws instead
        // of being read as 450.
        QVERIFY_THROWS_EXCEPTION(PolicyError, PolicyEvaluator::parseClockTime("7:30"));
        QVERIFY_THROWS_EXCEPTION(PolicyError, PolicyEvaluator::parseClockTime("07-30"));
    }

    // In each row the schedule lists Friday alone; the day column is the day being asked about.
    // The start minute belongs to the schedule and the end minute does not. A schedule that runs
    // past midnight belongs to the day it starts on.
    void schedules_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("day");
        QTest::addColumn<int>("minute");
        QTest::addColumn<bool>("active");
        const int m2300 = 23 * 60, m0659 = 6 * 60 + 59, m0700 = 7 * 60, m2059 = 20 * 60 + 59, m0600 = 6 * 60;
        QTest::newRow("overnight, Friday 23:00") << "21:00" << "07:00" << "fri" << m2300 << true;
        QTest::newRow("overnight, Saturday 06:59") << "21:00" << "07:00" << "sat" << m0659 << true;
        // Minute 360 lies before the 07:00 end, and the day before Saturday is the listed Friday,
        // so Friday's night still runs.
        QTest::newRow("overnight, Saturday 06:00 by Friday") << "21:00" << "07:00" << "sat" << m0600 << true;
        QTest::newRow("overnight, Saturday 07:00") << "21:00" << "07:00" << "sat" << m0700 << false;
        QTest::newRow("overnight, Friday 20:59") << "21:00" << "07:00" << "fri" << m2059 << false;
        QTest::newRow("overnight, Thursday 23:00") << "21:00" << "07:00" << "thu" << m2300 << false;
        // The same minute on Friday is the tail of Thursday's night, and Thursday is not listed;
        // Friday's own night starts only at 21:00.
        QTest::newRow("overnight, Friday 06:00 (Thursday unlisted)") << "21:00" << "07:00" << "fri" << m0600 << false;
        QTest::newRow("same day, start") << "15:00" << "17:00" << "fri" << 900 << true;
        QTest::newRow("same day, end") << "15:00" << "17:00" << "fri" << 1020 << false;
        QTest::newRow("same day, other day") << "15:00" << "17:00" << "sat" << 960 << false;
        // Equal start and end mean 24 hours, not an empty span: from Friday 08:00 (480) up to, but
        // without, Saturday 08:00.
        QTest::newRow("whole day, Friday 08:00") << "08:00" << "08:00" << "fri" << 480 << true;
        QTest::newRow("whole day, Saturday 07:59") << "08:00" << "08:00" << "sat" << 479 << true;
        QTest::newRow("whole day, Saturday 08:00") << "08:00" << "08:00" << "sat" << 480 << false;
        QTest::newRow("whole day, Friday 07:59") << "08:00" << "08:00" << "fri" << 479 << false;
    }
    void schedules()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, day);
        QFETCH(int, minute);
        QFETCH(bool, active);
        const Json s = schedule("bedtime", "Night", start.toLatin1().constData(), end.toLatin1().constData(),
                                Json::array({"fri"}));
        QCOMPARE(PolicyEvaluator::matchesSchedule(s, day, minute), active);
    }

    void sundayToMondayOvernight()
    {
        // The day before Monday has to wrap round the week to Sunday. Minute 60 is 01:00, well
        // before the 07:00 end.
        const Json s = schedule("bedtime", "Night", "21:00", "07:00", Json::array({"sun"}));
        QVERIFY(PolicyEvaluator::matchesSchedule(s, QStringLiteral("mon"), 60));
    }

    // The row names carry meaning: verdicts() adds 30 approved minutes for today when the name
    // starts with "approval", so renaming a row can change its input. In the first row 60 - 75
    // would be -15, which is reported as 0 minutes left.
    void verdicts_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("used");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("minutesLeft"); // -1: none
        const Json noApproval;
        // Monday 2026-01-05; the homework schedule runs 15:00-17:00 on Mondays.
        QTest::newRow("limit used up") << utc(5, 12, 0) << 75 << "locked" << 0;
        // The limit of 60 plus the approved 30 gives 90, and 90 - 75 leaves 15.
        QTest::newRow("approval today") << utc(5, 12, 0) << 75 << "open" << 15;
        // The schedule changes the state but not the count, so the 15 minutes are still reported.
        QTest::newRow("approval today, homework") << utc(5, 16, 0) << 75 << "restricted" << 15;
        // Tuesday's limit is null, so there is no count to run out and 500 used minutes do not
        // lock.
        QTest::newRow("Tuesday, no limit") << utc(6, 12, 0) << 500 << "open" << -1;
        QTest::newRow("Tuesday bedtime, no limit") << utc(6, 22, 0) << 0 << "locked" << -1;
        // 4 January is a Sunday with 10 minutes, and the approval dated that day adds 100. Less
        // the negative use this makes 2000000110, which is cut to 1 << 30 = 1073741824.
        QTest::newRow("clamped high") << utc(4, 12, 0) << -2000000000 << "open" << (1 << 30);
    }
    void verdicts()
    {
        QFETCH(QDateTime, now);
        QFETCH(int, used);
        QFETCH(QString, state);
        QFETCH(int, minutesLeft);
        const Json daily{{"mon", 60}, {"tue", nullptr}, {"sun", 10}};
        // For the Monday rows neither entry may count: one is time for the day before, the other
        // is for today but of kind "app". Counting either would turn "limit used up" into 60 + 100
        // - 75 = 85 minutes left.
        Json approvals = Json::array({Json{{"kind", "time"}, {"day", "2026-01-04"}, {"minutes", 100}},
                                      Json{{"kind", "app"}, {"day", "2026-01-05"}, {"minutes", 100}}});
        if (QByteArray(QTest::currentDataTag()).startsWith("approval"))
            approvals.push_back(Json{{"kind", "time"}, {"day", "2026-01-05"}, {"minutes", 30}});
        const auto e = evaluator(Json::array({schedule("homework", "Homework", "15:00", "17:00", Json::array({"mon"})),
                                              schedule("bedtime", "Bedtime", "21:00", "07:00", Json::array({"tue"}))}),
                                 daily, approvals);
        const PolicyVerdict verdict = e.evaluatePolicy(now, used);
        QCOMPARE(verdict.state, state);
        QCOMPARE(verdict.minutesLeft.value_or(-1), qint64(minutesLeft));
    }

    void bedtimeComesFirst()
    {
        // Bedtime stands last in the payload but must come out first, while the other two keep
        // their order. Monday 19:00 lies within all three.
        const auto e = evaluator(Json::array({schedule("homework", "Homework", "18:00", "20:00", Json::array({"mon"})),
                                              schedule("focus", "Focus", "18:30", "19:30", Json::array({"mon"})),
                                              schedule("bedtime", "Early night", "18:00", "07:00", Json::array({"mon"}))}));
        const auto active = e.findActiveSchedules(utc(5, 19, 0));
        QCOMPARE(active.size(), size_t(3));
        JCOMPARE(active[0]["name"], Json("Early night"));
        JCOMPARE(active[1]["name"], Json("Homework"));
        JCOMPARE(active[2]["name"], Json("Focus"));
        // No daily limits are set and nothing is used, so the lock can come only from the bedtime
        // schedule.
        QCOMPARE(e.evaluatePolicy(utc(5, 19, 0), 0).state, QStringLiteral("locked"));
    }

    void familyTimeZone()
    {
        // Sunday 2026-01-11 23:30 UTC is Monday 00:30 in Berlin (winter, UTC+1).
        const QDateTime sundayNight = utc(11, 23, 30);
        const auto berlin = evaluator(Json::array(), Json::object(), Json::array(), Json{{"time_zone", "Europe/Berlin"}});
        FamilyCalendarPoint p = berlin.toFamilyCalendar(sundayNight);
        QCOMPARE(p.day, QStringLiteral("mon"));
        QCOMPARE(p.minute, 30);
        QCOMPARE(p.date, QStringLiteral("2026-01-12"));

        // A null family means the payload has no family key. That reads as UTC, unlike an unknown
        // zone name, which falls back to the device's zone.
        const auto absent = evaluator(Json::array(), Json::object(), Json::array(), Json());
        QCOMPARE(absent.readFamilyTimeZone(), QStringLiteral("UTC"));
        p = absent.toFamilyCalendar(sundayNight);
        QCOMPARE(p.day, QStringLiteral("sun"));
        QCOMPARE(p.minute, 23 * 60 + 30);

        // A zone the database does not know: the device's zone (here Auckland, UTC+13).
        const auto unknown = evaluator(Json::array(), Json::object(), Json::array(), Json{{"time_zone", "Mars/Olympus"}});
        p = unknown.toFamilyCalendar(sundayNight);
        const QDateTime local = sundayNight.toLocalTime();
        // These comparisons with local time would hold in whatever zone the device has. The fixed
        // values after them, 12:30 on the 12th, show that the Auckland zone from initTestCase() is
        // really in force.
        QCOMPARE(p.minute, local.time().hour() * 60 + local.time().minute());
        QCOMPARE(p.date, local.date().toString(Qt::ISODate));
        QCOMPARE(p.date, QStringLiteral("2026-01-12"));
        QCOMPARE(p.minute, 12 * 60 + 30);

        // Zones whose rules changed after 2022 come from the system database.
        const auto mexico = evaluator(Json::array(), Json::object(), Json::array(), Json{{"time_zone", "America/Mexico_City"}});
        // 18:00 UTC is 12:00 at UTC-6. Older rules with summer time would give UTC-5 in June, and
        // so 13:00.
        QCOMPARE(mexico.toFamilyCalendar(QDateTime(QDate(2025, 6, 1), QTime(18, 0), Qt::UTC)).minute, 12 * 60);
    }

    // Names the database holds as links (old names, the fixed-offset "Etc/" zones,
    // "GMT") are known zones: the family's calendar and its day of extra time follow
    // them, not the device's own zone (here Auckland, UTC+13).
    void linkedZoneNamesAreKnown_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<int>("offsetMinutes");
        // The signs in "Etc/" names run against the usual sense: "Etc/GMT-14" is 14 hours ahead of
        // UTC, hence the positive offset.
        QTest::newRow("Etc/GMT-14") << "Etc/GMT-14" << 14 * 60;
        QTest::newRow("Etc/GMT+5") << "Etc/GMT+5" << -5 * 60;
        QTest::newRow("GMT") << "GMT" << 0;
        QTest::newRow("old name Asia/Calcutta") << "Asia/Calcutta" << 5 * 60 + 30;
        QTest::newRow("old name US/Pacific") << "US/Pacific" << -8 * 60;
    }
    void linkedZoneNamesAreKnown()
    {
        QFETCH(QString, zone);
        QFETCH(int, offsetMinutes);
        const QDateTime moment = utc(5, 10, 45); // Monday 2026-01-05, 23:45 in Auckland
        // Shifting the UTC moment gives the expected wall clock without asking the zone database.
        // For "Etc/GMT-14", 10:45 plus 14 hours is 00:45 on Tuesday the 6th; for "US/Pacific" it
        // is 02:45 on Monday the 5th.
        const QDateTime wall = moment.addSecs(qint64(offsetMinutes) * 60);
        const QString familyDate = wall.date().toString(Qt::ISODate);
        const auto e = evaluator(Json::array(), Json{{"mon", 60}, {"tue", 60}, {"sun", 60}},
                                 Json::array({Json{{"kind", "time"}, {"day", ss(familyDate)}, {"minutes", 30}}}),
                                 Json{{"time_zone", ss(zone)}});
        const FamilyCalendarPoint p = e.toFamilyCalendar(moment);
        // Auckland has the date 5 January too, as do the rows other than "Etc/GMT-14", so there
        // the minute and the offset, not the date, reveal a fallback to the device's zone.
        QCOMPARE(p.minute, wall.time().hour() * 60 + wall.time().minute());
        QCOMPARE(p.date, familyDate);
        QCOMPARE(PolicyEvaluator::convertToFamilyZone(moment, zone).offsetFromUtc(), offsetMinutes * 60);
        // 60 daily minutes plus the 30 approved for the family's date. An approval matched against
        // another date would leave 60.
        QCOMPARE(e.computeAllowanceToday(moment), std::optional<qint64>(90));
    }

    // Building the evaluator does not throw; the rules are checked when they are evaluated, so the
    // constructors stand outside the throw checks.
    void malformedRulesAreErrors()
    {
        const auto badTime = evaluator(Json::array({schedule("bedtime", "B", "9pm", "07:00", Json::array({"mon"}))}));
        QVERIFY_THROWS_EXCEPTION(PolicyError, badTime.evaluatePolicy(utc(5, 12, 0), 0));
        // The times are valid and cover 12:00, so the error can come only from the days being a
        // string instead of an array.
        const auto badDays = evaluator(Json::array({schedule("bedtime", "B", "00:00", "23:59", Json("mon"))}));
        QVERIFY_THROWS_EXCEPTION(PolicyError, badDays.evaluatePolicy(utc(5, 12, 0), 0));
        const PolicyEvaluator noTime(Json{{"policy", Json::object()}});
        QVERIFY_THROWS_EXCEPTION(PolicyError, noTime.evaluatePolicy(utc(5, 12, 0), 0));
    }
};

QTEST_GUILESS_MAIN(TestPolicyEvaluator)
#include "test_policy_evaluator.moc"
