/*
 * Holds the built-in questions and the start steps, and tracks which questions a search shows and
 * which are open. The page's structure comes from sections and does not depend on the query;
 * setQuery and toggleEntry change only two flag lists, which sectionsShown, entryStates and
 * nothingFound read back. The position of an entry in helpEntries ties all of this together: it
 * indexes both flag lists and is the number the page passes to toggleEntry.
 */
#include "help_page.h"

#include "parent/shell/parent_navigation.h"

namespace halcyne {

namespace {

// The pointers refer to string literals, so a step owns nothing; `page` goes unchanged to
// selectPage.
struct StartStep {
    const char *icon;
    const char *title;
    const char *text;
    int page;
};

// The order here sets both the number shown on a card and the index openStep expects.
const StartStep kSteps[] = {
    {"add_person", "Add a child", "Age-right rules are set up for you.", 0},
    {"add_moderator", "Protect a device", "Install, choose \u201CMy child's device\u201D, pair.", 2},
    {"tune", "Fine-tune rules", "Websites, apps and time on each child's page.", 0},
};

// Matching and searching both go through this, so a query of blanks counts as no search and "  PIN
// " looks for "pin".
QString normalised(const QString &query)
{
    return query.trimmed().toLower();
}

// `q` is normalised.
bool entryMatches(const FaqEntry &entry, const QString &q)
{
    // The section name is not searched: "privacy" finds nothing, although a section is called
    // that, because no question or answer contains the word.
    return q.isEmpty() || entry.question.toLower().contains(q) || entry.answer.toLower().contains(q);
}

} // namespace

const QList<FaqEntry> &helpEntries()
{
    // Built on the first call and then kept, so the returned reference stays valid and positions
    // do not shift while the program runs. Section names work as keys: entries belong together
    // only if theirs are spelled exactly alike.
    static const QList<FaqEntry> entries = {
        {QStringLiteral("Getting started"), QStringLiteral("How do I protect my child's device?"),
         QStringLiteral("Install Olvane Halcyne on the device and choose \u201CMy child's device\u201D. Then, in the "
                        "parent app, go to Devices > Protect a device, pick the child and type or scan the code. "
                        "Instead of a code, you can sign in once with your parent account on the device; the app "
                        "does not keep that sign-in there.")},
        {QStringLiteral("Getting started"), QStringLiteral("Which devices can Halcyne protect?"),
         QStringLiteral("Windows computers, Macs, Android phones and tablets, iPhones and iPads. It is one app for "
                        "parents and children: you choose at first start. On iPhone and iPad the app uses Apple's "
                        "Screen Time controls: you pick the apps to block on the device itself, and websites are "
                        "limited to adult blocking and your family's own lists.")},
        {QStringLiteral("Getting started"), QStringLiteral("Do I need to set up rules first?"),
         QStringLiteral("No. Adding a child picks sensible rules for their age (Strict, Balanced or Relaxed). You "
                        "can change all of them later on the child's page.")},
        {QStringLiteral("Devices"), QStringLiteral("How do I move a device to another child?"),
         QStringLiteral("Open Devices and tap the child's name on the device card (or \u22EF > Change child), then "
                        "pick the child. The device follows the new rules within a minute; nothing is reinstalled.")},
        {QStringLiteral("Devices"), QStringLiteral("A device says \"Needs attention\". What now?"),
         QStringLiteral("Tap the device to see its checks. Either it has not been heard from for a day (it is "
                        "switched off or offline), or part of its protection is off, for example because your child "
                        "signed in with an administrator account.")},
        {QStringLiteral("Devices"), QStringLiteral("How do I pause or turn off protection on a device?"),
         QStringLiteral("On the device, open the app and tap Parent. Then type the unlock code from Devices > \u22EF > "
                        "Show unlock code (it changes every 5 minutes and works offline), or your parent PIN.")},
        {QStringLiteral("Devices"), QStringLiteral("Can my child uninstall Halcyne?"),
         QStringLiteral("On computers, removing it needs an administrator, so give your child a standard account. You "
                        "get an alert when protection is switched off or a device is removed.")},
        {QStringLiteral("Rules and time"), QStringLiteral("How do I give extra screen time?"),
         QStringLiteral("On the child's page, tap Bonus time and choose how much. It counts for today only. When your "
                        "child asks for more time themselves, the request shows up under Requests for you to "
                        "approve.")},
        {QStringLiteral("Rules and time"), QStringLiteral("A site my child needs is blocked."),
         QStringLiteral("Your child taps \u201CAsk a parent\u201D on the block screen. Approve it under Requests, or add "
                        "the site to the allowed list on the child's Websites tab.")},
        {QStringLiteral("Rules and time"), QStringLiteral("Does it work when the device is offline?"),
         QStringLiteral("Yes. Rules, time limits and bedtime stay on the device and keep working. New rules arrive "
                        "at the next connection.")},
        {QStringLiteral("Privacy"), QStringLiteral("What can Halcyne see?"),
         QStringLiteral("The names of blocked sites and apps, and how many minutes each app was used. Never "
                        "messages, keystrokes, passwords or page contents. The app is always visible on the "
                        "device.")},
        {QStringLiteral("Privacy"), QStringLiteral("How do I export or delete our data?"),
         QStringLiteral("Go to Settings > Your data. Export gives you everything stored about your family; deleting "
                        "the account removes your family, children, rules, devices and history.")},
    };
    return entries;
}

QList<HelpSection> matchHelpEntries(const QString &query)
{
    const QString q = normalised(query);
    QList<HelpSection> sections;
    for (const FaqEntry &entry : helpEntries()) {
        if (!entryMatches(entry, q))
            continue;
        // Looks through all sections so far, not just the last, so entries of one section would be
        // grouped even if they were not neighbours in the list.
        auto it = std::find_if(sections.begin(), sections.end(),
                               [&](const HelpSection &s) { return s.name == entry.section; });
        if (it == sections.end()) {
            sections.append({entry.section, {}});
            // The append may move the list's storage, so the iterator is taken anew and pointed at
            // the section just added.
            it = sections.end() - 1;
        }
        it->entries.append(entry);
    }
    return sections;
}

// The flags start as an empty query leaves them: everything shown, everything closed. Both lists
// get one flag per entry, which the loops and index checks below rely on. selectPage is a public
// member, so its default can be replaced after construction.
HelpPageController::HelpPageController(QObject *parent)
    : QObject(parent),
      selectPage([this](int page) { selectParentTab(this, page); }),
      m_shown(helpEntries().size(), true),
      m_open(helpEntries().size(), false)
{
}

void HelpPageController::setQuery(const QString &query)
{
    // Compares the text as typed, so adding a trailing blank still passes and emits both signals,
    // though no question changes state.
    if (m_query == query)
        return;
    // Has to be read before m_query changes, since searching() looks at that member.
    const bool wasSearching = searching();
    m_query = query;
    const QString q = normalised(query);
    // Starting or ending a search replaces the list: every question shown starts as a
    // search shows it (open) or as browsing does (closed). Within a search, a question
    // that stays keeps its state and one that comes into view opens.
    const bool listReplaced = wasSearching != searching();
    const QList<FaqEntry> &entries = helpEntries();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const bool shown = entryMatches(entries[i], q);
        // m_shown still holds the previous query's result here, which is how a question coming
        // into view is recognised. Going from "" to "pin" opens every match; closing one and
        // typing on leaves it closed as long as it matches; emptying the field closes them all.
        if (shown && (!m_shown[i] || listReplaced))
            m_open[i] = !q.isEmpty();
        m_shown[i] = shown;
    }
    // Emitted only after the loop, so bindings that read the flags on either signal see the
    // finished result and not a mix of two queries.
    Q_EMIT queryChanged();
    Q_EMIT entriesChanged();
}

void HelpPageController::toggleEntry(int index)
{
    // A hidden question ignores the call. Its open flag may be out of date, but setQuery sets it
    // again before the question reappears.
    if (index < 0 || index >= m_open.size() || !m_shown[index])
        return;
    m_open[index] = !m_open[index];
    Q_EMIT entriesChanged();
}

QVariantList HelpPageController::sections() const
{
    QVariantList out;
    // The empty query matches every entry; the property is declared constant, so m_query must not
    // influence this result.
    for (const HelpSection &section : matchHelpEntries(QString())) {
        QVariantList entries;
        // indexOf returns the first equal entry, so two identical entries would share an index and
        // toggle together; entries therefore have to differ in at least one field.
        for (const FaqEntry &entry : section.entries)
            entries.append(QVariantMap{{QStringLiteral("index"), int(helpEntries().indexOf(entry))},
                                       {QStringLiteral("question"), entry.question},
                                       {QStringLiteral("answer"), entry.answer}});
        out.append(QVariantMap{{QStringLiteral("name"), section.name}, {QStringLiteral("entries"), entries}});
    }
    return out;
}

QVariantList HelpPageController::sectionsShown() const
{
    QVariantList out;
    const QList<FaqEntry> &entries = helpEntries();
    // Walks the sections in the same order as sections(), so position n in one result describes
    // position n in the other.
    for (const HelpSection &section : matchHelpEntries(QString())) {
        bool any = false;
        for (qsizetype i = 0; i < entries.size(); ++i)
            any = any || (m_shown[i] && entries[i].section == section.name);
        out.append(any);
    }
    return out;
}

QVariantList HelpPageController::entryStates() const
{
    QVariantList out;
    const QList<FaqEntry> &entries = helpEntries();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        bool shownAbove = false;
        // Looks only at shown entries further up, so the first visible question of a section gets
        // no divider. While browsing, entry 3 opens "Devices" and has none, whereas entry 4 has
        // one; if a search hides entry 3, entry 4 loses its divider.
        for (qsizetype j = 0; j < i; ++j)
            shownAbove = shownAbove || (m_shown[j] && entries[j].section == entries[i].section);
        out.append(QVariantMap{{QStringLiteral("shown"), m_shown[i]},
                               {QStringLiteral("open"), m_shown[i] && m_open[i]},
                               {QStringLiteral("divider"), m_shown[i] && shownAbove}});
    }
    return out;
}

bool HelpPageController::searching() const
{
    return !normalised(m_query).isEmpty();
}

bool HelpPageController::nothingFound() const
{
    // Reads the flags setQuery left behind and does not match again.
    return !m_shown.contains(true);
}

QString HelpPageController::nothingFoundText() const
{
    // Quotes the query as typed, with its capitals and blanks, not the normalised form used for
    // matching.
    return QStringLiteral("Nothing found for \"") + m_query + QStringLiteral("\". Try other words, or write to us below.");
}

QVariantList HelpPageController::steps() const
{
    QVariantList out;
    int number = 1;
    // The texts are decoded as UTF-8 because one contains curly quotation marks, which Latin-1
    // decoding would garble; the icon names are plain ASCII.
    for (const StartStep &step : kSteps)
        out.append(QVariantMap{{QStringLiteral("icon"), QString::fromLatin1(step.icon)},
                               {QStringLiteral("title"), QString::fromUtf8(step.title)},
                               {QStringLiteral("text"), QString::fromUtf8(step.text)},
                               {QStringLiteral("number"), QString::number(number++)},
                               {QStringLiteral("page"), step.page}});
    return out;
}

void HelpPageController::openStep(int index)
{
    if (index < 0 || index >= int(std::size(kSteps)))
        return;
    // Calling an empty std::function throws, so a selectPage that was cleared makes the tap do
    // nothing. With it set, openStep(1) passes on page 2, the value stored in the step, not the
    // index.
    if (selectPage)
        selectPage(kSteps[index].page);
}

} // namespace halcyne
