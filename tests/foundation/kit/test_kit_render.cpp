// Renders the kit's gallery in light and dark, narrow and wide, to PNG files. The folder
// is KIT_RENDER_OUT when set (for looking at them under Xvfb), else a temporary one.

#include "foundation/startup/app_init.h"
#include "foundation/state/app_notifiers.h"
#include "foundation/ui/app_theme.h"

#include "fast_animations.h"
#include "qml_warnings.h"
#include "settle.h"

#include <QImage>
#include <QImageWriter>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>
#include <optional>

using namespace halcyne;

class TestKitRender : public QObject {
    Q_OBJECT
    // Made by initTestCase, not with the object: listing the test functions (as the build
    // does) ends the process without destroying it, which would leave the folder behind.
    std::optional<QTemporaryDir> temp;
    QString out;
    // The views of one theme, shown together so their entrances run out at the same
    // time; the theme is app-wide, so the light ones go before the dark ones are made.
    std::map<QString, std::unique_ptr<QQuickView>> views;
    std::optional<bool> viewsDark;
    bool galleryShown = false;

    static QString theme(bool dark) { return dark ? QStringLiteral("dark") : QStringLiteral("light"); }

    std::unique_ptr<QQuickView> makeView(const QString &file, QSize size, const QVariantMap &properties = {})
    {
        auto view = std::make_unique<QQuickView>();
        addAppImportPaths(*view->engine());
        view->setInitialProperties(properties);
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(size);
        view->setSource(QUrl::fromLocalFile(QStringLiteral(KIT_GALLERY_DIR "/") + file));
        if (view->status() != QQuickView::Ready)
            return nullptr;
        view->show();
        return view;
    }

    // Shows the views of the theme at once: the hover targets, and with `gallery` the
    // gallery's pages at both widths (big windows, drawn only where they are pictured).
    bool showTheme(bool dark, bool gallery)
    {
        if (viewsDark == dark && (galleryShown || !gallery))
            return true;
        views.clear();
        viewsDark = dark;
        galleryShown = gallery;
        AppNotifiers::instance().setAppThemeMode(dark ? AppNotifiers::ThemeMode::Dark : AppNotifiers::ThemeMode::Light);
        AppTheme::instance().finishSwitch();
        for (int page : {0, 1}) {
            if (gallery) {
                views[QStringLiteral("kit%1-%2-wide").arg(page).arg(theme(dark))]
                    = makeView(QStringLiteral("KitGallery.qml"), QSize(1280, page == 0 ? 1100 : 1250), {{QStringLiteral("page"), page}});
                views[QStringLiteral("kit%1-%2-narrow").arg(page).arg(theme(dark))]
                    = makeView(QStringLiteral("KitGallery.qml"), QSize(420, page == 0 ? 2500 : 2300), {{QStringLiteral("page"), page}});
            }
        }
        for (const char *target : {"hoverTile", "hoverCard"})
            views[QStringLiteral("%1-%2").arg(QLatin1String(target), theme(dark))]
                = makeView(QStringLiteral("KitHover.qml"), QSize(640, 320));
        for (auto &[tag, view] : views)
            if (!view || !QTest::qWaitForWindowExposed(view.get()))
                return false;
        return true;
    }

    QQuickView *view() { return views[QString::fromLatin1(QTest::currentDataTag())].get(); }

    // Writes the picture as this row's PNG file, lightly compressed: the pixels are
    // the same, and the default level takes about twice as long to write a big picture.
    static bool save(const QImage &shot, const QString &folder)
    {
        QImageWriter writer(QDir(folder).filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".png")));
        writer.setQuality(80); // zlib level 1
        return writer.write(shot);
    }

private slots:
    void initTestCase()
    {
        test::failOnWarnings();
        initApp();
        // The pictures show the kit at rest: its entrances and hover motion only have to
        // run out, not at their real pace.
        test::FastAnimations::install();
        out = qEnvironmentVariable("KIT_RENDER_OUT");
        if (out.isEmpty()) {
            temp.emplace();
            out = temp->path();
        }
        QDir().mkpath(out);
    }
    void cleanupTestCase() { views.clear(); }

    void render_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QSize>("size");
        for (bool dark : {false, true})
            for (int page : {0, 1}) {
                QTest::addRow("kit%d-%s-wide", page, qPrintable(theme(dark))) << page << dark << QSize(1280, page == 0 ? 1100 : 1250);
                QTest::addRow("kit%d-%s-narrow", page, qPrintable(theme(dark))) << page << dark << QSize(420, page == 0 ? 2500 : 2300);
            }
    }
    void render()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        QVERIFY(showTheme(dark, true));
        QQuickView *shown = view();
        QVERIFY(shown);
        // Entrances, count-ups and the burst run out before the picture is taken.
        QTRY_VERIFY_WITH_TIMEOUT(test::settled(shown->rootObject()), 10000);
        const QImage shot = shown->grabWindow();
        QVERIFY(!shot.isNull());
        QCOMPARE(shot.size(), size * shown->devicePixelRatio());
        QVERIFY(save(shot, out));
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
                QTest::addRow("%s-%s", target, qPrintable(theme(dark))) << dark << QString::fromLatin1(target);
    }
    void hover()
    {
        QFETCH(bool, dark);
        QFETCH(QString, target);
        QVERIFY(showTheme(dark, false));
        QQuickView *shown = view();
        QVERIFY(shown);
        QTRY_VERIFY_WITH_TIMEOUT(test::settled(shown->rootObject()), 10000);
        auto *item = shown->rootObject()->findChild<QQuickItem *>(target);
        QVERIFY(item);
        QTest::mouseMove(shown, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        QTRY_VERIFY(item->property("hovered").toBool());
        // The lift, the shadow and the sheen run out.
        QTRY_VERIFY_WITH_TIMEOUT(test::settled(shown->rootObject()), 10000);
        const QImage shot = shown->grabWindow();
        QVERIFY(save(shot, out));
    }
};

QTEST_MAIN(TestKitRender)
#include "test_kit_render.moc"
