// What the devices page, the device card and the detail sheet make of device records.

#include "device_records.h"

#include "foundation/format/date_format.h"

#include <QTest>

using namespace halcyne;
using namespace halcyne::devices;

namespace {

// A fixed time in UTC that is passed in wherever the tested functions need the current time, so
// the expected texts and the 20-minute border do not depend on when the test runs.
const QDateTime kNow(QDate(2026, 3, 5), QTime(15, 7), Qt::UTC);

// Positive values lie in the past, negative ones in the future. The stamp has whole seconds: 1199
// gives 2026-03-05T14:47:01Z, one second inside the online window.
Json deviceSeen(qint64 secondsAgo)
{
    return Json{{"id", "d1"}, {"last_seen_at", kNow.addSecs(-secondsAgo).toString(Qt::ISODate).toStdString()}};
}

// A row without the key adds an empty string instead of being skipped, so the result has one entry
// per row and a missing text shows up in the comparison.
QStringList labels(const QVariantList &rows, const char *key)
{
    QStringList out;
    for (const QVariant &row : rows)
        out.append(row.toMap().value(QLatin1String(key)).toString());
    return out;
}

// Seven boolean checks in an order no sorting gives, plus entries that are not booleans.
Json sevenChecks()
{
    // Nine entries: note and level are the two that are not booleans. The tests below expect the
    // written order back, so Json has to keep the insertion order of object keys; a type that
    // sorts them would put always_on first.
    return Json::parse(R"({"vpn": true, "filter": false, "battery": false, "zz_custom_check": true,
                           "note": "x", "web_filter": true, "always_on": true, "level": 3, "extension": true})");
}

} // namespace

class TestDeviceRecords : public QObject {
    Q_OBJECT

private slots:
    void online_data()
    {
        QTest::addColumn<qint64>("secondsAgo");
        QTest::addColumn<bool>("online");
        // The window is open at its far end: 1199 seconds still counts as online, 1200 does not. A
        // stamp one hour ahead, as from a device whose clock runs fast, counts as online too.
        QTest::newRow("19:59 ago") << qint64(19 * 60 + 59) << true;
        QTest::newRow("20:00 ago") << qint64(20 * 60) << false;
        QTest::newRow("in the future") << qint64(-3600) << true;
    }
    void online()
    {
        QFETCH(qint64, secondsAgo);
        QFETCH(bool, online);
        QCOMPARE(isDeviceOnline(deviceSeen(secondsAgo), kNow), online);
    }

    // A text that is no date and a missing field end the same way, as never seen. policy_current
    // is true here because false would add the "new rules on the way" part that the card test
    // expects.
    void unreadableLastSeenIsNotOnline()
    {
        QVERIFY(!isDeviceOnline(Json{{"last_seen_at", "yesterday"}}, kNow));
        QVERIFY(!isDeviceOnline(Json{{"id", "d"}}, kNow));
        QCOMPARE(deviceCardData(Json{{"id", "d"}, {"policy_current", true}}, {}, kNow).value("status").toString(),
                 QStringLiteral("Seen never"));
    }

    void lastSeen_data()
    {
        QTest::addColumn<qint64>("minutesAgo");
        QTest::addColumn<QString>("text");
        // The plain literals fit the QString column because QTestData turns a const char * into a
        // QString. Hours are rounded down: 719 minutes are 11 h 59 min and read "11 h ago".
        QTest::newRow("seconds") << qint64(0) << "just now";
        QTest::newRow("59 min") << qint64(59) << "59 min ago";
        QTest::newRow("60 min") << qint64(60) << "1 h ago";
        QTest::newRow("719 min") << qint64(719) << "11 h ago";
    }
    void lastSeen()
    {
        QFETCH(qint64, minutesAgo);
        QFETCH(QString, text);
        QCOMPARE(formatLastSeen(kNow.addSecs(-60 * minutesAgo), kNow), text);
    }

    void lastSeenAfterHalfADayShowsTheDate()
    {
        // 720 minutes is the first value past the last row above, where the relative text gives
        // way to a date. The expected text comes from the same formatter and the same local time,
        // so the test holds in any time zone.
        const QDateTime then = kNow.addSecs(-720 * 60).toLocalTime();
        const QString text = formatLastSeen(then, kNow);
        QCOMPARE(text, formatShortDateTime(then));
    }

    void checksKeepTheDevicesOrderAndSkipNonBooleans()
    {
        const Json device{{"protection", sevenChecks()}};
        QStringList ids;
        for (const auto &c : protectionChecks(device))
            ids.append(c.id);
        // Booleans that are false stay in the list; what drops an entry is its type, not its
        // value. A protection value that is no object, or none at all, gives an empty list.
        QCOMPARE(ids, (QStringList{"vpn", "filter", "battery", "zz_custom_check", "web_filter", "always_on", "extension"}));
        QVERIFY(protectionChecks(Json{{"protection", "on"}}).empty());
        QVERIFY(protectionChecks(Json{{"id", "x"}}).empty());
    }

    void cardShowsFiveChecksAndTheSheetAll()
    {
        Json device{{"id", "d1"}, {"name", "Mia's Mac"}, {"platform", "macos"}, {"model", "MacBookAir10,1"},
                    {"protection", sevenChecks()}, {"policy_current", false}};
        device["last_seen_at"] = kNow.addSecs(-120).toString(Qt::ISODate).toStdString();
        const QVariantMap card = deviceCardData(device, QStringLiteral("Mia"), kNow);
        const QVariantList cardChecks = card.value("checks").toList();
        // The card takes the first five booleans in the record's order, without ranking them, so
        // always_on and extension fall off the end.
        QCOMPARE(labels(cardChecks, "id"), (QStringList{"vpn", "filter", "battery", "zz_custom_check", "web_filter"}));
        // Both filter and web_filter read "Web filter", so a label does not identify a check; the
        // id does. An id without a text of its own is made readable: zz_custom_check becomes "Zz
        // custom check".
        QCOMPARE(labels(cardChecks, "tooltip"),
                 (QStringList{"Filter connection: on", "Web filter: off", "Runs in the background: off",
                              "Zz custom check: on", "Web filter: on"}));
        QCOMPARE(cardChecks[3].toMap().value("icon").toString(), QStringLiteral("check_circle_outline"));
        // Three parts joined: 120 seconds is inside the online window, the same age gives "2 min
        // ago", and policy_current being false adds the last part.
        QCOMPARE(card.value("status").toString(), QStringLiteral("Online · 2 min ago · new rules on the way"));
        QCOMPARE(card.value("assignLabel").toString(), QStringLiteral("Change child"));
        QCOMPARE(card.value("platformIcon").toString(), QStringLiteral("laptop_mac"));

        // A null child stands for a device that belongs to nobody, which changes the assign label
        // and the rules text further down. The record is the one the card was made from.
        const QVariantMap sheet = deviceSheetData(device, nullptr, kNow);
        const QVariantList rows = sheet.value("checks").toList();
        QCOMPARE(rows.size(), 7);
        QCOMPARE(labels(rows, "label"),
                 (QStringList{"Filter connection", "Web filter", "Runs in the background", "Zz custom check",
                              "Web filter", "Always-on filter", "Browser rules"}));
        // The same unknown check has another icon here than on the card, where it is
        // check_circle_outline.
        QCOMPARE(rows[3].toMap().value("icon").toString(), QStringLiteral("shield_outline"));
        QCOMPARE(rows[3].toMap().value("description").toString(), QString()); // unknown and on: no line
        QCOMPARE(sheet.value("assignLabel").toString(), QStringLiteral("Choose a child"));
        QCOMPARE(sheet.value("childRules").toString(), QStringLiteral("Only the basic safe-browsing rules apply."));
    }

    void checkStates_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("trailing");
        QTest::addColumn<QString>("lastLine");
        // How serious an "off" is depends on the check: battery is a recommendation in amber,
        // filter a fault in red. The description's last line changes with it.
        QTest::newRow("battery off") << "battery" << false << kAmber << "info"
                                     << "Recommended: on the device, open Olvane Halcyne and follow this setup step.";
        QTest::newRow("filter off") << "filter" << false << kRed << "error"
                                    << "Off: open Olvane Halcyne on the device and finish its setup steps.";
        QTest::newRow("filter on") << "filter" << true << kGreen << "check_circle"
                                   << "Blocks unsafe sites on every browser and app";
    }
    void checkStates()
    {
        QFETCH(QString, id);
        QFETCH(bool, on);
        QFETCH(QColor, color);
        QFETCH(QString, trailing);
        QFETCH(QString, lastLine);
        // One check per record, so first() below is the row under test; it needs the list not to
        // be empty.
        Json device{{"protection", Json{{id.toStdString(), on}}}};
        const QVariantMap row = deviceSheetData(device, nullptr, kNow).value("checks").toList().first().toMap();
        QCOMPARE(row.value("color").value<QColor>(), color);
        QCOMPARE(row.value("trailingIcon").toString(), trailing);
        // A description may have several lines and the advice comes last. Without a line break,
        // split() gives the whole text as its one entry, so last() works for both.
        QCOMPARE(row.value("description").toString().split('\n').last(), lastLine);
    }

    void sheetDetailsAndChild()
    {
        // The platform is one the code has no name or icon for: it is shown as written, with the
        // general "devices" icon. The record has nothing for the Halcyne row, which then shows a
        // dash instead of being left out.
        const Json device = Json::parse(R"({"id": "d", "platform": "blackberry", "model": "Bold", "os_version": "7.1",
                                            "policy_current": true, "registered_at": "2026-01-02T10:00:00Z"})");
        const Json child{{"id", "c1"}, {"name", "Mia"}, {"age_band", "9-12"}};
        const QVariantMap sheet = deviceSheetData(device, child, kNow);
        QStringList rows;
        // Joining label and value lets one comparison check the texts, their pairing and the order
        // of the rows.
        for (const QVariant &r : sheet.value("details").toList())
            rows.append(r.toMap().value("label").toString() + "=" + r.toMap().value("value").toString());
        QCOMPARE(rows, (QStringList{"Type=blackberry · Bold", "System=7.1", "Halcyne=—", "Rules=Up to date",
                                    "Added=Jan 2, 2026"}));
        QCOMPARE(sheet.value("childRules").toString(), QStringLiteral("Follows Mia's rules (ages 9-12)."));
        QCOMPARE(sheet.value("platformIcon").toString(), QStringLiteral("devices"));
        QVERIFY(!sheet.value("details").toList().isEmpty());
        const QVariantMap noChecks = deviceSheetData(Json{{"id", "x"}}, nullptr, kNow);
        QVERIFY(noChecks.value("checks").toList().isEmpty());
    }

    void countersAndFilter()
    {
        // The four records differ in how a value can be absent or odd: child_id as an id, null,
        // missing, or naming no known child, and protection_ok as true, a string or false. None
        // has a last_seen_at, so none is online.
        const Json devices = Json::parse(R"([
            {"id": "a", "child_id": "c1", "protection_ok": true, "needs_attention": false},
            {"id": "b", "child_id": null, "protection_ok": "yes", "needs_attention": true},
            {"id": "c", "protection_ok": false},
            {"id": "d", "child_id": "gone", "protection_ok": true}])");
        const DeviceCounters c = countDevices(devices, kNow);
        QCOMPARE(c.total, 4);
        QCOMPARE(c.protectedCount, 2); // only JSON true counts
        // Device b is the one counted. Device c has protection_ok false but no needs_attention,
        // and the first alone does not count.
        QCOMPARE(c.attention, 1);
        QCOMPARE(c.unassigned, 2);     // a child id naming nobody still counts as assigned
        QCOMPARE(c.online, 0);

        const Json children = Json::parse(R"([{"id": "c1", "name": "Mia"}])");
        QCOMPARE(repairedFilter("c1", children), QStringLiteral("c1"));
        // A filter that names a child no longer in the list falls back to "all", so the page does
        // not stay on an empty selection.
        QCOMPARE(repairedFilter("deleted", children), QStringLiteral("all"));
        QCOMPARE(repairedFilter("", children), QString());
        QStringList shownUnassigned;
        // The QString() filter selects devices without a child: b has null and c lacks the key.
        // Device d stays out, in line with the unassigned counter above.
        for (const Json &d : devices)
            if (matchesFilter(d, QString()))
                shownUnassigned.append(textOf(d, "id"));
        QCOMPARE(shownUnassigned, (QStringList{"b", "c"}));
    }

    void gridColumns_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("columns");
        // Each border belongs to the wider layout: 700 already gives two columns and 1100 three.
        QTest::newRow("699") << 699.0 << 1;
        QTest::newRow("700") << 700.0 << 2;
        QTest::newRow("1099") << 1099.0 << 2;
        QTest::newRow("1100") << 1100.0 << 3;
    }
    void gridColumns()
    {
        QFETCH(double, width);
        QFETCH(int, columns);
        QCOMPARE(deviceGridColumns(width), columns);
    }

    void unlockCodeForms()
    {
        // Eight digits are split in the middle; another length is left as it is. The countdown
        // pads seconds but not minutes, and a time already past stops at 0:00 instead of showing a
        // minus.
        QCOMPARE(formatUnlockCode("12345678"), QStringLiteral("1234 5678"));
        QCOMPARE(formatUnlockCode("123456"), QStringLiteral("123456"));
        QCOMPARE(formatCountdown(600), QStringLiteral("10:00"));
        QCOMPARE(formatCountdown(5), QStringLiteral("0:05"));
        QCOMPARE(formatCountdown(-3), QStringLiteral("0:00"));
    }

};

// Runs with a QCoreApplication and no window system, which is enough because the tested functions
// return plain data; QColor values work without a QGuiApplication.
QTEST_GUILESS_MAIN(TestDeviceRecords)
#include "test_device_records.moc"
