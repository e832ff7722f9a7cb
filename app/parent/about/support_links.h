#pragma once

// The ways to reach the maker, the About page's texts, and `openLink`.
//
// The product web site and the support address are build settings (checked when the
// build is configured). openLink opens only https pages and mail to a plain address;
// when no application takes the link, a toast shows the address instead.

#include <QDate>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

namespace halcyne {

// The link as a URL when it may be opened: https with a host, or mailto to one plain
// address (an optional query after it); none otherwise.
std::optional<QUrl> openableLink(const QString &link);

// Asks the platform to open the link. A link that is not openable, or that no
// application opened, shows its address in a toast. Returns whether it was opened.
bool openLink(const QString &link);

// "mailto:<address>?subject=<subject encoded as a query component, spaces as %20>".
QString mailLink(const QString &address, const QString &subject = QString());

class SupportLinks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString productSite READ productSite CONSTANT)
    Q_PROPERTY(QString siteHost READ siteHost CONSTANT)
    Q_PROPERTY(QString supportEmail READ supportEmail CONSTANT)
    Q_PROPERTY(QString helpMailLink READ helpMailLink CONSTANT)
    Q_PROPERTY(QString plainMailLink READ plainMailLink CONSTANT)
    Q_PROPERTY(QString versionChip READ versionChip CONSTANT)
    Q_PROPERTY(QString platformsChip READ platformsChip CONSTANT)
    Q_PROPERTY(QString closingLine READ closingLine CONSTANT)
    Q_PROPERTY(QVariantList promises READ promises CONSTANT)
    Q_PROPERTY(QVariantList licences READ licences CONSTANT)

public:
    static SupportLinks *create(QQmlEngine *, QJSEngine *);

    static QString productSite();
    static QString siteHost();
    static QString supportEmail();
    // "Email support": a new mail with the subject "Olvane Halcyne help".
    static QString helpMailLink();
    // The About page's address button: no subject.
    static QString plainMailLink();
    static QString versionChip() { return QStringLiteral("Version 1.0.0"); }
    static QString platformsChip() { return QStringLiteral("Windows · Mac · Android · iOS"); }
    // "© <year> Olvane Labs. All rights reserved.", the year of the device's clock.
    static QString closingLine(const QDate &today = QDate::currentDate());
    // Each {"icon", "title", "text"}, in the page's order.
    static QVariantList promises();
    // The libraries the app ships with: each {"name", "licence"}.
    static QVariantList licences();

    Q_INVOKABLE void open(const QString &link) { openLink(link); }

private:
    SupportLinks() = default;
};

} // namespace halcyne
