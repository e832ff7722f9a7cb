#include "unlock_code.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

namespace halcyne::standin {

std::pair<QString, int> deviceUnlockCode(const QByteArray &secret, const QDateTime &now)
{
    const qint64 t = now.toSecsSinceEpoch();
    const quint64 counter = quint64(t / kUnlockStepSeconds);
    QByteArray message(8, '\0');
    for (int i = 0; i < 8; ++i)
        message[7 - i] = char((counter >> (8 * i)) & 0xFF);
    const QByteArray mac = QMessageAuthenticationCode::hash(message, secret, QCryptographicHash::Sha1);
    const int o = quint8(mac[19]) & 0x0F;
    const quint32 value = (quint32(quint8(mac[o]) & 0x7F) << 24) | (quint32(quint8(mac[o + 1])) << 16)
                          | (quint32(quint8(mac[o + 2])) << 8) | quint32(quint8(mac[o + 3]));
    return {QStringLiteral("%1").arg(value % 100000000u, kUnlockDigits, 10, QLatin1Char('0')),
            int(kUnlockStepSeconds - t % kUnlockStepSeconds)};
}

} // namespace halcyne::standin
