// Renders the kit's gallery in light and dark, narrow and wide, to PNG files. The folder
// is KIT_RENDER_OUT when set (for looking at them under Xvfb), else a temporary one.

#include "foundation/startup/app_init.h"
#include "foundation/state/app_notifiers.h"
#include "foundation/ui/app_theme.h"

#include "qml_warnings.h"

#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>

using namespace halcyne;

class TestKitRender : public QObject {
    Q_OBJECT
    QTemporaryDir temp;
    QString out;

private slots:
    void initTestCase()
    {
        test::failOnWarnings();
        initApp();
        out = qEnvironmentVariable("KIT_RENDER_OUT");
        if (out.isEmpty())
            out = temp.path();
        QDir().mkpath(out);
    }

    void render_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QSize>("size");
        for (int page : {0, 1})
            for (bool dark : {false, true}) {
                const QString theme = dark ? QStringLiteral("dark") : QStringLiteral("light");
                QTest::addRow("kit%d-%s-wide", page, qPrintable(theme)) << page << dark << QSize(1280, page == 0 ? 1100 : 1250);
                QTest::addRow("kit%d-%s-narrow", page, qPrintable(theme)) << page << dark << QSize(420, page == 0 ? 2500 : 2300);
            }
    }
    void render()
    {
        QFETCH(int, page);
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        AppNotifiers::instance().setAppThemeMode(dark ? AppNotifiers::ThemeMode::Dark : AppNotifiers::ThemeMode::Light);
        AppTheme::instance().finishSwitch();

        QQuickView view;
        addAppImportPaths(*view.engine());
        view.setInitialProperties({{QStringLiteral("page"), page}});
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(size);
        view.setSource(QUrl::fromLocalFile(QStringLiteral(KIT_GALLERY_DIR "/KitGallery.qml")));
        QCOMPARE(view.status(), QQuickView::Ready);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTest::qWait(1800); // entrances, count-ups and the burst settle
        const QImage shot = view.grabWindow();
        QVERIFY(!shot.isNull());
        QCOMPARE(shot.size(), size * view.devicePixelRatio());
        const QString file = QDir(out).filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".png"));
        QVERIFY(shot.save(file));
        // On a wide window no glow reaches the top-left corner: the canvas colour shows.
        if (size.width() >= 900)
            QCOMPARE(shot.pixelColor(2, 2).name(), dark ? QStringLiteral("#0f0c1d") : QStringLiteral("#f8f6fc"));
    }

    void hover_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("target");
        for (bool dark : {false, true})
            for (const char *target : {"hoverTile", "hoverCard"})
                QTest::addRow("%s-%s", target, dark ? "dark" : "light") << dark << QString::fromLatin1(target);
    }
    void hover()
    {
        QFETCH(bool, dark);
        QFETCH(QString, target);
        AppNotifiers::instance().setAppThemeMode(dark ? AppNotifiers::ThemeMode::Dark : AppNotifiers::ThemeMode::Light);
        AppTheme::instance().finishSwitch();
        QQuickView view;
        addAppImportPaths(*view.engine());
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(640, 320);
        view.setSource(QUrl::fromLocalFile(QStringLiteral(KIT_GALLERY_DIR "/KitHover.qml")));
        QCOMPARE(view.status(), QQuickView::Ready);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTest::qWait(1600);
        auto *item = view.rootObject()->findChild<QQuickItem *>(target);
        QVERIFY(item);
        QTest::mouseMove(&view, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        QTRY_VERIFY(item->property("hovered").toBool());
        QTest::qWait(1000); // the lift, the shadow and the sheen run out
        const QImage shot = view.grabWindow();
        QVERIFY(shot.save(QDir(out).filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".png"))));
    }
};

QTEST_MAIN(TestKitRender)
#include "test_kit_render.moc"
