// The stand-in cloud's family day: extra time and unanswered asks end with the family's
// day in its own time zone, and "the rest of today" ends at its midnight.

#include "core/family_day.h"
#include "core/standin_server.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

using namespace halcyne;
namespace sd = halcyne::standin;

namespace {
// The year is fixed at 2026, so the month and day alone decide whether Berlin is on winter or
// summer time. Times are built in UTC, so the results don't depend on the test machine's own zone.
QDateTime utc(int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute), Qt::UTC);
}
} // namespace

class TestChildStandinDays : public QObject {
    Q_OBJECT

    std::unique_ptr<sd::StandinServer> server;
    QString familyId, childId, accountId;

    sd::FamilyStore &store() { return server->store(); }
    // The tests keep the returned reference across later store calls, a second addRequest
    // included, and read the status through it, so the store must change its records in place.
    // `at` goes into the record as created_at and does not move the store's clock.
    sd::ChildRequest &pendingAsk(const char *kind, const QDateTime &at, int minutes = 0)
    {
        return store().addRequest(familyId, childId, QStringLiteral("dev_1"),
                                  sd::Json{{"kind", kind},
                                           {"minutes", minutes},
                                           {"subject", "x.example.com"},
                                           {"status", "pending"},
                                           {"created_at", at.toString(Qt::ISODate).toStdString()},
                                           {"valid_until", nullptr}});
    }
    // Sends the body as the parent, with a new session for each call, and waits up to five
    // seconds. The HTTP status is not looked at: a refusal's error body comes back like an
    // ordinary answer.
    sd::Json post(const QString &path, const QByteArray &body)
    {
        QNetworkAccessManager http;
        QNetworkRequest request(QUrl(server->baseUrl() + path));
        request.setRawHeader("X-Olvane-Session", store().createSession(accountId).toUtf8());
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        QNetworkReply *reply = http.post(request, body);
        QSignalSpy done(reply, &QNetworkReply::finished);
        done.wait(5000);
        // Exceptions are off in this parse, so an empty or broken body gives a discarded value
        // instead of a throw.
        const sd::Json answer = sd::Json::parse(reply->readAll().toStdString(), nullptr, false);
        reply->deleteLater();
        return answer;
    }

private slots:
    void init()
    {
        server = std::make_unique<sd::StandinServer>();
        sd::installStandardModules(*server);
        QVERIFY(server->listenLoopback());
        sd::Account &parent = store().createAccount(QStringLiteral("p@example.com"), QStringLiteral("pw-123456"),
                                                    QStringLiteral("Sam"), QStringLiteral("DE"),
                                                    QStringLiteral("Europe/Berlin"));
        parent.verified = true;
        accountId = parent.id;
        familyId = parent.familyId;
        childId = store().addChild(familyId, QStringLiteral("Mia"), QStringLiteral("9-12"), QStringLiteral("balanced")).id;
    }
    void cleanup() { server.reset(); }

    void dayEndsAtTheFamilysMidnight()
    {
        // Berlin is UTC+1 in March before the change, UTC+2 after it.
        QCOMPARE(sd::familyDayEnd(store(), familyId, utc(3, 10, 22, 30)), utc(3, 10, 23));
        // The end belongs to the next day: 23:00 UTC is 00:00 on 11 March in Berlin, so the answer
        // is the midnight a full day later.
        QCOMPARE(sd::familyDayEnd(store(), familyId, utc(3, 10, 23, 0)), utc(3, 11, 23));
        // With UTC+2, Berlin's midnight falls at 22:00 UTC.
        QCOMPARE(sd::familyDayEnd(store(), familyId, utc(7, 1, 12)), utc(7, 1, 22));
        // 23:30 UTC is 00:30 in Berlin, so the family's date is one ahead of the UTC date.
        QCOMPARE(sd::familyDayOf(store(), familyId, utc(3, 10, 23, 30)), QDate(2026, 3, 11));
        // An account without a usable zone counts in UTC.
        store().account(accountId)->timeZone = QStringLiteral("Not/AZone");
        QCOMPARE(sd::familyDayEnd(store(), familyId, utc(3, 10, 22, 30)), utc(3, 11, 0));
    }

    void extraTimeIsForOneDay()
    {
        sd::Child &child = *store().child(childId);
        store().setNow(utc(3, 10, 20));
        sd::addExtraMinutes(store(), child, 30);
        sd::addExtraMinutes(store(), child, 15);
        QCOMPARE(sd::extraMinutesToday(store(), child), 45);
        store().setNow(utc(3, 10, 22, 59)); // 23:59 in Berlin
        QCOMPARE(sd::extraMinutesToday(store(), child), 45);
        // Nothing is cleared by hand; moving the clock alone must make the 45 minutes read as 0.
        store().setNow(utc(3, 10, 23, 0)); // the family's next day
        QCOMPARE(sd::extraMinutesToday(store(), child), 0);
        // Starts again from zero: 10, not 55.
        sd::addExtraMinutes(store(), child, 10);
        QCOMPARE(sd::extraMinutesToday(store(), child), 10);

        // Through the service: the parent's extra time shows in the child list for today only.
        store().setNow(utc(3, 12, 9));
        const sd::Json reply = post(QStringLiteral("/api/v1/parent/children/%1/extra-time").arg(childId), R"({"minutes":20})");
        // A missing field reads as 0 here and fails the check; 30 would mean that the 10 minutes
        // of 11 March were carried over.
        QCOMPARE(reply.value("extra_minutes_today", 0), 20);
    }

    void unansweredAsksExpireWithTheirDay()
    {
        store().setNow(utc(3, 10, 22, 0)); // 23:00 in Berlin
        sd::ChildRequest &ask = pendingAsk("time", utc(3, 10, 22, 0), 30);
        sd::ChildRequest &answered = pendingAsk("website", utc(3, 10, 22, 0));
        answered.record["status"] = "denied";
        store().setNow(utc(3, 10, 22, 59));
        QCOMPARE(store().requests(familyId).size(), 2);
        QCOMPARE(ask.record["status"].get<std::string>(), std::string("pending"));
        store().setNow(utc(3, 10, 23, 0));
        // The list is dropped. The call gives the store its turn to expire asks at the new time
        // before the held references are read.
        store().requests(familyId);
        QCOMPARE(ask.record["status"].get<std::string>(), std::string("expired"));
        QCOMPARE(answered.record["status"].get<std::string>(), std::string("denied"));

        // An expired ask can no longer be answered.
        const sd::Json reply = post(QStringLiteral("/api/v1/parent/requests/%1/decide").arg(ask.id), R"({"approve":true})");
        QCOMPARE(reply["error"]["code"].get<std::string>(), std::string("already_decided"));
        QCOMPARE(ask.record["status"].get<std::string>(), std::string("expired"));
    }

    void restOfTodayEndsAtTheFamilysMidnight()
    {
        store().setNow(utc(3, 10, 21, 30)); // 22:30 in Berlin
        sd::ChildRequest &ask = pendingAsk("website", utc(3, 10, 21, 0));
        // The body gives no duration, so the approval runs to the end of the family's day: from
        // 22:30 to 00:00 in Berlin, which is 23:00 UTC.
        const sd::Json reply = post(QStringLiteral("/api/v1/parent/requests/%1/decide").arg(ask.id), R"({"approve":true})");
        QCOMPARE(reply["request"]["status"].get<std::string>(), std::string("approved"));
        QCOMPARE(reply["request"]["valid_until"].get<std::string>(), std::string("2026-03-10T23:00:00Z"));
    }
};

// A core application is enough here: these tests use the network and a clock, no windows.
QTEST_GUILESS_MAIN(TestChildStandinDays)
#include "test_child_standin_days.moc"
