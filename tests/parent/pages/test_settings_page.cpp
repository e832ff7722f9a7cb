// The Settings page: its rules in C++, and its flows in a real QML engine against the
// stand-in cloud, with the child's device where the new PIN must arrive.

#include "pages_fixture.h"

#include "foundation/state/parent_profile.h"
#include "parent/settings/settings_page.h"

#include "qml_warnings.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>

using namespace halcyne;
using namespace halcyne::test;

namespace {
using Row = NotificationListModel::Row;
} // namespace

class TestSettingsPage : public QObject {
    Q_OBJECT

    PagesFixture f;

    // Climbs from the scaffold through its parent items to the first one whose "controller"
    // property holds a settings controller. An item without that property gives an invalid
    // QVariant, whose value is a null pointer, so the climb goes on. Without a scaffold the loop
    // does not run and the result is null.
    SettingsPageController *controller()
    {
        QQuickItem *scaffold = f.find(QStringLiteral("settingsScaffold"));
        for (QQuickItem *p = scaffold; p; p = p->parentItem())
            if (auto *c = p->property("controller").value<SettingsPageController *>())
                return c;
        return nullptr;
    }
    // Looked up by email at each call, so the result follows the store: it turns null once the
    // account is deleted, which deleteAccountNeedsThePassword() checks.
    standin::Account *account() { return f.server->store().accountByEmail(QString::fromLatin1(kParentEmail)); }
    // The demo parent with three notification choices, in a known order.
    void openSettings(QSize size = QSize(1280, 900))
    {
        f.start();
        f.signInDemoFamily();
        // The choices must be in the account before the page opens, because the page's first load
        // reads them. The three kinds cover push with email, neither, and push alone, and
        // "homework_mode" is a kind that has no label.
        account()->notify = standin::Json{{"web_blocked", {{"push", true}, {"email", true}}},
                                          {"request", {{"push", false}, {"email", false}}},
                                          {"homework_mode", {{"push", true}, {"email", false}}}};
        f.openPage(QStringLiteral("SettingsPage.qml"), size);
        // This is the last of the three kinds, so once its row exists the record has arrived and
        // the list has been built.
        QTRY_VERIFY(f.find(QStringLiteral("notifyRow_homework_mode")));
    }
    QQuickItem *row(const QString &kind) { return f.find(QStringLiteral("notifyRow_") + kind); }
    QString subtitleOf(const QString &kind)
    {
        return f.findIn(row(kind), QStringLiteral("notifySubtitle"))->property("text").toString();
    }
    int statusOf(const QString &session, const QString &path)
    {
        QNetworkAccessManager http;
        QNetworkRequest request(QUrl(f.server->baseUrl() + path));
        request.setRawHeader(kSessionHeader, session.toUtf8());
        QNetworkReply *reply = http.get(request);
        // The spy can be made after get(), since the reply finishes through the event loop, which
        // first runs in wait().
        QSignalSpy done(reply, &QNetworkReply::finished);
        done.wait(5000);
        // deleteLater() leaves the reply alive until control is back in an event loop, so its
        // status can still be read below. After a timeout there is no status attribute and the
        // result is 0, which matches no expected code.
        reply->deleteLater();
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }
    // Opens the PIN dialog from its row, fills in both fields and presses save. It does not wait
    // for the outcome: the caller waits for the toast.
    void typePin(const QString &pin, const QString &password)
    {
        f.click(f.find(QStringLiteral("pinRow")));
        QTRY_VERIFY(f.find(QStringLiteral("newPinField")));
        QQuickItem *pinField = f.find(QStringLiteral("newPinField"));
        QTRY_VERIFY(pinField->isVisible());
        // The named fields are wrappers. Their "input" property holds the item that takes the
        // keys, so the text is typed into that one.
        f.typeInto(pinField->property("input").value<QQuickItem *>(), pin);
        f.typeInto(f.find(QStringLiteral("pinPasswordField"))->property("input").value<QQuickItem *>(), password);
        // Cleared just before the save, so that the text a caller then waits for comes from this
        // attempt and not from an earlier one.
        ToastQueue::instance().clear();
        f.click(f.find(QStringLiteral("savePin")));
    }
    // True when the welcome screen is inside the top route and that route is the sole one. The
    // count matters: a welcome screen pushed over the settings page would leave the signed-in page
    // below it. Without a root navigator the result is false.
    bool onWelcomeScreen()
    {
        AppNavigator *nav = AppNavigator::root();
        QQuickItem *top = nav ? nav->itemOf(nav->topRouteId()) : nullptr;
        return nav && nav->routeCount() == 1 && top && !itemsNamed(top, QStringLiteral("WelcomeScreen")).isEmpty();
    }

private slots:
    void initTestCase()
    {
        failOnWarnings();
        PagesFixture::initOnce();
    }
    void cleanup() { f.stop(); }

    // --- Rules ------------------------------------------------------------------------

    void notificationTexts()
    {
        QCOMPARE(notifyKindLabel(QStringLiteral("tamper")), QStringLiteral("Someone tried to change protection"));
        QCOMPARE(notifyKindLabel(QStringLiteral("device_silent")), QStringLiteral("Device hasn't checked in"));
        // A kind without a label comes back as its own text, so a row for it is never blank.
        QCOMPARE(notifyKindLabel(QStringLiteral("homework_mode")), QStringLiteral("homework_mode"));
        // The row's values are kind, push, email and busy. Push picks "on" or "off", and email
        // adds its part in both cases.
        QCOMPARE(NotificationListModel::subtitle({QString(), true, true, false}), QStringLiteral("Notifications on · also by email"));
        QCOMPARE(NotificationListModel::subtitle({QString(), true, false, false}), QStringLiteral("Notifications on"));
        QCOMPARE(NotificationListModel::subtitle({QString(), false, true, false}), QStringLiteral("Notifications off · also by email"));
    }

    void aSavingRowKeepsItsValueAndOthersTakeTheNewest()
    {
        NotificationListModel model;
        model.present({{"b", true, false, false}, {"a", false, false, false}});
        QCOMPARE(model.rows().at(0).kind, QStringLiteral("b")); // the record's order, not sorted
        // The row is changed the way a toggle does it: the new value is set and the row is marked
        // busy while the save is under way.
        model.update(QStringLiteral("a"), [](Row &r) { r.push = true; r.busy = true; });
        // This list still has the old push value for "a". Row "b" is idle and takes the new
        // values, while busy "a" keeps push on. Otherwise a load that overtakes a save would flip
        // the switch back under the parent's finger.
        model.present({{"b", false, true, false}, {"a", false, true, false}});
        QCOMPARE(model.rows().at(0).push, false);
        QCOMPARE(model.rows().at(0).email, true);
        QCOMPARE(model.rows().at(1).push, true); // still saving: shows what it sends
        model.update(QStringLiteral("a"), [](Row &r) { r.busy = false; });
        // With "a" no longer busy, its email value from the list is taken over, and the unknown
        // kind "c" becomes a third row.
        model.present({{"b", false, true, false}, {"a", true, true, false}, {"c", true, false, false}});
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.rows().at(1).email, true);
    }

    void recordTexts()
    {
        SettingsPageController c;
        // A null name reads as an empty string, and the avatar then falls back to the email. The
        // text "yes" must not count as a PIN being set, although QVariant::toBool() would make it
        // true, so the value's type has to be checked as well.
        c.present(QVariantMap{{"record", QVariantMap{{"name", QVariant()}, {"email", "p@example.com"},
                                                      {"time_zone", "Europe/Berlin"}, {"country", ""},
                                                      {"pin_set", "yes"}}}});
        QCOMPARE(c.name(), QString());
        QCOMPARE(c.avatarName(), QStringLiteral("p@example.com"));
        QCOMPARE(c.country(), QString());
        QCOMPARE(c.pinTitle(), QStringLiteral("Set a parent PIN"));
        c.present(QVariantMap{{"record", QVariantMap{{"name", "Sam"}, {"email", "p@example.com"}, {"pin_set", true}}}});
        QCOMPARE(c.avatarName(), QStringLiteral("Sam"));
        QCOMPARE(c.pinTitle(), QStringLiteral("Change the parent PIN"));
    }

    void aProfileReplyForAnEndedSessionIsDropped()
    {
        f.start();
        f.signInDemoFamily();
        auto refresh = refreshParentProfile();
        // The session is gone before the refresh has ended. If its reply were still stored, the
        // profile of a signed-out parent would come back into the shared state.
        ParentApiClient::instance().setSession(std::nullopt); // signed out while the reply travels
        await(std::move(refresh));
        QVERIFY(AppNotifiers::instance().parentProfile().isNull());
    }

    // --- The page against the stand-in --------------------------------------------------

    void accountAndLayout_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wide");
        // The two widths sit on both sides of the limit: 900 is the first wide window and 899 the
        // last narrow one.
        QTest::newRow("900") << 900 << true;
        QTest::newRow("899") << 899 << false;
    }
    void accountAndLayout()
    {
        QFETCH(int, width);
        QFETCH(bool, wide);
        openSettings(QSize(width, 900));
        QTRY_COMPARE(f.find(QStringLiteral("accountName"))->property("text").toString(), QStringLiteral("Sam Rivera"));
        QCOMPARE(f.find(QStringLiteral("accountEmail"))->property("text").toString(), QString::fromLatin1(kParentEmail));
        QCOMPARE(f.find(QStringLiteral("timeZonePill"))->property("label").toString(), QStringLiteral("America/New_York"));
        // The items of both forms can be found at either width, so it is their visibility that
        // tells which form is in use.
        QCOMPARE(f.find(QStringLiteral("settingsColumns"))->isVisible(), wide);
        QCOMPARE(f.find(QStringLiteral("settingsSingleColumn"))->isVisible(), !wide);
        if (!wide) {
            // "Sign out" comes last, once the column has placed its sections (the items
            // are looked up afresh each time: a change of form makes them anew).
            const auto signOutLast = [this] {
                QQuickItem *signOut = f.find(QStringLiteral("signOutButton"));
                QQuickItem *about = f.find(QStringLiteral("aboutRow"));
                return signOut && about && signOut->mapToScene({0, 0}).y() > about->mapToScene({0, 0}).y();
            };
            QTRY_VERIFY(signOutLast());
        }
        // The record's order, with the own text of a kind without a label.
        QStringList labels;
        for (const QString &kind : {QStringLiteral("web_blocked"), QStringLiteral("request"), QStringLiteral("homework_mode")})
            labels.append(f.findIn(row(kind), QStringLiteral("notifyLabel"))->property("text").toString());
        QCOMPARE(labels, (QStringList{"Harmful website blocked", "Requests from your children", "homework_mode"}));
        // The label list above follows the loop's own order and says nothing about the order on
        // screen. The positions prove that, and they are retried because the layout may still be
        // settling.
        QTRY_VERIFY(row(QStringLiteral("web_blocked"))->mapToScene({0, 0}).y() < row(QStringLiteral("request"))->mapToScene({0, 0}).y());
        QTRY_VERIFY(row(QStringLiteral("request"))->mapToScene({0, 0}).y() < row(QStringLiteral("homework_mode"))->mapToScene({0, 0}).y());
        QCOMPARE(subtitleOf(QStringLiteral("web_blocked")), QStringLiteral("Notifications on · also by email"));
    }

    void helpAndAboutRowsSwitchTheShellsPage()
    {
        f.start();
        f.signInDemoFamily();
        f.openScene(QStringLiteral("shell_probe.qml"), {{QStringLiteral("pageName"), QStringLiteral("SettingsPage")}});
        QObject *shell = f.root()->property("shell").value<QObject *>();
        QTRY_VERIFY(f.find(QStringLiteral("helpRow")));
        f.click(f.find(QStringLiteral("helpRow")));
        // The rows change the selected page of the shell around them: 4 is Help and 5 is About.
        QTRY_COMPARE(shell->property("selectedPage").toInt(), 4);
        f.click(f.find(QStringLiteral("aboutRow")));
        QTRY_COMPARE(shell->property("selectedPage").toInt(), 5);
    }

    void notificationToggleSavesAndRevertsOffline()
    {
        openSettings();
        // Empties the log, so that the PATCH counts below start from the first toggle.
        f.server->clearRequestLog();
        QQuickItem *toggle = f.findIn(row(QStringLiteral("web_blocked")), QStringLiteral("notifySwitch"));
        f.click(toggle);
        // Compared without a retry, because the row shows the new choice at once and does not wait
        // for the server's answer.
        QCOMPARE(subtitleOf(QStringLiteral("web_blocked")), QStringLiteral("Notifications off · also by email"));
        QTRY_COMPARE(f.requestsTo(QStringLiteral("/api/v1/parent/me"), "PATCH").size(), 1);
        // The body names just the changed kind, but with both its channels: email goes along
        // unchanged although push alone was toggled.
        QCOMPARE(QString::fromUtf8(f.requestsTo(QStringLiteral("/api/v1/parent/me"), "PATCH")[0].body),
                 QStringLiteral(R"({"notify":{"web_blocked":{"push":false,"email":true}}})"));
        // The switch is disabled while its row is saving. Being enabled again means that the
        // answer has been handled, so the stored value can be read.
        QTRY_VERIFY(toggle->isEnabled());
        QCOMPARE(account()->notify["web_blocked"].dump(), std::string(R"({"push":false,"email":true})"));

        // Changed elsewhere meanwhile: the next load shows it, and a toggle sends it on.
        account()->notify["request"] = standin::Json{{"push", false}, {"email", true}};
        controller()->view()->reloadData();
        QTRY_COMPARE(subtitleOf(QStringLiteral("request")), QStringLiteral("Notifications off · also by email"));
        f.click(f.findIn(row(QStringLiteral("request")), QStringLiteral("notifySwitch")));
        QTRY_COMPARE(f.requestsTo(QStringLiteral("/api/v1/parent/me"), "PATCH").size(), 2);
        // The email value true came from the reload. A row still holding the first load's false
        // would send that and undo the change made elsewhere.
        QCOMPARE(QString::fromUtf8(f.requestsTo(QStringLiteral("/api/v1/parent/me"), "PATCH")[1].body),
                 QStringLiteral(R"({"notify":{"request":{"push":true,"email":true}}})"));

        // Offline: the switch goes off, the message shows, the switch comes back on.
        QQuickItem *homework = f.findIn(row(QStringLiteral("homework_mode")), QStringLiteral("notifySwitch"));
        QTRY_VERIFY(homework->isEnabled());
        ParentApiClient::instance().setBaseUrlForTesting(deadBaseUrl());
        ToastQueue::instance().clear();
        f.click(homework);
        // The row shows the unsaved choice and its switch is locked while the request is under
        // way. Both are checked before the wait below gives the failure time to arrive.
        QCOMPARE(subtitleOf(QStringLiteral("homework_mode")), QStringLiteral("Notifications off"));
        QVERIFY(!homework->isEnabled());
        QTRY_COMPARE(ToastQueue::instance().text(), QString::fromUtf8(kOfflineMessage));
        // Not retried: by the time the message shows, the row must have its old value back and
        // take taps again.
        QCOMPARE(subtitleOf(QStringLiteral("homework_mode")), QStringLiteral("Notifications on"));
        QVERIFY(homework->isEnabled());
    }

    void newPinReachesTheChildsDevice()
    {
        openSettings();
        auto device = f.childDevice(QStringLiteral("Mia"));
        QCOMPARE(f.find(QStringLiteral("pinRow"))->property("title").toString(), QStringLiteral("Set a parent PIN"));

        // A wrong password is refused and nothing reloads.
        typePin(QStringLiteral("246810"), QStringLiteral("not-my-password"));
        QTRY_COMPARE(ToastQueue::instance().text(), QStringLiteral("That password is not right."));
        // The refused attempt must leave no trace, either in the account or on the device.
        QVERIFY(account()->pinHash.isEmpty());
        QVERIFY(!device->acceptsParentSecret(QStringLiteral("246810")));

        // The field takes at most 8 characters.
        typePin(QStringLiteral("2468101214"), QString::fromLatin1(kParentPassword));
        QTRY_COMPARE(ToastQueue::instance().text(), QStringLiteral("PIN saved. Your children's devices get it within a minute."));
        const auto pins = f.requestsTo(QStringLiteral("/api/v1/parent/pin"));
        // Ten characters were typed and the first eight were sent: "2468101214" became "24681012".
        // The last request is the one that saved.
        QCOMPARE(standin::Json::parse(pins.last().body.toStdString())["pin"].get<std::string>(), std::string("24681012"));
        // The title depends on the record's pin_set, so it changes only after the page has loaded
        // the record again, hence the retry.
        QTRY_COMPARE(f.find(QStringLiteral("pinRow"))->property("title").toString(), QStringLiteral("Change the parent PIN"));

        // The device takes the new PIN after its next policy sync.
        device->syncAndReadPayload();
        QVERIFY(device->acceptsParentSecret(QStringLiteral("24681012")));
        QVERIFY(!device->acceptsParentSecret(QStringLiteral("246810")));
    }

    void clearHistoryStartsWithThreeKinds()
    {
        openSettings();
        f.click(f.find(QStringLiteral("clearHistoryRow")));
        QTRY_VERIFY(f.find(QStringLiteral("kind_usage")));
        for (const char *kind : {"kind_activity", "kind_requests", "kind_alerts"})
            QCOMPARE(f.find(QString::fromLatin1(kind))->property("chosen").toBool(), true);
        // Usage is the one kind the parent has to choose on purpose; the other three are chosen
        // when the dialog opens.
        QCOMPARE(f.find(QStringLiteral("kind_usage"))->property("chosen").toBool(), false);
        // Closing the dialog without confirming must clear nothing, which the empty request list
        // below shows once the route is gone.
        AppNavigator::root()->dismissTopModal();
        QTRY_COMPARE(AppNavigator::root()->routeCount(), 1);
        QCOMPARE(f.requestsTo(QStringLiteral("/api/v1/parent/history/clear")).size(), 0);
    }

    void exportShowsTheDataAsPlainText()
    {
        openSettings();
        // Renamed in the store after the page has loaded, so the export must carry what the server
        // holds at the time of the click.
        f.server->store().child(f.childId(QStringLiteral("Leo")))->name = QStringLiteral("<b>Leo</b><img src=\"x.png\">");
        f.click(f.find(QStringLiteral("exportRow")));
        QTRY_VERIFY(f.find(QStringLiteral("exportText")));
        QQuickItem *text = f.find(QStringLiteral("exportText"));
        // The tags stay as they are, while the quotes inside the name are escaped as JSON
        // requires.
        QVERIFY(text->property("text").toString().contains(QStringLiteral("\"name\": \"<b>Leo</b><img src=\\\"x.png\\\">\"")));
        // As plain text the tags show as characters. As rich text, a child's name could format the
        // view or make it load an image.
        QCOMPARE(text->property("textFormat").toInt(), int(Qt::PlainText));
        QVERIFY(text->property("text").toString().startsWith(QStringLiteral("{\n  \"exported_at\"")));
        f.click(f.find(QStringLiteral("closeExport")));
        QTRY_COMPARE(AppNavigator::root()->routeCount(), 1);
    }

    void signOutEndsTheSession()
    {
        openSettings();
        // Copied now, because the client drops its session on sign-out and the last check needs
        // the old value.
        const QString session = *ParentApiClient::instance().session();
        // Set by hand, so that the null profile checked below proves that sign-out cleared it.
        AppNotifiers::instance().setParentProfile(QVariantMap{{QStringLiteral("name"), QStringLiteral("Sam Rivera")}});
        QQuickItem *button = f.find(QStringLiteral("signOutButton"));
        f.click(button);
        // The second click lands while the first sign-out may still be running, and must not send
        // another request.
        f.click(button); // once only
        QTRY_VERIFY(onWelcomeScreen());
        QCOMPARE(f.requestsTo(QStringLiteral("/api/account/signout")).size(), 1);
        QVERIFY(!ParentApiClient::instance().hasSession());
        QVERIFY(!f.store->values.contains(QStringLiteral("session")));
        QVERIFY(!f.store->values.contains(QStringLiteral("mode")));
        QVERIFY(AppNotifiers::instance().parentProfile().isNull());
        // Forgetting the session on this side is not enough: the server must refuse it too.
        QCOMPARE(statusOf(session, QStringLiteral("/api/v1/parent/me")), 401);
    }

    void deleteAccountNeedsThePassword()
    {
        openSettings();
        const QString session = *ParentApiClient::instance().session();
        // One whole attempt from opening the dialog to confirming. The caller waits for the
        // result, which is a toast after a wrong password and the welcome screen after the right
        // one.
        auto remove = [&](const QString &password) {
            f.click(f.find(QStringLiteral("deleteAccountRow")));
            QTRY_VERIFY(f.find(QStringLiteral("deletePasswordField")));
            f.typeInto(f.find(QStringLiteral("deletePasswordField"))->property("input").value<QQuickItem *>(), password);
            ToastQueue::instance().clear();
            f.click(f.find(QStringLiteral("confirmDelete")));
        };
        remove(QStringLiteral("wrong-one"));
        QTRY_COMPARE(ToastQueue::instance().text(), QStringLiteral("That password is not right."));
        // After a wrong password the account, the session, the stored mode and the page are all as
        // they were.
        QVERIFY(account());
        QVERIFY(ParentApiClient::instance().hasSession());
        QCOMPARE(f.store->values.value(QStringLiteral("mode")), QStringLiteral("parent"));
        QVERIFY(!onWelcomeScreen());

        remove(QString::fromLatin1(kParentPassword));
        QTRY_VERIFY(onWelcomeScreen());
        QVERIFY(!account());
        QVERIFY(!ParentApiClient::instance().hasSession());
        QVERIFY(!f.store->values.contains(QStringLiteral("mode")));
        // Deleting the account ends the session by itself, so no separate sign-out is sent, and
        // the old session is refused all the same.
        QCOMPARE(f.requestsTo(QStringLiteral("/api/account/signout")).size(), 0);
        QCOMPARE(statusOf(session, QStringLiteral("/api/v1/parent/me")), 401);
    }
};

// The class is declared in a .cpp file, so the moc output has to be included after it for its
// meta-object to be built.
QTEST_MAIN(TestSettingsPage)
#include "test_settings_page.moc"
