/*
 * Paints the kit's decorative Qt Quick items: box and text shadows, gradient boxes and text, an
 * arc and a moving sheen. A setter ignores an equal value, and otherwise stores the new one and
 * asks for a repaint, so painting works from the item's current values. Both shadows draw their
 * shape into an 8-bit alpha mask, blur it with blurImage and give the blurred mask its colour.
 * KitTextShadow holds no text itself: it listens to another item's properties and reads them anew
 * at each paint.
 */
#include "foundation/kit/kit_items.h"

#include "foundation/kit/brand_paint.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QMetaProperty>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <vector>

namespace halcyne::kit {

namespace {
// Averages each pixel with its neighbours along one row or column, at a cost per pixel that does
// not grow with the radius. The stride is the distance in bytes between neighbours: 1 along a row,
// the bytes per line down a column. The caller passes the buffer in so that its memory is reused
// from line to line.
void boxBlurLine(uchar *data, int count, int stride, int radius, std::vector<int> &buffer)
{
    if (radius < 1 || count <= 0)
        return;
    // The line is copied first because results are written in place while later pixels still need
    // the old values.
    buffer.resize(count);
    for (int i = 0; i < count; ++i)
        buffer[i] = data[i * stride];
    const int window = 2 * radius + 1;
    int sum = 0;
    // The first window is summed in full, and positions outside the line repeat the edge pixel.
    // With radius 1 and the values 0, 90, 0 the sum is 0 + 0 + 90, which gives 30.
    for (int i = -radius; i <= radius; ++i)
        sum += buffer[std::clamp(i, 0, count - 1)];
    for (int i = 0; i < count; ++i) {
        data[i * stride] = static_cast<uchar>(sum / window);
        // The window moves on by adding the pixel that enters and taking off the one that leaves,
        // both held to the line's ends in the same way as in the first sum.
        sum += buffer[std::min(i + radius + 1, count - 1)] - buffer[std::max(i - radius, 0)];
    }
}
// A premultiplied pixel times a / 255 per channel, rounded as QPainter's compositing
// rounds it.
inline QRgb scaledPixel(QRgb pixel, uint a)
{
    QRgb result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // The next line divides by 255 with shifts: 200 at a = 128 gives 25600, then 25600 + 100 +
        // 128 = 25828, and shifted by 8 that is 100. With a = 255 a channel keeps its value, and
        // with 0 it becomes 0.
        const uint t = ((pixel >> shift) & 0xff) * a;
        result |= ((t + (t >> 8) + 0x80) >> 8) << shift;
    }
    return result;
}
} // namespace

// Blurs the mask in place. Three box blurs in a row come close to a Gaussian, and rows and columns
// can be done apart because such a blur is separable.
void blurImage(QImage &image, double sigma)
{
    if (sigma <= 0.5)
        return;
    // The alpha channel is blurred alone (an 8-bit mask image), three box passes each way.
    Q_ASSERT(image.format() == QImage::Format_Alpha8);
    // Three boxes of radius r spread like a Gaussian of about r + 0.5, so the radius is taken a
    // little below sigma: 12.05 gives 11. The lower limit of 1 matters for a sigma just above 0.5,
    // which would round to 0 and blur nothing.
    const int radius = std::max(1, static_cast<int>(std::lround(sigma * 0.9)));
    std::vector<int> buffer;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < image.height(); ++y)
            boxBlurLine(image.scanLine(y), image.width(), 1, radius, buffer);
        // Columns step by bytesPerLine, not by the width, because QImage pads its rows to a
        // multiple of four bytes.
        for (int x = 0; x < image.width(); ++x)
            boxBlurLine(image.bits() + x, image.height(), image.bytesPerLine(), radius, buffer);
    }
}

KitShadow::KitShadow(QQuickItem *parent) : PaintedTextureItem(parent) {}

// The type is a parameter of its own so that colours can be taken by const reference and numbers
// by value. A class using the macro must have a changedInput(), which sends its signal and asks
// for the repaint.
#define KIT_SETTER(Class, Name, member, Type)                                                                  \
    void Class::Name(Type v)                                                                                   \
    {                                                                                                          \
        if (member == v)                                                                                       \
            return;                                                                                            \
        member = v;                                                                                            \
        changedInput();                                                                                        \
    }

KIT_SETTER(KitShadow, setColor, m_color, const QColor &)
KIT_SETTER(KitShadow, setRadius, m_radius, double)
KIT_SETTER(KitShadow, setBlur, m_blur, double)
KIT_SETTER(KitShadow, setDx, m_dx, double)
KIT_SETTER(KitShadow, setDy, m_dy, double)

void KitShadow::changedInput()
{
    emit changed();
    repaint();
}

double KitShadow::padding() const
{
    // Room on each side for the blur and the offset. The larger offset is enough, since dx and dy
    // act on different axes: blur 20 with dy 8 gives 24 + 8 + 2 = 34.
    return std::ceil(m_blur * 1.2 + std::max(std::abs(m_dx), std::abs(m_dy))) + 2;
}

QString KitShadow::sharedPictureKey() const
{
    // Every input of the picture, the exact size included (it is painted from it).
    const auto exact = [](double v) { return QString::number(v, 'g', 17); };
    // Seventeen significant digits tell any two different doubles apart, so sizes that differ by a
    // fraction of a pixel get different keys. The padding is not listed because it follows from
    // blur, dx and dy. A new input used in picture() has to be added here too.
    return QStringLiteral("shadow/%1/%2/%3/%4/%5/%6x%7%8")
        .arg(QString::number(m_color.rgba64()), exact(m_radius), exact(m_blur), exact(m_dx), exact(m_dy),
             exact(width()), exact(height()), antialiasing() ? QString() : QStringLiteral("/aliased"));
}

PaintedTextureItem::Picture KitShadow::picture() const
{
    // The function captures copies and never touches the item, so it paints the values of this
    // moment even if the item changes before it runs.
    return [size = size(), pad = padding(), color = m_color, radius = m_radius, blur = m_blur, dx = m_dx,
            dy = m_dy](QPainter &painter) {
        // Rounded up so that a fractional edge keeps its pixel, and at least 1 x 1 because an
        // image without an area is null and cannot be painted on.
        const QSize pixels(std::max(1, static_cast<int>(std::ceil(size.width()))),
                           std::max(1, static_cast<int>(std::ceil(size.height()))));
        QImage mask(pixels, QImage::Format_Alpha8);
        // A new QImage holds undefined bytes, so it has to be cleared before the shape is drawn.
        // The same goes for the mask in KitTextShadow::paint.
        mask.fill(0);
        {
            QPainter p(&mask);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            // The item is the shadowed box grown by the padding on all sides. At 100 x 60 with a
            // padding of 10 and dy 4, the shape is 80 x 40 and starts at (10, 14).
            const QRectF shape = QRectF(QPointF(0, 0), size).adjusted(pad, pad, -pad, -pad).translated(dx, dy);
            p.drawRoundedRect(shape, radius, radius);
        }
        // A box shadow's blur radius b is drawn with a Gaussian of sigma 0.577 b + 0.5.
        blurImage(mask, blur > 0 ? blur * 0.57735 + 0.5 : 0);
        // The colour, premultiplied as an image filled with it holds it, scaled by the
        // mask with the rounding a DestinationIn composition of the mask gives: one pass
        // instead of a fill and a composition.
        QImage filled(1, 1, QImage::Format_ARGB32_Premultiplied);
        filled.fill(color);
        const QRgb tint = reinterpret_cast<const QRgb *>(filled.constScanLine(0))[0];
        QImage tinted(pixels, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < pixels.height(); ++y) {
            const uchar *coverage = mask.constScanLine(y);
            auto *out = reinterpret_cast<QRgb *>(tinted.scanLine(y));
            for (int x = 0; x < pixels.width(); ++x)
                out[x] = scaledPixel(tint, coverage[x]);
        }
        painter.drawImage(0, 0, tinted);
    };
}

KitArc::KitArc(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void KitArc::setColor(const QColor &c)
{
    if (m_color == c)
        return;
    m_color = c;
    emit changed();
    update();
}

void KitArc::setStrokeWidth(double w)
{
    if (m_stroke == w)
        return;
    m_stroke = w;
    emit changed();
    update();
}

void KitArc::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen(m_color, m_stroke, Qt::SolidLine, Qt::RoundCap);
    painter->setPen(pen);
    // The pen straddles the outline, so the box shrinks by half the stroke: 40 wide with a stroke
    // of 4 runs from 2 to 38, and the full stroke stays inside the item.
    const QRectF r = QRectF(0, 0, width(), height()).adjusted(m_stroke / 2, m_stroke / 2, -m_stroke / 2, -m_stroke / 2);
    // drawArc counts in sixteenths of a degree. The arc starts at twelve o'clock and turns
    // clockwise by 270 degrees to nine o'clock, so the upper left quarter stays open.
    painter->drawArc(r, 90 * 16, -270 * 16);
}

BrandGradientBox::BrandGradientBox(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void BrandGradientBox::setRadius(double r)
{
    if (m_radius == r)
        return;
    m_radius = r;
    emit changed();
    update();
}

void BrandGradientBox::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    const QRectF all(0, 0, width(), height());
    painter->setBrush(brandGradient(all));
    // Limited to half the shorter side, so a large radius gives a pill: a 200 x 40 box with radius
    // 100 is drawn with 20.
    const double r = std::min(m_radius, std::min(width(), height()) / 2);
    painter->drawRoundedRect(all, r, r);
}

DiagonalGradientBox::DiagonalGradientBox(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

KIT_SETTER(DiagonalGradientBox, setRadius, m_radius, double)
KIT_SETTER(DiagonalGradientBox, setStartColor, m_start, const QColor &)
KIT_SETTER(DiagonalGradientBox, setEndColor, m_end, const QColor &)
KIT_SETTER(DiagonalGradientBox, setBorderColor, m_border, const QColor &)
KIT_SETTER(DiagonalGradientBox, setBorderWidth, m_borderWidth, double)

void DiagonalGradientBox::changedInput()
{
    emit changed();
    update();
}

void DiagonalGradientBox::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, width(), height());
    // The colours span the whole item, not the inset shape, so a change of border width does not
    // shift the gradient.
    QLinearGradient g(all.topLeft(), all.bottomRight());
    g.setColorAt(0, m_start);
    g.setColorAt(1, m_end);
    const double half = m_borderWidth / 2;
    const QRectF shape = all.adjusted(half, half, -half, -half);
    painter->setBrush(g);
    // Zero has to be a case of its own, because Qt draws a pen of width 0 as a one-pixel line, not
    // as nothing.
    if (m_borderWidth > 0)
        painter->setPen(QPen(m_border, m_borderWidth));
    else
        painter->setPen(Qt::NoPen);
    // This is the radius of the border's centre line: with radius 12 and a border of 2 it is 11,
    // and the border's outer edge then has the 12 asked for.
    const double r = std::max(0.0, m_radius - half);
    painter->drawRoundedRect(shape, r, r);
}

SheenPainter::SheenPainter(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void SheenPainter::setProgress(double v)
{
    if (m_progress == v)
        return;
    m_progress = v;
    emit changed();
    update();
}

void SheenPainter::setRadius(double v)
{
    if (m_radius == v)
        return;
    m_radius = v;
    emit changed();
    update();
}

void SheenPainter::paint(QPainter *painter)
{
    static const QEasingCurve curve = cubicCurve(0.645, 0.045, 0.355, 1.0);
    // The eased progress moves the band by up to 3.6 units, where the tile is 2 units wide. Its
    // end points lie at -0.6 and -0.1 of the width at the start, and at 1.2 and 1.7 at the end.
    const double a = 3.6 * curve.valueForProgress(std::clamp(m_progress, 0.0, 1.0));
    // Points given with -1 and +1 at the tile's edges.
    const auto at = [this](double x, double y) { return QPointF((x + 1) / 2 * width(), (y + 1) / 2 * height()); };
    QLinearGradient band(at(a - 2.2, -1), at(a - 1.2, 1));
    // Outside its end points a gradient goes on with the end colours, so both ends must be clear
    // or the tile would be tinted beyond the band.
    band.setColorAt(0, withAlpha(Qt::white, 0));
    band.setColorAt(0.5, withAlpha(Qt::white, 0.32));
    band.setColorAt(1, withAlpha(Qt::white, 0));
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(band);
    painter->drawRoundedRect(QRectF(0, 0, width(), height()), m_radius, m_radius);
}

GradientText::GradientText(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void GradientText::setText(const QString &t)
{
    if (m_text == t)
        return;
    m_text = t;
    // Text and font change the measured size, so both setters go through relayout(), while
    // setColors only needs a repaint.
    relayout();
}

void GradientText::setFont(const QFont &f)
{
    if (m_font == f)
        return;
    m_font = f;
    relayout();
}

void GradientText::setColors(const QVariantList &c)
{
    if (m_colors == c)
        return;
    m_colors = c;
    emit changed();
    update();
}

void GradientText::componentComplete()
{
    // The base call comes first because it marks the item as complete, and relayout() returns
    // early until that is so.
    QQuickPaintedItem::componentComplete();
    relayout();
}

void GradientText::relayout()
{
    // Text and font are set one after the other while the item is made: measured once,
    // when both are in.
    if (!isComponentComplete())
        return;
    const QFontMetricsF metrics(m_font);
    // Whole pixels with one to spare: an advance of 57.3 gives a width of 59.
    setImplicitSize(std::ceil(metrics.horizontalAdvance(m_text)) + 1, std::ceil(metrics.height()));
    emit changed();
    update();
}

void GradientText::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, width(), 0);
    // The stops are spread evenly: three colours sit at 0, 0.5 and 1. A single colour goes to 0,
    // which also avoids a division by zero.
    for (qsizetype i = 0; i < m_colors.size(); ++i)
        gradient.setColorAt(m_colors.size() > 1 ? double(i) / (m_colors.size() - 1) : 0, m_colors.at(i).value<QColor>());
    const QFontMetricsF metrics(m_font);
    QPainterPath path;
    // addText places the baseline, not the top, so the text is moved down by the ascent to fit
    // into the item.
    path.addText(0, metrics.ascent(), m_font, m_text);
    painter->fillPath(path, gradient);
}

namespace {
// The Text properties the shadow's layout follows.
constexpr const char *kTextLayoutProperties[] = {
    "text", "font", "width", "height", "wrapMode", "maximumLineCount", "elide",
    "lineHeight", "lineHeightMode", "horizontalAlignment"};

// QQuickText's enum values, as QML gives them.
constexpr int kTextNoWrap = 0, kTextWordWrap = 1, kTextWrapAnywhere = 3, kTextWrapAtWordBoundaryOrAnywhere = 4;
// The elide values are those of Qt::TextElideMode, which is why paint() can cast the property
// straight to that type.
constexpr int kTextElideNone = 3;
constexpr int kTextFixedHeight = 1;

QTextOption::WrapMode textWrap(int mode)
{
    switch (mode) {
    case kTextNoWrap: return QTextOption::NoWrap;
    case kTextWordWrap: return QTextOption::WordWrap;
    case kTextWrapAnywhere: return QTextOption::WrapAnywhere;
    case kTextWrapAtWordBoundaryOrAnywhere: return QTextOption::WrapAtWordBoundaryOrAnywhere;
    default: return QTextOption::ManualWrap;
    }
}
} // namespace

KitTextShadow::KitTextShadow(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void KitTextShadow::setSource(QQuickItem *source)
{
    if (m_source == source)
        return;
    // Cuts every connection from the old source to this item, or its later changes would go on
    // causing repaints here.
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (source) {
        const QMetaObject *meta = source->metaObject();
        // The slot is looked up by its signature at run time, so renaming sourceUpdated() means
        // changing this string as well.
        const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("sourceUpdated()"));
        for (const char *name : kTextLayoutProperties) {
            // A property that the source lacks, or that has no notify signal, is passed over, so
            // the source need not be a Text item to be connected.
            const int index = meta->indexOfProperty(name);
            if (index >= 0 && meta->property(index).hasNotifySignal())
                connect(source, meta->property(index).notifySignal(), this, slot);
        }
    }
    emit sourceChanged();
    update();
}

KIT_SETTER(KitTextShadow, setColor, m_color, const QColor &)
KIT_SETTER(KitTextShadow, setRadius, m_radius, double)
KIT_SETTER(KitTextShadow, setDy, m_dy, double)

void KitTextShadow::changedInput()
{
    emit changed();
    update();
}

void KitTextShadow::sourceUpdated()
{
    // update() only schedules a paint, so several property changes before the next frame still
    // cost one layout.
    update();
}

double KitTextShadow::padding() const
{
    return std::ceil(m_radius + std::abs(m_dy)) + 2;
}

void KitTextShadow::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // The mask is made at the item's size, so a new size needs a new picture, while a mere move
    // does not.
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void KitTextShadow::paint(QPainter *painter)
{
    if (!m_source)
        return;
    const QString text = m_source->property("text").toString();
    if (text.isEmpty())
        return;
    QFont font = m_source->property("font").value<QFont>();
    // The Text item draws a point-sized font at the nearest half point.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(qRound(font.pointSizeF() * 2) / 2.0);
    const double boxWidth = m_source->width();
    const int wrapMode = m_source->property("wrapMode").toInt();
    const int maxLines = std::max(1, m_source->property("maximumLineCount").toInt());
    const int elide = m_source->property("elide").toInt();
    const double lineHeight = m_source->property("lineHeight").toDouble();
    const bool fixedHeight = m_source->property("lineHeightMode").toInt() == kTextFixedHeight;
    const int hAlign = m_source->property("horizontalAlignment").toInt();

    // Lay the text out as the Text item does: design metrics (as its default rendering
    // uses), lines stacked at the line height, the last allowed line elided.
    QTextOption option;
    option.setWrapMode(textWrap(wrapMode));
    option.setUseDesignMetrics(true);
    QStringList parts;
    {
        QTextLayout layout(text, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (int index = 0; index < maxLines; ++index) {
            QTextLine line = layout.createLine();
            // createLine() gives an invalid line once the text is used up, which ends the loop
            // before maxLines is reached.
            if (!line.isValid())
                break;
            if (wrapMode != kTextNoWrap)
                line.setLineWidth(boxWidth);
            else
                line.setNumColumns(text.size());
            QString part = text.mid(line.textStart(), line.textLength());
            // True when text is left over after the last allowed line: with 40 characters and two
            // lines, a second line that ends at 29 is cut.
            const bool cut = index == maxLines - 1 && line.textStart() + line.textLength() < text.size();
            if (cut && elide != kTextElideNone)
                part = QFontMetricsF(font).elidedText(text.mid(line.textStart()).simplified(), static_cast<Qt::TextElideMode>(elide), boxWidth);
            // Spaces left at a line break would count in the width and push centred or
            // right-aligned lines off their place.
            parts.append(part.trimmed());
        }
        layout.endLayout();
    }

    const double pad = padding();
    const QSize pixels(std::max(1, static_cast<int>(std::ceil(width()))), std::max(1, static_cast<int>(std::ceil(height()))));
    QImage mask(pixels, QImage::Format_Alpha8);
    mask.fill(0);
    {
        // The inner block ends this painter before the blur writes to the mask's bytes directly.
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setPen(Qt::black);
        QTextOption single = option;
        // The parts are already broken into lines, so wrapping is turned off to keep them from
        // being broken a second time.
        single.setWrapMode(QTextOption::NoWrap);
        double top = pad + std::round(m_dy);
        for (const QString &part : parts) {
            QTextLayout layout(part, font);
            layout.setTextOption(single);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            if (line.isValid())
                line.setNumColumns(part.size());
            layout.endLayout();
            if (!line.isValid())
                continue;
            double x = 0;
            // The offset is worked out within the source's width, not this item's: a line of 120
            // in a box of 200 starts at 80 when right-aligned and at 40 when centred.
            if (hAlign & Qt::AlignRight)
                x = boxWidth - line.naturalTextWidth();
            else if (hAlign & Qt::AlignHCenter)
                x = (boxWidth - line.naturalTextWidth()) / 2;
            layout.draw(&p, QPointF(pad + x, top));
            top += fixedHeight ? lineHeight : line.height() * lineHeight;
        }
    }
    // Radius 9 gives a sigma of about 3 and a box radius of 3. Radius 0 gives 0.3, which blurImage
    // leaves sharp.
    blurImage(mask, (m_radius + 1) / 3.3333);
    QImage tinted(pixels, QImage::Format_ARGB32_Premultiplied);
    tinted.fill(m_color);
    {
        QPainter p(&tinted);
        // DestinationIn keeps the fill only as far as the mask is opaque, which turns the flat
        // colour into the blurred text.
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(0, 0, mask);
    }
    painter->drawImage(0, 0, tinted);
}

} // namespace halcyne::kit
