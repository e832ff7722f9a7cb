#pragma once

// The QR code of the pairing dialog, encoded with libqrencode and painted in the
// brand's style: finder patterns as purple rings, data modules as dots, the brand
// mark over the centre.
//
// The service's "qr" text is encoded as it comes, whatever its form. So that it scans:
// error correction M (the mark covers the centre, which level L cannot make up for),
// the mark only on symbols up to version 6 (on larger ones it would hide too much of
// the smaller modules), and a text of at most kMaxQrTextBytes (a longer one needs
// modules too small for the 172-pixel square). An empty or longer text, or one with a
// NUL (which the encoder cannot take), gives no symbol and the view shows the code
// alone.

#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QVector>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace halcyne::devices {

inline constexpr int kMaxQrTextBytes = 160;
inline constexpr int kMaxVersionWithMark = 6;

struct QrSymbol {
    int version = 0;
    int width = 0;            // modules per side
    QVector<bool> dark;       // width * width, row by row
    bool isDark(int x, int y) const { return dark[y * width + x]; }
};

// The symbol of the text's UTF-8 bytes, or none when the text is empty, too long,
// holds a NUL, or the encoder fails.
std::optional<QrSymbol> encodePairingQr(const QString &text);

// Paints the symbol into a square of `side` pixels: a quiet margin of 10/172 of the
// side, finder patterns as rings, data modules as dots, and the mark (when given and
// allowed) 36/172 of the side across in the centre. The background is left untouched.
void paintPairingQr(QPainter &painter, const QrSymbol &symbol, double side, const QImage &mark);

class PairingQrCode : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    Q_PROPERTY(bool valid READ valid NOTIFY changed)
    Q_PROPERTY(int version READ version NOTIFY changed)
public:
    explicit PairingQrCode(QQuickItem *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    bool valid() const { return m_symbol.has_value(); }
    int version() const { return m_symbol ? m_symbol->version : 0; }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void changed();

private:
    QString m_text;
    std::optional<QrSymbol> m_symbol;
    QImage m_mark;
};

} // namespace halcyne::devices
