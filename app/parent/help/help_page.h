#pragma once

// The Help page: built-in answers, three "Start here" shortcuts and a search that
// filters the answers as the parent types. Works offline.

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace halcyne {

struct FaqEntry {
    QString section;
    QString question;
    QString answer;
};

// The twelve built-in questions and answers, in their order.
const QList<FaqEntry> &helpEntries();

struct HelpSection {
    QString name;
    QList<FaqEntry> entries;
};

// The sections shown for a query: trimmed and lower-cased, it must occur as one
// piece in an entry's question or answer (lower-cased); an empty query matches all.
// Sections in the order they first occur, entries in list order.
QList<HelpSection> matchHelpEntries(const QString &query);

class HelpPageController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(QVariantList sections READ sections NOTIFY queryChanged)
    Q_PROPERTY(bool searching READ searching NOTIFY queryChanged)
    Q_PROPERTY(bool nothingFound READ nothingFound NOTIFY queryChanged)
    Q_PROPERTY(QString nothingFoundText READ nothingFoundText NOTIFY queryChanged)
    Q_PROPERTY(QVariantList steps READ steps CONSTANT)

public:
    using QObject::QObject;

    QString query() const { return m_query; }
    void setQuery(const QString &query);
    // Each {"name", "entries": [{"question", "answer"}]}.
    QVariantList sections() const;
    // The normalised query is not empty: "Start here" hides and answers open.
    bool searching() const;
    bool nothingFound() const;
    QString nothingFoundText() const;
    // Each {"icon", "title", "text", "number", "page"}.
    QVariantList steps() const;

    // A step card's tap: the shell shows the step's page.
    Q_INVOKABLE void openStep(int index);

    // Where a step's page is selected; the shell's tab switch by default.
    std::function<void(int)> selectPage;

Q_SIGNALS:
    void queryChanged();

private:
    QString m_query;
};

} // namespace halcyne
