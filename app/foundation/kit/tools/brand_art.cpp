// Draws the app's brand images: the mark (a faceted gradient tile with the glyph), the
// white glyph alone, and the maker's logo for light and dark backgrounds.

#include "foundation/kit/brand_paint.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

using namespace halcyne::kit;

namespace {

// The glyph on a 100 x 100 grid: a shield whose inside holds a rising wing, the
// kingfisher (halcyon) skimming calm water.
QPainterPath glyphPath()
{
    // The grid's y axis runs downwards, so the shield starts at its top point (50, 8) and goes
    // clockwise down to (50, 93). Both halves mirror each other about x = 50 (86 and 14, 74 and
    // 26), so a point moved on one side needs its partner moved too.
    QPainterPath shield;
    shield.moveTo(50, 8);
    shield.cubicTo(62, 15, 74, 18, 86, 19);
    shield.cubicTo(86, 52, 76, 78, 50, 93);
    shield.cubicTo(24, 78, 14, 52, 14, 19);
    shield.cubicTo(26, 18, 38, 15, 50, 8);
    shield.closeSubpath();

    // The hole leaves a rim 11 units thick at the top (19 - 8) and at the bottom (93 - 82), and 10
    // at the upper corners (86 - 76).
    QPainterPath inner;
    inner.moveTo(50, 19);
    inner.cubicTo(59, 24, 67, 27, 76, 28);
    inner.cubicTo(75, 53, 67, 71, 50, 82);
    inner.cubicTo(33, 71, 25, 53, 24, 28);
    inner.cubicTo(33, 27, 41, 24, 50, 19);
    inner.closeSubpath();

    QPainterPath wing;
    wing.moveTo(30, 56);
    wing.cubicTo(40, 56, 48, 50, 55, 40);
    wing.cubicTo(60, 33, 66, 30, 72, 31);
    wing.cubicTo(66, 36, 63, 44, 58, 51);
    wing.cubicTo(52, 59, 42, 63, 30, 56);
    wing.closeSubpath();

    QPainterPath water;
    water.moveTo(32, 65);
    water.cubicTo(40, 61, 46, 69, 52, 65);
    water.cubicTo(58, 61, 63, 68, 68, 65);
    water.lineTo(66, 69.5);
    water.cubicTo(62, 71.5, 58, 66, 52, 70);
    water.cubicTo(46, 74, 40, 66, 35, 69.5);
    water.closeSubpath();

    // The subtraction has to come first: the wing lies inside the hole and would be cut away with
    // it. The water's ends overlap the rim slightly; uniting merges them, where merely adding the
    // outlines to one path would leave gaps under its default odd-even fill.
    return shield.subtracted(inner).united(wing).united(water);
}

// Maps the 100-unit grid onto the box, each axis scaled on its own, so a box that is not square
// stretches the glyph. The caller's pen, brush and transform are restored afterwards.
void drawGlyph(QPainter &p, const QRectF &box, const QColor &color)
{
    p.save();
    // Translating before scaling keeps the offset in the caller's pixels; the other way round, the
    // scale would multiply the offset as well.
    p.translate(box.topLeft());
    p.scale(box.width() / 100.0, box.height() / 100.0);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(glyphPath());
    p.restore();
}

QImage markImage(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before anything is blended onto
    // it.
    image.fill(Qt::transparent);
    QImage tile(side, side, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    {
        // The inner scope ends this painter before the finished tile is drawn into the other
        // image.
        QPainter p(&tile);
        paintLowPolyMark(p, QSizeF(side, side));
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(0, 0, side, side), side * 0.28, side * 0.28);
    p.setClipPath(rounded);
    p.drawImage(0, 0, tile);
    // Only the tile needs the rounded clip. The glyph's box is centred across (0.17 + 0.66 + 0.17)
    // but sits slightly high: at side 512 its top is at 81.92, not 87.04.
    p.setClipping(false);
    drawGlyph(p, QRectF(side * 0.17, side * 0.16, side * 0.66, side * 0.66), Qt::white);
    return image;
}

QImage glyphImage(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawGlyph(p, QRectF(0, 0, side, side), Qt::white);
    return image;
}

// The maker's logo: a faceted diamond and "Olvane Labs".
QImage makerImage(int height, bool dark)
{
    QFont font(QStringLiteral("Sora"));
    font.setPixelSize(qRound(height * 0.5));
    font.setWeight(QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -height * 0.01);
    // Copied after the size and spacing are set, so the two fonts differ only in weight.
    QFont light = font;
    light.setWeight(QFont::Light);
    const QString first = QStringLiteral("Olvane");
    const QString second = QStringLiteral(" Labs");
    const QFontMetricsF bold(font), thin(light);
    const double diamond = height * 0.8;
    const double gap = height * 0.22;
    // The width follows the measured text, each word in its own weight, so it also fits a
    // substitute font. At height 128 the fixed parts are 102.4 for the diamond, 28.16 for the gap
    // and 12.8 spare at the right.
    const int width = qCeil(diamond + gap + bold.horizontalAdvance(first) + thin.horizontalAdvance(second) + height * 0.1);

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QRectF box(0, (height - diamond) / 2, diamond, diamond);
    const QPointF top(box.center().x(), box.top()), right(box.right(), box.center().y()),
        bottom(box.center().x(), box.bottom()), left(box.left(), box.center().y()), mid = box.center();
    p.setPen(Qt::NoPen);
    p.setBrush(brandGradient(box));
    p.drawPolygon(QPolygonF{top, right, bottom, left});
    // The overlays tint two opposite quarters, upper left lighter and lower right darker; the
    // other two keep the plain gradient.
    const QColor facetLight = withAlpha(Qt::white, 0.28), facetDark = withAlpha(QColor(0x17132B), 0.16);
    p.setBrush(facetLight);
    p.drawPolygon(QPolygonF{top, mid, left});
    p.setBrush(facetDark);
    p.drawPolygon(QPolygonF{bottom, mid, right});
    p.setPen(QPen(withAlpha(Qt::white, 0.5), height * 0.012));
    p.drawLine(top, bottom);
    p.drawLine(left, right);

    const QColor ink = dark ? QColor(Qt::white) : QColor(0x17132B);
    // Centres the bold font's ascent and descent on the image's middle. With height 128, ascent 60
    // and descent 16 the baseline is 64 + 22 = 86, and the text spans 26 to 102. Both words share
    // it.
    const double baseline = height / 2.0 + (bold.ascent() - bold.descent()) / 2.0;
    double x = diamond + gap;
    p.setPen(ink);
    p.setFont(font);
    p.drawText(QPointF(x, baseline), first);
    x += bold.horizontalAdvance(first);
    p.setFont(light);
    p.setPen(dark ? withAlpha(Qt::white, 0.82) : withAlpha(QColor(0x17132B), 0.78));
    p.drawText(QPointF(x, baseline), second);
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: halcyne_brand_art <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    // The chain stops at the first image that cannot be saved; those written before it stay in the
    // folder.
    const bool ok = markImage(512).save(out.filePath(QStringLiteral("mark.png")))
                    && glyphImage(512).save(out.filePath(QStringLiteral("glyph_white.png")))
                    && makerImage(128, false).save(out.filePath(QStringLiteral("olvane-labs.png")))
                    && makerImage(128, true).save(out.filePath(QStringLiteral("olvane-labs-dark.png")));
    if (!ok) {
        std::fprintf(stderr, "could not write the images\n");
        return 1;
    }
    return 0;
}
