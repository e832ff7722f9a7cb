// The child screens' rules in C++: the home's texts, the website address, the ask
// sheet, the PIN pad, and the home's refreshes against a scripted backend.

#include "scripted_backend.h"

#include "child/access/parent_access_controller.h"
#include "child/access/pin_pad_layout.h"
#include "child/ask/child_request_controller.h"
#include "child/ask/website_host.h"
#include "child/home/child_home_controller.h"
#include "child/home/child_home_texts.h"
#include "child/protection/child_protection.h"
#include "foundation/platform/app_activation.h"
#include "foundation/platform/clock_format.h"
#include "foundation/platform/haptics.h"
#include "foundation/ui/presenters.h"
#include "foundation/ui/ui_clock.h"

#include "await_task.h"

#include <QSignalSpy>
#include <QTest>

using namespace halcyne;
using namespace halcyne::test;

namespace {

// Malformed text throws from `Json::parse`, so a typing slip in a test's JSON fails that test
// instead of passing as null.
Json parse(const char *text)
{
    return Json::parse(text);
}

// One scripted answer of the PIN check, shared between a test and the running coroutine. The
// coroutine records the secret it got in `checked`, waits on `held`, and only then reads `accept`,
// so a test can decide the outcome while the pad is still busy.
struct VerifyScript {
    std::shared_ptr<HeldCall> held = std::make_shared<HeldCall>();
    QString checked;
    bool accept = false;
};

// Takes the script by value so that the suspended coroutine keeps it alive. An empty optional
// means the secret was accepted; a text is the error the pad is to show.
QCoro::Task<std::optional<QString>> scriptedVerify(std::shared_ptr<VerifyScript> script, QString secret)
{
    // Stored before the wait, so the recorded secret is the one handed over at submit.
    script->checked = secret;
    co_await qCoro(script->held.get(), &HeldCall::released);
    if (script->accept)
        co_return std::nullopt;
    co_return QStringLiteral("That PIN or code is not correct.");
}

// The `co_return` after the throw is never reached, but it makes this function a coroutine.
// Without it the exception would leave at the call itself instead of travelling inside the task to
// whoever awaits it.
QCoro::Task<std::optional<QString>> failingVerify()
{
    throw std::runtime_error("boom");
    co_return std::nullopt;
}

// The fixed "now" of the time texts. An unlock until 17:05 UTC lies 2 h 5 min ahead of it and one
// until 14:00 UTC ended an hour before, whatever the real date is.
const QDateTime kNow = QDateTime(QDate(2026, 3, 10), QTime(15, 0), Qt::UTC);

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot with a matching
// `_data` slot once for each row. The tests share one backend, reached through the
// `ChildProtection` singleton, along with the toast queue and haptics, so `init` has to reset all
// of these between runs.
class TestChildRules : public QObject {
    Q_OBJECT

    ScriptedBackend backend;
    // The toasts in the order they appeared, filled by the listener that `initTestCase` connects.
    QStringList shownToasts;

private slots:
    void initTestCase()
    {
        // The singleton gets the member's address once. `init` may therefore replace the backend's
        // contents but must not move it to another object.
        ChildProtection::instance().setBackendForTesting(&backend);
        connect(&ToastQueue::instance(), &ToastQueue::changed, this, [this] {
            // `changed` can also be emitted without a new toast, so an entry is added only when
            // the serial differs from the last one seen. The serial is remembered across tests,
            // while the list starts empty in each.
            static int lastSerial = 0;
            if (ToastQueue::instance().serial() != lastSerial) {
                lastSerial = ToastQueue::instance().serial();
                shownToasts.append(ToastQueue::instance().text());
            }
        });
        ToastQueue::instance().durationMs = 1; // each toast gives way at once
    }
    // Runs before each test function and before each data row.
    void init()
    {
        // Assignment drops the scripted answers, held calls and counters of the previous test,
        // while the address registered with `ChildProtection` stays valid.
        backend = ScriptedBackend();
        // The queue is emptied before the list, so that nothing signalled by the clearing can
        // remain in `shownToasts`.
        ToastQueue::instance().clear();
        shownToasts.clear();
        Haptics::instance().resetCounts();
    }

    // ---- The home's texts ----

    void statusLine_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("line");
        // The rows fix the order of precedence: a pause comes first, then used-up minutes, then
        // the schedule. This status is both paused and locked, and the pause supplies the text.
        QTest::newRow("paused wins over locked")
            << R"({"paused_until":"2026-03-10T16:00:00Z","state":"locked","schedule":"Bedtime"})"
            << "A parent paused Halcyne for a little while.";
        QTest::newRow("schedule, minutes left") << R"({"state":"locked","schedule":"Bedtime","minutes_left":20})"
                                                << "It's Bedtime. Time for a break.";
        QTest::newRow("schedule, no limit") << R"({"state":"locked","schedule":"Bedtime","minutes_left":null})"
                                            << "It's Bedtime. Time for a break.";
        // Only 0 counts as used up and then hides the schedule's name. The 20 and the null in the
        // rows above leave the schedule as the reason.
        QTest::newRow("minutes used up during a schedule")
            << R"({"state":"locked","schedule":"Bedtime","minutes_left":0})" << "Today's screen time is used up.";
        QTest::newRow("used up, no schedule") << R"({"state":"locked","minutes_left":0})"
                                              << "Today's screen time is used up.";
        QTest::newRow("restricted") << R"({"state":"restricted","schedule":"School"})"
                                    << "School: only some apps work right now.";
        QTest::newRow("open") << R"({"state":"open"})" << "Halcyne is keeping this device safe.";
        // A null `paused_until` means not paused, and a status without a `state` falls through to
        // the ordinary line.
        QTest::newRow("paused null") << R"({"paused_until":null})" << "Halcyne is keeping this device safe.";
    }
    void statusLine()
    {
        QFETCH(QString, status);
        QFETCH(QString, line);
        QCOMPARE(childStatusLine(Json::parse(status.toStdString())), line);
    }

    void timeLeftAndGreeting()
    {
        // 95 minutes are 1 × 60 + 35. Hours are written even when they are 0, so 45 becomes "0h
        // 45m".
        QCOMPARE(timeLeftFigure(parse(R"({"minutes_left":95})")), QStringLiteral("1h 35m"));
        QCOMPARE(timeLeftFigure(parse(R"({"minutes_left":45})")), QStringLiteral("0h 45m"));
        // 0 and null must stay apart: 0 is a limit with nothing left, null is no limit at all.
        QCOMPARE(timeLeftFigure(parse(R"({"minutes_left":0})")), QStringLiteral("0h 0m"));
        QCOMPARE(timeLeftCaption(parse(R"({"minutes_left":0})")), QStringLiteral("left today"));
        QCOMPARE(timeLeftFigure(parse(R"({"minutes_left":null})")), QStringLiteral("No limit today"));
        // A missing key reads the same as null.
        QCOMPARE(timeLeftCaption(parse(R"({})")), QStringLiteral("Enjoy, and take breaks"));
        QCOMPARE(childGreeting(parse(R"({"child":{"name":"Mia"}})")), QStringLiteral("Hi Mia!"));
        // With no child, and so no name, the greeting falls back to "there".
        QCOMPARE(childGreeting(parse(R"({"child":null})")), QStringLiteral("Hi there!"));
    }

    void blockedAgo_data()
    {
        QTest::addColumn<qint64>("ageSeconds"); // -1: no time
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << qint64(-1) << "Blocked";
        // A negative age puts the block ten minutes after `kNow`, as when two clocks disagree. The
        // text must not show a negative time.
        QTest::newRow("future") << qint64(-600) << "Blocked just now";
        QTest::newRow("59 s") << qint64(59) << "Blocked just now";
        // 330 seconds are five and a half minutes; part units are cut off, not rounded.
        QTest::newRow("5 min") << qint64(5 * 60 + 30) << "Blocked 5 min ago";
        QTest::newRow("60 min") << qint64(3600) << "Blocked 1 h ago";
        // One minute short of a day still counts in whole hours: 86340 / 3600 gives 23.
        QTest::newRow("23 h 59") << qint64(23 * 3600 + 59 * 60) << "Blocked 23 h ago";
        QTest::newRow("24 h") << qint64(24 * 3600) << "Blocked yesterday";
        // From 24 hours on the text no longer changes, however old the block is.
        QTest::newRow("9 days") << qint64(9 * 86400) << "Blocked yesterday";
    }
    void blockedAgo()
    {
        QFETCH(qint64, ageSeconds);
        QFETCH(QString, text);
        // -1 is the marker for a null time, so it can't also serve as an age of one second in the
        // future; the future row uses -600.
        const Json at = ageSeconds == -1 ? Json() : Json(isoUtc(kNow.addSecs(-ageSeconds)));
        QCOMPARE(formatBlockedAgo(at, kNow), text);
        // Text that is no time is treated like a missing one. This check doesn't depend on the row
        // and is repeated with each.
        QCOMPARE(formatBlockedAgo(Json("yesterday-ish"), kNow), QStringLiteral("Blocked"));
    }

    // Only a pending request hides its block: a.com was denied, so it stays and can be asked for
    // again.
    void recentBlocksLeaveOutWhatWasAskedFor()
    {
        const Json status = parse(R"({"recent_blocks":[
            {"subject":"a.com"},{"subject":"asked.com"},{"subject":"b.com"},{"subject":"c.com"},
            {"subject":"d.com"},{"subject":"e.com"}]})");
        const Json requests = parse(R"([{"status":"pending","subject":"asked.com"},
                                        {"status":"denied","subject":"a.com"}])");
        // The filter comes before the cut to four. Six blocks without asked.com leave a, b, c, d
        // and e, of which the first four show. Cutting first would keep a, asked, b and c, and
        // then only three would remain.
        const Json shown = visibleRecentBlocks(status, requests);
        QCOMPARE(shown.size(), std::size_t(4));
        QCOMPARE(jsonText(shown[0], "subject"), QStringLiteral("a.com"));
        QCOMPARE(jsonText(shown[1], "subject"), QStringLiteral("b.com"));
        // A status without `recent_blocks` gives an empty list, not an error.
        QCOMPARE(visibleRecentBlocks(parse("{}"), requests).size(), std::size_t(0));
    }

    void requestRows_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("answer");
        QTest::newRow("time pending") << R"({"kind":"time","minutes":30,"status":"pending"})" << "30 more minutes"
                                      << "Waiting for your parent";
        // 90 minutes are split as 1 × 60 + 30. A time request carries its minutes in the title
        // instead, so its answer line doesn't repeat them.
        QTest::newRow("site pending with minutes")
            << R"({"kind":"website","subject":"x.com","minutes":90,"status":"pending"})" << "Unlock x.com"
            << "Waiting for your parent · asked for 1 h 30 min";
        // 0 minutes adds no "asked for" part. The row also has no `status`, which reads as still
        // waiting.
        QTest::newRow("unlock asked for 0 minutes") << R"({"kind":"website","subject":"x.com","minutes":0})"
                                                    << "Unlock x.com" << "Waiting for your parent";
        // An empty label counts as none, so the title falls back to a general wording.
        QTest::newRow("app without label") << R"({"kind":"app","label":"","status":"denied"})" << "Unlock an app"
                                           << "Your parent said not now";
        QTest::newRow("approved unlock ahead")
            << R"({"kind":"app","label":"Minecraft","status":"approved","valid_until":"2026-03-10T17:05:00Z"})"
            << "Unlock Minecraft" << "Unlocked until @17:05";
        QTest::newRow("approved unlock ended")
            << R"({"kind":"website","subject":"x.com","status":"approved","valid_until":"2026-03-10T14:00:00Z"})"
            << "Unlock x.com" << "Was unlocked, now ended";
        // An end that can't be read leaves the plain yes, without claiming that the unlock runs or
        // has ended.
        QTest::newRow("approved unlock, bad end")
            << R"({"kind":"website","subject":"x.com","status":"approved","valid_until":"soon"})" << "Unlock x.com"
            << "Your parent said yes";
        // The minutes arrive here as a string and must read the same as the number 15.
        QTest::newRow("approved time") << R"({"kind":"time","minutes":"15","status":"approved"})"
                                       << "15 more minutes" << "Your parent said yes";
        QTest::newRow("expired") << R"({"kind":"time","minutes":15,"status":"expired"})" << "15 more minutes"
                                 << "No answer in time";
    }
    void requestRows()
    {
        QFETCH(QString, request);
        QFETCH(QString, title);
        QFETCH(QString, answer);
        const Json r = Json::parse(request.toStdString());
        QCOMPARE(requestRowTitle(r), title);
        // The '@' stands only in the expected column. It marks a text whose hour depends on the
        // time zone of the machine, so it can't be written into the table.
        if (answer.contains(QLatin1Char('@'))) {
            // The end as a local time of day, in the form the system asks for.
            const QTime end = QDateTime(QDate(2026, 3, 10), QTime(17, 5), Qt::UTC).toLocalTime().time();
            setUses24HourClockForTesting(true);
            QCOMPARE(requestAnswerLine(r, kNow), QStringLiteral("Unlocked until ") + end.toString(QStringLiteral("HH:mm")));
            setUses24HourClockForTesting(false);
            // Only the ending is compared, because the hour before it depends on the time zone.
            // Hour 12 belongs to PM.
            QVERIFY(requestAnswerLine(r, kNow).endsWith(end.hour() >= 12 ? QStringLiteral("PM") : QStringLiteral("AM")));
            // Removes the override, so later tests get the clock form from the system again.
            setUses24HourClockForTesting(std::nullopt);
        } else {
            QCOMPARE(requestAnswerLine(r, kNow), answer);
        }
    }

    void clockFormFromTheLocale()
    {
        QVERIFY(uses24HourClockFromFormat(QStringLiteral("HH:mm")));
        QVERIFY(!uses24HourClockFromFormat(QStringLiteral("h:mm AP")));
        QVERIFY(!uses24HourClockFromFormat(QStringLiteral("h:mm a")));
        // The quoted word contains a lower-case h, the letter a 12-hour format uses for its hours.
        QVERIFY(uses24HourClockFromFormat(QStringLiteral("HH 'Uhr' mm"))); // quoted text is no marker
    }

    void answerToasts()
    {
        // An approved time request names the amount granted; an approved unlock names the app's
        // label or the site.
        QCOMPARE(answerToastText(parse(R"({"kind":"time","minutes":30,"status":"approved"})")),
                 QStringLiteral("Your parent said yes: 30 more minutes."));
        QCOMPARE(answerToastText(parse(R"({"kind":"app","label":"Minecraft","status":"approved"})")),
                 QStringLiteral("Your parent said yes! Minecraft is unlocked."));
        // An expired request gets the wording of a refusal here, while its row in the list says
        // "No answer in time".
        QCOMPARE(answerToastText(parse(R"({"kind":"website","subject":"x.com","status":"expired"})")),
                 QStringLiteral("Your parent said not now to x.com."));
    }

    // ---- The website address ----

    void websiteHost_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("host"); // empty: refused
        QTest::newRow("scheme, capitals, path, query") << "  HTTPS://Www.Example.COM/Path/To?q=1#top " << "www.example.com";
        QTest::newRow("bare") << "example.com" << "example.com";
        // The user name before '@' and the port after ':' are no part of the host.
        QTest::newRow("port and user") << "http://kid@games.example.org:8080/x" << "games.example.org";
        QTest::newRow("no scheme with path") << "Example.com/videos?list=2" << "example.com";
        // A label with other than ASCII letters comes out in its punycode form.
        QTest::newRow("unicode to ascii") << "Bücher.example" << "xn--bcher-kva.example";
        // This row and the next mark the shortest length: four characters with a dot pass, three
        // don't.
        QTest::newRow("4 characters with a dot") << "a.co" << "a.co";
        QTest::newRow("3 characters with a dot") << "a.b" << "";
        QTest::newRow("no dot") << "localhost" << "";
        QTest::newRow("empty") << "   " << "";
        QTest::newRow("script url") << "javascript:alert(1)" << "";
        QTest::newRow("spaces inside") << "my site.com" << "";
        QTest::newRow("underscore label") << "bad_label.example.com" << "";
        QTest::newRow("empty label") << "a..example.com" << "";
    }
    void websiteHost()
    {
        QFETCH(QString, typed);
        QFETCH(QString, host);
        const auto result = websiteHostFromInput(typed);
        // A refusal is an empty optional and is compared as an empty string, which is what the
        // rows hold for it.
        QCOMPARE(result.value_or(QString()), host);
    }

    // ---- The ask sheet ----

    void askSheetKinds()
    {
        // The kind sets the starting minutes, the presets, the maximum and whether the rest of the
        // day may be asked for. A subject given to a time request has no effect on its texts.
        ChildRequestController time;
        time.setKind(QStringLiteral("time"));
        time.setSubject(QStringLiteral("ignored.com"));
        QCOMPARE(time.minutes(), 60);
        QCOMPARE(time.sendLabel(), QStringLiteral("Ask for 1 hour"));
        QCOMPARE(time.presets(), (QVariantList{15, 30, 45, 60, 90}));
        QVERIFY(!time.allowRestOfToday());
        QCOMPARE(time.maxMinutes(), 240);

        ChildRequestController app;
        app.setKind(QStringLiteral("app"));
        app.setSubject(QStringLiteral("ios.com.game"));
        // An app starts at 120 minutes and may go up to 720, against 60 and 240 for a time
        // request.
        QCOMPARE(app.minutes(), 120);
        QCOMPARE(app.headerTitle(), QStringLiteral("Unlock this app"));
        QCOMPARE(app.appDetail(), QString()); // an "ios." id is no detail
        app.setLabel(QStringLiteral("Game"));
        QCOMPARE(app.headerSubtitle(), QStringLiteral("Your parent gets a message and can open Game for you."));
        app.setSubject(QStringLiteral("Game"));
        QCOMPARE(app.appDetail(), QString()); // equal to the label
        app.setSubject(QStringLiteral("com.example.game"));
        // An id is shown as detail when it adds something: it has no "ios." prefix and differs
        // from the label.
        QCOMPARE(app.appDetail(), QStringLiteral("com.example.game"));
        QCOMPARE(app.sendLabel(), QStringLiteral("Send request"));
        QVERIFY(app.allowRestOfToday());
        QCOMPARE(app.maxMinutes(), 720);
    }

    void askSheetWebsite()
    {
        ChildRequestController sheet;
        sheet.setKind(QStringLiteral("website"));
        sheet.setSubject(QStringLiteral("games.example.com"));
        QCOMPARE(sheet.websiteText(), QStringLiteral("games.example.com"));
        QCOMPARE(sheet.headerTitle(), QStringLiteral("Unlock games.example.com"));
        // With an address already filled in, the field doesn't take the focus; `askSheetNote`
        // checks the empty sheet, where it does.
        QVERIFY(!sheet.focusWebsiteAtOnce());

        sheet.setWebsiteText(QStringLiteral("nodot"));
        // A refused address gives a null result and an error text but doesn't use up the sheet:
        // the corrected address below is still accepted.
        QVERIFY(sheet.submit().isNull());
        QCOMPARE(sheet.websiteError(), QStringLiteral("Type the website address, like example.com"));
        sheet.setWebsiteText(QStringLiteral("HTTP://Videos.Example.ORG/watch?v=1"));
        QCOMPARE(sheet.websiteError(), QString()); // typing clears it

        // 0 is a valid choice and must reach the result as 0, not be replaced by the default.
        sheet.setMinutes(0);
        sheet.setNote(QStringLiteral("  For homework  "));
        const QVariantMap result = sheet.submit().toMap();
        // The result carries the host taken from the typed text, not the subject the sheet was
        // opened with.
        QCOMPARE(result.value(QStringLiteral("subject")).toString(), QStringLiteral("videos.example.org"));
        QCOMPARE(result.value(QStringLiteral("minutes")).toInt(), 0);
        // The note is trimmed and goes out under the key `message`.
        QCOMPARE(result.value(QStringLiteral("message")).toString(), QStringLiteral("For homework"));
        QVERIFY(sheet.submit().isNull()); // the ask goes out once
    }

    void askSheetNote()
    {
        ChildRequestController sheet;
        sheet.setNote(QString(250, QLatin1Char('x')));
        // Longer notes are cut to 200 characters, not refused.
        QCOMPARE(sheet.note().size(), 200);
        sheet.setNote(QStringLiteral("typed"));
        // A quick reason replaces what was typed; it isn't added to it.
        sheet.useQuickReason(QStringLiteral("For homework"));
        QCOMPARE(sheet.note(), QStringLiteral("For homework"));
        ChildRequestController empty;
        empty.setKind(QStringLiteral("website"));
        QVERIFY(empty.focusWebsiteAtOnce());
        QCOMPARE(empty.headerTitle(), QStringLiteral("Unlock a website"));
    }

    // ---- The PIN pad ----

    void pinDigits()
    {
        ParentAccessController pad;
        for (const char *d : {"1", "2", "3"})
            pad.appendDigit(QString::fromLatin1(d));
        // Three digits are one short of the minimum, so `submit` returns without starting a check
        // and without an error.
        QVERIFY(!pad.canSubmit());
        pad.submit();
        QVERIFY(!pad.busy());
        QCOMPARE(pad.hintText(), QString());
        for (const char *d : {"4", "5", "6", "7", "8", "9"})
            pad.appendDigit(QString::fromLatin1(d));
        QCOMPARE(pad.digitsForTesting(), QStringLiteral("12345678")); // a ninth is ignored
        QCOMPARE(pad.dotCount(), 8);
        pad.appendDigit(QStringLiteral("x"));
        QCOMPARE(pad.digitCount(), 8);
        pad.deleteDigit();
        QCOMPARE(pad.digitsForTesting(), QStringLiteral("1234567"));
        pad.clearDigits();
        QCOMPARE(pad.digitCount(), 0);
        // Four dots are the least shown, even with no digit entered; beyond four, there is one dot
        // for each digit.
        QCOMPARE(pad.dotCount(), 4);
        QCOMPARE(pad.hintText(), QStringLiteral("PIN: 4 to 8 digits · Unlock code: 8 digits"));
        // The ignored ninth digit, the refused letter and `clearDigits` give no key press: 3 + 5
        // digits and one delete make 9.
        QCOMPARE(Haptics::instance().playCount(Haptics::KeyPress), 9); // 8 digits taken and one delete
    }

    // Plays two rounds on one pad, a rejected 2468 and then an accepted 1357, to show that the
    // secret in the final result is the one that was checked.
    void pinSecretIsWhatWasSubmitted()
    {
        ParentAccessController pad;
        auto script = std::make_shared<VerifyScript>();
        auto held = script->held;
        // These references point into the script, which the local `script` keeps alive for the
        // whole test, so they show what the coroutine writes and change what it reads.
        QString &checked = script->checked;
        bool &accept = script->accept;
        pad.setVerifier([script](QString secret) { return scriptedVerify(script, std::move(secret)); });
        for (const char *d : {"2", "4", "6", "8"})
            pad.appendDigit(QString::fromLatin1(d));
        pad.submit();
        QVERIFY(pad.busy());
        // While the check runs nothing changes the secret, and a second submit waits.
        pad.appendDigit(QStringLiteral("1"));
        pad.deleteDigit();
        pad.clearDigits();
        // The key counts as handled although the digits stay locked during the check.
        QVERIFY(pad.handleKey(Qt::Key_Backspace, QString()));
        pad.submit();
        QCOMPARE(pad.digitsForTesting(), QStringLiteral("2468"));
        held->release();
        QTRY_VERIFY(!pad.busy());
        QCOMPARE(checked, QStringLiteral("2468"));
        QCOMPARE(pad.pinError(), QStringLiteral("That PIN or code is not correct."));
        // A rejection empties the pad, so the next try starts from the first digit.
        QCOMPARE(pad.digitCount(), 0);
        QCOMPARE(Haptics::instance().playCount(Haptics::Rejected), 1);
        // This digit is kept: with 3, 5 and 7 below it forms the second code, 1357.
        pad.appendDigit(QStringLiteral("1")); // the first digit clears the red text
        QCOMPARE(pad.pinError(), QString());

        accept = true;
        for (const char *d : {"3", "5", "7"})
            pad.appendDigit(QString::fromLatin1(d));
        QVERIFY(pad.handleKey(Qt::Key_Enter, QString()));
        // The same held call serves both rounds; the second check waits for this second release.
        held->release();
        QTRY_VERIFY(pad.menuShown());
        QCOMPARE(Haptics::instance().playCount(Haptics::Accepted), 1);
        QVERIFY(!pad.handleKey(Qt::Key_5, QStringLiteral("5"))); // keys do nothing on the menu

        QSignalSpy finished(&pad, &ParentAccessController::finished);
        pad.finish(QStringLiteral("pause"), 15);
        pad.finish(QStringLiteral("exit")); // one choice only
        QCOMPARE(finished.size(), 1);
        const QVariantMap result = finished[0][0].toMap();
        QCOMPARE(result.value(QStringLiteral("action")).toString(), QStringLiteral("pause"));
        QCOMPARE(result.value(QStringLiteral("minutes")).toInt(), 15);
        // The accepted secret travels with the chosen action, so the pad has to keep it while the
        // menu is open.
        QCOMPARE(result.value(QStringLiteral("secret")).toString(), QStringLiteral("1357"));
    }

    void pinKeys()
    {
        ParentAccessController pad;
        QVERIFY(pad.handleKey(Qt::Key_1, QStringLiteral("1")));
        QVERIFY(pad.handleKey(Qt::Key_2, QStringLiteral("2"))); // a keypad digit brings its text too
        // False leaves the key to others, while true means that the pad has taken it.
        QVERIFY(!pad.handleKey(Qt::Key_A, QStringLiteral("a")));
        QVERIFY(pad.handleKey(Qt::Key_Backspace, QString()));
        QCOMPARE(pad.digitsForTesting(), QStringLiteral("1"));
        // Return is taken by the pad even when there is nothing to submit yet.
        QVERIFY(pad.handleKey(Qt::Key_Return, QString())); // too few digits: nothing
        QVERIFY(!pad.busy());
    }

    void verifyThroughProtection_data()
    {
        QTest::addColumn<QString>("code"); // the backend's error code; empty: accepted
        QTest::addColumn<QString>("shown");
        QTest::newRow("accepted") << "" << "";
        QTest::newRow("service without verify") << "bad_action" << "";
        QTest::newRow("wrong") << "wrong_pin" << "That PIN or code is not correct.";
        QTest::newRow("locked") << "locked" << "Too many tries.";
    }
    void verifyThroughProtection()
    {
        QFETCH(QString, code);
        QFETCH(QString, shown);
        // Captures by value, because the backend member keeps this function after the test has
        // returned. Any non-empty code is thrown as a service error; an empty one answers
        // normally.
        backend.parentAction = [code, shown](QString, QString action, qint64) -> BackendJson {
            if (!code.isEmpty())
                throw LocalServiceError(code, shown.isEmpty() ? QStringLiteral("Unknown action.") : shown);
            return BackendJson{{"status", "ok"}, {"action", action.toStdString()}};
        };
        const auto result = await(ParentAccessController::verifyParentCode(QStringLiteral("1234")));
        QCOMPARE(result.value_or(QString()), shown);
        // The check reaches the backend as exactly one call with the action "verify".
        QCOMPARE(backend.actions, QStringList{QStringLiteral("verify")});
    }

    void unexpectedVerifyFailureIsShown()
    {
        ParentAccessController pad;
        pad.setVerifier([](QString) { return failingVerify(); });
        for (const char *d : {"1", "2", "3", "4"})
            pad.appendDigit(QString::fromLatin1(d));
        pad.submit();
        QTRY_VERIFY(!pad.busy());
        // The exception's own text, "boom", is not shown. The pad must also stop being busy, or it
        // could never be used again.
        QCOMPARE(pad.pinError(), QStringLiteral("Something went wrong."));
    }

    // The pad in the room its sheet gives it (here 9/16 of the window less 22 px), with
    // a 60 px header; "fits" means the whole pad shows without scrolling.
    void pinPadLayout_data()
    {
        QTest::addColumn<qreal>("windowHeight");
        QTest::addColumn<qreal>("padWidth");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<qreal>("keyHeight");
        QTest::addColumn<bool>("fits");
        // The keypad is at most 320 px wide; less 24 px of spacing that leaves three keys of about
        // 98.7 px.
        const qreal wideKey = (320.0 - 24) / 3; // keys of the widest keypad
        // A roomy key is its width / 1.45, about 68 px high; a compact one is its width / 2, about
        // 49.3 px.
        QTest::newRow("tall window: roomy") << 1100.0 << 596.0 << false << wideKey / 1.45 << true;
        QTest::newRow("840 px window: compact, keys at their ratio") << 840.0 << 596.0 << true << wideKey / 2 << true;
        // The room is 760 × 9 / 16 - 22 = 405.5 px. The fixed parts, among them the 60 px header,
        // add up to 230, which leaves 175.5 px for four rows: 43.9 px each, less than the 49.3 px
        // of the ratio.
        QTest::newRow("narrow 760 px window: keys give up height")
            << 760.0 << 376.0 << true << (760.0 * 9 / 16 - 22 - (16 + 60 + 14 + 16 + 34 + 24 + 12 + 54)) / 4 << true;
        // The room is 338 px, and after the fixed 230 only 27 px would be left for each row. The
        // minimum height wins over fitting.
        QTest::newRow("smallest window: keys keep an easy size, the sheet scrolls")
            << 640.0 << 376.0 << true << qreal(PinPadLayout::kMinKeyHeight) << false;
        // The narrow pad gives keys of (200 - 24) / 3 = 58.7 px, so the ratio asks for 29.3 px.
        // The room would allow about 35.4 px, so here the width decides.
        QTest::newRow("under 720 px always compact, even with room")
            << 700.0 << 200.0 << true << (200.0 - 24) / 3 / 2 << true;
    }
    void pinPadLayout()
    {
        QFETCH(qreal, windowHeight);
        QFETCH(qreal, padWidth);
        PinPadLayout layout;
        layout.setWindowHeight(windowHeight);
        // The same share of the window is written out in the row for 760 px; both have to change
        // together, as does the header height of 60 below.
        layout.setRoom(windowHeight * 9 / 16 - 22);
        layout.setPadWidth(padWidth);
        layout.setHeaderHeight(60);
        layout.setMessageTextHeight(18);
        // `QTEST` compares with the named column of the current row.
        QTEST(layout.compact(), "compact");
        QTEST(layout.keyHeight(), "keyHeight");
        QTEST(layout.padHeight() <= layout.room(), "fits");
        // A pad of 376 px is capped at 320, while one of 200 px is used as it is.
        QCOMPARE(layout.keyWidth(), (std::min<qreal>(320, padWidth) - 24) / 3);
    }

    // ---- The home's refreshes ----

    void olderSlowRefreshIsDropped()
    {
        ChildHomeController home;
        auto slow = std::make_shared<HeldCall>();
        backend.heldStatus.push_back(slow);
        // The backend takes its answer when a call starts, not when it is released. That is why
        // the status can be replaced below while the held call still carries "Old".
        backend.status = parse(R"({"registered":true,"minutes_left":50,"child":{"name":"Old"}})");
        home.refresh(); // held
        backend.status = parse(R"({"registered":true,"minutes_left":20,"child":{"name":"New"}})");
        // No hold is left for this call, so the newer refresh finishes while the older one is
        // still waiting.
        await(home.refreshTask());
        QCOMPARE(home.greeting(), QStringLiteral("Hi New!"));
        // Created after the newer answer was applied, so it counts only what the late one causes.
        QSignalSpy changed(&home, &ChildHomeController::changed);
        slow->release();
        QTRY_COMPARE(backend.heldStatus.size(), std::size_t(0));
        // That nothing happens can't be waited for, so the event loop runs first to give the late
        // answer its chance to be applied.
        QTest::qWait(0);
        QCoreApplication::processEvents();
        QCOMPARE(home.greeting(), QStringLiteral("Hi New!"));
        QCOMPARE(home.timeLeftFigure(), QStringLiteral("0h 20m"));
        QCOMPARE(changed.size(), 0);
        // One for the newer refresh; the dropped one isn't counted.
        QCOMPARE(home.appliedRefreshes(), 1);

        // An older refresh that ends first still shows until the newer one lands.
        auto first = std::make_shared<HeldCall>();
        auto second = std::make_shared<HeldCall>();
        // Holds are used in order: the first refresh waits on `first`, the next on `second`.
        backend.heldStatus = {first, second};
        backend.status = parse(R"({"registered":true,"child":{"name":"First"}})");
        home.refresh();
        backend.status = parse(R"({"registered":true,"child":{"name":"Second"}})");
        home.refresh();
        first->release();
        // The second call is released only after "First" has shown; otherwise the newer answer
        // could overtake it and the older would be dropped.
        QTRY_COMPARE(home.greeting(), QStringLiteral("Hi First!"));
        second->release();
        QTRY_COMPARE(home.greeting(), QStringLiteral("Hi Second!"));
    }

    void answersToastOnceAndFailedListsKeepTheList()
    {
        ChildHomeController home;
        backend.requests = parse(R"([{"id":"r1","kind":"time","minutes":30,"status":"approved"},
                                     {"id":"r2","kind":"website","subject":"x.com","status":"pending"}])");
        await(home.refreshTask());
        QCOMPARE(home.requests()->count(), 2);
        QVERIFY(shownToasts.isEmpty()); // the first list only fills the tracking

        // Only r2 changes, from pending to approved. r1 was already approved in the first list and
        // must stay silent.
        backend.requests[1]["status"] = "approved";
        await(home.refreshTask());
        // The same approval is seen a second time and must not raise a second toast.
        await(home.refreshTask());
        // The whole list is compared, so a repeated toast or one for r1 would fail here too.
        QTRY_COMPARE(shownToasts, QStringList{QStringLiteral("Your parent said yes! x.com is unlocked.")});

        // A list that fails to load keeps the one shown before.
        backend.requestsFail = true;
        await(home.refreshTask());
        QCOMPARE(home.requests()->count(), 2);
        // A failed request list alone doesn't turn the home into an error page.
        QCOMPARE(home.phase(), QStringLiteral("home"));

        // An error of the status replaces the body; the next success brings it back.
        backend.statusError = LocalServiceError(QStringLiteral("not_running"), QStringLiteral("The service is not answering."));
        await(home.refreshTask());
        QCOMPARE(home.phase(), QStringLiteral("error"));
        QCOMPARE(home.errorText(), QStringLiteral("The service is not answering."));
        // The request list still fails from here on, which shows that the phase follows the status
        // alone.
        backend.statusError.reset();
        backend.status = parse(R"({"registered":false})");
        await(home.refreshTask());
        QCOMPARE(home.phase(), QStringLiteral("notProtected"));
    }

    void unexpectedRefreshFailureIsShown()
    {
        ChildHomeController home;
        backend.status = Json("not a map but fine");
        backend.steps = Json::array();
        // Behaves like a fresh scripted backend except that the setup steps throw. The `co_return`
        // after the throw makes the override a coroutine, so the failure arrives through its task.
        struct Throwing : ScriptedBackend {
            QCoro::Task<BackendJson> getSetupSteps() override
            {
                throw std::runtime_error("broken");
                co_return BackendJson();
            }
        } throwing;
        ChildProtection::instance().setBackendForTesting(&throwing);
        await(home.refreshTask());
        // Put back before the checks: a failing `QCOMPARE` returns at once, and the singleton
        // would keep a pointer to the local `throwing`.
        ChildProtection::instance().setBackendForTesting(&backend);
        QCOMPARE(home.phase(), QStringLiteral("error"));
        QCOMPARE(home.errorText(), QStringLiteral("Something went wrong."));
    }

    // Last: it leaves a manual clock in place.
    void refreshesEvery20SecondsOnResumeAndOnChanges()
    {
        // Installed before the home exists, so that the home's timer runs on this clock and the
        // test needs no real waiting.
        ManualUiClock *clock = ManualUiClock::installNew();
        {
            ChildHomeController home;
            // Called by hand, as no QML engine creates the home here. It triggers the first
            // refresh.
            home.componentComplete();
            QTRY_COMPARE(backend.statusCalls, 1);
            // One millisecond short of 20 seconds must not refresh yet; the single millisecond
            // below completes the period.
            clock->advance(19999);
            QCoreApplication::processEvents();
            QCOMPARE(backend.statusCalls, 1);
            clock->advance(1);
            QTRY_COMPARE(backend.statusCalls, 2);
            AppActivation::instance().notifyResumed();
            QTRY_COMPARE(backend.statusCalls, 3);
            ChildProtection::instance().bumpRevision(); // a change made through protection
            QTRY_COMPARE(backend.statusCalls, 4);
        }
        // Gone: no timer, no listener.
        QCOMPARE(clock->pending(), 0);
        AppActivation::instance().notifyResumed();
        // Three full periods pass, and with the resume before them the count must stay at 4.
        clock->advance(60000);
        QCoreApplication::processEvents();
        QCOMPARE(backend.statusCalls, 4);
    }

private:
    // For a UTC time the ISO form ends in "Z", the same form the JSON texts in the rows use.
    static std::string isoUtc(const QDateTime &t) { return t.toUTC().toString(Qt::ISODate).toStdString(); }
};

// Runs on a `QCoreApplication`, without a GUI, but with the event loop that the awaited tasks and
// the `QTRY_` checks need.
QTEST_GUILESS_MAIN(TestChildRules)
#include "test_child_rules.moc"
