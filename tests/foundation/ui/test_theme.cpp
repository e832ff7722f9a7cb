/*
 * Checks the theme singleton, its easing curves, its use from QML and the picker that changes the
 * mode. The mode is held in AppNotifiers and the system setting in AppTheme, and the colours
 * follow from both. Both are singletons that keep their state between tests, so each test sets the
 * mode it needs, and init() makes switches immediate again. The picker tests click in a real
 * window and check the stored value or the new mode, with a secure store in memory.
 */
#include "foundation/state/app_notifiers.h"
#include "foundation/startup/app_init.h"
#include "foundation/store/memory_secure_store.h"
#include "foundation/ui/app_theme.h"
#include "foundation/ui/theme_mode_picker.h"

#include "qml_warnings.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace halcyne;
using Mode = AppNotifiers::ThemeMode;

namespace {
// Finds an item by objectName through the visual tree (delegates are not QObject children).
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    // Accepts null, so a lookup on a view without a root object gives null and is caught by the
    // caller's check. The search goes depth first, starts with the root itself and returns the
    // first match.
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}
} // namespace

class TestTheme : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        test::failOnWarnings();
        initApp();
    }

    // Runs before every test, so the 420 ms that one test sets cannot leave another reading
    // colours that are halfway through a switch.
    void init() { AppTheme::instance().setSwitchDuration(0); }

    void colourFunctionsFollowTheMode_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<bool>("systemDark");
        QTest::addColumn<QStringList>("expected"); // muted, accent, card, raised, surface, foreground
        // The order must match the seen list in the test. The first entry, the muted text colour,
        // also serves there to tell which palette the row expects.
        const QStringList dark{"#9f98b8", "#b7a6ff", "#221c38", "#2e2747", "#19152b", "#ede9f7"};
        const QStringList light{"#686181", "#5b34e0", "#f3f0fa", "#eae5f5", "#ffffff", "#17132b"};
        QTest::newRow("dark while the system is light") << Mode::Dark << false << dark;
        QTest::newRow("light while the system is dark") << Mode::Light << true << light;
        QTest::newRow("system, dark") << Mode::System << true << dark;
        QTest::newRow("system, light") << Mode::System << false << light;
    }
    void colourFunctionsFollowTheMode()
    {
        QFETCH(Mode, mode);
        QFETCH(bool, systemDark);
        QFETCH(QStringList, expected);
        auto &theme = AppTheme::instance();
        // Counts only in System mode: the first two rows set it opposite to the chosen mode, to
        // show that an explicit choice wins.
        theme.setSystemDark(systemDark);
        AppNotifiers::instance().setAppThemeMode(mode);
        const QStringList seen{theme.mutedText().name(),  theme.accent().name(),  theme.cardSurface().name(),
                               theme.raisedSurface().name(), theme.surface().name(), theme.foreground().name()};
        QCOMPARE(seen, expected);
        QCOMPARE(theme.dark(), expected.first() == QLatin1String("#9f98b8"));
        const bool dark = theme.dark();
        // The free functions take the flag and know nothing of a running switch, so they agree
        // with the theme only because the duration is 0 here.
        QCOMPARE(mutedTextColor(dark), theme.mutedText());
        QCOMPARE(accentColor(dark), theme.accent());
        QCOMPARE(surfaceColor(dark), theme.surface());
    }

    void switchIsAnimatedAndDarkFlipsAtOnce()
    {
        auto &theme = AppTheme::instance();
        theme.setSystemDark(false);
        AppNotifiers::instance().setAppThemeMode(Mode::Light);
        // Set after the light mode has been reached at once, so only the change to dark is
        // animated and darkness() starts from 0.
        theme.setSwitchDuration(420);
        AppNotifiers::instance().setAppThemeMode(Mode::Dark);
        // The flag changes at once while the colours take their time, so code that asks which mode
        // is on need not wait for the animation.
        QVERIFY(theme.dark());
        QVERIFY(theme.darkness() < 1); // colours still on their way
        QTRY_COMPARE_WITH_TIMEOUT(theme.darkness(), 1.0, 2000);
        QCOMPARE(theme.surface(), QColor("#19152b"));
    }

    void reversedCurveIsNotMirrored()
    {
        // A value running backwards with the reverse curve R must sit at R(t) for the
        // falling t: halfway back (t = 0.25 left) it is R(0.25), not 1 - R(0.75).
        const QEasingCurve r = cubicCurve(0.55, 0.055, 0.675, 0.19);
        const QEasingCurve e = reversedCubicCurve(0.55, 0.055, 0.675, 0.19);
        for (qreal p : {0.1, 0.25, 0.5, 0.75, 0.9}) {
            // An animation from 1 to 0 shows 1 - e(p) at progress p. At p = 0.75 this must equal
            // r(0.25), so e(p) has to be 1 - r(1 - p).
            const qreal qtValue = 1 - e.valueForProgress(p); // Qt animation from 1 to 0
            QVERIFY2(qAbs(qtValue - r.valueForProgress(1 - p)) < 1e-3, qPrintable(QString::number(p)));
        }
        // The back-out curve overshoots.
        const QEasingCurve back = cubicCurve(0.175, 0.885, 0.32, 1.275);
        // The last control value, 1.275, lies above 1, and that carries the curve past its end
        // before it settles. Clamping the result to 1 would lose the effect.
        QVERIFY(back.valueForProgress(0.6) > 1.0);
    }

    void qmlReadsTheTheme()
    {
        auto &theme = AppTheme::instance();
        // Set before the probe is created; with no switch time the colours read below are the
        // final dark ones.
        AppNotifiers::instance().setAppThemeMode(Mode::Dark);
        QQmlEngine engine;
        addAppImportPaths(engine);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("probe.qml")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"(import QtQuick
import Halcyne
ThemeText {
    property color card: Theme.cardSurface
    property bool dark: Theme.dark
    property color faded: Theme.alpha(Theme.accent, 0.18)
    property var curve: Theme.backOutCurve
    textStyle: Theme.titleMedium
    text: "<b>not bold</b>"
})");
        file.close();
        QQmlComponent component(&engine, QUrl::fromLocalFile(file.fileName()));
        std::unique_ptr<QObject> probe(component.create());
        // create() returns null if the probe has an error, and the component's error text then
        // says why.
        QVERIFY2(probe, qPrintable(component.errorString()));
        QCOMPARE(probe->property("card").value<QColor>(), QColor("#221c38"));
        QVERIFY(probe->property("dark").toBool());
        // An opacity of 0.18 on a scale of 255 is 45.9, which rounds to 46.
        QCOMPARE(probe->property("faded").value<QColor>().alpha(), 46);
        QCOMPARE(probe->property("textFormat").toInt(), int(Qt::PlainText));
        const QFont font = probe->property("font").value<QFont>();
        QCOMPARE(font.family(), QStringLiteral("Sora"));
        QCOMPARE(font.weight(), QFont::DemiBold);
        QCOMPARE(probe->property("color").value<QColor>(), QColor("#ede9f7"));
        // Six numbers are two control points and the end point, the form that QML's
        // easing.bezierCurve takes.
        QCOMPARE(probe->property("curve").toList().size(), 6);
        QCOMPARE(theme.titleMedium().pixelSize, 16.5);
        QCOMPARE(theme.bodyLarge().lineHeight, 1.45);
    }

    void compactPickerCyclesAndStores()
    {
        auto owned = std::make_unique<MemorySecureStore>();
        // Kept before the ownership is passed on, so the test can look into the store. It is valid
        // only while that store remains installed.
        MemorySecureStore *store = owned.get();
        installSecureStore(std::move(owned));
        AppNotifiers::instance().setAppThemeMode(Mode::System);
        QQuickView view;
        addAppImportPaths(*view.engine());
        view.setInitialProperties({{QStringLiteral("compact"), true}});
        view.setSource(QUrl(QStringLiteral("qrc:/Halcyne/ThemeModePicker.qml")));
        QVERIFY2(view.status() == QQuickView::Ready, qPrintable(view.errors().value(0).toString()));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto *button = view.rootObject()->findChild<QQuickItem *>(QStringLiteral("compactThemeButton"));
        QVERIFY(button);
        const QPoint centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        // Starting from System, three clicks go once round the cycle. Each stored value is awaited
        // before the next click, so no step can be skipped unseen.
        for (const char *expected : {"light", "dark", "system"}) {
            QTest::mouseClick(&view, Qt::LeftButton, {}, centre);
            QTRY_COMPARE(store->values.value(QStringLiteral("theme")), QString::fromLatin1(expected));
        }
        QCOMPARE(AppNotifiers::instance().appThemeMode(), Mode::System);
        ThemeModeChoices choices;
        // The mode stored as "system" is shown to the user as "Auto".
        QCOMPARE(choices.compactTooltip(), QStringLiteral("Theme: Auto"));
    }

    void fullPickerThumbJumpsWithReducedMotion()
    {
        installSecureStore(std::make_unique<MemorySecureStore>());
        AppTheme::instance().setReduceMotion(true);
        AppNotifiers::instance().setAppThemeMode(Mode::Light);
        QQuickView view;
        addAppImportPaths(*view.engine());
        view.setSource(QUrl(QStringLiteral("qrc:/Halcyne/ThemeModePicker.qml")));
        QVERIFY2(view.status() == QQuickView::Ready, qPrintable(view.errors().value(0).toString()));
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(308, 40); // cells of (308 - 8) / 3 = 100
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto *thumb = view.rootObject()->findChild<QQuickItem *>(QStringLiteral("themeThumb"));
        QVERIFY(thumb);
        // The 8 px left over are split into 4 on each side, so the first cell, Light, starts at 4.
        QCOMPARE(thumb->x(), 4.0);
        QCOMPARE(thumb->width(), 100.0);
        QQuickItem *dark = findItem(view.rootObject(), QStringLiteral("themeCellDark"));
        QVERIFY(dark);
        QTest::mouseClick(&view, Qt::LeftButton, {}, dark->mapToScene(QPointF(50, 16)).toPoint());
        QTRY_COMPARE(AppNotifiers::instance().appThemeMode(), Mode::Dark);
        // Dark is the third cell: 4 + 2 * 100 = 204. It is compared without polling, because a
        // thumb that slid there would still be on its way.
        QCOMPARE(thumb->x(), 204.0); // at once, no animation
        AppTheme::instance().setReduceMotion(false);
    }

    void cycleOrder()
    {
        // The three checks close the circle Light, Dark, System, Light, so each mode can be
        // reached from any other by clicking on.
        QCOMPARE(nextThemeMode(Mode::Light), Mode::Dark);
        QCOMPARE(nextThemeMode(Mode::Dark), Mode::System);
        QCOMPARE(nextThemeMode(Mode::System), Mode::Light);
    }
};

QTEST_MAIN(TestTheme)
#include "test_theme.moc"
