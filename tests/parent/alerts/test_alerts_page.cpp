/*
 * Checks how one alert from the service becomes a list row, and how the list model takes a whole
 * reply. The table feeds maps of different shapes to AlertListModel::rowFor and compares title,
 * body, unread mark and time; the other tests cover the local time text, the order of the rows and
 * a null reply.
 */
#include "foundation/format/date_format.h"
#include "parent/alerts/alerts_page.h"

#include <QTest>

using namespace halcyne;

class TestAlertsPage : public QObject {
    Q_OBJECT

private slots:
    void rows_data()
    {
        QTest::addColumn<QVariantMap>("alert");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("showsBody");
        QTest::addColumn<bool>("unread");
        QTest::addColumn<bool>("hasTime");
        // A JSON null: the key is present but holds nullptr, unlike the rows that leave the key
        // out.
        const QVariant null = QVariant::fromValue(nullptr);
        QTest::newRow("read, with body")
            << QVariantMap{{"title", "Protection off"}, {"body", "Mia's Mac"}, {"read", true}, {"at", "2026-03-05T15:07:00Z"}}
            << "Protection off" << true << false << true;
        QTest::newRow("null body, read absent")
            << QVariantMap{{"title", "T"}, {"body", null}, {"at", "2026-03-05T15:07:00Z"}} << "T" << false << true << true;
        QTest::newRow("empty body") << QVariantMap{{"title", "T"}, {"body", ""}, {"read", false}} << "T" << false << true
                                    << false;
        QTest::newRow("spaces body") << QVariantMap{{"title", "T"}, {"body", " \n "}, {"read", true}} << "T" << false
                                     << false << false;
        // The string "true" is not the bool true, so the alert stays unread, as it does when the
        // flag is absent.
        QTest::newRow("read not a bool") << QVariantMap{{"title", "T"}, {"read", "true"}} << "T" << false << true << false;
        // Without a title the row falls back to "Alert"; a time that cannot be parsed gives an
        // empty text.
        QTest::newRow("no title, bad time") << QVariantMap{{"at", "yesterday"}} << "Alert" << false << true << false;
    }
    void rows()
    {
        QFETCH(QVariantMap, alert);
        const auto row = AlertListModel::rowFor(alert);
        QTEST(row.title, "title");
        QTEST(row.showsBody, "showsBody");
        QTEST(row.unread, "unread");
        QTEST(!row.time.isEmpty(), "hasTime");
    }

    void timeIsLocalMonthDayAndTime()
    {
        const auto row = AlertListModel::rowFor(QVariantMap{{"title", "T"}, {"at", "2026-03-05T15:07:00Z"}});
        const QDateTime at(QDate(2026, 3, 5), QTime(15, 7), Qt::UTC);
        QCOMPARE(row.time, formatShortDateTime(at.toLocalTime()));
        // Holds in any time zone: 15:07 UTC on 5 March is still in March everywhere.
        QVERIFY(row.time.startsWith(QStringLiteral("Mar ")));
    }

    void modelKeepsTheServiceOrder()
    {
        AlertListModel model;
        model.setAlerts(QVariantList{QVariantMap{{"title", "b"}}, QVariantMap{{"title", "a"}}});
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.data(model.index(0), AlertListModel::TitleRole).toString(), QStringLiteral("b"));
        // A null reply empties the model instead of leaving the two earlier rows in place.
        model.setAlerts(QVariant::fromValue(nullptr));
        QCOMPARE(model.rowCount(), 0);
    }
};

QTEST_MAIN(TestAlertsPage)
#include "test_alerts_page.moc"
