/*
 * Reduces typed text to one storable host name through a chain of checks, each ending in a refusal
 * text for the parent. The text is first parsed as a URL, then its host is converted to ASCII and
 * checked label by label, and last compared with the public suffix list. The order matters, as
 * later checks rely on the lower-case ASCII form made earlier.
 */
#include "site_input.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>

#include <libpsl.h>

namespace halcyne {

namespace {

// The newest of the system's list and the library's built-in copy, loaded once.
const psl_ctx_t *publicSuffixList()
{
    static const psl_ctx_t *list = [] {
        if (psl_ctx_t *latest = psl_latest(nullptr))
            return static_cast<const psl_ctx_t *>(latest);
        return psl_builtin();
    }();
    return list;
}

bool isHostLabel(const QString &label)
{
    // One to 63 characters (1 + 61 + 1), with no hyphen at either end.
    static const QRegularExpression valid(QStringLiteral("^[a-z0-9](?:[a-z0-9-]{0,61}[a-z0-9])?$"));
    return valid.match(label).hasMatch();
}

SiteInput refuse(const char *why)
{
    return SiteInput{QString(), QString::fromUtf8(why)};
}

} // namespace

bool isPublicSuffix(const QString &asciiHost)
{
    const psl_ctx_t *list = publicSuffixList();
    if (!list)
        return false;
    const QByteArray host = asciiHost.toUtf8();
    // Only the ICANN section counts, so suffixes that private owners have listed are not refused
    // here.
    return psl_is_public_suffix2(list, host.constData(), PSL_TYPE_ICANN) != 0;
}

SiteInput normalizeSiteInput(const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return refuse("Type a site, such as example.com.");
    if (text.contains(QRegularExpression(QStringLiteral("\\s"))))
        return refuse("A site name has no spaces.");

    // Without a scheme the text is read as a host; "a.com:80" must not read as a scheme.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    const bool hasScheme = scheme.match(text).hasMatch();
    const QUrl url(hasScheme ? text : QStringLiteral("http://") + text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return refuse("That is not a web address.");
    const QString urlScheme = url.scheme().toLower();
    if (urlScheme != QLatin1String("http") && urlScheme != QLatin1String("https"))
        return refuse("Type a web address, such as example.com.");
    // -1 means that no port was written; even an explicit ":80" is refused.
    if (url.port() != -1)
        return refuse("Type the site without a port number.");

    // The closing dot of a fully qualified name is cut, or the split below would yield an empty
    // last label and refuse "example.com.".
    QString host = url.host(QUrl::FullyDecoded).toLower();
    if (host.endsWith(QLatin1Char('.')))
        host.chop(1);
    if (QHostAddress(host).protocol() != QAbstractSocket::UnknownNetworkLayerProtocol
        || host.startsWith(QLatin1Char('[')))
        return refuse("Type the site's name, not an IP address.");
    const QString ascii = QString::fromLatin1(QUrl::toAce(host)).toLower();
    if (ascii.isEmpty() || ascii.size() > 253)
        return refuse("That is not a valid site name.");

    QStringList labels = ascii.split(QLatin1Char('.'));
    for (const QString &label : labels)
        if (!isHostLabel(label))
            return refuse("That is not a valid site name.");
    if (labels.size() >= 3 && labels.first() == QLatin1String("www"))
        labels.removeFirst();
    if (labels.size() < 2)
        return refuse("Type the whole site name, such as example.com.");
    // Digits alone pass as a host label, so "example.123" is caught here.
    if (labels.last().contains(QRegularExpression(QStringLiteral("^[0-9]+$"))))
        return refuse("That is not a valid site name.");

    const QString result = labels.join(QLatin1Char('.'));
    if (isPublicSuffix(result))
        return refuse("That ending is shared by many sites. Type one site, such as example.co.uk.");
    return SiteInput{result, QString()};
}

} // namespace halcyne
