/*
 * Decides which links may be opened, hands them to the platform and supplies the About page with
 * its texts. openLink asks openableLink first and the platform second, and a no from either ends
 * in a toast with the address. The mail helpers build their links from the support address in the
 * build settings. The rest is fixed data, offered to QML through a single object that C++ owns.
 */
#include "support_links.h"

#include "foundation/ui/presenters.h"
#include "halcyne/build_settings.h"

#include <QDesktopServices>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QUrlQuery>

namespace halcyne {

namespace {

// One plain address: no spaces, no second "@", nothing a mail program would read as
// more recipients or headers.
bool isPlainAddress(const QString &address)
{
    // Commas, colons, "?" and "&" are not in the set allowed before the "@". After it at least one
    // dot is needed, and each label begins and ends with a letter or digit: "a.b" fits as a host,
    // "a" and "-a.b" do not.
    static const QRegularExpression pattern(
        QStringLiteral("^[A-Za-z0-9._%+-]+@[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)+$"));
    return pattern.match(address).hasMatch();
}

// What the toast names when a link cannot be opened: the address of a mail, the
// page's URL otherwise.
QString addressOf(const QString &link)
{
    // "mailto:" has 7 characters, and the text from the "?" on is cut off, so a prepared subject
    // does not appear in the toast.
    if (link.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)) {
        const QString rest = link.mid(7);
        return rest.left(rest.indexOf(QLatin1Char('?')) < 0 ? rest.size() : rest.indexOf(QLatin1Char('?')));
    }
    return link;
}

} // namespace

std::optional<QUrl> openableLink(const QString &link)
{
    // Strict mode makes a malformed link invalid, where the default mode would try to correct it.
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) {
        // Text before an "@" in the authority is not the host: "a@b" leads to b. A link that
        // carries such text is refused.
        if (url.host().isEmpty() || !url.userInfo().isEmpty())
            return std::nullopt;
        return url;
    }
    if (scheme == QLatin1String("mailto")) {
        // The decoded path is tested, so "%2C" counts as the comma it stands for and is refused.
        if (!isPlainAddress(url.path(QUrl::FullyDecoded)) || url.hasFragment())
            return std::nullopt;
        return url;
    }
    // Other schemes, such as "http" or "file", end here, and so does a relative link, which has no
    // scheme.
    return std::nullopt;
}

bool openLink(const QString &link)
{
    const std::optional<QUrl> url = openableLink(link);
    // The platform is not asked about a refused link; if it is asked and reports failure, the
    // toast below follows as well.
    if (url && QDesktopServices::openUrl(*url))
        return true;
    const QString address = addressOf(link);
    if (link.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        showToast(QStringLiteral("Write to us at ") + address);
    else
        showToast(QStringLiteral("Open ") + address + QStringLiteral(" in your browser"));
    return false;
}

QString mailLink(const QString &address, const QString &subject)
{
    QString link = QStringLiteral("mailto:") + address;
    // Encoding keeps "&" and "?" in the subject from being read as parts of the link: "A & B"
    // becomes "A%20%26%20B". The result is plain ASCII, so Latin-1 is enough to read it.
    if (!subject.isEmpty())
        link += QStringLiteral("?subject=") + QString::fromLatin1(QUrl::toPercentEncoding(subject));
    return link;
}

SupportLinks *SupportLinks::create(QQmlEngine *, QJSEngine *)
{
    static SupportLinks *instance = new SupportLinks; // lives as long as the app
    // Without this the QML engine could take ownership and delete the object, while the static
    // pointer would still refer to it.
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
}

QString SupportLinks::productSite()
{
    return QString::fromLatin1(build::kProductSite);
}

QString SupportLinks::siteHost()
{
    return QUrl(productSite()).host();
}

QString SupportLinks::supportEmail()
{
    return QString::fromLatin1(build::kSupportEmail);
}

QString SupportLinks::helpMailLink()
{
    return mailLink(supportEmail(), QStringLiteral("Olvane Halcyne help"));
}

QString SupportLinks::plainMailLink()
{
    return mailLink(supportEmail());
}

QString SupportLinks::closingLine(const QDate &today)
{
    return QStringLiteral("© %1 Olvane Labs. All rights reserved.").arg(today.year());
}

QVariantList SupportLinks::promises()
{
    // Icon names are plain ASCII; titles and texts are read as UTF-8, so they may hold other
    // characters. The order of the rows is the order of the result.
    const char *const table[][3] = {
        {"visibility", "Always visible", "Halcyne shows on every protected device. Nothing hidden, no spying."},
        {"lock", "Private by design", "No messages, keystrokes, passwords or page contents. Ever."},
        {"child_care", "Fair to children", "Age-right rules, and a simple way to ask when something is blocked."},
        {"no_wifi", "Works offline", "Rules and unlock codes keep working without a connection."},
        {"verified_user", "Signed and checked", "Every rule set is signed by the server and checked on the device."},
        {"devices", "Every device", "Windows, Mac, Android, iPhone and iPad, all from one parent app."},
    };
    QVariantList out;
    for (const auto &row : table)
        out.append(QVariantMap{{QStringLiteral("icon"), QString::fromLatin1(row[0])},
                               {QStringLiteral("title"), QString::fromUtf8(row[1])},
                               {QStringLiteral("text"), QString::fromUtf8(row[2])}});
    return out;
}

QVariantList SupportLinks::licences()
{
    // One entry per library, name first and licence second; a new row needs no other change in
    // this function.
    const char *const table[][2] = {
        {"Qt 6", "LGPL 3.0"},
        {"QCoro", "MIT"},
        {"QtKeychain", "BSD 3-Clause"},
        {"OpenSSL 3", "Apache 2.0"},
        {"JSON for Modern C++ (nlohmann json)", "MIT"},
        {"ICU", "Unicode License"},
        {"libqrencode", "LGPL 2.1 or later"},
        {"libpsl", "MIT"},
    };
    QVariantList out;
    for (const auto &row : table)
        out.append(QVariantMap{{QStringLiteral("name"), QString::fromUtf8(row[0])},
                               {QStringLiteral("licence"), QString::fromUtf8(row[1])}});
    return out;
}

} // namespace halcyne
