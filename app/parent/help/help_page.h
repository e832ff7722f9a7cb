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
    bool operator==(const FaqEntry &) const = default;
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
    Q_PROPERTY(QVariantList sections READ sections CONSTANT)
    Q_PROPERTY(QVariantList sectionsShown READ sectionsShown NOTIFY queryChanged)
    Q_PROPERTY(QVariantList entryStates READ entryStates NOTIFY entriesChanged)
    Q_PROPERTY(bool searching READ searching NOTIFY queryChanged)
    Q_PROPERTY(bool nothingFound READ nothingFound NOTIFY queryChanged)
    Q_PROPERTY(QString nothingFoundText READ nothingFoundText NOTIFY queryChanged)
    Q_PROPERTY(QVariantList steps READ steps CONSTANT)

public:
    explicit HelpPageController(QObject *parent = nullptr);

    QString query() const { return m_query; }
    void setQuery(const QString &query);
    // Every section with every entry, in their order, whatever the query: the page
    // builds each question once, so a question keeps its open or closed state while it
    // stays on screen. Each {"name", "entries": [{"index", "question", "answer"}]},
    // "index" counting in helpEntries().
    QVariantList sections() const;
    // Per section of `sections`: whether the query shows any of its entries.
    QVariantList sectionsShown() const;
    // Per entry of helpEntries(): {"shown", "open", "divider"}; "divider" when a shown
    // entry of the same section stands above it.
    QVariantList entryStates() const;
    // The normalised query is not empty: "Start here" hides and answers open.
    bool searching() const;
    bool nothingFound() const;
    QString nothingFoundText() const;
    // Each {"icon", "title", "text", "number", "page"}.
    QVariantList steps() const;

    // A tap on a shown question opens or closes its answer.
    Q_INVOKABLE void toggleEntry(int index);
    // A step card's tap: the shell shows the step's page.
    Q_INVOKABLE void openStep(int index);

    // Where a step's page is selected: the shell that holds the page by default (outside
    // a shell, nothing happens).
    std::function<void(int)> selectPage;

Q_SIGNALS:
    void queryChanged();
    void entriesChanged();

private:
    QString m_query;
    // Per entry of helpEntries(): whether the query shows it, and whether its answer is
    // open (see setQuery).
    QList<bool> m_shown;
    QList<bool> m_open;
};

} // namespace halcyne
