/*
 * Checks the logic behind the clear-history sheet without showing it. One table sums the counts of
 * a server reply with removedTotal(); the other tests drive a ClearHistoryController through
 * choosing kinds and a child, and read the outcome from result(), the map with "kinds" and
 * "childId". A controller is made afresh in both, so no choice carries over.
 */
#include "parent/history/clear_history.h"

#include <QJsonDocument>
#include <QTest>

using namespace halcyne;

namespace {
// Goes through real JSON, so null, fractions, strings and arrays reach the code as the variant
// types Qt's parser gives them.
QVariant reply(const char *json) { return QJsonDocument::fromJson(json).toVariant(); }
// Ids count from zero: kids(2) gives c0 and c1, so "c1" below is the second child.
QVariantList kids(int n)
{
    QVariantList list;
    for (int i = 0; i < n; ++i)
        list.append(QVariantMap{{"id", QStringLiteral("c%1").arg(i)}, {"name", QStringLiteral("Kid %1").arg(i)}});
    return list;
}
} // namespace

class TestClearHistory : public QObject {
    Q_OBJECT

private slots:
    void removedTotals_data()
    {
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<qint64>("total");
        // A null count adds nothing: 3 + 0 = 3.
        QTest::newRow("counts") << reply(R"({"removed": {"activity": 3, "alerts": null}})") << qint64(3);
        QTest::newRow("all zero") << reply(R"({"removed": {"activity": 0, "requests": 0}})") << qint64(0);
        QTest::newRow("no removed") << reply(R"({"ok": true})") << qint64(0);
        QTest::newRow("null removed") << reply(R"({"removed": null})") << qint64(0);
        // Truncated one by one before adding: 1 + 0 = 1. Adding first would give 2.4 and so 2.
        QTest::newRow("fractions truncated") << reply(R"({"removed": {"a": 1.9, "b": 0.5}})") << qint64(1);
        // QVariant could turn "7" into 7 and true into 1, but only real numbers may count.
        QTest::newRow("not numbers") << reply(R"({"removed": {"a": "7", "b": true, "c": [1]}})") << qint64(0);
    }
    void removedTotals()
    {
        QFETCH(QVariant, reply);
        QTEST(removedTotal(reply), "total");
    }

    void choosingKinds()
    {
        ClearHistoryController sheet;
        // Five go in and three stay: the unknown kind is dropped and the repeated one is kept
        // once.
        sheet.setPreselectedKinds({"activity", "requests", "alerts", "bogus", "alerts"});
        QCOMPARE(sheet.selectedKinds(), (QStringList{"activity", "requests", "alerts"}));
        QCOMPARE(sheet.confirmLabel(), QStringLiteral("Clear 3 selected"));
        // The fourth kind completes the set, so the label stops counting and says "everything".
        sheet.toggleKind("usage");
        QCOMPARE(sheet.confirmLabel(), QStringLiteral("Clear everything"));
        for (const char *k : {"activity", "requests", "alerts", "usage"})
            sheet.setKindSelected(QString::fromLatin1(k), false);
        // With no kind left there is nothing to clear, so the sheet must not be confirmed.
        QVERIFY(!sheet.canConfirm());
        // Ticked later, sent in the order ticked.
        sheet.toggleKind("usage");
        sheet.toggleKind("activity");
        QVERIFY(sheet.canConfirm());
        QCOMPARE(sheet.result().value("kinds").toStringList(), (QStringList{"usage", "activity"}));
        // The rows follow the choice, in their fixed order.
        auto *rows = sheet.kindOptions();
        QCOMPARE(rows->rowCount(), 4);
        // roleNames() maps role numbers to names; key() looks the number up the other way round.
        const auto role = rows->roleNames().key("chosen");
        // Row 0 is activity, ticked last but still listed first; row 1 is requests, left unticked.
        QCOMPARE(rows->data(rows->index(0), role).toBool(), true);
        QCOMPARE(rows->data(rows->index(1), role).toBool(), false);
        QCOMPARE(rows->data(rows->index(3), rows->roleNames().key("title")).toString(), QStringLiteral("Past screen time"));
    }

    void choosingAChild()
    {
        ClearHistoryController sheet;
        sheet.setPreselectedKinds({"requests"});
        sheet.setFamilyChildren(kids(1));
        QVERIFY(!sheet.showsChildChoice()); // one child: no "For" chips
        // A null childId stands for the whole family, also when it has a single child.
        QVERIFY(sheet.result().value("childId").isNull());

        sheet.setFamilyChildren(kids(2));
        QVERIFY(sheet.showsChildChoice());
        QVERIFY(sheet.allChildren());
        sheet.chooseChild("c1");
        QCOMPARE(sheet.result().value("childId").toString(), QStringLiteral("c1"));
        sheet.chooseChild("c1"); // the chip already selected stays selected
        QCOMPARE(sheet.selectedChildId(), std::optional<QString>(QStringLiteral("c1")));
        // An id outside the family's children is ignored and the earlier choice stays.
        sheet.chooseChild("not-a-child");
        QCOMPARE(sheet.selectedChildId(), std::optional<QString>(QStringLiteral("c1")));
        sheet.chooseChild(QString()); // "All children"
        QVERIFY(sheet.allChildren());
        QVERIFY(sheet.result().value("childId").isNull());
    }
};

QTEST_MAIN(TestClearHistory)
#include "test_clear_history.moc"
