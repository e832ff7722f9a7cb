// The Requests page: its card texts and rules in C++, and the page in a real QML
// engine against the stand-in cloud, with the child's device agent where an answer
// reaches the device.

#include "pages_fixture.h"

#include "parent/requests/requests_page.h"

#include "qml_warnings.h"

#include <QSignalSpy>

#include <cmath>
#include <limits>

using namespace halcyne;
using namespace halcyne::test;

namespace {

// Builds one entry in the form the page receives. The id is always r1 unless extra replaces it, so
// a test that shows several entries side by side must give them different ids.
QVariantMap request(const QString &kind, const QVariant &minutes, const QString &status, QVariantMap extra = {})
{
    QVariantMap map{{QStringLiteral("id"), QStringLiteral("r1")},
                    {QStringLiteral("kind"), kind},
                    {QStringLiteral("minutes"), minutes},
                    {QStringLiteral("status"), status},
                    {QStringLiteral("created_at"), QStringLiteral("2026-03-05T15:07:00Z")},
                    {QStringLiteral("child_name"), QStringLiteral("Mia")}};
    // Inserting a map overwrites keys that exist, so extra can replace a default such as
    // created_at as well as add a label or an end time.
    map.insert(extra);
    return map;
}

} // namespace

// The text tests call the C++ functions directly and need no server. The page tests go through the
// fixture in a fixed order: start, sign in, then open the page. Anything the first load should
// show has to be in the store before the page opens.
class TestRequestsPage : public QObject {
    Q_OBJECT

    PagesFixture f;
    // A fixed time keeps the texts independent of the day the test runs. It lies between the two
    // end times used for unlocks below: 15:00 is over, 17:00 is still to come.
    const QDateTime now = QDateTime(QDate(2026, 3, 5), QTime(16, 0), Qt::UTC);

    // Null while the page doesn't show that request, so tests wait on it before they look inside
    // the card.
    QQuickItem *card(const QString &id) { return f.find(QStringLiteral("requestCard_") + id); }
    // Reads the service's store, not the page, so the id is known before any card exists. It gives
    // the first match, or empty text if nothing of that kind is waiting.
    QString pendingId(const QString &kind)
    {
        for (standin::ChildRequest *r : f.server->store().requests(f.familyId))
            if (r->record.value("kind", std::string()) == kind.toStdString()
                && r->record.value("status", std::string()) == "pending")
                return r->id;
        return {};
    }
    RequestsPageController *controller()
    {
        QQuickItem *page = nullptr;
        for (QQuickItem *i : itemsNamed(f.root(), QStringLiteral("requestsScaffold")))
            page = i;
        // The controller is a property of some item above the scaffold. Items without such a
        // property give an invalid value, which converts to null, and the climb goes on.
        for (QQuickItem *p = page; p; p = p->parentItem())
            if (auto *c = p->property("controller").value<RequestsPageController *>())
                return c;
        return nullptr;
    }
    void reloadPage()
    {
        RequestsPageController *c = controller();
        QVERIFY(c && c->view());
        // Taken before the reload is asked for. Checking loading() alone could pass before the new
        // load has begun, with the old data still on the page; a higher count proves that another
        // load was started.
        const int before = c->view()->loadsStarted();
        c->view()->reloadData();
        QTRY_VERIFY(!c->view()->loading() && c->view()->loadsStarted() > before);
    }
    QString textOf(QQuickItem *under, const char *name)
    {
        QQuickItem *item = f.findIn(under, QString::fromLatin1(name));
        // A missing item yields a text that names it, so the comparison fails with a useful
        // message instead of a null dereference.
        return item ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
    }

private slots:
    void initTestCase()
    {
        failOnWarnings();
        PagesFixture::initOnce();
    }
    // Runs after the pure text tests as well, where the fixture was never started.
    void cleanup() { f.stop(); }

    // --- The card's texts --------------------------------------------------------------

    void minutesAreReadDefensively_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("minutes");
        QTest::newRow("whole") << QVariant(qint64(90)) << 90;
        // Cut off, not rounded: 45.9 gives 45.
        QTest::newRow("fraction truncated") << QVariant(45.9) << 45;
        QTest::newRow("negative") << QVariant(-5) << 0;
        // The limit is one day, 24 x 60 = 1440 minutes.
        QTest::newRow("more than a day") << QVariant(qint64(100000)) << 1440;
        // A double this large doesn't fit an int, and converting it would be undefined behaviour,
        // so the limit has to be applied before the conversion.
        QTest::newRow("huge") << QVariant(1e300) << 1440;
        // NaN compares false with everything, so a plain range check would let it through; it
        // needs a test of its own.
        QTest::newRow("not a number") << QVariant(std::nan("")) << 0;
        // Unlike the huge finite number above, infinity counts as no number and gives 0, not the
        // limit of a day.
        QTest::newRow("infinite") << QVariant(std::numeric_limits<double>::infinity()) << 0;
        // QVariant would convert this text to 30, and the boolean below to 1, without complaint.
        // Both must give 0, so the type has to be looked at before the value.
        QTest::newRow("text") << QVariant(QStringLiteral("30")) << 0;
        QTest::newRow("boolean") << QVariant(true) << 0;
        QTest::newRow("null") << QVariant() << 0;
    }
    void minutesAreReadDefensively()
    {
        QFETCH(QVariant, value);
        QFETCH(int, minutes);
        QCOMPARE(requestMinutes(value), minutes);
    }

    void cardTexts_data()
    {
        QTest::addColumn<QVariantMap>("entry");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("approve");
        // An invalid QVariant stands for a null or absent number of minutes.
        const QVariant none;
        // For time the button keeps plain minutes, "Give 90 min", while unlocks below write the
        // same length as "1 h 30 min".
        QTest::newRow("time 90") << request("time", 90, "pending") << "90 more minutes" << "Screen time · today"
                                 << "Waiting" << "Give 90 min";
        QTest::newRow("time without minutes") << request("time", none, "pending") << "0 more minutes"
                                              << "Screen time · today" << "Waiting" << "Give 0 min";
        // A kind the app doesn't know is treated as a request for time, so the card still has a
        // complete set of texts.
        QTest::newRow("unknown kind is time") << request("bonus", 15, "expired") << "15 more minutes"
                                              << "Screen time · today" << "No answer" << "Give 15 min";
        // Zero means something different by kind: for an unlock it is the rest of today, while for
        // time it stays a literal 0 minutes.
        QTest::newRow("app for today") << request("app", 0, "pending", {{"label", "Minecraft"}}) << "Unlock Minecraft"
                                       << "App · for the rest of today" << "Waiting" << "Unlock for today";
        // The label names the app, but an empty one counts as absent and the subject takes its
        // place. The next row has neither and falls back to "an app".
        QTest::newRow("app named by subject") << request("app", 90, "denied", {{"label", ""}, {"subject", "Roblox"}})
                                              << "Unlock Roblox" << "App · for 1 h 30 min" << "Declined"
                                              << "Unlock for 1 h 30 min";
        QTest::newRow("app without a name") << request("app", 60, "pending") << "Unlock an app" << "App · for 1 hour"
                                            << "Waiting" << "Unlock for 1 hour";
        QTest::newRow("website") << request("website", 30, "pending", {{"subject", "scratch.mit.edu"}})
                                 << "Unlock scratch.mit.edu" << "Website · for 30 min" << "Waiting" << "Unlock for 30 min";
        // Extra time is just "Allowed", even with an end two hours ahead; running and ended states
        // are told apart for unlocks only.
        QTest::newRow("time approved") << request("time", 30, "approved", {{"valid_until", "2026-03-05T18:00:00Z"}})
                                       << "30 more minutes" << "Screen time · today" << "Allowed" << "Give 30 min";
        // Ends at 17:00, an hour after the fixed time, so it is still open. The space before PM is
        // the narrow no-break one, U+202F, and an ordinary space would not compare equal.
        QTest::newRow("unlock running") << request("app", 60, "approved", {{"valid_until", "2026-03-05T17:00:00Z"}})
                                        << "Unlock an app" << "App · for 1 hour" << "Open until 5:00\u202FPM"
                                        << "Unlock for 1 hour";
        // Ended at 15:00, an hour before the fixed time.
        QTest::newRow("unlock ended") << request("website", 60, "approved", {{"subject", "a.example"}, {"valid_until", "2026-03-05T15:00:00Z"}})
                                      << "Unlock a.example" << "Website · for 1 hour" << "Allowed · ended"
                                      << "Unlock for 1 hour";
        // Without an end there is nothing to compare with the clock, so the status names neither a
        // closing time nor an ending.
        QTest::newRow("unlock without end") << request("app", 0, "approved", {{"valid_until", QVariant()}})
                                            << "Unlock an app" << "App · for the rest of today" << "Allowed"
                                            << "Unlock for today";
    }
    void cardTexts()
    {
        QFETCH(QVariantMap, entry);
        const auto card = describeRequest(entry, now);
        // The result is empty for entries that can't be shown, so it is checked before it is
        // dereferenced.
        QVERIFY(card);
        QTEST(card->title, "title");
        QTEST(card->detail, "detail");
        QTEST(card->statusText, "status");
        QTEST(card->approveLabel, "approve");
        // Every row keeps the helper's created_at, 15:07 UTC, so one expected text serves the
        // whole table.
        QCOMPARE(card->createdText, QStringLiteral("Mar 5 3:07\u202FPM"));
        QCOMPARE(card->waiting, entry.value("status") == QLatin1String("pending"));
    }

    void entriesThatCannotBeAnsweredAreLeftOut()
    {
        QVERIFY(!describeRequest(QVariant(QStringLiteral("r1")), now));
        QVariantMap noId = request("time", 5, "pending");
        // The id is part of the address an answer is sent to, so an entry without one could never
        // be answered and gets no card.
        noId.remove(QStringLiteral("id"));
        QVERIFY(!describeRequest(noId, now));
        // A bad date or a name that isn't text costs only that text: the card stays, because the
        // request can still be answered.
        QVariantMap badTime = request("time", 5, "pending", {{"created_at", "yesterday"}, {"child_name", 7}});
        const auto card = describeRequest(badTime, now);
        QVERIFY(card);
        QCOMPARE(card->createdText, QString());
        QCOMPARE(card->childName, QString());
    }

    void sheetTexts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<bool>("restOfToday");
        QTest::addColumn<int>("maximum");
        QTest::newRow("time 90") << "time" << 90 << 90 << "Give 1 h 30 min" << false << 480;
        // With 0 minutes asked the sheet starts at a usable length, 30 for time and 60 for an
        // unlock; otherwise it starts at what was asked. The upper limits are 8 hours for time
        // (480) and 12 for unlocks (720).
        QTest::newRow("time 0") << "time" << 0 << 30 << "Give 30 min" << false << 480;
        QTest::newRow("app 0") << "app" << 0 << 60 << "Unlock for 1 hour" << true << 720;
        QTest::newRow("website 15") << "website" << 15 << 15 << "Unlock for 15 min" << true << 720;
    }
    void sheetTexts()
    {
        QFETCH(QString, kind);
        QFETCH(int, asked);
        AnswerTimeChoice choice;
        // The kind goes first, since the limits, the label and the meaning of 0 depend on it.
        choice.setKind(kind);
        choice.setValue(AnswerTimeChoice::startValue(kind, asked));
        QTEST(choice.value(), "start");
        QTEST(choice.confirmLabel(), "confirm");
        QTEST(choice.isUnlock(), "restOfToday");
        QTEST(choice.maximum(), "maximum");
        if (choice.isUnlock()) {
            // Zero is a valid choice for an unlock and stands for the rest of today, so the label
            // changes from a length to "for today".
            choice.setValue(0);
            QCOMPARE(choice.confirmLabel(), QStringLiteral("Unlock for today"));
        }
    }

    void eyebrowCountsWaitingRequests()
    {
        RequestsPageController c;
        c.present(QVariantList{});
        QCOMPARE(c.eyebrow(), QStringLiteral("All caught up"));
        QVERIFY(c.empty());
        QVariantMap answered = request("time", 5, "denied");
        // Nothing waits but there is something to list: the heading reads the same as for no
        // requests at all, and empty() tells the two apart.
        c.present(QVariantList{answered});
        QCOMPARE(c.eyebrow(), QStringLiteral("All caught up"));
        QVERIFY(!c.empty());
        QCOMPARE(c.answered()->rowCount(), 1);
        QVariantMap a = request("time", 5, "pending"), b = request("app", 5, "pending");
        // The helper gives both entries the id r1, so the second gets its own.
        b[QStringLiteral("id")] = QStringLiteral("r2");
        c.present(QVariantList{a, b, answered});
        QCOMPARE(c.eyebrow(), QStringLiteral("2 waiting for you"));
    }

    // --- The page against the stand-in --------------------------------------------------

    void givingTimeReachesTheChildsDevice()
    {
        f.start();
        f.signInDemoFamily();
        // The device belongs to the family before the decision is made, and later syncs to show
        // that the answer got through.
        auto device = f.childDevice(QStringLiteral("Mia"));
        const QString id = pendingId(QStringLiteral("time"));
        QVERIFY(!id.isEmpty());

        f.openPage(QStringLiteral("RequestsPage.qml"));
        QTRY_VERIFY(card(id));
        QCOMPARE(f.find(QStringLiteral("requestsHeader"))->property("eyebrow").toString(), QStringLiteral("1 waiting for you"));
        QQuickItem *approve = f.findIn(card(id), QStringLiteral("approveButton"));
        QCOMPARE(approve->property("text").toString(), QStringLiteral("Give 30 min"));
        QCOMPARE(textOf(card(id), "requestMessage"), QStringLiteral("\u201CCan I finish my game?\u201D"));

        // A double click sends one decision.
        f.server->clearRequestLog();
        f.click(approve);
        f.click(approve);
        QTRY_COMPARE(ToastQueue::instance().text(), QStringLiteral("Extra time given."));
        const QString path = QStringLiteral("/api/v1/parent/requests/%1/decide").arg(id);
        // One GET after the log was emptied: the page fetched its list again once after the
        // decision, not once per click.
        QTRY_VERIFY(f.requestsTo(QStringLiteral("/api/v1/parent/requests"), "GET").size() == 1);
        const auto decisions = f.requestsTo(path);
        QCOMPARE(decisions.size(), 1);
        // The exact text is compared, so the minutes must go out as a number and no other field
        // may be added.
        QCOMPARE(QString::fromUtf8(decisions[0].body), QStringLiteral(R"({"approve":true,"minutes":30})"));

        // The card moved to the earlier list, without buttons.
        QTRY_VERIFY(card(id) && !card(id)->property("waiting").toBool());
        QCOMPARE(f.findIn(card(id), QStringLiteral("statusPill"))->property("label").toString(), QStringLiteral("Allowed"));
        // The button remains in the item tree but hidden, so its visibility is checked and not its
        // absence.
        QVERIFY(!f.findIn(card(id), QStringLiteral("approveButton"))->isVisible());
        QVERIFY(f.find(QStringLiteral("earlierHeading"))->isVisible());
        QCOMPARE(controller()->eyebrow(), QStringLiteral("All caught up"));

        // The child's next policy bundle carries the approval.
        const Json payload = Json::parse(device->syncAndReadPayload());
        QCOMPARE(payload.at("approvals").size(), size_t(1));
        QCOMPARE(payload.at("approvals").at(0).at("kind").get<std::string>(), std::string("time"));
        QCOMPARE(payload.at("approvals").at(0).at("minutes").get<int>(), 30);
    }

    void unlocksAndTimeWithoutMinutes()
    {
        f.start();
        f.signInDemoFamily();
        auto device = f.childDevice(QStringLiteral("Mia"));
        device->ask(QStringLiteral("app"), QStringLiteral("Minecraft"), QString(), 0, QStringLiteral("Minecraft"));
        f.openPage(QStringLiteral("RequestsPage.qml"));
        const QString app = pendingId(QStringLiteral("app"));
        QTRY_VERIFY(card(app));

        // "Unlock for today" sends no minutes.
        QQuickItem *approve = f.findIn(card(app), QStringLiteral("approveButton"));
        QCOMPARE(approve->property("text").toString(), QStringLiteral("Unlock for today"));
        f.click(approve);
        QTRY_COMPARE(ToastQueue::instance().text(), QStringLiteral("Unlocked. It opens on Mia's device within a minute."));
        const auto decided = f.requestsTo(QStringLiteral("/api/v1/parent/requests/%1/decide").arg(app));
        QCOMPARE(decided.size(), 1);
        // The minutes field is left out altogether, not sent as 0.
        QCOMPARE(QString::fromUtf8(decided[0].body), QStringLiteral(R"({"approve":true})"));

        // "Other time" on an unlock offers the rest of today, which sends no minutes.
        device->ask(QStringLiteral("website"), QString(), QString(), 45, QStringLiteral("scratch.mit.edu"));
        // The page loaded its list before the device asked, so it has to fetch again before the
        // new card can appear.
        reloadPage();
        const QString site = pendingId(QStringLiteral("website"));
        QTRY_VERIFY(card(site));
        f.click(f.findIn(card(site), QStringLiteral("otherTimeButton")));
        QTRY_VERIFY(f.find(QStringLiteral("durationChooser")));
        // While the sheet is open the card's own button is disabled, so the same request can't be
        // answered twice in two ways.
        QVERIFY(!f.findIn(card(site), QStringLiteral("approveButton"))->isEnabled());
        f.click(f.find(QStringLiteral("chip_Rest of today")));
        QQuickItem *confirm = f.find(QStringLiteral("confirmDuration"));
        QTRY_COMPARE(confirm->property("text").toString(), QStringLiteral("Unlock for today"));
        f.click(confirm);
        QTRY_COMPARE(f.requestsTo(QStringLiteral("/api/v1/parent/requests/%1/decide").arg(site)).size(), 1);
        // The steps below look for the chooser by name, so the old one has to be gone or they
        // would find it instead of the new one.
        QTRY_VERIFY(itemsNamed(f.root(), QStringLiteral("durationChooser")).isEmpty()); // the sheet is gone
        QCOMPARE(QString::fromUtf8(f.requestsTo(QStringLiteral("/api/v1/parent/requests/%1/decide").arg(site))[0].body),
                 QStringLiteral(R"({"approve":true})"));

        // A time request with no minutes opens the sheet instead of giving 0 minutes;
        // closing the sheet sends nothing and frees the card.
        device->ask(QStringLiteral("time"), QString(), QString(), 0, QString());
        reloadPage();
        QString zero;
        // The demo family has a time request of its own waiting, with 30 minutes, so the kind
        // isn't enough to find the new one. The default of -1 keeps a record without minutes from
        // passing as 0.
        for (standin::ChildRequest *r : f.server->store().requests(f.familyId))
            if (r->record.value("status", std::string()) == "pending" && r->record.value("minutes", Json(-1)) == Json(0))
                zero = r->id;
        QTRY_VERIFY(card(zero));
        QQuickItem *give = f.findIn(card(zero), QStringLiteral("approveButton"));
        QCOMPARE(give->property("text").toString(), QStringLiteral("Give 0 min"));
        f.server->clearRequestLog();
        f.click(give);
        QTRY_VERIFY(f.find(QStringLiteral("durationChooser")));
        // The sheet doesn't take over the 0 that was asked for but starts at 30, and giving the
        // rest of the day isn't offered for time.
        QCOMPARE(f.find(QStringLiteral("confirmDuration"))->property("text").toString(), QStringLiteral("Give 30 min"));
        QVERIFY(!f.find(QStringLiteral("chip_Rest of today")));
        AppNavigator::root()->dismissTopModal();
        QTRY_VERIFY(itemsNamed(f.root(), QStringLiteral("durationChooser")).isEmpty());
        QTRY_VERIFY(f.findIn(card(zero), QStringLiteral("approveButton"))->isEnabled());
        QCOMPARE(f.requestsTo(QStringLiteral("/api/v1/parent/requests/%1/decide").arg(zero)).size(), 0);
        // The same button is used again. Closing the sheet must have freed the card without a
        // reload, or this click would open nothing.
        f.click(give);
        QTRY_VERIFY(f.find(QStringLiteral("confirmDuration")));
        ToastQueue::instance().clear();
        f.click(f.find(QStringLiteral("confirmDuration")));
        QTRY_COMPARE(ToastQueue::instance().text(), QStringLiteral("Extra time given."));
        QCOMPARE(QString::fromUtf8(f.requestsTo(QStringLiteral("/api/v1/parent/requests/%1/decide").arg(zero))[0].body),
                 QStringLiteral(R"({"approve":true,"minutes":30})"));
    }

    void declineAndAFailedDecision()
    {
        f.start();
        f.signInDemoFamily();
        f.openPage(QStringLiteral("RequestsPage.qml"));
        const QString id = pendingId(QStringLiteral("time"));
        QTRY_VERIFY(card(id));
        QQuickItem *decline = f.findIn(card(id), QStringLiteral("declineButton"));

        // Offline: the message shows and the card stays waiting and usable.
        ParentApiClient::instance().setBaseUrlForTesting(deadBaseUrl());
        f.click(decline);
        QTRY_COMPARE(ToastQueue::instance().text(), QString::fromUtf8(kOfflineMessage));
        // Waiting for the button to come back shows that a failed decision doesn't leave the card
        // locked, and the same item is then used to try again.
        QTRY_VERIFY(decline->isEnabled());
        QVERIFY(card(id)->property("waiting").toBool());

        ParentApiClient::instance().setBaseUrlForTesting(f.server->baseUrl());
        ToastQueue::instance().clear();
        f.click(decline);
        QTRY_COMPARE(ToastQueue::instance().text(), QStringLiteral("Declined. Mia will see your answer."));
        // Entry 0 is the second click: the failed attempt went to the dead address and never
        // reached this log.
        QCOMPARE(QString::fromUtf8(f.requestsTo(QStringLiteral("/api/v1/parent/requests/%1/decide").arg(id))[0].body),
                 QStringLiteral(R"({"approve":false})"));
        QTRY_COMPARE(f.findIn(card(id), QStringLiteral("statusPill"))->property("label").toString(), QStringLiteral("Declined"));
    }

    void childTextIsShownAsPlainText()
    {
        f.start();
        f.signInDemoFamily();
        auto device = f.childDevice(QStringLiteral("Mia"));
        const QString pixel = f.server->baseUrl() + QStringLiteral("/pixel.png");
        // The name is changed in the store before the page loads, since a name with markup has to
        // come from the service like any other.
        f.server->store().child(f.childId(QStringLiteral("Mia")))->name = QStringLiteral("<b>Mia</b>");
        const QString message = QStringLiteral("<img src=\"%1\">please").arg(pixel);
        device->ask(QStringLiteral("app"), QStringLiteral("<i>Game</i>"), message, 30, QStringLiteral("game"));
        f.openPage(QStringLiteral("RequestsPage.qml"));
        const QString id = pendingId(QStringLiteral("app"));
        QTRY_VERIFY(card(id));
        QTRY_VERIFY(!controller()->view()->loading());

        QQuickItem *shown = f.findIn(card(id), QStringLiteral("requestMessage"));
        // The text arrives unchanged between the quotation marks. Both checks are needed: the text
        // shows that nothing was stripped, and the format below that it isn't interpreted.
        QCOMPARE(shown->property("text").toString(), QStringLiteral("\u201C") + message + QStringLiteral("\u201D"));
        QCOMPARE(shown->property("textFormat").toInt(), int(Qt::PlainText));
        QCOMPARE(f.findIn(card(id), QStringLiteral("requestTitle"))->property("text").toString(), QStringLiteral("Unlock <i>Game</i>"));
        QCOMPARE(f.findIn(card(id), QStringLiteral("requestTitle"))->property("textFormat").toInt(), int(Qt::PlainText));
        QCOMPARE(f.findIn(card(id), QStringLiteral("childName"))->property("text").toString(), QStringLiteral("<b>Mia</b>"));
        QCOMPARE(f.findIn(card(id), QStringLiteral("childName"))->property("textFormat").toInt(), int(Qt::PlainText));
        reloadPage(); // one more round trip: a fetch started by the view would be logged by now
        for (const auto &r : f.server->requestLog())
            QVERIFY2(r.path != QLatin1String("/pixel.png"), "an image was fetched");
    }
};

QTEST_MAIN(TestRequestsPage)
#include "test_requests_page.moc"
