// The Help and About pages: the answers' search, the support links and what a link
// that cannot be opened does. Help needs no service: these run with none reachable.

#include "pages_fixture.h"

#include "parent/about/support_links.h"
#include "parent/help/help_page.h"

#include "qml_warnings.h"

#include <QDesktopServices>

using namespace halcyne;
using namespace halcyne::test;

// Catches what QDesktopServices::openUrl would hand to a browser or mail program.
class LinkCatcher : public QObject {
    Q_OBJECT
public:
    // The links in the order they were opened. They add up within one test function, so a second
    // click is checked at index 1; init() empties the list before the next function or data row.
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by its name, "open", so it has to stay an invokable slot that
    // takes one QUrl.
    void open(const QUrl &url) { opened.append(url); }
};

// Tests the search and link functions directly first, then the same behaviour through the pages
// with real clicks and keys. The fixture and the link catcher are shared by all test functions:
// init() and cleanup() reset them around each one, and the page tests start the fixture
// themselves.
class TestHelpAbout : public QObject {
    Q_OBJECT

    PagesFixture f;
    LinkCatcher links;

    void openOffline(const QString &page, QSize size = QSize(1280, 900))
    {
        f.start();
        ParentApiClient::instance().setBaseUrlForTesting(deadBaseUrl());
        f.openPage(page, size);
    }
    QStringList shownQuestions()
    {
        // The fixture's search also returns hidden items, so these are filtered out here. The
        // texts come in the order of the item tree, which lets tests compare whole lists.
        QStringList out;
        for (QQuickItem *q : itemsNamed(f.root(), QStringLiteral("faqQuestion")))
            if (q->isVisible())
                out.append(q->property("text").toString());
        return out;
    }

private slots:
    void initTestCase()
    {
        failOnWarnings();
        PagesFixture::initOnce();
        // With these handlers, mailto and https links land in the catcher and start no outside
        // program. Other schemes have no handler here.
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &links, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &links, "open");
    }
    void cleanupTestCase()
    {
        // The handlers point at a member of this object, so they are removed before it is
        // destroyed.
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }
    void init() { links.opened.clear(); }
    // Runs after the tests that never start the fixture too; stop() copes with that, because
    // resetting an empty pointer does nothing.
    void cleanup() { f.stop(); }

    // --- Matching --------------------------------------------------------------------

    void matching_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("sections");
        QTest::addColumn<int>("entries");
        const QStringList all{"Getting started", "Devices", "Rules and time", "Privacy"};
        // A query that is empty once trimmed filters nothing: all four sections come back with
        // their 12 entries.
        QTest::newRow("empty") << "" << all << 12;
        QTest::newRow("only spaces") << "   " << all << 12;
        // Outer spaces and case are ignored, so this matches as "unlock code" and leaves one entry
        // in Devices.
        QTest::newRow("unlock code, shouted") << "  UNLOCK CODE " << QStringList{"Devices"} << 1;
        // The query is looked for as one phrase. "unlock device" finds nothing, although "unlock
        // code" finds an entry about devices.
        QTest::newRow("words not side by side") << "unlock device" << QStringList{} << 0;
        QTest::newRow("only in an answer") << "bedtime" << QStringList{"Rules and time"} << 1;
        // There is a section called Privacy, but a match has to come from an entry's own text.
        QTest::newRow("section names are not searched") << "privacy" << QStringList{} << 0;
    }
    void matching()
    {
        QFETCH(QString, query);
        QStringList names;
        int count = 0;
        // Sections without a match are left out of the result, so the names show which sections
        // matched and the sum of their entries shows how much of them was kept.
        for (const HelpSection &s : matchHelpEntries(query)) {
            names.append(s.name);
            count += int(s.entries.size());
        }
        QTEST(names, "sections");
        QTEST(count, "entries");
    }

    void stepsSelectTheirPages()
    {
        HelpPageController help;
        QList<int> selected;
        help.selectPage = [&](int page) { selected.append(page); };
        // Four calls give three selections: step 0 selects page 0, step 1 page 2 and step 2 page
        // 0, while step 3 selects nothing.
        help.openStep(0);
        help.openStep(1);
        help.openStep(2);
        help.openStep(3);
        // The inner parentheses keep the commas of the braced list from being read as further
        // macro arguments.
        QCOMPARE(selected, (QList<int>{0, 2, 0}));
    }

    // --- Links -------------------------------------------------------------------------

    void onlyHttpsAndPlainMailOpen_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("openable");
        QTest::newRow("site") << "https://olvane.example" << true;
        // A subject is allowed after a single address; the rows below show that a second recipient
        // or a missing address makes the link unopenable.
        QTest::newRow("mail with subject") << "mailto:support@olvane.example?subject=Olvane%20Halcyne%20help" << true;
        QTest::newRow("plain http") << "http://olvane.example" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("two recipients") << "mailto:a@olvane.example,b@evil.example" << false;
        QTest::newRow("no address") << "mailto:?subject=hi" << false;
        QTest::newRow("credentials in the site") << "https://user:pw@olvane.example" << false;
    }
    void onlyHttpsAndPlainMailOpen()
    {
        QFETCH(QString, link);
        QFETCH(bool, openable);
        QCOMPARE(openableLink(link).has_value(), openable);
    }

    void aLinkThatCannotOpenShowsItsAddress()
    {
        ToastQueue::instance().clear();
        // A refused link returns false and leaves a toast with something the user can act on. For
        // mail that is the address part alone: "?subject=x" is dropped from the text.
        QVERIFY(!openLink(QStringLiteral("mailto:a@olvane.example,b@evil.example?subject=x")));
        QCOMPARE(ToastQueue::instance().text(), QStringLiteral("Write to us at a@olvane.example,b@evil.example"));
        // Cleared again so that the next text can only come from the second link.
        ToastQueue::instance().clear();
        QVERIFY(!openLink(QStringLiteral("http://olvane.example")));
        QCOMPARE(ToastQueue::instance().text(), QStringLiteral("Open http://olvane.example in your browser"));
        QVERIFY(links.opened.isEmpty());
    }

    void texts()
    {
        QCOMPARE(SupportLinks::helpMailLink(), QStringLiteral("mailto:support@olvane.example?subject=Olvane%20Halcyne%20help"));
        QCOMPARE(SupportLinks::plainMailLink(), QStringLiteral("mailto:support@olvane.example"));
        QCOMPARE(SupportLinks::siteHost(), QStringLiteral("olvane.example"));
        // The year comes from the date passed in, so a fixed date gives a fixed text.
        QCOMPARE(SupportLinks::closingLine(QDate(2031, 2, 3)), QStringLiteral("© 2031 Olvane Labs. All rights reserved."));
        // The ampersand has to become %26, since a bare one would end the subject and begin
        // another query field.
        QCOMPARE(mailLink(QStringLiteral("a@b.example"), QStringLiteral("Hi & bye?")),
                 QStringLiteral("mailto:a@b.example?subject=Hi%20%26%20bye%3F"));
        QStringList names;
        for (const QVariant &l : SupportLinks::licences())
            names.append(l.toMap().value(QStringLiteral("name")).toString());
        // Each name only has to occur somewhere in an entry, so entries may carry more words
        // around it.
        for (const char *library : {"Qt", "QCoro", "QtKeychain", "OpenSSL", "nlohmann", "ICU", "libqrencode", "libpsl"})
            QVERIFY2(!names.filter(QString::fromLatin1(library)).isEmpty(), library);
    }

    // --- The pages -----------------------------------------------------------------------

    void helpFindsTheUnlockCodeAnswerOffline()
    {
        openOffline(QStringLiteral("HelpPage.qml"));
        QTRY_VERIFY(f.find(QStringLiteral("helpSearch")));
        // The same 12 entries that an empty query matches.
        QCOMPARE(shownQuestions().size(), 12);
        QVERIFY(f.find(QStringLiteral("startHere"))->isVisible());
        for (QQuickItem *a : itemsNamed(f.root(), QStringLiteral("faqAnswer")))
            QVERIFY(!a->isVisible());

        // Typed with the spaces and capitals, so the page's own handling of the raw text is tested
        // along with the matching.
        f.typeInto(f.find(QStringLiteral("helpSearch")), QStringLiteral(" UNLOCK CODE "));
        QTRY_COMPARE(shownQuestions(), QStringList{QStringLiteral("How do I pause or turn off protection on a device?")});
        // find() falls back to a hidden item when no visible one has the name, so a hidden card
        // can be asked for its visibility.
        QVERIFY(!f.find(QStringLiteral("startHere"))->isVisible());
        QVERIFY(f.find(QStringLiteral("helpSection_Devices"))->isVisible());
        QQuickItem *answer = f.find(QStringLiteral("faqAnswer"));
        QVERIFY(answer->isVisible());
        QVERIFY(answer->property("text").toString().contains(QStringLiteral("unlock code")));

        // A tap closes it.
        f.click(f.find(QStringLiteral("faqQuestion")));
        // The search had opened this answer, so the first click closes it.
        QTRY_VERIFY(!f.find(QStringLiteral("faqAnswer"))->isVisible());
    }

    // During a search each question keeps its answer open or closed while it stays on
    // screen, however the query changes around it; a search opens what it shows, and
    // leaving the search shows every question closed.
    void answersKeepTheirStateWhileTheirQuestionStays()
    {
        const QString protect = QStringLiteral("How do I protect my child's device?");
        const QString pause = QStringLiteral("How do I pause or turn off protection on a device?");
        const QString offline = QStringLiteral("Does it work when the device is offline?");
        // Question items are named after their text, but the answers all share one name, so the
        // answer is looked up inside its own question. Both the expanded flag and the visible
        // answer have to agree.
        const auto open = [this](const QString &question) {
            QQuickItem *item = f.find(QStringLiteral("faq_") + question);
            return item && item->isVisible() && item->property("expanded").toBool()
                   && f.findIn(item, QStringLiteral("faqAnswer"))->isVisible();
        };
        openOffline(QStringLiteral("HelpPage.qml"));
        QQuickItem *search = nullptr;
        QTRY_VERIFY((search = f.find(QStringLiteral("helpSearch"))) != nullptr);

        f.typeInto(search, QStringLiteral("cod"));
        QTRY_COMPARE(shownQuestions(), (QStringList{protect, pause}));
        QVERIFY(open(protect) && open(pause));
        // Closed by hand, so that the steps below can tell a kept state from one that the search
        // sets again.
        f.click(f.findIn(f.find(QStringLiteral("faq_") + protect), QStringLiteral("faqQuestion")));
        QTRY_VERIFY(!open(protect));

        // The query grows from "cod" to "code" and matches the same two questions, so neither one
        // leaves the screen: the closed one stays closed and the open one stays open.
        f.typeInto(search, QStringLiteral("e"));
        QCOMPARE(shownQuestions(), (QStringList{protect, pause}));
        QVERIFY(!open(protect));
        QVERIFY(open(pause));

        // "co": questions that come into view during the search open.
        QTest::keyClick(f.view.get(), Qt::Key_Backspace);
        // Two backspaces take "code" through "cod" to "co", which widens the result to nine
        // questions.
        QTest::keyClick(f.view.get(), Qt::Key_Backspace);
        QTRY_COMPARE(shownQuestions().size(), 9);
        QVERIFY(!open(protect));
        QVERIFY(open(pause));
        QVERIFY(open(offline));

        // Select all and one backspace empty the field in a single step, without passing through
        // "c", which would be another search.
        QTest::keyClick(f.view.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(f.view.get(), Qt::Key_Backspace);
        QTRY_COMPARE(shownQuestions().size(), 12);
        QVERIFY(!open(protect));
        // This one was open until now, so it shows that leaving the search closes questions and
        // does not merely keep their state.
        QVERIFY(!open(pause));
        QVERIFY(!open(offline));
    }

    void helpEchoesTheQueryAsPlainText()
    {
        openOffline(QStringLiteral("HelpPage.qml"));
        QTRY_VERIFY(f.find(QStringLiteral("helpSearch")));
        // The trailing space is there on purpose: matching trims the query, but the message has to
        // show it exactly as typed.
        const QString query = QStringLiteral("<b>nope</b> ");
        f.typeInto(f.find(QStringLiteral("helpSearch")), query);
        QQuickItem *text = f.find(QStringLiteral("nothingFoundText"));
        QTRY_VERIFY(text->isVisible());
        QCOMPARE(text->property("text").toString(),
                 QStringLiteral("Nothing found for \"<b>nope</b> \". Try other words, or write to us below."));
        // As plain text the tags appear as characters; a rich text format would turn them into
        // bold type.
        QCOMPARE(text->property("textFormat").toInt(), int(Qt::PlainText));
        QVERIFY(shownQuestions().isEmpty());
        QVERIFY(!f.find(QStringLiteral("startHere"))->isVisible());
        QVERIFY(f.find(QStringLiteral("supportCard"))->isVisible());
    }

    void stepGridColumns_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        // The two rows sit on either side of the breakpoint: the grid goes from one column
        // straight to three.
        QTest::newRow("639") << 639 << 1;
        QTest::newRow("640") << 640 << 3;
    }
    void stepGridColumns()
    {
        QFETCH(int, width);
        openOffline(QStringLiteral("HelpPage.qml"), QSize(width, 900));
        QTRY_VERIFY(f.find(QStringLiteral("stepGrid")));
        QTEST(f.find(QStringLiteral("stepGrid"))->property("columns").toInt(), "columns");
    }

    void stepsSwitchTheShellsPage()
    {
        f.start();
        // Uses a scene of the tests that exposes a shell, because the check reads the shell's
        // selectedPage.
        f.openScene(QStringLiteral("shell_probe.qml"), {{QStringLiteral("pageName"), QStringLiteral("HelpPage")}});
        QObject *shell = f.root()->property("shell").value<QObject *>();
        QVERIFY(shell);
        QTRY_VERIFY(f.find(QStringLiteral("stepCard_1")));
        f.click(f.find(QStringLiteral("stepCard_1")));
        QTRY_COMPARE(shell->property("selectedPage").toInt(), 2);
        // Card 1 has left page 2 selected, so a return to 0 can only come from this second click.
        f.click(f.find(QStringLiteral("stepCard_2")));
        QTRY_COMPARE(shell->property("selectedPage").toInt(), 0);
    }

    void emailSupportOpensAMailWithItsSubject()
    {
        openOffline(QStringLiteral("HelpPage.qml"));
        QTRY_VERIFY(f.find(QStringLiteral("emailSupport")));
        f.click(f.find(QStringLiteral("emailSupport")));
        QTRY_COMPARE(links.opened.size(), 1);
        // Compared fully encoded, since the default form of toString() may show %20 as a space.
        // The next check decodes the subject to make sure that it reads as plain words.
        QCOMPARE(links.opened[0].toString(QUrl::FullyEncoded),
                 QStringLiteral("mailto:support@olvane.example?subject=Olvane%20Halcyne%20help"));
        QCOMPARE(QUrlQuery(links.opened[0]).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                 QStringLiteral("Olvane Halcyne help"));
        f.click(f.find(QStringLiteral("websiteButton")));
        QTRY_COMPARE(links.opened.size(), 2);
        QCOMPARE(links.opened[1].toString(), QStringLiteral("https://olvane.example"));
    }

    void aboutLinksAndTexts_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        // Unlike the steps on the Help page, this grid has a stage in between: two columns from
        // 640, and three at 1000.
        QTest::newRow("639") << 639 << 1;
        QTest::newRow("640") << 640 << 2;
        QTest::newRow("1000") << 1000 << 3;
    }
    void aboutLinksAndTexts()
    {
        QFETCH(int, width);
        openOffline(QStringLiteral("AboutPage.qml"), QSize(width, 900));
        QTRY_VERIFY(f.find(QStringLiteral("promiseGrid")));
        QTEST(f.find(QStringLiteral("promiseGrid"))->property("columns").toInt(), "columns");
        // Compared with a fixed text, so a new version number on the chip needs a change here as
        // well.
        QCOMPARE(f.find(QStringLiteral("versionChip"))->property("label").toString(), QStringLiteral("Version 1.0.0"));
        QCOMPARE(f.find(QStringLiteral("closingLine"))->property("text").toString(),
                 QStringLiteral("© %1 Olvane Labs. All rights reserved.").arg(QDate::currentDate().year()));
        QQuickItem *mail = f.find(QStringLiteral("aboutMailButton"));
        QCOMPARE(mail->property("text").toString(), QStringLiteral("support@olvane.example"));
        QCOMPARE(f.find(QStringLiteral("aboutSiteButton"))->property("text").toString(), QStringLiteral("olvane.example"));
        // This button opens the bare address, without the subject that the Help page's mail button
        // adds.
        f.click(mail);
        QTRY_COMPARE(links.opened.size(), 1);
        QCOMPARE(links.opened[0].toString(), QStringLiteral("mailto:support@olvane.example"));
    }
};

// The moc file is included below because the Q_OBJECT classes are defined in this source file and
// not in a header.
QTEST_MAIN(TestHelpAbout)
#include "test_help_about.moc"
