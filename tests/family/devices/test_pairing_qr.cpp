// The pairing QR code: that it encodes the service's text as it comes up to a bounded
// length, where the brand mark goes, and that the drawn code scans (zbar) at 1x and 2x
// in the light and the dark theme.

#include "pairing_qr.h"

#include "foundation/startup/app_init.h"
#include "foundation/state/app_notifiers.h"
#include "foundation/ui/app_theme.h"

#include "qml_warnings.h"

#include <QFile>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <zbar.h>

using namespace halcyne;
using namespace halcyne::devices;
using namespace zbar;

namespace {

const QString kLink = QStringLiteral("olvane-halcyne://pair?code=482913");
// 120 characters: more than a version 6 symbol at level M holds.
const QString kLongLink = QStringLiteral("olvane-halcyne://pair?code=482913&family=") + QString(79, QLatin1Char('f'));
// Texts of other forms the service may send.
const QString kWebLink = QStringLiteral("https://pair.example.com/p/482913?family=Fam ily#x");
// The fixed part is 27 ASCII characters, so the whole text is exactly kMaxQrTextBytes bytes in
// UTF-8. Changing the address means changing the 27 too.
const QString kLongestText = QStringLiteral("https://pair.example.com/p?") + QString(kMaxQrTextBytes - 27, QLatin1Char('z'));

// Every QR symbol zbar finds in the image.
QStringList decode(const QImage &image)
{
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    // Rows of a QImage are padded to a multiple of four bytes, but zbar reads them back to back. A
    // row 10 pixels wide takes 12 bytes, so copying only the width of each row keeps the picture
    // from skewing.
    QByteArray pixels;
    for (int y = 0; y < gray.height(); ++y)
        pixels.append(reinterpret_cast<const char *>(gray.constScanLine(y)), gray.width());
    zbar_image_scanner_t *scanner = zbar_image_scanner_create();
    // ZBAR_NONE addresses every symbology. This has to come before QR is enabled, or it would
    // switch QR off again.
    zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
    zbar_image_t *img = zbar_image_create();
    zbar_image_set_format(img, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(img, unsigned(gray.width()), unsigned(gray.height()));
    // Without a cleanup handler zbar neither copies nor frees the bytes, so pixels must stay alive
    // and unchanged until the image is destroyed.
    zbar_image_set_data(img, pixels.constData(), unsigned(pixels.size()), nullptr);
    QStringList found;
    // Zero means nothing was found and a negative result is an error; both leave the list empty,
    // so the callers' comparison fails.
    if (zbar_scan_image(scanner, img) > 0)
        for (const zbar_symbol_t *s = zbar_image_first_symbol(img); s; s = zbar_symbol_next(s))
            found.append(QString::fromUtf8(zbar_symbol_get_data(s)));
    // The symbols go with the image and scanner; the texts in the list are already copies.
    zbar_image_destroy(img);
    zbar_image_scanner_destroy(scanner);
    return found;
}

// Looks for an exact match, so blended edge pixels do not count and one solid pixel of the mark is
// enough.
bool hasPureRed(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(255, 0, 0))
                return true;
    return false;
}

// The root exposes text and factor so that a test can set both from C++. The card stays white
// while the canvas around it follows the theme.
const char kScene[] = R"(
import QtQuick
import Halcyne
Rectangle {
    property alias text: qr.text
    property real factor: 1
    color: Theme.canvas
    Rectangle {
        x: 20; y: 20
        width: 172 * parent.factor; height: width
        radius: 20 * parent.factor
        color: "white"
        PairingQrCode { id: qr; objectName: "qr"; anchors.fill: parent }
    }
}
)";

} // namespace

class TestPairingQr : public QObject {
    Q_OBJECT
    // Made by initTestCase, not with the object: listing the test functions (as the build
    // does) ends the process without destroying it, which would leave the folder behind.
    std::optional<QTemporaryDir> dir;

private slots:
    void initTestCase()
    {
        test::failOnWarnings();
        dir.emplace();
        initApp();
        AppTheme::instance().setSwitchDuration(0);
        // The file is closed, and so flushed, when this function returns, before drawnCodeScans
        // loads it.
        QFile scene(dir->filePath(QStringLiteral("qr_scene.qml")));
        QVERIFY(scene.open(QIODevice::WriteOnly));
        scene.write(kScene);
    }

    void encodesAnyTextUpToTheLimit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("pairing link") << kLink << true;
        QTest::newRow("long pairing link") << kLongLink << true;
        QTest::newRow("another scheme") << QStringLiteral("https://example.com/pair?code=1") << true;
        QTest::newRow("the code alone") << QStringLiteral("482913") << true;
        QTest::newRow("space") << QStringLiteral("olvane-halcyne://pair?code=1 2") << true;
        QTest::newRow("line break") << QStringLiteral("pair\ncode 482913") << true;
        QTest::newRow("not ASCII") << QStringLiteral("Mia\u2019s code: 482913") << true;
        QTest::newRow("at the limit") << kLongestText << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("one byte too long") << kLongestText + QLatin1Char('z') << false;
        // The limit counts bytes, not characters. This letter takes two bytes in UTF-8, so half
        // the limit plus one goes over it, though the character count is far below for a large
        // limit.
        QTest::newRow("too long in UTF-8") << QString(kMaxQrTextBytes / 2 + 1, QChar(0x00e9)) << false;
        QTest::newRow("NUL") << QStringLiteral("code") + QChar(0) + QStringLiteral("482913") << false;
    }
    void encodesAnyTextUpToTheLimit()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(encodePairingQr(text).has_value(), valid);
    }

    void markOnlyUpToVersionSix()
    {
        // A solid colour found in neither the code nor the canvas, so any red pixel must come from
        // the mark.
        QImage red(8, 8, QImage::Format_RGB32);
        red.fill(Qt::red);
        for (const QString &text : {kLink, kLongLink}) {
            const auto symbol = encodePairingQr(text);
            QVERIFY(symbol);
            QImage canvas(344, 344, QImage::Format_RGB32);
            canvas.fill(Qt::white);
            QPainter painter(&canvas);
            paintPairingQr(painter, *symbol, 344, red);
            // Painting must be finished before the canvas is read.
            painter.end();
            // Checks both directions: the mark must appear up to the version limit and must be
            // absent above it.
            QCOMPARE(hasPureRed(canvas), symbol->version <= kMaxVersionWithMark);
            QCOMPARE(decode(canvas), QStringList{text});
        }
        // These two keep the loop meaningful: if both links fell on the same side of the limit,
        // one of its cases would go untested.
        QVERIFY(encodePairingQr(kLink)->version <= kMaxVersionWithMark);
        QVERIFY(encodePairingQr(kLongLink)->version > kMaxVersionWithMark);
    }

    void drawnCodeScans_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("text");
        // Two themes, two factors and four texts give 16 rows. The version in the row name shows
        // which symbol size failed.
        for (const bool dark : {false, true})
            for (const double factor : {1.0, 2.0})
                for (const auto &[name, text] : {std::pair{"link", kLink}, std::pair{"long link", kLongLink},
                                                  std::pair{"web link", kWebLink}, std::pair{"longest", kLongestText}})
                    QTest::addRow("%s %s %gx v%d", name, dark ? "dark" : "light", factor,
                                  encodePairingQr(text)->version)
                        << dark << factor << text;
    }
    void drawnCodeScans()
    {
        QFETCH(bool, dark);
        QFETCH(double, factor);
        QFETCH(QString, text);
        // The theme is settled before the view exists, so the grabbed picture cannot show a
        // half-finished switch.
        AppNotifiers::instance().setAppThemeMode(dark ? AppNotifiers::ThemeMode::Dark : AppNotifiers::ThemeMode::Light);
        AppTheme::instance().finishSwitch();
        QQuickView view;
        // The import paths and initial properties must be in place before setSource, which
        // resolves the imports and creates the root item.
        addAppImportPaths(*view.engine());
        view.setInitialProperties({{QStringLiteral("text"), text}, {QStringLiteral("factor"), factor}});
        view.setSource(QUrl::fromLocalFile(dir->filePath(QStringLiteral("qr_scene.qml"))));
        QVERIFY2(view.status() == QQuickView::Ready, qPrintable(view.errors().value(0).toString()));
        // Leaves 20 pixels around the card on each side: 212 at 1x, 384 at 2x.
        view.resize(int(172 * factor) + 40, int(172 * factor) + 40);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto *qr = view.rootObject()->findChild<QQuickItem *>(QStringLiteral("qr"));
        // Tells a text that failed to encode apart from a drawn code that does not scan.
        QVERIFY(qr && qr->property("valid").toBool());
        const QImage image = view.grabWindow();
        // The list must match as a whole, so a second symbol or an altered text fails as well as a
        // missing one.
        QCOMPARE(decode(image), QStringList{text});
    }
};

QTEST_MAIN(TestPairingQr)
#include "test_pairing_qr.moc"
