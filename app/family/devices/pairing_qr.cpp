/*
 * Turns a text into a grid of modules once, when the text changes, and draws that grid at each
 * repaint. setText() keeps the encoder's result in m_symbol and paint() scales it to the item;
 * with no symbol it draws nothing. The data dots and finder rings are drawn first, and the mark
 * has to come last because it covers the dots in the centre.
 */
#include "pairing_qr.h"

#include <QPainter>
#include <QPainterPath>

#include <qrencode.h>

namespace halcyne::devices {

namespace {

// Tells whether a module lies in one of the three 7 by 7 corner squares. At width 21 the far
// squares cover 14 to 20; the bottom right corner has none.
bool inFinder(int x, int y, int width)
{
    auto within = [](int v, int start) { return v >= start && v < start + 7; };
    return (within(x, 0) && within(y, 0)) || (within(x, width - 7) && within(y, 0))
           || (within(x, 0) && within(y, width - 7));
}

} // namespace

std::optional<QrSymbol> encodePairingQr(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    if (bytes.isEmpty() || bytes.size() > kMaxQrTextBytes || bytes.contains('\0'))
        return std::nullopt;
    // Version 0 lets the encoder pick the smallest symbol that fits, and the final 1 keeps upper
    // and lower case apart.
    QRcode *code = QRcode_encodeString(bytes.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    if (!code)
        return std::nullopt;
    QrSymbol symbol;
    symbol.version = code->version;
    symbol.width = code->width;
    symbol.dark.resize(code->width * code->width);
    // The lowest bit of each byte says whether the module is dark; the copy lets the encoder's
    // buffer be freed before returning.
    for (int i = 0; i < code->width * code->width; ++i)
        symbol.dark[i] = (code->data[i] & 1) != 0;
    QRcode_free(code);
    return symbol;
}

void paintPairingQr(QPainter &painter, const QrSymbol &symbol, double side, const QImage &mark)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double margin = side * 10.0 / 172.0;
    // At side 172 the margin is 10 and 152 pixels remain, about 7.2 per module for a symbol of 21.
    const double module = (side - 2 * margin) / symbol.width;
    const QColor dataColor(0x17, 0x13, 0x2B);
    const QColor eyeColor(0x5B, 0x34, 0xE0);

    // Data modules: dots touching their neighbours, so runs read as runs.
    painter.setBrush(dataColor);
    for (int y = 0; y < symbol.width; ++y)
        for (int x = 0; x < symbol.width; ++x)
            if (symbol.isDark(x, y) && !inFinder(x, y, symbol.width))
                painter.drawEllipse(QRectF(margin + x * module, margin + y * module, module, module));

    // Finder patterns: a ring one module wide around a dot three modules across.
    painter.setBrush(eyeColor);
    for (const QPoint corner : {QPoint(0, 0), QPoint(symbol.width - 7, 0), QPoint(0, symbol.width - 7)}) {
        const QRectF outer(margin + corner.x() * module, margin + corner.y() * module, 7 * module, 7 * module);
        QPainterPath ring;
        ring.addEllipse(outer);
        ring.addEllipse(outer.adjusted(module, module, -module, -module));
        painter.drawPath(ring); // odd-even fill leaves the gap
        painter.drawEllipse(outer.adjusted(2 * module, 2 * module, -2 * module, -2 * module));
    }

    if (!mark.isNull() && symbol.version <= kMaxVersionWithMark) {
        const double size = side * 36.0 / 172.0;
        const QRectF target((side - size) / 2, (side - size) / 2, size, size);
        // The white plate reaches 2 pixels beyond the mark on each side at any scale: 40 across
        // for a mark of 36.
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(target.adjusted(-2, -2, 2, 2), size * 0.25, size * 0.25);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, mark);
    }
    painter.restore();
}

PairingQrCode::PairingQrCode(QQuickItem *parent)
    : QQuickPaintedItem(parent), m_mark(QStringLiteral(":/Halcyne/assets/brand/mark.png"))
{
    setAntialiasing(true);
}

void PairingQrCode::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    m_symbol = encodePairingQr(text);
    Q_EMIT changed();
    update();
}

void PairingQrCode::paint(QPainter *painter)
{
    // An item that is not square gets the symbol at its top left, sized by the shorter side.
    if (m_symbol)
        paintPairingQr(*painter, *m_symbol, std::min(width(), height()), m_mark);
}

} // namespace halcyne::devices
