/*
 * Checks the rules behind the parent shell: its form at a given window size, the selected page,
 * the record of visited pages, and the place of each item in the navigation menu. Most tests drive
 * a newly made controller or a static function and need no window. The last one loads a QML probe,
 * to show that items inside a shell reach its controller and that the page scaffold lays out its
 * children. Reduced motion is set once before all tests, and the probe's opacity check depends on
 * it.
 */
#include "foundation/startup/app_init.h"
#include "fast_animations.h"
#include "foundation/state/app_notifiers.h"
#include "foundation/ui/app_theme.h"
#include "parent/shell/parent_navigation.h"
#include "parent/shell/parent_shell.h"

#include "qml_warnings.h"

#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

using namespace halcyne;

class TestParentShell : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        test::failOnWarnings();
        initApp();
        AppTheme::instance().setReduceMotion(true);
        halcyne::test::FastAnimations::install();
    }

    // The rows come in pairs around each limit: 899 and 900 for the wide form, 1079 and 1080 for
    // the expanded rail, 859 and 860 in height for the card.
    void formsByWindowSize_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("collapsed");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<bool>("protectCard");
        QTest::newRow("899: narrow") << 899.0 << 900.0 << false << false << true << false;
        QTest::newRow("900: wide, compact rail") << 900.0 << 900.0 << false << true << true << false;
        QTest::newRow("1079: compact rail") << 1079.0 << 900.0 << false << true << true << false;
        QTest::newRow("1080: expanded rail") << 1080.0 << 900.0 << false << true << false << true;
        // Collapsing the rail by choice also hides the card, although this window is wide and tall
        // enough for it.
        QTest::newRow("1080 collapsed") << 1080.0 << 900.0 << true << true << true << false;
        QTest::newRow("height 859: no card") << 1280.0 << 859.0 << false << true << false << false;
        QTest::newRow("height 860: card") << 1280.0 << 860.0 << false << true << false << true;
    }
    void formsByWindowSize()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(bool, collapsed);
        ParentShellController shell;
        shell.setWindowWidth(width);
        shell.setWindowHeight(height);
        if (collapsed)
            shell.toggleRail();
        QTEST(shell.wide(), "wide");
        QTEST(shell.railCompact(), "compact");
        QTEST(shell.showsProtectCard(), "protectCard");
    }

    // toggleRail() flips a stored choice, also at widths where the rail is compact anyway. Here
    // the choice goes to collapsed, back, and to collapsed again, all at 1000 pixels and with
    // nothing to see. At 1100 the last choice takes effect, and one more toggle expands the rail.
    void expandAtMediumWidthWaitsForAWiderWindow()
    {
        ParentShellController shell;
        shell.setWindowWidth(1000);
        shell.toggleRail(); // "Collapse" is not shown here; the rail is compact anyway
        QVERIFY(shell.railCompact());
        shell.toggleRail(); // "Expand" at 1000 px: nothing visible changes
        QVERIFY(shell.railCompact());
        shell.toggleRail();
        shell.setWindowWidth(1100);
        QVERIFY(shell.railCompact()); // collapsed by choice
        shell.toggleRail();
        QVERIFY(!shell.railCompact());
    }

    void selectingPages()
    {
        ParentShellController shell;
        QSignalSpy changed(&shell, &ParentShellController::selectedPageChanged);
        QCOMPARE(shell.selectedPage(), 0);
        QCOMPARE(shell.selectedLabel(), QStringLiteral("Family"));
        // Choosing the page already shown, or an index outside 0 to 5, changes nothing and sends
        // no signal. QML bindings on the page therefore do not run for nothing.
        shell.selectPage(0);
        shell.selectPage(6);
        shell.selectPage(-1);
        QCOMPARE(changed.size(), 0);
        shell.selectPage(4);
        QCOMPARE(shell.selectedLabel(), QStringLiteral("Help"));
        QCOMPARE(changed.size(), 1);
        // Items are 54 apart, with 46 more before Help: item 3 is at 3 x 54 = 162, item 4 at 4 x
        // 54 + 46 = 262 and item 5 at 5 x 54 + 46 = 316.
        QCOMPARE(ParentShellController::railItemTop(4), 262);
        QCOMPARE(ParentShellController::railItemTop(3), 162);
        QCOMPARE(ParentShellController::railItemTop(5), 316);
    }

    void accountName_data()
    {
        QTest::addColumn<QVariant>("profile");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << QVariant() << "Parent";
        // A name counts as blank when it has nothing but spaces, yet a usable name is shown as it
        // is, with its outer spaces. After the name comes the email, and then the word "Parent".
        QTest::newRow("name") << QVariant(QVariantMap{{"name", " Priya "}, {"email", "p@x.org"}}) << " Priya ";
        QTest::newRow("blank name") << QVariant(QVariantMap{{"name", "   "}, {"email", "p@x.org"}}) << "p@x.org";
        QTest::newRow("nothing usable") << QVariant(QVariantMap{{"name", ""}, {"email", ""}}) << "Parent";
    }
    void accountName()
    {
        QFETCH(QVariant, profile);
        QTEST(ParentShellController::accountDisplayName(profile), "shown");
    }

    void pageStackBumpsOnlyOnRevisit()
    {
        auto &notifiers = AppNotifiers::instance();
        ParentPageStackController stack;
        // AppNotifiers is shared by the whole process, so the test counts signals from here on and
        // does not compare the revision itself.
        QSignalSpy bumps(&notifiers, &AppNotifiers::pageRevisitRevisionChanged);
        stack.setSelectedPage(0);
        QVERIFY(stack.isVisited(0));
        QVERIFY(!stack.isVisited(1));
        stack.setSelectedPage(1); // first visit: no bump
        QCOMPARE(bumps.size(), 0);
        stack.setSelectedPage(1); // the page shown: nothing
        // Selecting page 0 at the start did not count as a switch, and neither did selecting page
        // 1 a second time. The one switch so far is from 0 to 1.
        QCOMPARE(stack.switches(), 1);
        stack.setSelectedPage(0); // back: one bump
        QCOMPARE(bumps.size(), 1);
        // One bit for each visited page: bit 0 and bit 1 are set.
        QCOMPARE(stack.visitedMask(), 0b11);
        QCOMPARE(stack.switches(), 2);
    }

    void menuGeometry_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("r0");
        QTest::addColumn<double>("ry");
        QTest::addColumn<double>("itemSize");
        QTest::addColumn<double>("labelWidth");
        QTest::newRow("420 x 700") << 420.0 << 150.0 << 150.0 << 50.0 << 79.83;
        QTest::newRow("300 x 700") << 300.0 << 110.0 << 146.8 << 42.0 << 56.94;
    }
    void menuGeometry()
    {
        QFETCH(double, width);
        const auto g = NavigationMenuController::geometryFor(width, 700, 0, 0);
        // The expected values are rounded to two decimals at most, so they are compared with a
        // small tolerance.
        auto near = [](double a, double b) { return std::abs(a - b) < 0.05; };
        // The centre is halfway across and 48 above the bottom edge: 700 - 48 = 652.
        QCOMPARE(g.center, QPointF(width / 2, 652));
        QFETCH(double, r0);
        QFETCH(double, ry);
        QFETCH(double, itemSize);
        QFETCH(double, labelWidth);
        QVERIFY(near(g.baseRadius, r0));
        QVERIFY2(near(g.verticalRadius, ry), qPrintable(QString::number(g.verticalRadius)));
        QVERIFY(near(g.itemSize, itemSize));
        QVERIFY2(near(g.labelWidth, labelWidth), qPrintable(QString::number(g.labelWidth)));
        QVERIFY(g.captionFits);
    }

    // itemPose() takes the item's index, the progress from 0 (closed) to 1 (open), and whether the
    // menu is on its way back.
    void menuItemsSweepFromTheLeftAndFoldBack()
    {
        const auto g = NavigationMenuController::geometryFor(420, 700, 0, 0);
        for (int i = 0; i < 6; ++i) {
            const auto closed = NavigationMenuController::itemPose(g, i, 0, false);
            QCOMPARE(closed.center, g.center); // all at the centre, invisible
            QCOMPARE(closed.opacity, 0.0);
            const auto open = NavigationMenuController::itemPose(g, i, 1, false);
            QCOMPARE(open.opacity, 1.0);
            QVERIFY(open.center.y() < g.center.y()); // above the centre
        }
        const auto left = NavigationMenuController::itemPose(g, 0, 1, false).center;
        const auto right = NavigationMenuController::itemPose(g, 5, 1, false).center;
        QVERIFY(left.x() < g.center.x() && right.x() > g.center.x());
        // The first and the last item are equally far from the centre, so the fan is symmetric.
        QVERIFY(std::abs((g.center.x() - left.x()) - (right.x() - g.center.x())) < 0.01);
        // Halfway back, the last item has folded further than the first.
        const auto first = NavigationMenuController::itemPose(g, 0, 0.5, true);
        const auto last = NavigationMenuController::itemPose(g, 5, 0.5, true);
        QVERIFY(last.opacity < first.opacity);
    }

    void menuOpensClosesAndChooses()
    {
        NavigationMenuController menu;
        QSignalSpy chosen(&menu, &NavigationMenuController::chosen);
        // A closed menu refuses the choice and sends no signal. The count of one below, after the
        // second call, confirms it.
        QVERIFY(!menu.choose(2)); // closed: items take no taps
        menu.setMenuOpen();
        QVERIFY(menu.isOpen());
        QVERIFY(menu.choose(2));
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.at(0).at(0).toInt(), 2);
        QVERIFY(!menu.isOpen()); // choosing closes it
        menu.setMenuOpen(true);
        menu.closeNavigationMenu();
        QVERIFY(!menu.isOpen());
    }

    void pagesSelectTabsThroughTheShellAbove()
    {
        QQuickView view;
        addAppImportPaths(*view.engine());
        view.setSource(QUrl::fromLocalFile(QFINDTESTDATA("scaffold_probe.qml")));
        QVERIFY2(view.status() == QQuickView::Ready, qPrintable(view.errors().value(0).toString()));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QQuickItem *root = view.rootObject();
        auto *shell = root->findChild<ParentShellController *>(QStringLiteral("shellState"));
        auto *third = root->findChild<QQuickItem *>(QStringLiteral("third"));
        QVERIFY(shell && third);
        QVariant ok;
        // The call starts in QML, from an item deep in the page, and has to find the shell above
        // it.
        QMetaObject::invokeMethod(third, "openHelp", Q_RETURN_ARG(QVariant, ok));
        QVERIFY(ok.toBool());
        QCOMPARE(shell->selectedPage(), 4);
        QVERIFY(selectParentTab(third, 2)); // from C++
        QCOMPARE(shell->selectedPage(), 2);
        // A refused call, whether for a page that does not exist or from an object outside a
        // shell, returns false and leaves the selection at 2.
        QVERIFY(!selectParentTab(third, 6));
        QObject outside;
        QVERIFY(!selectParentTab(&outside, 1)); // not inside a shell: nothing
        QCOMPARE(shell->selectedPage(), 2);

        // The scaffold: content children stretched and entering in turn, spacers as they are.
        auto *first = root->findChild<QQuickItem *>(QStringLiteral("first"));
        auto *gap = root->findChild<QQuickItem *>(QStringLiteral("gap"));
        auto *column = root->findChild<QQuickItem *>(QStringLiteral("pageColumn"));
        QVERIFY(first && gap && column);
        QCOMPARE(gap->height(), 16.0);
        QCOMPARE(first->width(), column->width());
        // 1280 - 40 leaves 1240, which is more than the limit, so the column gets 1120.
        QCOMPARE(column->width(), 1120.0); // 1280 - 40, capped
        // Children declared in the scaffold end up in its column, which is what stacks and
        // stretches them.
        QCOMPARE(first->parentItem(), column);
        QCOMPARE(third->parentItem(), column);
        QCOMPARE(first->opacity(), 1.0); // no entrance when motion is reduced
        auto *scroll = root->findChild<QQuickItem *>(QStringLiteral("scaffold"));
        QVERIFY(scroll->inherits("QQuickFlickable"));
        // The sum runs from the top margin of 18 to the bottom margin of 32 and gives 2242.
        QCOMPARE(scroll->property("contentHeight").toDouble(), 18 + 120 + 16 + 2000 + 16 + 40 + 32.0);
        // One pixel below the wide limit. The content's 2192 stays the same and the margins become
        // 12 and 112, which gives 2316. The new size arrives through the event loop, so the check
        // is retried.
        view.resize(899, 700);
        QTRY_COMPARE(scroll->property("contentHeight").toDouble(), 12 + 120 + 16 + 2000 + 16 + 40 + 112.0);
    }
};

QTEST_MAIN(TestParentShell)
#include "test_parent_shell.moc"
