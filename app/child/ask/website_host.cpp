#include "child/ask/website_host.h"

#include <QRegularExpression>
#include <QUrl>

namespace halcyne {

std::optional<QString> websiteHostFromInput(const QString &typed)
{
    QString text = typed.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    static const QRegularExpression hasScheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    if (!hasScheme.match(text).hasMatch())
        text.prepend(QStringLiteral("http://"));
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    // QUrl gives the host lower-cased in its Unicode form; the ACE form is what filters
    // and the service compare.
    const QString host = QString::fromLatin1(QUrl::toAce(url.host(QUrl::FullyDecoded))).toLower();
    if (host.size() < 4 || host.size() > 253 || !host.contains(QLatin1Char('.')))
        return std::nullopt;
    static const QRegularExpression label(QStringLiteral("^[a-z0-9](?:[a-z0-9-]{0,61}[a-z0-9])?$"));
    const QStringList labels = host.split(QLatin1Char('.'));
    for (const QString &part : labels)
        if (!label.match(part).hasMatch())
            return std::nullopt;
    return host;
}

} // namespace halcyne
