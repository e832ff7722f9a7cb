/*
 * Checks how zone names are normalised, detected, listed, searched and shown. Qt Test runs a slot
 * ending in _data first, then calls its partner once per row, where QFETCH picks the columns up by
 * name. The device test works through the process-wide TZ variable and so has to put it back; the
 * others pass their input in directly.
 */
#include "foundation/ui/time_zones.h"

#include <QTest>

using namespace halcyne;

class TestTimeZones : public QObject {
    Q_OBJECT

private slots:
    void normalise_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("expected"); // empty: none
        QTest::newRow("old Indian name") << "Asia/Calcutta" << "Asia/Kolkata";
        QTest::newRow("Etc/UTC") << "Etc/UTC" << "UTC";
        QTest::newRow("GMT") << "GMT" << "UTC";
        QTest::newRow("Zulu") << "Zulu" << "UTC";
        QTest::newRow("US/Eastern") << "US/Eastern" << "America/New_York";
        QTest::newRow("padded") << "  Europe/London \n" << "Europe/London";
        QTest::newRow("other Etc name") << "Etc/GMT+5" << "";
        QTest::newRow("unknown zone") << "Mars/Olympus_Mons" << "";
        QTest::newRow("empty") << "" << "";
    }
    void normalise()
    {
        QFETCH(QString, platform);
        QFETCH(QString, expected);
        // value_or turns "no result" into an empty string, so "Etc/GMT+5" and "Mars/Olympus_Mons"
        // match their empty expected column.
        QCOMPARE(normalizeZoneName(platform).value_or(QString()), expected);
    }

    void deviceZone_data()
    {
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<QString>("expected");
        QTest::newRow("old name") << QByteArray("Asia/Calcutta") << "Asia/Kolkata";
        QTest::newRow("current name") << QByteArray("Europe/Kyiv") << "Europe/Kyiv";
        QTest::newRow("Etc/UTC") << QByteArray("Etc/UTC") << "UTC";
        QTest::newRow("Etc offset zone") << QByteArray("Etc/GMT-3") << "";
    }
    void deviceZone()
    {
        QFETCH(QByteArray, tz);
        QFETCH(QString, expected);
        const QByteArray saved = qgetenv("TZ");
        qputenv("TZ", tz);
        const QString detected = detectDeviceTimeZone().value_or(QString());
        // TZ is put back before the comparison, because a failing QCOMPARE returns at once and
        // would leave the changed zone to later rows. A null array means TZ was not set, which is
        // different from set but empty.
        if (saved.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", saved);
        QCOMPARE(detected, expected);
    }

    void offeredList()
    {
        const QStringList &zones = listZoneNames();
        QCOMPARE(zones.first(), QStringLiteral("UTC"));
        QVERIFY(zones.size() > 300);
        QVERIFY(!zones.contains(QStringLiteral("US/Eastern")));
        QVERIFY(!zones.contains(QStringLiteral("Asia/Calcutta")));
        QVERIFY(zones.contains(QStringLiteral("Asia/Kolkata")));
        QVERIFY(zones.contains(QStringLiteral("America/Argentina/Buenos_Aires")));
        // mid(1) skips the leading "UTC", which has no slash and would fail the check.
        for (const QString &z : zones.mid(1))
            QVERIFY2(z.contains(u'/') && !z.startsWith(QLatin1String("Etc/")), qPrintable(z));
        // Sorting is checked from the second entry, since "UTC" is pinned to the front, ahead of
        // names such as "America/New_York".
        QVERIFY(std::is_sorted(zones.begin() + 1, zones.end()));
        // The exact count makes a change to the alias table show up here, so the number has to
        // move with the table.
        QCOMPARE(zoneAliases().size(), 37);
    }

    void search_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("finds");
        QTest::newRow("lower case with a space") << "new york" << "America/New_York";
        QTest::newRow("capitals") << "KOLKATA" << "Asia/Kolkata";
    }
    void search()
    {
        QFETCH(QString, query);
        QFETCH(QString, finds);
        QVERIFY(searchZones(query).contains(finds));
        ZonePickerModel model;
        // The padding must be trimmed at the ends only: "  new york " becomes "new york", whose
        // inner space still has to match the underscore in "New_York".
        model.setQuery(QStringLiteral("  ") + query + QStringLiteral(" "));
        QCOMPARE(model.query(), query);
        QVERIFY(model.rowCount() >= 1);
        QStringList rows;
        for (int i = 0; i < model.rowCount(); ++i)
            rows << model.data(model.index(i), ZonePickerModel::ZoneRole).toString();
        QVERIFY(rows.contains(finds));
        model.setQuery(QStringLiteral("atlantis"));
        QCOMPARE(model.rowCount(), 0);
        // A null query lifts the filter, so the model goes from no rows back to the full list.
        model.setQuery(QString());
        QCOMPARE(model.rowCount(), int(listZoneNames().size()));
    }

    void offsets_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("offset");
        QTest::newRow("UTC") << "UTC" << "UTC+00:00";
        QTest::newRow("Kolkata") << "Asia/Kolkata" << "UTC+05:30";
        QTest::newRow("Kathmandu") << "Asia/Kathmandu" << "UTC+05:45";
        QTest::newRow("Buenos Aires") << "America/Argentina/Buenos_Aires" << QString::fromUtf8("UTC\u221203:00");
        QTest::newRow("New York in January")
            << "America/New_York" << QString::fromUtf8("UTC\u221205:00");
    }
    void offsets()
    {
        QFETCH(QString, zone);
        QFETCH(QString, offset);
        // A fixed winter instant keeps the result independent of the day of the run: New York is
        // at −05:00 here but at −04:00 in summer.
        const QDateTime january(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC);
        const QString shown = formatZoneOffset(zone, january);
        QCOMPARE(shown, offset);
        QVERIFY(!shown.contains(u'-')); // never a hyphen
    }

    void cityNames()
    {
        QCOMPARE(zoneCityName(QStringLiteral("America/Argentina/Buenos_Aires")), QStringLiteral("Buenos Aires"));
        QCOMPARE(zoneCityName(QStringLiteral("UTC")), QStringLiteral("UTC"));
        QCOMPARE(TimeZones().fieldText(QStringLiteral("Asia/Kolkata")),
                 QStringLiteral("Kolkata  ·  UTC+05:30  ·  Asia/Kolkata"));
    }
};

QTEST_MAIN(TestTimeZones)
#include "test_time_zones.moc"
