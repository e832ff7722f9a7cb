// The brand pictures through their image provider: drawn exactly as the files themselves
// are, and what was decoded ahead handed out once.

#include "foundation/kit/brand_images.h"
#include "foundation/startup/app_init.h"

#include "qml_warnings.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QTest>

using namespace halcyne;
using kit::BrandImageRequest;
using kit::BrandImages;

class TestBrandImages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        test::failOnWarnings();
        initApp();
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    void drawnAsTheFilesAre_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("sourceSize");
        QTest::newRow("small glyph") << "glyph_white" << QSize(68, 68);
        QTest::newRow("large glyph") << "glyph_white" << QSize(300, 300);
        QTest::newRow("glyph past its file's size") << "glyph_white" << QSize(700, 700);
        QTest::newRow("mark, not square") << "mark" << QSize(96, 40);
        QTest::newRow("logo by height") << "olvane-labs" << QSize(-1, 44);
        QTest::newRow("dark logo by height") << "olvane-labs-dark" << QSize(-1, 40);
        QTest::newRow("logo by width") << "olvane-labs" << QSize(150, -1);
    }
    void drawnAsTheFilesAre()
    {
        QFETCH(QString, name);
        QFETCH(QSize, sourceSize);
        QStringList sides;
        if (sourceSize.width() > 0)
            sides << QStringLiteral("sourceSize.width: %1").arg(sourceSize.width());
        if (sourceSize.height() > 0)
            sides << QStringLiteral("sourceSize.height: %1").arg(sourceSize.height());
        const QString size = sides.join(QStringLiteral("; "));
        // Each image at the size it was decoded at, so the window shows its pixels as they are.
        const QString image = QStringLiteral("Image { objectName: '%1'; source: %2; %3; fillMode: Image.PreserveAspectFit;"
                                             " width: implicitWidth; height: implicitHeight; smooth: true; mipmap: true }");
        const QString qml = QStringLiteral("import QtQuick\nimport Halcyne\nRectangle { color: '#5b34e0'\n")
            + image.arg(QStringLiteral("file"), QStringLiteral("'qrc:/Halcyne/assets/brand/%1.png'").arg(name), size)
            + QLatin1Char('\n')
            + image.arg(QStringLiteral("provided"), QStringLiteral("KitRules.brandImage('%1')").arg(name), size)
            + QStringLiteral("\n}\n");

        QQuickView view;
        addAppImportPaths(*view.engine());
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        QQmlComponent component(view.engine());
        component.setData(qml.toUtf8(), QUrl(QStringLiteral("qrc:/brand_images_test.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        view.setContent(component.url(), &component, component.create());
        auto *file = view.rootObject()->findChild<QQuickItem *>(QStringLiteral("file"));
        auto *provided = view.rootObject()->findChild<QQuickItem *>(QStringLiteral("provided"));
        QVERIFY(file && provided);
        QVERIFY(provided->property("source").toUrl().scheme() == QLatin1String("image"));
        QTRY_VERIFY(file->width() > 0);
        QCOMPARE(provided->size(), file->size());
        provided->setY(file->height());
        view.resize(800, 1500);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        const QImage shot = view.grabWindow();
        const QRect fileRect = file->mapRectToScene(file->boundingRect()).toRect();
        const QRect providedRect = provided->mapRectToScene(provided->boundingRect()).toRect();
        const QImage drawnFromFile = shot.copy(fileRect);
        QCOMPARE(shot.copy(providedRect), drawnFromFile);
        // The picture shows: not every pixel is the background's.
        const QRgb background = shot.pixel(shot.width() - 1, shot.height() - 1);
        bool drawn = false;
        for (int y = 0; y < drawnFromFile.height() && !drawn; ++y)
            for (int x = 0; x < drawnFromFile.width() && !drawn; ++x)
                drawn = drawnFromFile.pixel(x, y) != background;
        QVERIFY(drawn);
    }

    // A prefetched picture is handed out once, premultiplied; another request, or one
    // after the prefetch was released, decodes the file again, to the same pixels.
    void prefetchedPicturesAreHandedOutOnce()
    {
        BrandImages::release();
        const int before = BrandImages::decodedOnRequest();
        BrandImages::prefetch({{QStringLiteral("mark"), QSize(96, 96)}, {QStringLiteral("glyph_white"), QSize(68, 68)}});

        QSize original;
        const QImage first = BrandImages::take({QStringLiteral("mark"), QSize(96, 96)}, &original);
        QCOMPARE(BrandImages::decodedOnRequest(), before);
        QCOMPARE(first.size(), QSize(96, 96));
        QCOMPARE(original, QSize(512, 512));
        // Already in a format the scene graph's texture factory takes as it is.
        QCOMPARE(first.format(), QImage::Format_ARGB32_Premultiplied);

        const QImage again = BrandImages::take({QStringLiteral("mark"), QSize(96, 96)});
        QCOMPARE(BrandImages::decodedOnRequest(), before + 1);
        QCOMPARE(again, first);

        BrandImages::release();
        QVERIFY(!BrandImages::take({QStringLiteral("glyph_white"), QSize(68, 68)}).isNull());
        QCOMPARE(BrandImages::decodedOnRequest(), before + 2);

        // Only the brand folder's own pictures are read.
        QVERIFY(BrandImages::take({QStringLiteral("../../Halcyne/x"), QSize()}).isNull());
        QVERIFY(BrandImages::take({QString(), QSize()}).isNull());
    }
};

QTEST_MAIN(TestBrandImages)
#include "test_brand_images.moc"
