// Adding a child: the dialog's values, and the journey from the Family page through
// the dialog to the new child's card, and on to the child picker of the child-device
// set-up; a refused name and a dismissed dialog.

#include "child/picker/child_picker.h"
#include "child/setup/child_setup_controller.h"
#include "family/children/add_child.h"
#include "foundation/state/app_notifiers.h"
#include "foundation/ui/app_theme.h"
#include "foundation/ui/presenters.h"
#include "parent/home/family_home_controller.h"

#include "app_journey.h"
#include "qml_warnings.h"

#include <QTest>

using namespace halcyne;
using namespace halcyne::test;
namespace sd = halcyne::standin;

// QTest runs init before and cleanup after each test function, so every test gets its own server,
// seeded family and app start. That includes formValues, which works only on a local form.
class TestAddChild : public QObject {
    Q_OBJECT

    AppJourney app;
    // Filled in init from the seeded account. The tests use it to ask the server's store about the
    // family's children directly, without going through the app.
    QString familyId;
    const QString email = QStringLiteral("sam@example.com");
    const QString password = QStringLiteral("pw-12345678");

    // Gives null when the dialog is not on screen, and also when its form property holds no
    // AddChildForm. The tests use the result unchecked because openDialog has already verified it.
    AddChildForm *form() const
    {
        QQuickItem *dialog = app.shown(QStringLiteral("addChildDialog"));
        return dialog ? dialog->property("form").value<AddChildForm *>() : nullptr;
    }
    FamilyHomeController *home() const { return app.object<FamilyHomeController>(QStringLiteral("familyHome")); }
    // Picks the bodies out of the server's request log, in the order they are logged. Path and
    // method must both match exactly, so a GET on the same path is not counted.
    QList<sd::Json> addChildBodies() const
    {
        QList<sd::Json> out;
        for (const auto &r : app.server->requestLog()) {
            if (r.path == QLatin1String("/api/v1/parent/children") && r.method == "POST")
                out.append(*r.json());
        }
        return out;
    }
    // A failing QVERIFY returns from this helper only, not from the test that called it, so the
    // tests call it through STEP.
    void openDialog()
    {
        QVERIFY(AppJourney::press(app.shown(QStringLiteral("addChildButton"))));
        QTRY_VERIFY(app.shown(QStringLiteral("addChildConfirm")));
        QVERIFY(form());
        // The confirm button can be shown while the dialog is still opening. The progress value
        // sits on some ancestor of the button, so the loop climbs until an item has that property;
        // indexOfProperty gives -1 for those that lack it.
        QQuickItem *host = app.item(QStringLiteral("addChildConfirm"));
        while (host && host->metaObject()->indexOfProperty("scaleProgress") < 0)
            host = host->parentItem();
        QTRY_COMPARE(host->property("scaleProgress").toDouble(), 1.0);
    }

private slots:
    void initTestCase()
    {
        // Set on the shared theme instance, so once before the first test is enough for all of
        // them.
        AppTheme::instance().setReduceMotion(true);
    }
    void init()
    {
        failOnWarnings(); // the patterns last for one test function
        app.startServer();
        sd::Account &parent = app.server->store().seedDemoFamily(email, password);
        familyId = parent.familyId;
        // The mode and the session are in place before startApp, so the app finds a signed-in
        // parent when it starts.
        app.store->values.insert(QStringLiteral("mode"), QStringLiteral("parent"));
        app.signInApp(parent.id);
        QVERIFY(app.startApp(QSize(1280, 840)));
        app.navigator()->push(QUrl(QStringLiteral("qrc:/Halcyne/FamilyHomePage.qml")));
        // Until the page has faded in, the shell's own Family page below is the one shown.
        QTRY_VERIFY(app.pagesSettled());
        QTRY_VERIFY(app.shown(QStringLiteral("childrenGrid")));
    }
    void cleanup() { app.stop(); }

    // Checks the form's defaults and setters without its dialog. Group indexes count from zero:
    // "9-12" is 2, and the journey below picks 3 for 13–15.
    void formValues()
    {
        AddChildForm f;
        QCOMPARE(f.ageBand(), QStringLiteral("9-12"));
        QCOMPARE(f.level(), QStringLiteral("balanced"));
        QCOMPARE(f.ageGroupIndex(), 2);
        f.setAgeBand(QStringLiteral("custom"));
        QCOMPARE(f.ageBand(), QStringLiteral("custom"));
        f.setAgeBand(QStringLiteral("99-100")); // not a listed group: ignored
        QCOMPARE(f.ageBand(), QStringLiteral("custom"));
        f.setLevel(QStringLiteral("strict"));
        f.setLevel(QStringLiteral("strict")); // choosing the selected level keeps it
        QCOMPARE(f.level(), QStringLiteral("strict"));
        // Labels are written with an en dash and the word "years", while the values sent to the
        // service use a plain hyphen, as in "9-12".
        QCOMPARE(AddChildForm::ageGroups().first().toMap().value("label").toString(), QStringLiteral("3–5 years"));
        QCOMPARE(AddChildForm::ageGroups().last().toMap().value("value").toString(), QStringLiteral("custom"));
    }

    void addedChildShowsOnTheFamilyPageAndInThePicker()
    {
        STEP(openDialog());
        QQuickItem *nameInput = app.item(QStringLiteral("childNameField"))->property("input").value<QQuickItem *>();
        // Typed keys go to the item with focus, so typing before the field has it would lose the
        // name.
        QTRY_VERIFY(nameInput->hasActiveFocus());
        // The spaces around the name are deliberate: the request body below must hold "Ava"
        // without them.
        app.type(QStringLiteral("  Ava "));
        QObject *ageBox = app.item(QStringLiteral("ageGroupBox"));
        // Emits the box's signal directly with index 3, as choosing the fourth entry would, so no
        // popup has to be opened and clicked.
        QVERIFY(QMetaObject::invokeMethod(ageBox, "activated", Q_ARG(int, 3)));
        QCOMPARE(ageBox->property("currentText").toString(), QStringLiteral("13–15 years"));
        app.click(app.item(QStringLiteral("level_strict")));
        QTRY_COMPARE(form()->level(), QStringLiteral("strict"));
        // Read just before confirming, because the counter belongs to a shared instance and may
        // already have moved. Only the step of one matters.
        const int revision = AppNotifiers::instance().familyDataRevision();
        QVERIFY(AppJourney::press(app.item(QStringLiteral("addChildConfirm"))));

        // The seeded family has two children, so the third name marks the new card. Once it shows,
        // the request has been answered, and the checks that follow need no waiting of their own.
        QTRY_COMPARE(app.allShown(QStringLiteral("childName")).size(), 3);
        QCOMPARE(addChildBodies().size(), 1);
        // Comparing the dumped text pins the order of the keys and rules out extra fields, as well
        // as checking the values.
        QCOMPARE(QString::fromStdString(addChildBodies().first().dump()),
                 QStringLiteral("{\"name\":\"Ava\",\"age_band\":\"13-15\",\"level\":\"strict\"}"));
        QCOMPARE(AppNotifiers::instance().familyDataRevision(), revision + 1);
        QStringList names;
        for (QQuickItem *n : app.allShown(QStringLiteral("childName")))
            names.append(n->property("text").toString());
        QVERIFY(names.contains(QStringLiteral("Ava")));
        // The new child is the last in the store's list; its id names the picker entry awaited
        // further down.
        const QString avaId = app.server->store().children(familyId).last()->id;
        // Row 2 is the third card. Its detail line is built from the hyphenated value, not from
        // the "13–15 years" label.
        QCOMPARE(home()->children()->value(2, "detail").toString(), QStringLiteral("Ages 13-15 · 0 devices"));

        // On a child's device, the set-up's picker offers the new child.
        app.navigator()->push(QUrl(QStringLiteral("qrc:/Halcyne/ChildSetupScreen.qml")));
        QTRY_VERIFY(app.object<ChildSetupController>());
        auto *setup = app.object<ChildSetupController>();
        setup->setSignInMode(true);
        setup->setEmail(email);
        setup->setPassword(password);
        setup->run();
        QTRY_VERIFY(app.shown(QStringLiteral("choice_") + avaId));
        QCOMPARE(app.object<ChildPickerController>()->entries()->rowCount(), 3);
        // Cancelling the picker ends the set-up run. Waiting until it is no longer busy keeps the
        // run from still being under way when cleanup stops the app.
        QVERIFY(AppJourney::press(app.item(QStringLiteral("pickerCancel"))));
        QTRY_VERIFY(!setup->busy());
    }

    // The form lets an empty name through: the logged body shows it was sent, the toast shows the
    // refusal, and the store still holds only the two seeded children.
    void emptyNameIsRefusedByTheService()
    {
        STEP(openDialog());
        QVERIFY(AppJourney::press(app.item(QStringLiteral("addChildConfirm")))); // at once: empty, 9-12, balanced
        QTRY_COMPARE(ToastQueue::instance().text(), QStringLiteral("Enter the child's name."));
        QCOMPARE(QString::fromStdString(addChildBodies().first().dump()),
                 QStringLiteral("{\"name\":\"\",\"age_band\":\"9-12\",\"level\":\"balanced\"}"));
        QCOMPARE(app.server->store().children(familyId).size(), 2);
    }

    void dismissedOrCancelledSendsNothing()
    {
        STEP(openDialog());
        QVERIFY(app.navigator()->dismissTopModal()); // Escape, like a tap outside
        // The first dialog must be gone before the second is opened, or openDialog could find the
        // old confirm button and go on with a closing dialog.
        QTRY_VERIFY(!app.shown(QStringLiteral("addChildConfirm")));
        STEP(openDialog());
        QVERIFY(AppJourney::press(app.item(QStringLiteral("addChildCancel"))));
        QTRY_VERIFY(!app.shown(QStringLiteral("addChildConfirm")));
        // Counts over both rounds, so neither the dismissal nor the cancel may have sent a
        // request.
        QCOMPARE(addChildBodies().size(), 0);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its generated moc code has to be included
// here, after the class.
QTEST_MAIN(TestAddChild)
#include "test_add_child.moc"
