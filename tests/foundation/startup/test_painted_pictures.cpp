#include "foundation/kit/brand_paint.h"
#include "foundation/kit/brand_painters.h"
#include "foundation/kit/kit_items.h"

#include "qml_warnings.h"

#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QQuickView>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>

using namespace halcyne;

namespace {

// What the pictures were drawn with before: a painted item running the same painting.
class ReferencePainted : public QQuickPaintedItem {
public:
    ReferencePainted(kit::PaintedTextureItem *source, bool opaque, QQuickItem *parent)
        : QQuickPaintedItem(parent), source(source)
    {
        setAntialiasing(source->antialiasing());
        setOpaquePainting(opaque);
    }
    void paint(QPainter *painter) override { source->paint(painter); }
    kit::PaintedTextureItem *source;
};

// Holds the pictures of a GatedPicture back on their worker until opened, so that a
// test can change or close things while a picture is being painted.
struct Gate {
    QMutex mutex;
    QWaitCondition opened;
    bool open = false;
    std::atomic_int waiting = 0;
    std::atomic_int painted = 0;
    void pass()
    {
        QMutexLocker lock(&mutex);
        ++waiting;
        // Bounded only so that a broken test fails instead of hanging.
        while (!open && opened.wait(&mutex, 20000)) {
        }
    }
    void release()
    {
        QMutexLocker lock(&mutex);
        open = true;
        opened.wakeAll();
    }
};

// A picture item whose polish a test can run at will, as the window would before a frame.
template <typename T>
class Polished : public T {
public:
    using T::T;
    void polishNow() { this->updatePolish(); }
};

// Green when painted for a width over 150, red otherwise: a stale picture shows red.
class GatedPicture : public kit::PaintedTextureItem {
public:
    using PaintedTextureItem::PaintedTextureItem;
    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
    void polishNow() { updatePolish(); }

protected:
    Picture picture() const override
    {
        return [gate = gate, wide = width() > 150](QPainter &painter) {
            gate->pass();
            painter.fillRect(QRectF(0, 0, 1000, 1000), wide ? Qt::green : Qt::red);
            ++gate->painted;
        };
    }
};

struct View {
    std::unique_ptr<QQuickView> window = std::make_unique<QQuickView>();
    QQuickItem *root = nullptr;
    explicit View(QSize size)
    {
        window->resize(size);
        window->setColor(Qt::black);
        root = window->contentItem();
    }
    QImage grab() { return window->grabWindow().convertToFormat(QImage::Format_ARGB32_Premultiplied); }
};

template <typename T>
T *place(QQuickItem *parent, QRectF rect)
{
    auto *item = new T(parent);
    item->setParentItem(parent);
    item->setPosition(rect.topLeft());
    item->setSize(rect.size());
    return item;
}

} // namespace

class TestPaintedPictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::failOnWarnings(); }

    // Each still picture, beside a painted item running the same painting, must come
    // out pixel for pixel the same: the texture path changes how it is made, not what
    // is shown.
    void picturesMatchPaintedItems_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<bool>("opaque");
        QTest::newRow("backdrop light") << "backdrop" << QSizeF(300, 220) << true;
        QTest::newRow("backdrop dark, fractional size") << "backdrop-dark" << QSizeF(300.4, 219.6) << true;
        QTest::newRow("faceted panel, rounded") << "panel" << QSizeF(260, 240) << false;
        QTest::newRow("shadow, not anti-aliased") << "shadow" << QSizeF(180.5, 90) << false;
    }
    void picturesMatchPaintedItems()
    {
        QFETCH(QString, kind);
        QFETCH(QSizeF, size);
        QFETCH(bool, opaque);
        View view(QSize(700, 300));
        const QRectF left(QPointF(10, 20), size), right(QPointF(340, 20), size);
        kit::PaintedTextureItem *item = nullptr;
        if (kind.startsWith(QLatin1String("backdrop"))) {
            auto *backdrop = place<kit::BrandBackdropPainter>(view.root, left);
            backdrop->setDark(kind.endsWith(QLatin1String("dark")));
            item = backdrop;
        } else if (kind == QLatin1String("panel")) {
            auto *panel = place<kit::LowPolyPainter>(view.root, left);
            panel->setRadius(30);
            item = panel;
        } else {
            auto *shadow = place<kit::KitShadow>(view.root, left);
            shadow->setRadius(22);
            shadow->setBlur(6);
            shadow->setDy(2);
            shadow->setColor(QColor(40, 20, 90, 80));
            item = shadow;
        }
        auto *reference = new ReferencePainted(item, opaque, view.root);
        reference->setParentItem(view.root);
        reference->setPosition(right.topLeft());
        reference->setSize(right.size());
        view.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.window.get()));

        const QImage shot = view.grab();
        const QRect area = QRectF(QPointF(0, 0), size).toAlignedRect().adjusted(-2, -2, 2, 2);
        const QImage ours = shot.copy(area.translated(left.topLeft().toPoint()));
        const QImage theirs = shot.copy(area.translated(right.topLeft().toPoint()));
        QCOMPARE(item->paintCount(), 1);
        QVERIFY(ours == theirs);
        // Not blank: the picture was drawn at all.
        QSet<QRgb> colours;
        for (int y = 0; y < ours.height(); ++y)
            for (int x = 0; x < ours.width(); ++x)
                colours.insert(ours.pixel(x, y));
        QVERIFY(colours.size() > 8);
    }

    // The faceted panel is painted straight into its picture and its corners cleared
    // there: the same pixels as painting it into a buffer of its own, cutting the
    // corners out of that and drawing it over.
    void panelPaintsAsThroughItsOwnBuffer_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<double>("radius");
        QTest::newRow("welcome panel") << QSizeF(564, 760) << 28.0;
        QTest::newRow("fractional size") << QSizeF(200.4, 150.6) << 12.5;
        QTest::newRow("square corners") << QSizeF(120, 90) << 0.0;
    }
    void panelPaintsAsThroughItsOwnBuffer()
    {
        QFETCH(QSizeF, size);
        QFETCH(double, radius);
        const QSize pixels = size.toSize();
        const auto painted = [&](const std::function<void(QPainter &)> &paint) {
            QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                                   | QPainter::SmoothPixmapTransform);
            paint(painter);
            painter.end();
            return image;
        };
        const QImage buffered = painted([&](QPainter &painter) {
            if (radius <= 0) {
                kit::paintLowPolyMark(painter, size);
                return;
            }
            QImage panel(pixels, QImage::Format_ARGB32_Premultiplied);
            panel.fill(Qt::transparent);
            {
                QPainter p(&panel);
                kit::paintLowPolyMark(p, size);
                p.setRenderHint(QPainter::Antialiasing);
                p.setCompositionMode(QPainter::CompositionMode_Clear);
                QPainterPath corners;
                corners.setFillRule(Qt::OddEvenFill);
                corners.addRect(QRectF(QPointF(-1, -1), size + QSizeF(2, 2)));
                corners.addRoundedRect(QRectF(QPointF(0, 0), size), radius, radius);
                p.fillPath(corners, Qt::black);
            }
            painter.drawImage(0, 0, panel);
        });
        kit::LowPolyPainter panel;
        panel.setSize(size);
        panel.setRadius(radius);
        const QImage direct = painted([&](QPainter &painter) { panel.paint(&painter); });
        QVERIFY(direct == buffered);
        if (radius > 0)
            QCOMPARE(qAlpha(direct.pixel(0, 0)), 0);
    }

    // The shadow tints its blurred mask in one pass: the same pixels as filling an image
    // with the colour and composing the mask into it.
    void shadowTintsAsByComposition_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<double>("blur");
        QTest::newRow("card shadow") << QColor(40, 20, 90, 80) << 6.0;
        QTest::newRow("wide soft shadow") << QColor(91, 52, 224, 46) << 28.0;
        QTest::newRow("opaque, sharp") << QColor(0, 0, 0) << 0.0;
        QTest::newRow("faint") << QColor(255, 128, 7, 3) << 10.0;
    }
    void shadowTintsAsByComposition()
    {
        QFETCH(QColor, color);
        QFETCH(double, blur);
        const QSizeF size(180.5, 97);
        kit::KitShadow shadow;
        shadow.setSize(size);
        shadow.setRadius(18);
        shadow.setBlur(blur);
        shadow.setDy(3);
        shadow.setColor(color);
        const QSize pixels(181, 97);
        const auto painted = [&](const std::function<void(QPainter &)> &paint) {
            QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            paint(painter);
            painter.end();
            return image;
        };
        const QImage ours = painted([&](QPainter &painter) { shadow.paint(&painter); });
        const QImage composed = painted([&](QPainter &painter) {
            const double pad = shadow.padding();
            QImage mask(pixels, QImage::Format_Alpha8);
            mask.fill(0);
            {
                QPainter p(&mask);
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(Qt::NoPen);
                p.setBrush(Qt::black);
                p.drawRoundedRect(QRectF(QPointF(0, 0), size).adjusted(pad, pad, -pad, -pad).translated(0, 3), 18, 18);
            }
            kit::blurImage(mask, blur > 0 ? blur * 0.57735 + 0.5 : 0);
            QImage tinted(pixels, QImage::Format_ARGB32_Premultiplied);
            tinted.fill(color);
            {
                QPainter p(&tinted);
                p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
                p.drawImage(0, 0, mask);
            }
            painter.drawImage(0, 0, tinted);
        });
        QVERIFY(ours == composed);
        QVERIFY(qAlpha(ours.pixel(90, 50)) > 0);
    }

    // The frame and every page show the same backdrop: in one window it is painted once
    // per size and brightness, and painted again only once nothing shows it any more.
    void backdropsShareOnePicturePerWindow()
    {
        View view(QSize(400, 300));
        const QRectF full(0, 0, 400, 300);
        auto *frame = place<kit::BrandBackdropPainter>(view.root, full);
        auto *page = place<kit::BrandBackdropPainter>(view.root, full);
        auto *smaller = place<kit::BrandBackdropPainter>(view.root, QRectF(0, 0, 200, 100));
        view.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.window.get()));
        view.grab();
        QCOMPARE(frame->paintCount() + page->paintCount(), 1);
        QCOMPARE(smaller->paintCount(), 1);

        // A theme switch: one new picture for both.
        frame->setDark(true);
        page->setDark(true);
        const QImage dark = view.grab();
        QCOMPARE(frame->paintCount() + page->paintCount(), 2);

        // A second window has its own.
        View other(QSize(400, 300));
        auto *elsewhere = place<kit::BrandBackdropPainter>(other.root, full);
        other.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(other.window.get()));
        other.grab();
        QCOMPARE(elsewhere->paintCount(), 1);

        // Once neither shows the dark picture, a newcomer paints it again rather than
        // finding a texture that is gone.
        delete frame;
        delete page;
        view.grab();
        auto *later = place<kit::BrandBackdropPainter>(view.root, full);
        later->setDark(true);
        view.grab();
        QCOMPARE(later->paintCount(), 1);
        QVERIFY(view.grab().copy(0, 100, 400, 200) == dark.copy(0, 100, 400, 200));
    }

    // Shadows with the same inputs and size share one picture; any other input, or
    // size, paints its own.
    void equalShadowsShareOnePicture()
    {
        View view(QSize(400, 300));
        const auto shadow = [&](QRectF rect, QColor color) {
            auto *s = place<kit::KitShadow>(view.root, rect);
            s->setColor(color);
            s->setRadius(12);
            s->setBlur(16);
            s->setDy(4);
            return s;
        };
        const QColor grey(0, 0, 0, 40);
        auto *first = shadow(QRectF(10, 10, 120, 60), grey);
        auto *second = shadow(QRectF(10, 100, 120, 60), grey);
        auto *tinted = shadow(QRectF(200, 10, 120, 60), QColor(80, 0, 120, 40));
        auto *wider = shadow(QRectF(200, 100, 121, 60), grey);
        view.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.window.get()));
        const QImage shown = view.grab();
        QCOMPARE(first->paintCount() + second->paintCount(), 1);
        QCOMPARE(tinted->paintCount(), 1);
        QCOMPARE(wider->paintCount(), 1);
        // Both show what each would have painted alone.
        QVERIFY(shown.copy(0, 0, 190, 90) == shown.copy(0, 90, 190, 90));
    }

    // A hidden item paints nothing, be it hidden itself or through its parent (the scene
    // graph still asks it for its node); shown, it paints once and shows its picture.
    void hiddenItemsPaintWhenShown()
    {
        View view(QSize(400, 300));
        const auto shadow = [&](QQuickItem *parent, QRectF rect, QColor color) {
            auto *s = place<kit::KitShadow>(parent, rect);
            s->setColor(color);
            s->setRadius(12);
            s->setBlur(16);
            return s;
        };
        auto *shownOne = shadow(view.root, QRectF(20, 20, 120, 60), QColor(0, 0, 0, 120));
        auto *hidden = shadow(view.root, QRectF(20, 150, 120, 60), QColor(200, 0, 0, 120));
        hidden->setVisible(false);
        auto *box = place<QQuickItem>(view.root, QRectF(200, 20, 200, 280));
        box->setVisible(false);
        auto *inHiddenBox = shadow(box, QRectF(20, 0, 121, 60), QColor(0, 0, 200, 120));
        view.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.window.get()));
        const QImage before = view.grab();
        QCOMPARE(shownOne->paintCount(), 1);
        QCOMPARE(hidden->paintCount(), 0);
        QCOMPARE(inHiddenBox->paintCount(), 0);

        hidden->setVisible(true);
        box->setVisible(true);
        const QImage after = view.grab();
        QCOMPARE(hidden->paintCount(), 1);
        QCOMPARE(inHiddenBox->paintCount(), 1);
        QVERIFY(after.copy(0, 130, 180, 110) != before.copy(0, 130, 180, 110));
        QVERIFY(after.copy(200, 0, 200, 110) != before.copy(200, 0, 200, 110));
    }

    // A picture whose item changed size while it was being painted is dropped: the item
    // shows a picture of its new size.
    void sizeChangeWhilePaintingShowsTheNewSize()
    {
        View view(QSize(300, 200));
        auto *item = place<GatedPicture>(view.root, QRectF(0, 0, 100, 100));
        item->polishNow();
        QTRY_COMPARE(item->gate->waiting.load(), 1);
        item->setSize(QSizeF(200, 150));
        item->gate->release();
        // The stale picture is done (the new one may be too: an item not yet shown starts
        // its picture without waiting for a frame).
        QTRY_VERIFY(item->gate->painted.load() >= 1);

        view.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.window.get()));
        const QImage shot = view.grab();
        for (const QPoint at : {QPoint(5, 5), QPoint(150, 120), QPoint(195, 145)})
            QCOMPARE(QColor(shot.pixel(at)), QColor(Qt::green));
        QCOMPARE(QColor(shot.pixel(250, 170)), QColor(Qt::black));
        QCOMPARE(item->paintCount(), 2);
    }

    // An item not yet drawn paints its picture as soon as its inputs are set, before the
    // window's first frame asks for it, and that frame shows it without painting again.
    void firstPictureIsPaintedBeforeTheFirstFrame()
    {
        View view(QSize(300, 200));
        auto *panel = place<kit::LowPolyPainter>(view.root, QRectF(10, 10, 200, 150));
        panel->setRadius(20);
        QTRY_COMPARE(panel->paintCount(), 1);
        QVERIFY(!view.window->isExposed());
        view.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.window.get()));
        const QImage shot = view.grab();
        QVERIFY(QColor(shot.pixel(100, 80)) != QColor(Qt::black));
        QCOMPARE(panel->paintCount(), 1);
    }

    // A screen just built and placed starts its pictures when asked to, without waiting
    // for the event loop to come round, and the start queued meanwhile paints nothing more.
    void waitingFirstPicturesStartWhenAsked()
    {
        View view(QSize(300, 200));
        auto *panel = place<kit::LowPolyPainter>(view.root, QRectF(10, 10, 200, 150));
        panel->setRadius(20);
        kit::PaintedTextureItem::startWaitingFirstPictures();
        QVERIFY(QThreadPool::globalInstance()->waitForDone(20000));
        QCOMPARE(panel->paintCount(), 1);
        view.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.window.get()));
        view.grab();
        QCOMPARE(panel->paintCount(), 1);
    }

    // The backdrop painted before the window exists is the one shown: painted once for
    // the frame and the page, and then gone, so a later window paints its own.
    void prepaintedBackdropIsTakenOnce()
    {
        const int before = kit::PaintedTextureItem::picturesPainted();
        View view(QSize(400, 300));
        kit::prepaintBrandBackdrop(QSize(400, 300), view.window->effectiveDevicePixelRatio(), true);
        const QRectF full(0, 0, 400, 300);
        auto *frame = place<kit::BrandBackdropPainter>(view.root, full);
        auto *page = place<kit::BrandBackdropPainter>(view.root, full);
        frame->setDark(true);
        page->setDark(true);
        view.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.window.get()));
        const QImage shown = view.grab();
        QCOMPARE(kit::PaintedTextureItem::picturesPainted() - before, 1);
        QCOMPARE(frame->paintCount() + page->paintCount(), 0);

        View other(QSize(400, 300));
        auto *own = place<kit::BrandBackdropPainter>(other.root, full);
        own->setDark(true);
        other.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(other.window.get()));
        QVERIFY(other.grab() == shown);
        QCOMPARE(own->paintCount(), 1);
    }

    // A prepaint of the picture a window's item is painting already joins that job: the
    // frame and the page built after it show one picture, painted once.
    void prepaintJoinsTheSamePictureBeingPainted()
    {
        const int before = kit::PaintedTextureItem::picturesPainted();
        View view(QSize(400, 300));
        const QRectF full(0, 0, 400, 300);
        auto *frame = place<kit::BrandBackdropPainter>(view.root, full);
        frame->setDark(true);
        QTRY_COMPARE(frame->paintCount(), 1);
        kit::prepaintBrandBackdrop(QSize(400, 300), view.window->effectiveDevicePixelRatio(), true);
        auto *page = place<kit::BrandBackdropPainter>(view.root, full);
        page->setDark(true);
        view.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.window.get()));
        view.grab();
        QVERIFY(QThreadPool::globalInstance()->waitForDone(20000));
        QCOMPARE(kit::PaintedTextureItem::picturesPainted() - before, 1);
        QCOMPARE(page->paintCount(), 0);
    }

    // A prepainted backdrop nobody matched is let go once the first frame is drawn: a
    // backdrop arriving later paints its own.
    void unusedPrepaintedBackdropIsDropped()
    {
        View view(QSize(400, 300));
        kit::prepaintBrandBackdrop(QSize(400, 300), view.window->effectiveDevicePixelRatio(), false);
        const QRectF full(0, 0, 400, 300);
        auto *dark = place<kit::BrandBackdropPainter>(view.root, full);
        dark->setDark(true);
        QSignalSpy frames(view.window.get(), &QQuickWindow::frameSwapped);
        view.window->show();
        QVERIFY(frames.wait());
        QCoreApplication::processEvents();
        // The unused picture may still be being painted; only what comes after counts.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(20000));
        const int before = kit::PaintedTextureItem::picturesPainted();

        auto *light = place<kit::BrandBackdropPainter>(view.root, full);
        view.grab();
        QCOMPARE(light->paintCount(), 1);
        QCOMPARE(kit::PaintedTextureItem::picturesPainted() - before, 1);
    }

    // Closing a window while its pictures are being painted: the painting finishes on
    // its own copies, or is never started, and its result is dropped.
    void closingWhilePaintingIsSafe()
    {
        auto view = std::make_unique<View>(QSize(400, 300));
        auto *gated = place<GatedPicture>(view->root, QRectF(0, 0, 200, 100));
        const std::shared_ptr<Gate> gate = gated->gate;
        gated->polishNow();
        QTRY_COMPARE(gate->waiting.load(), 1);
        // The real pictures, started and abandoned at once.
        place<Polished<kit::BrandBackdropPainter>>(view->root, QRectF(0, 0, 400, 300))->polishNow();
        auto *panel = place<Polished<kit::LowPolyPainter>>(view->root, QRectF(10, 10, 200, 150));
        panel->setRadius(20);
        panel->polishNow();
        auto *shadow = place<Polished<kit::KitShadow>>(view->root, QRectF(10, 10, 200, 150));
        shadow->setBlur(8);
        shadow->polishNow();
        view.reset();
        gate->release();
        QVERIFY(QThreadPool::globalInstance()->waitForDone(20000));
        QCOMPARE(gate->painted.load(), 1);
    }
};

QTEST_MAIN(TestPaintedPictures)
#include "test_painted_pictures.moc"
