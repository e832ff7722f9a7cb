/*
 * Builds small QML scenes from inline snippets, shows each in a window of its own and compares the
 * views' properties, pixels and painter counters with expected values. A test hands its snippet to
 * show(), which writes it to a numbered file in one temporary folder and loads it with the app's
 * import paths; the test then looks items up by objectName and drives them with property writes,
 * method calls or synthetic mouse and wheel events. initTestCase() has to run before show(),
 * because it creates that folder. The theme and notifier singletons outlive a single test, so
 * init() resets them each time. Values that animate are polled with the QTRY macros, and immediate
 * ones are compared directly.
 */
#include "foundation/kit/brand_painters.h"
#include "foundation/kit/wheel_glide.h"
#include "foundation/startup/app_init.h"
#include "foundation/state/app_notifiers.h"
#include "foundation/ui/app_theme.h"

#include "qml_warnings.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <optional>

using namespace halcyne;

// The kit's views in a real QML engine and window.
class TestKitViews : public QObject {
    Q_OBJECT
    // Made by initTestCase, not with the object: listing the test functions (as the build
    // does) ends the process without destroying it, which would leave the folder behind.
    std::optional<QTemporaryDir> dir;
    // Raised before each use, so the first snippet is view1.qml and a test that opens two views
    // gets two files.
    int fileCount = 0;

    // Shows `qml` (the body of an Item filling a window of `size`) and returns the view.
    std::unique_ptr<QQuickView> show(const QByteArray &qml, QSize size = QSize(600, 400))
    {
        // The view owns the engine. The import paths have to be on it before setSource(), because
        // "import Halcyne" is resolved while the file loads.
        auto view = std::make_unique<QQuickView>();
        addAppImportPaths(*view->engine());
        const QString path = dir->filePath(QStringLiteral("view%1.qml").arg(++fileCount));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return nullptr;
        // The wrapper gives the root Item the id "root", which the snippets use to reach
        // properties they declare on it, such as root.owned.
        file.write("import QtQuick\nimport Halcyne\nItem {\n id: root\n" + qml + "\n}\n");
        // Closing flushes the buffered text to disk before the engine opens the same path.
        file.close();
        // The root Item has no size of its own. Taking the window's size is what gives
        // "anchors.fill: parent" in the snippets something to fill.
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(size);
        view->setSource(QUrl::fromLocalFile(path));
        if (view->status() != QQuickView::Ready)
            qWarning() << view->errors();
        view->show();
        // Pixel grabs and mouse events need a window that is really on screen. On a timeout the
        // caller gets null, which is why tests check the view before using it.
        if (!QTest::qWaitForWindowExposed(view.get()))
            return nullptr;
        return view;
    }

    // Searches the QObject tree below the root at any depth; the root itself is not considered.
    // The result is null when no object has both the name and the type, and it belongs to the
    // view, so it must not be used after the view is gone.
    template <typename T = QQuickItem>
    T *find(QQuickView &view, const char *name)
    {
        return view.rootObject()->findChild<T *>(QString::fromLatin1(name));
    }

    // Searches the visual tree (Repeater delegates have no QObject parent).
    static QQuickItem *findItem(QQuickItem *from, const QString &name)
    {
        // Depth first, starting with the given item itself, so the first match in child order wins
        // when a name occurs more than once.
        if (from->objectName() == name)
            return from;
        for (QQuickItem *child : from->childItems())
            if (QQuickItem *hit = findItem(child, name))
                return hit;
        return nullptr;
    }

    // Delivers one wheel event at the fixed point (100, 100), so the scene under test has to cover
    // that point. Angles are in eighths of a degree, which makes 120 one notch of a common mouse
    // wheel, and a negative y scrolls towards the end of the content. The event is delivered
    // before the call returns.
    void sendWheel(QQuickView &view, QPoint angle, QPoint pixels = {}, Qt::ScrollPhase phase = Qt::NoScrollPhase)
    {
        const QPointF at(100, 100);
        QWheelEvent event(at, view.mapToGlobal(at), pixels, angle, Qt::NoButton, Qt::NoModifier, phase, false);
        QGuiApplication::sendEvent(&view, &event);
    }

    // The bounds of the pixels darker than mid-grey in a grab of the view.
    static QRect inkBounds(QQuickView &view)
    {
        // The grab is in device pixels, so on a scaled screen the bounds can be compared with
        // those of another grab but not with QML coordinates.
        const QImage shot = view.grabWindow().convertToFormat(QImage::Format_RGB32);
        // A null rectangle united with another gives the other, so the first dark pixel sets the
        // bounds and later ones only widen them. Dark pixels at (40, 45) and (90, 52) give left
        // 40, right 90, width 51 and height 8. With no dark pixel the result stays empty.
        QRect bounds;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (qGray(shot.pixel(x, y)) < 128)
                    bounds |= QRect(x, y, 1, 1);
        return bounds;
    }

private slots:
    void initTestCase()
    {
        // Called ahead of initApp() so that it is already in force while the app starts up.
        test::failOnWarnings();
        dir.emplace();
        // A failure here makes Qt Test skip the test functions, so none of them runs without a
        // folder to write to.
        QVERIFY(dir->isValid());
        initApp();
    }

    void init()
    {
        // Qt Test calls this before each test function and each data row. Some tests turn reduced
        // motion on or switch to the dark theme and leave it so; without the reset, a later test
        // that waits for an animation would find it already at its end. finishSwitch() comes after
        // the mode is set, so that it covers the change just made.
        AppTheme::instance().setReduceMotion(false);
        AppNotifiers::instance().setAppThemeMode(AppNotifiers::ThemeMode::Light);
        AppTheme::instance().finishSwitch();
    }

    void chooserStepsAndMendedCustomStart()
    {
        // The value makes a round trip: the chooser reads root.owned and reports a choice through
        // onChosen, which writes root.owned again. Checking "owned" therefore checks what the
        // chooser told its owner, and setting it from here acts like a change made by the owner.
        auto view = show(R"(
            property int owned: 0
            DurationChooser {
                objectName: "chooser"; width: 420
                value: root.owned; presets: [15, 30, 45, 60, 90]; max: 240
                onChosen: (minutes) => root.owned = minutes
            })");
        QVERIFY(view);
        auto *chooser = find<QQuickItem>(*view, "chooser");
        QVERIFY(chooser);
        // Opened on 0 without "Rest of today": the stepper shows 45 and the owner gets 45.
        QCOMPARE(chooser->property("custom").toBool(), true);
        QCOMPARE(view->rootObject()->property("owned").toInt(), 45);
        QCOMPARE(find<QQuickItem>(*view, "stepperValue")->property("text").toString(), QStringLiteral("45 min"));
        QCOMPARE(chooser->property("columns").toInt(), 3);

        // One step up from 235 ends on the max of 240. There the "more" button turns inactive, and
        // calling step again leaves 240 in place.
        view->rootObject()->setProperty("owned", 235);
        // An untyped QML function parameter is a QVariant to the meta-object system, so the bool
        // has to be wrapped in one for the method to be found. The call runs at once, and the
        // result can be compared on the next line.
        QMetaObject::invokeMethod(chooser, "step", Q_ARG(QVariant, true));
        QCOMPARE(view->rootObject()->property("owned").toInt(), 240);
        QCOMPARE(find<QQuickItem>(*view, "more")->property("active").toBool(), false);
        QMetaObject::invokeMethod(chooser, "step", Q_ARG(QVariant, true));
        QCOMPARE(view->rootObject()->property("owned").toInt(), 240);

        // The step size at 60 depends on the direction: up adds 15 and gives 75, down takes 5 and
        // gives 55. The value is put back to 60 in between so that both steps start from the same
        // place.
        view->rootObject()->setProperty("owned", 60);
        QMetaObject::invokeMethod(chooser, "step", Q_ARG(QVariant, true));
        QCOMPARE(view->rootObject()->property("owned").toInt(), 75);
        view->rootObject()->setProperty("owned", 60);
        QMetaObject::invokeMethod(chooser, "step", Q_ARG(QVariant, false));
        QCOMPARE(view->rootObject()->property("owned").toInt(), 55);
    }

    void chooserCustomFromRestOfToday()
    {
        auto view = show(R"(
            property int owned: 0
            DurationChooser {
                objectName: "chooser"; width: 299
                value: root.owned; presets: [15, 30, 60, 120]; allowRestOfToday: true; max: 720
                onChosen: (minutes) => root.owned = minutes
            })");
        QVERIFY(view);
        auto *chooser = find<QQuickItem>(*view, "chooser");
        // The owner's value is 0 here too, but with allowRestOfToday it stands for a regular
        // choice, so the chooser does not open in custom mode.
        QCOMPARE(chooser->property("custom").toBool(), false);
        // At a width of 299 the chips take two columns, against three at the 420 of the test
        // above.
        QCOMPARE(chooser->property("columns").toInt(), 2);
        auto *customChip = findItem(view->rootObject(), QStringLiteral("chip_Custom"));
        QVERIFY(customChip);
        // The click needs window coordinates, so a point just inside the chip is mapped from the
        // chip to the scene.
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, customChip->mapToScene(QPointF(10, 10)).toPoint());
        QCOMPARE(chooser->property("custom").toBool(), true);
        // Entering custom mode by hand from 0 reports the same 45 as opening in it.
        QCOMPARE(view->rootObject()->property("owned").toInt(), 45);
        QCOMPARE(customChip->property("selected").toBool(), true);
    }

    void wheelNotchesGlideOnTheRunningTarget()
    {
        auto view = show(R"(
            SmoothWheelScroll {
                anchors.fill: parent
                flickable: list
                Flickable {
                    id: list; objectName: "list"
                    anchors.fill: parent; contentHeight: 5000
                }
            })");
        QVERIFY(view);
        auto *list = find<QQuickItem>(*view, "list");
        // The five notches are sent without returning to the event loop, so the list has hardly
        // moved when the later ones arrive. Each has to add its 110 to the running target, 5 x 110
        // = 550; adding to the current contentY instead would end far short of that.
        for (int i = 0; i < 5; ++i)
            sendWheel(*view, QPoint(0, -120));
        // The glide ends near the target, not always on its exact bits: compared with a
        // tolerance, as QCOMPARE does (QTRY_COMPARE's wait loop compares exactly).
        QTRY_VERIFY_WITH_TIMEOUT(qFuzzyCompare(list->property("contentY").toDouble(), 550.0), 3000);

        // At the bottom a further notch does nothing.
        list->setProperty("contentY", 4600.0);
        // 4600 is the furthest position: 5000 of content less the 400 of the window's height. The
        // wait afterwards gives a wrong glide time to show, since a comparison made right away
        // could pass before anything moved.
        sendWheel(*view, QPoint(0, -120));
        QTest::qWait(50);
        QCOMPARE(list->property("contentY").toDouble(), 4600.0);

        // Trackpad scrolling (pixel deltas) goes to the Flickable untouched.
        auto *glide = view->rootObject()->findChild<kit::WheelGlide *>();
        QVERIFY(glide);
        list->setProperty("contentY", 1000.0);
        // Read after contentY was set, so the comparison below covers the wheel event alone.
        const double targetBefore = glide->target();
        sendWheel(*view, QPoint(0, -24), QPoint(0, -20), Qt::ScrollUpdate);
        QCOMPARE(glide->target(), targetBefore);
        // An unchanged target does not rule out a glide still running towards it, so that is asked
        // separately.
        QVERIFY(!glide->gliding());
    }

    void letterAvatarAndBadge()
    {
        auto view = show(R"(
            LetterAvatar { objectName: "a"; name: "\u00e9mile"; size: 60 }
            LetterAvatar { objectName: "b"; name: ""; size: 60; badgeCount: 3; x: 100 })");
        QVERIFY(view);
        auto *a = find(*view, "a");
        auto *b = find(*view, "b");
        QCOMPARE(a->findChild<QQuickItem *>(QStringLiteral("avatarLetter"))->property("text").toString(),
                 QStringLiteral("\u00c9"));
        // Without a badgeCount the badge item still exists but is hidden.
        QVERIFY(!a->findChild<QQuickItem *>(QStringLiteral("avatarBadge"))->isVisible());
        QCOMPARE(b->findChild<QQuickItem *>(QStringLiteral("avatarLetter"))->property("text").toString(), QStringLiteral("?"));
        QVERIFY(b->findChild<QQuickItem *>(QStringLiteral("avatarBadge"))->isVisible());
    }

    void progressRingClampsAndRepaintsOnlyOnChange()
    {
        auto view = show(R"(
            ProgressRing { objectName: "ring"; value: 1.4; size: 120; strokeWidth: 8 }
            BrandBackdrop { objectName: "backdrop"; width: 300; height: 200; y: 130 })");
        QVERIFY(view);
        auto *ring = find(*view, "ring");
        auto *painter = ring->findChild<kit::ProgressRingPainter *>();
        // The value 1.4 is drawn as a full ring, 1.0, and the -0.2 set next as an empty one, 0.0.
        QCOMPARE(painter->drawnValue(), 1.0);
        ring->setProperty("value", -0.2);
        QCOMPARE(painter->drawnValue(), 0.0);
        // The counter records requests rather than finished frames, so it can be compared without
        // waiting for the window to render.
        const int before = painter->repaintRequests();
        ring->setProperty("value", -0.5); // still drawn as 0
        QCOMPARE(painter->repaintRequests(), before);

        auto *backdrop = find(*view, "backdrop")->findChild<kit::BrandBackdropPainter *>();
        const int backdropBefore = backdrop->repaintRequests();
        // init() chose the light theme, so the painter is already not dark, and setting the same
        // value must not request a repaint.
        backdrop->setDark(false);
        QCOMPARE(backdrop->repaintRequests(), backdropBefore);
        // The backdrop follows the app's theme mode. The change reaches the painter before the
        // setter returns and costs exactly one request.
        AppNotifiers::instance().setAppThemeMode(AppNotifiers::ThemeMode::Dark);
        QVERIFY(backdrop->dark());
        QCOMPARE(backdrop->repaintRequests(), backdropBefore + 1);
    }

    void appearAnimationDelaysAndReducedMotion()
    {
        auto view = show(R"(
            AppearAnimation { objectName: "late"; index: 20; step: 55; Rectangle { width: 10; height: 10 } }
            AppearAnimation { objectName: "first"; index: -3; step: 55; Rectangle { width: 10; height: 10 } })");
        QVERIFY(view);
        // The delay is index x step with the index held between 0 and 12: 20 would give 1100 but
        // counts as 12, so 12 x 55 = 660, and -3 counts as 0.
        QCOMPARE(find(*view, "late")->property("delay").toInt(), 660);
        QCOMPARE(find(*view, "first")->property("delay").toInt(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(find(*view, "first")->property("progress").toDouble() > 0, 1000);
        // This relies on the poll above ending as soon as the first item starts to move, well
        // within the late item's 660 ms.
        QCOMPARE(find(*view, "late")->property("progress").toDouble(), 0.0);

        // Set before the second view is made, so the item is created under reduced motion and
        // stands at its end state at once, whatever delay its index would bring.
        AppTheme::instance().setReduceMotion(true);
        auto calm = show(R"(AppearAnimation { objectName: "item"; index: 4; Rectangle { width: 10; height: 10 } })");
        QVERIFY(calm);
        QCOMPARE(find(*calm, "item")->property("progress").toDouble(), 1.0);
    }

    void reducedMotionStopsPulsesButNotTheShimmer()
    {
        AppTheme::instance().setReduceMotion(true);
        auto view = show(R"(
            GlowPulse { objectName: "glow"; size: 40 }
            PulsingDot { objectName: "dot"; size: 8; animate: true; x: 60 }
            RingSweep { objectName: "sweep"; y: 60 }
            ShimmerSkeleton { objectName: "shimmer"; height: 20; width: 200; x: 250 }
            CountUpNumber { objectName: "count"; value: 42; x: 300; y: 100 })");
        QVERIFY(view);
        // isVisible() gives the effective visibility, so it is also false when an ancestor is
        // hidden.
        QVERIFY(!find(*view, "glow")->findChild<QQuickItem *>(QStringLiteral("pulseRings"))->isVisible());
        QVERIFY(!find(*view, "dot")->findChild<QQuickItem *>(QStringLiteral("halo"))->isVisible());
        // The sweep and the count-up have an end state, and reduced motion puts them straight into
        // it: progress 1.0 and the final number 42.
        QCOMPARE(find(*view, "sweep")->findChild<kit::CelebrationBurstPainter *>()->progress(), 1.0);
        QCOMPARE(find(*view, "count")->property("text").toString(), QStringLiteral("42"));
        auto *shimmer = find(*view, "shimmer");
        // The shimmer goes on under reduced motion. Its phase v is sampled once and polled until
        // it differs, which only a running animation can bring about.
        const double v = shimmer->property("v").toDouble();
        QTRY_VERIFY_WITH_TIMEOUT(shimmer->property("v").toDouble() != v, 1000);
    }

    void pulsingDotFollowsAnimate()
    {
        auto view = show(R"(PulsingDot { objectName: "dot"; size: 8; animate: false })");
        QVERIFY(view);
        auto *dot = find(*view, "dot");
        auto *halo = dot->findChild<QQuickItem *>(QStringLiteral("halo"));
        // The halo is checked on both sides of the switch. The visibility follows "animate" at
        // once, whereas the movement of v needs time and is polled.
        QVERIFY(!halo->isVisible());
        dot->setProperty("animate", true);
        QVERIFY(halo->isVisible());
        const double v = dot->property("v").toDouble();
        QTRY_VERIFY_WITH_TIMEOUT(dot->property("v").toDouble() != v, 1000);
        dot->setProperty("animate", false);
        QVERIFY(!halo->isVisible());
    }

    void statTileFitsItsLabelAndShowsWhatFits()
    {
        // The three tiles separate the conditions. The narrow one has a count and an action but
        // only room for the dot; the wide one has room for the arrow, but its count of 0 keeps the
        // dot hidden despite showDot; the small one is there for its disc size.
        auto view = show(R"(
            StatTile { objectName: "narrow"; width: 70; value: 3; label: "Requests waiting"; showDot: true; action: function() {} }
            StatTile { objectName: "wide"; width: 200; x: 100; value: 0; showDot: true; index: 2
                       label: "Extraordinarilylongwordthatwouldnotfit"; action: function() {} }
            StatTile { objectName: "small"; width: 59; x: 320; value: 5; label: "Apps" })");
        QVERIFY(view);
        auto *narrow = find(*view, "narrow");
        QCOMPARE(narrow->findChild<QQuickItem *>(QStringLiteral("liveDot"))->isVisible(), true);
        QCOMPARE(narrow->findChild<QQuickItem *>(QStringLiteral("arrow"))->isVisible(), false);
        auto *wide = find(*view, "wide");
        QCOMPARE(wide->findChild<QQuickItem *>(QStringLiteral("liveDot"))->isVisible(), false);
        QCOMPARE(wide->findChild<QQuickItem *>(QStringLiteral("arrow"))->isVisible(), true);
        auto *label = wide->findChild<QQuickItem *>(QStringLiteral("label"));
        // The label gets the tile's width less 30, so 170 here. The one long word cannot wrap, so
        // its font has to shrink, which shows as a factor below 1, until the text fits that width.
        QCOMPARE(label->width(), 200.0 - 30);
        QVERIFY(label->property("factor").toDouble() < 1.0);
        QVERIFY(label->property("contentWidth").toDouble() <= label->width());
        QCOMPARE(find(*view, "small")->property("discSize").toInt(), 32);
        // The count-up ends at the tile's value.
        QTRY_COMPARE_WITH_TIMEOUT(narrow->findChild<QQuickItem *>(QStringLiteral("number"))->property("text").toString(),
                                  QStringLiteral("3"), 3000);
    }

    // The text shadow lays its source out like the Text item: same lines, same wrap,
    // same elision. Drawn unblurred in black, its ink covers the text's own ink.
    void textShadowFollowsTheTextLayout_data()
    {
        // Each row runs the test once with its own layout: a single line, a text that has to wrap,
        // and one too long for its two lines, which gets elided.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("maxLines");
        QTest::addRow("one line") << QStringLiteral("Sites blocked today") << 150 << 3;
        QTest::addRow("wrapped") << QStringLiteral("Requests waiting for a parent") << 90 << 3;
        QTest::addRow("elided") << QStringLiteral("Apps stopped today on every device at home") << 80 << 2;
    }
    void textShadowFollowsTheTextLayout()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(int, maxLines);
        // The template is filled in two passes. QString::arg replaces the lowest numbered marker
        // left, so width, text and maxLines take %1 to %3 here, and each view fills in %4, the
        // colour, and %5, the extra child, later. A row's text must not contain a percent sign
        // followed by a digit, or a later pass would take it for a marker.
        const QString textItem = QStringLiteral(R"(
            Rectangle { anchors.fill: parent; color: "white" }
            Text {
                id: source
                objectName: "source"
                x: 40; y: 40; width: %1
                text: "%2"
                font: KitRules.font(13.5, 600)
                wrapMode: Text.WordWrap
                maximumLineCount: %3
                elide: Text.ElideRight
                lineHeightMode: Text.FixedHeight
                lineHeight: 18
                color: %4
                %5
            })").arg(width).arg(text).arg(maxLines);
        // The reference picture: the text in black on white with no shadow.
        auto plain = show(textItem.arg(QStringLiteral("\"black\""), QString()).toUtf8());
        QVERIFY(plain);
        const int lines = find(*plain, "source")->property("lineCount").toInt();
        const QRect textInk = inkBounds(*plain);
        // Now the text is transparent, so the shadow alone leaves ink. The negative margins make
        // the shadow item larger than the text by its padding on every side. Window size and text
        // position match the first view, so the two bounds can be compared directly.
        auto shadowed = show(textItem.arg(QStringLiteral("\"transparent\""),
            QStringLiteral("KitTextShadow { z: -1; anchors.fill: parent; anchors.margins: -padding; source: source; color: \"black\" }")).toUtf8());
        QVERIFY(shadowed);
        const QRect shadowInk = inkBounds(*shadowed);
        // Two blank grabs would have equal bounds and pass the comparison below, so the reference
        // must contain ink.
        QVERIFY(!textInk.isEmpty());
        // A few pixels are allowed for differences in edge rendering. A line too many or too few
        // would move the bottom edge by about 18, the line height, and so still fail.
        QVERIFY2(std::abs(shadowInk.left() - textInk.left()) <= 2 && std::abs(shadowInk.right() - textInk.right()) <= 3
                     && std::abs(shadowInk.top() - textInk.top()) <= 2 && std::abs(shadowInk.bottom() - textInk.bottom()) <= 2,
                 qPrintable(QStringLiteral("%1 lines: text ink %2,%3 %4x%5, shadow ink %6,%7 %8x%9").arg(lines)
                                .arg(textInk.x()).arg(textInk.y()).arg(textInk.width()).arg(textInk.height())
                                .arg(shadowInk.x()).arg(shadowInk.y()).arg(shadowInk.width()).arg(shadowInk.height())));
    }

    void gaugeShowsItsFirstValueAtOnceThenGlides()
    {
        auto view = show(R"(AnimatedGauge { objectName: "gauge"; value: 0.4; size: 100; strokeWidth: 6 })");
        QVERIFY(view);
        auto *gauge = find(*view, "gauge");
        // Compared without waiting: the first value must not glide up from 0.
        QCOMPARE(gauge->property("shown").toDouble(), 0.4);
        gauge->setProperty("value", 0.9);
        // After 100 ms the shown value has to lie strictly between the old and the new one, which
        // rules out both a jump and a gauge that has not started.
        QTest::qWait(100);
        const double midway = gauge->property("shown").toDouble();
        QVERIFY(midway > 0.4 && midway < 0.9);
        QTRY_COMPARE_WITH_TIMEOUT(gauge->property("shown").toDouble(), 0.9, 2000);

        // Reduced motion is switched on while the gauge is open and applies to its next change,
        // which shows at once.
        AppTheme::instance().setReduceMotion(true);
        gauge->setProperty("value", 0.1);
        QCOMPARE(gauge->property("shown").toDouble(), 0.1);
    }

    void statTileWithReducedMotion()
    {
        AppTheme::instance().setReduceMotion(true);
        auto view = show(R"(StatTile { objectName: "tile"; width: 200; value: 57; label: "Sites blocked today" })");
        QVERIFY(view);
        auto *tile = find(*view, "tile");
        // No waiting here: under reduced motion the number does not count up, and the disc is
        // fully opaque from the start.
        QCOMPARE(tile->findChild<QQuickItem *>(QStringLiteral("number"))->property("text").toString(), QStringLiteral("57"));
        QCOMPARE(tile->findChild<QQuickItem *>(QStringLiteral("iconDisc"))->opacity(), 1.0);
        // The opening sheen still runs once.
        auto *sheen = tile->findChild<QQuickItem *>(QStringLiteral("sheen"));
        // Seeing the sheen first is what gives the next check its meaning, since a sheen that
        // never ran would be hidden as well.
        QTRY_VERIFY_WITH_TIMEOUT(sheen->isVisible(), 1000);
        QTRY_VERIFY_WITH_TIMEOUT(!sheen->isVisible(), 2000);
        // Hovering does not replay it.
        QTest::mouseMove(view.get(), tile->mapToScene(QPointF(50, 30)).toPoint());
        QTRY_VERIFY(tile->property("hovered").toBool());
        // Leaves time for a replay to begin before the sheen is checked again.
        QTest::qWait(50);
        QVERIFY(!sheen->isVisible());
    }

    void pressableCardHoverAndPress()
    {
        auto view = show(R"(
            property int taps: 0
            PressableCard { objectName: "card"; x: 50; y: 50; action: function() { root.taps++ }
                Rectangle { width: 200; height: 100 } }
            PressableCard { objectName: "still"; x: 300; y: 50; Rectangle { width: 100; height: 100 } })");
        QVERIFY(view);
        auto *card = find(*view, "card");
        // The card covers 50 to 250 by 50 to 150, so (150, 100) is its centre and stays inside
        // while the card changes size.
        QTest::mouseMove(view.get(), QPoint(150, 100));
        QTRY_VERIFY(card->property("hovered").toBool());
        // The scale is animated and therefore polled, while "pressed" changes within the event and
        // is compared directly. Hovering enlarges the card to 1.012 and pressing takes it below
        // its resting size, to 0.975.
        QTRY_COMPARE(card->scale(), 1.012);
        QTest::mousePress(view.get(), Qt::LeftButton, {}, QPoint(150, 100));
        QVERIFY(card->property("pressed").toBool());
        QTRY_COMPARE(card->scale(), 0.975);
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, QPoint(150, 100));
        QCOMPARE(view->rootObject()->property("taps").toInt(), 1);
        QVERIFY(!card->property("pressed").toBool());
        // Without an action the card lifts on hover but never presses.
        auto *still = find(*view, "still");
        QTest::mouseMove(view.get(), QPoint(350, 100));
        QTRY_VERIFY(still->property("hovered").toBool());
        QTest::mousePress(view.get(), Qt::LeftButton, {}, QPoint(350, 100));
        QVERIFY(!still->property("pressed").toBool());
        // Ends the press so that no button stays held down.
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, QPoint(350, 100));
    }

    void childChoiceTileTexts()
    {
        // The children are plain JavaScript objects. Their parentheses are needed, because QML
        // would read bare braces after the colon as a block of code.
        auto view = show(R"(
            ChildChoiceTile { objectName: "none"; child: null; current: true }
            ChildChoiceTile { objectName: "plain"; child: ({ name: "Mia" }); x: 150 }
            ChildChoiceTile { objectName: "aged"; child: ({ name: "Leo", age_band: "8-12" }); x: 300 })");
        QVERIFY(view);
        // Returns both texts as a pair, so one comparison covers a tile. A child without an
        // age_band has an empty subtitle.
        const auto texts = [&](const char *name) {
            auto *tile = find(*view, name);
            return std::make_pair(findItem(tile, QStringLiteral("choiceName"))->property("text").toString(),
                                  findItem(tile, QStringLiteral("choiceSubtitle"))->property("text").toString());
        };
        QCOMPARE(texts("none"), std::make_pair(QStringLiteral("No child"), QStringLiteral("Now")));
        QCOMPARE(texts("plain"), std::make_pair(QStringLiteral("Mia"), QString()));
        QCOMPARE(texts("aged"), std::make_pair(QStringLiteral("Leo"), QStringLiteral("Ages 8-12")));
    }

    void primaryButtonStates()
    {
        auto view = show(R"(
            property int taps: 0
            PrimaryButton { objectName: "none"; label: "Save" }
            PrimaryButton { objectName: "busy"; label: "Saving\u2026"; busy: true; action: function() { root.taps++ }; y: 80 }
            PrimaryButton { objectName: "live"; label: "Go"; action: function() { root.taps++ }; y: 160 })");
        QVERIFY(view);
        // A button without an action is dimmed to half opacity.
        QCOMPARE(find(*view, "none")->opacity(), 0.5);
        auto *busy = find(*view, "busy");
        // A busy button keeps its full opacity but ignores clicks. Both buttons count in the same
        // "taps", so the 0 has to be checked before the live one is clicked.
        QCOMPARE(busy->opacity(), 1.0);
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, busy->mapToScene(QPointF(20, 20)).toPoint());
        QCOMPARE(view->rootObject()->property("taps").toInt(), 0);
        auto *live = find(*view, "live");
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, live->mapToScene(QPointF(20, 20)).toPoint());
        QCOMPARE(view->rootObject()->property("taps").toInt(), 1);
    }

    void layoutCounts()
    {
        auto view = show(R"(
            ResponsiveGrid {
                objectName: "grid"; width: 320; columns: 3; horizontalGap: 10; verticalGap: 10
                Rectangle { implicitHeight: 20 } Rectangle { implicitHeight: 50 } Rectangle { implicitHeight: 20 }
                Rectangle { implicitHeight: 30 } Rectangle { objectName: "fifth"; implicitHeight: 10 }
            }
            PageLoadingSkeleton { objectName: "skeleton"; width: 648; height: 300; y: 200 })", QSize(900, 600));
        QVERIFY(view);
        auto *grid = find(*view, "grid");
        QCOMPARE(grid->property("rowCount").toInt(), 2);
        // A row is as high as its tallest cell: 50 for the first, 30 for the second, plus the gap
        // of 10.
        QCOMPARE(grid->implicitHeight(), 50.0 + 10 + 30);
        auto *fifth = find(*view, "fifth");
        // The two gaps leave 320 - 20 = 300 for three columns of 100. The fifth cell is the second
        // in its row, so x is 100 + 10, and it is stretched from its own 10 to the row's height of
        // 30.
        QCOMPARE(fifth->x(), 110.0);
        QCOMPARE(fifth->width(), 100.0);
        QCOMPARE(fifth->height(), 30.0);
        auto *skeleton = find(*view, "skeleton");
        QCOMPARE(skeleton->property("cardCount").toInt(), 2);
        // The card count follows the width while the view is open. 948 is wider than the window,
        // which does not matter, as only the count is read.
        skeleton->setWidth(948);
        QCOMPARE(skeleton->property("cardCount").toInt(), 3);
    }
};

// The class is declared in a .cpp file, so the generated meta-object code has to be included below
// it.
QTEST_MAIN(TestKitViews)
#include "test_kit_views.moc"
