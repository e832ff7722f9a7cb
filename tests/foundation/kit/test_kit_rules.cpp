#include "foundation/kit/brand_paint.h"
#include "foundation/kit/kit_rules.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace halcyne::kit;

class TestKitRules : public QObject {
    Q_OBJECT

private slots:
    void chooserColumns_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("options");
        QTest::addColumn<int>("columns");
        QTest::newRow("460, six options") << 460.0 << 6 << 4;
        QTest::newRow("460, three options") << 460.0 << 3 << 3;
        QTest::newRow("460, four options") << 460.0 << 4 << 4;
        QTest::newRow("459") << 459.0 << 6 << 3;
        QTest::newRow("300") << 300.0 << 6 << 3;
        QTest::newRow("299") << 299.0 << 6 << 2;
        QTest::newRow("299, two options") << 299.0 << 2 << 2;
    }
    void chooserColumns()
    {
        QFETCH(double, width);
        QFETCH(int, options);
        QFETCH(int, columns);
        QCOMPARE(halcyne::kit::chooserColumns(width, options), columns);
    }

    void chipWidthLeavesEightPixelGaps()
    {
        QCOMPARE(chooserChipWidth(460, 4), (460.0 - 24) / 4);
        QCOMPARE(chooserChipWidth(299, 2), (299.0 - 8) / 2);
    }

    void stepper_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("more");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("result");
        QTest::newRow("More at 235 reaches max 240") << 235 << true << 240 << 240;
        QTest::newRow("More from 60 adds 15") << 60 << true << 240 << 75;
        QTest::newRow("Less from 60 takes 5") << 60 << false << 240 << 55;
        QTest::newRow("More below 60 adds 5") << 55 << true << 240 << 60;
        QTest::newRow("Less above 60 takes 15") << 75 << false << 240 << 60;
        QTest::newRow("Less at 10 stays 10") << 10 << false << 240 << 10;
        QTest::newRow("More from nothing starts at the 45 shown") << 0 << true << 240 << 50;
        QTest::newRow("Less from nothing starts at the 45 shown") << -5 << false << 240 << 40;
        QTest::newRow("More beyond max is limited") << 470 << true << 480 << 480;
    }
    void stepper()
    {
        QFETCH(int, value);
        QFETCH(bool, more);
        QFETCH(int, max);
        QFETCH(int, result);
        QCOMPARE(stepperStep(value, more, max), result);
    }

    void stepperButtonsEnable()
    {
        QVERIFY(!stepperCanMore(240, 240));
        QVERIFY(stepperCanMore(235, 240));
        QVERIFY(stepperCanLess(10, 5));
        QVERIFY(!stepperCanLess(5, 5));
    }

    void customPickAndShownValueAgree()
    {
        // A chooser on "Rest of today" (or anything below one minute) opening its stepper hands
        // its owner the 45 it shows; a real value is kept.
        QCOMPARE(chooserCustomPick(0, 5, 240), 45);
        QCOMPARE(chooserCustomPick(-3, 5, 240), 45);
        QCOMPARE(chooserCustomPick(0, 5, 30), 30);
        QCOMPARE(chooserCustomPick(50, 5, 240), -1);
        QCOMPARE(stepperShownValue(0), 45);
        QCOMPARE(stepperShownValue(-1), 45);
        QCOMPARE(stepperShownValue(50), 50);
    }

    void startsCustom()
    {
        const QList<int> presets{15, 30, 60, 120};
        QVERIFY(chooserStartsCustom(50, presets, false));
        QVERIFY(!chooserStartsCustom(30, presets, false));
        QVERIFY(!chooserStartsCustom(0, presets, true));
        QVERIFY(chooserStartsCustom(0, presets, false));
    }

    void wheelTargets()
    {
        // Five notches of 100 px while a glide runs heading on from the running target.
        double current = 0, target = 0;
        bool gliding = false;
        for (int i = 0; i < 5; ++i) {
            target = wheelTarget(current, gliding, target, 100, 0, 5000);
            gliding = true;
            current += 7; // the glide has barely moved
        }
        QCOMPARE(target, 550.0);
        // A target further than 600 px away is dropped.
        QCOMPARE(wheelTarget(100, true, 900, 100, 0, 5000), 210.0);
        // At the bottom the target stays where it is.
        QCOMPARE(wheelTarget(1000, false, 0, 100, 0, 1000), 1000.0);
        QCOMPARE(wheelTarget(30, false, 0, -100, 0, 1000), 0.0);
    }

    void avatarLetters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("empty") << QString() << "?" << QColor(0x5B34E0);
        QTest::newRow("emma") << "emma" << "E" << QColor(0xB03FD9);    // 'e' = 101, 101 % 5 = 1
        QTest::newRow("émile") << QStringLiteral("\u00e9mile") << QStringLiteral("\u00c9") << QColor(0x7A4DF0); // 233 % 5 = 3
        QTest::newRow("decomposed accent") << QStringLiteral("e\u0301mile") << QStringLiteral("E\u0301")
                                           << QColor(0xB03FD9);
        QTest::newRow("emoji pair") << QStringLiteral("\U0001F469\u200D\U0001F467 family")
                                    << QStringLiteral("\U0001F469\u200D\U0001F467") << QColor(0xE2557A); // 0xD83D % 5 = 2
    }
    void avatarLetters()
    {
        QFETCH(QString, name);
        QFETCH(QString, letter);
        QFETCH(QColor, colour);
        QCOMPARE(avatarLetter(name), letter);
        QCOMPARE(avatarColor(name), colour);
    }

    void progressClamping_data()
    {
        QTest::addColumn<double>("given");
        QTest::addColumn<double>("drawn");
        QTest::newRow("1.4") << 1.4 << 1.0;
        QTest::newRow("-0.2") << -0.2 << 0.0;
        QTest::newRow("0.35") << 0.35 << 0.35;
        QTest::newRow("nan") << std::nan("") << 0.0;
    }
    void progressClamping()
    {
        QFETCH(double, given);
        QFETCH(double, drawn);
        QCOMPARE(clampProgress(given), drawn);
    }

    void appearDelay_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("delay");
        QTest::newRow("first") << 0 << 55 << 0;
        QTest::newRow("third") << 2 << 55 << 110;
        QTest::newRow("twelfth index") << 12 << 55 << 660;
        QTest::newRow("index 20 shares the last delay") << 20 << 55 << 660;
        QTest::newRow("negative index starts at once") << -4 << 55 << 0;
        QTest::newRow("code tiles") << 3 << 40 << 120;
    }
    void appearDelay()
    {
        QFETCH(int, index);
        QFETCH(int, step);
        QFETCH(int, delay);
        QCOMPARE(appearDelayMs(index, step), delay);
    }

    void fitWords()
    {
        QCOMPARE(fitWordsFactor(200, 0), 1.0);
        QCOMPARE(fitWordsFactor(200, 100), 0.485);
        QCOMPARE(fitWordsFactor(90, 100), 1.0);
    }

    void counts()
    {
        QCOMPARE(skeletonCardCount(599), 1);
        QCOMPARE(skeletonCardCount(600), 2);
        QCOMPARE(skeletonCardCount(899), 2);
        QCOMPARE(skeletonCardCount(900), 3);
        QCOMPARE(gridRowCount(5, 3), 2);
        QCOMPARE(gridRowCount(0, 3), 0);
        QCOMPARE(gridColumns(0), 1);
        QCOMPARE(gridRowCount(3, 0), 3);
    }

    void statTileSizes()
    {
        QCOMPARE(statDiscSize(70), 38);
        QCOMPARE(statDiscSize(59), 32);
        QVERIFY(statShowsDot(true, 1, 70));
        QVERIFY(!statShowsDot(true, 0, 70));
        QVERIFY(!statShowsArrow(true, 70));
        QVERIFY(statShowsArrow(true, 86));
        QVERIFY(!statShowsArrow(false, 300));
        QCOMPARE(statStartDelayMs(2), 480);
        QCOMPARE(statCountDurationMs(2), 1400);
        QCOMPARE(floatingGlyphSize(699), 72);
        QCOMPARE(floatingGlyphSize(700), 120);
    }

    void burstGeometry()
    {
        const QSizeF area(198, 198);
        const BurstFrame start = celebrationBurstFrame(area, 0);
        QCOMPARE(start.particles.size(), 18);
        for (const BurstParticle &particle : start.particles) {
            static const double distances[3] = {60.5, 67.1, 73.7};
            QVERIFY(qAbs(particle.distance - distances[particle.ring]) < 1e-9);
            QCOMPARE(particle.color.alpha(), 255);
        }
        QCOMPARE(start.discRadius, 0.0);
        QCOMPARE(start.tick, 0.0);
        const BurstFrame end = celebrationBurstFrame(area, 1);
        QVERIFY(qAbs(end.particles.front().color.alpha() - 25.5) <= 0.5); // 0.1 of 255
        QCOMPARE(end.discRadius, 55.0);
        QCOMPARE(end.tick, 1.0);
    }

    void progressRingPixels()
    {
        const auto ring = [](double value) {
            QImage image(120, 120, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter p(&image);
            paintProgressRing(p, QSizeF(120, 120), value, 10, QColor(0xEAE5F5));
            return image;
        };
        // Twelve o'clock on the stroke is (60, 5); three o'clock (115, 60); nine (5, 60).
        const QImage empty = ring(0);
        QCOMPARE(empty.pixelColor(60, 5), QColor(0xEAE5F5));
        QCOMPARE(empty.pixelColor(5, 60), QColor(0xEAE5F5));
        const QImage quarter = ring(0.25);
        QVERIFY(quarter.pixelColor(70, 5) != QColor(0xEAE5F5)); // just clockwise of twelve
        QCOMPARE(quarter.pixelColor(5, 60), QColor(0xEAE5F5));  // nine o'clock still track
        const QImage full = ring(1);
        const QColor start = full.pixelColor(62, 5), end = full.pixelColor(57, 5);
        // Both sides of twelve o'clock are violet: the sweep starts and ends there.
        QVERIFY(start.blue() > 200 && start.red() < 120);
        QVERIFY(end.blue() > 200 && end.red() < 130);
        QVERIFY(full.pixelColor(5, 60) != QColor(0xEAE5F5));
    }

    void backdropMeshScale()
    {
        double u = 0;
        QCOMPARE(backdropMeshOrigin(QSizeF(1800, 900), &u), QPointF(1240, 0));
        QCOMPARE(u, 1.0);
        QCOMPARE(backdropMeshOrigin(QSizeF(450, 900), &u), QPointF(170, 0));
        QCOMPARE(u, 0.5);
    }
};

QTEST_APPLESS_MAIN(TestKitRules)
#include "test_kit_rules.moc"
