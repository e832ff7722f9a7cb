/*
 * Calls the device channel's methods through invokeDeviceMethod and checks the answers, with host
 * facts and notification authorization supplied by fakes. The handler registered in initTestCase
 * passes a call from the channel registry on to DeviceChannel::shared(), which reaches the fakes
 * through plain pointers. That singleton, the fakes and the list of launched programs are shared
 * between slots, so a slot sets or clears what it depends on before it calls. The device id and
 * the plugin registry are checked directly, without the channel.
 */
#include "device_channel.h"
#include "generated_plugin_registrant.h"
#include "host_info.h"
#include "notification_center.h"
#include "system_settings.h"

#include "agent/channel/device_channel_client.h"

#include "await_task.h"
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace halcyne;
using namespace halcyne::runner;

namespace {

class FakeHost : public HostInfo {
public:
    // Empty at first. deviceInfo is then expected to answer with genericModel(), and with this
    // value once a test sets it.
    std::optional<QString> model;
    QString hostName() const override { return QStringLiteral("emma-laptop"); }
    std::optional<QString> hardwareModel() const override { return model; }
    QString genericModel() const override { return QStringLiteral("Mac"); }
    QString osVersion() const override { return QStringLiteral("Debian GNU/Linux 12 (bookworm)"); }
    std::optional<QString> platformUUID() const override { return std::nullopt; }
};

class FakeCentre : public NotificationCenter {
public:
    NotificationAuthorization status = NotificationAuthorization::Denied;
    // Counts prompts, so that openStep can tell a prompt from a launch of the settings program.
    int requests = 0;
    void currentAuthorization(std::function<void(NotificationAuthorization)> done) override
    {
        // The answer comes from the event loop 5 ms later, so the channel has to work with a
        // delayed callback. The status is copied at the time of the call, and a later change to
        // the field does not alter an answer already on its way.
        QTimer::singleShot(5, [done, s = status] { done(s); });
    }
    void requestAuthorization() override { ++requests; }
};

} // namespace

class TestRunnerDeviceChannel : public QObject {
    Q_OBJECT
    FakeHost host;
    FakeCentre centre;
    QStringList launched;

    QVariant call(const QString &method, DeviceAnswer kind, QVariant args = {})
    {
        // A reply without a value becomes an invalid QVariant, whose toMap() and toList() are
        // empty, so the caller's comparison fails instead of an empty optional being read.
        return test::await(invokeDeviceMethod(method, kind, std::move(args))).value_or(QVariant());
    }

private slots:
    void initTestCase()
    {
        // The channel gets pointers to members of this test object, which lives until the last
        // slot has run.
        DeviceChannel::shared().hostInfo = &host;
        DeviceChannel::shared().notifications = &centre;
        SystemSettings::setLauncherForTesting([this](const QString &program, const QStringList &args) {
            // Records the program and its arguments as one text joined by spaces and answers true,
            // without starting a process.
            launched << program + QLatin1Char(' ') + args.join(QLatin1Char(' '));
            return true;
        });
        MethodChannelRegistry::instance().setHandler(
            QString::fromLatin1(kDeviceChannelName), [](const MethodCall &c, std::shared_ptr<MethodResult> r) {
                DeviceChannel::shared().handle(c, std::move(r));
            });
    }

    void deviceInfo()
    {
        host.model.reset();
        const auto info = call(QStringLiteral("deviceInfo"), DeviceAnswer::Map).toMap();
        QCOMPARE(info.value(QStringLiteral("name")).toString(), QStringLiteral("emma-laptop"));
        QCOMPARE(info.value(QStringLiteral("model")).toString(), QStringLiteral("Mac"));
        QCOMPARE(info.value(QStringLiteral("os_version")).toString(), QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
        // The fake host has no platform UUID, which must come out as an empty id and not as an
        // invented one.
        QCOMPARE(info.value(QStringLiteral("id")).toString(), QString());
        host.model = QStringLiteral("ThinkPad X1");
        QCOMPARE(call(QStringLiteral("deviceInfo"), DeviceAnswer::Map).toMap().value(QStringLiteral("model")).toString(),
                 QStringLiteral("ThinkPad X1"));
    }

    // On Linux the model is the firmware's product name, and without one a plain
    // description, never another platform's name.
    void linuxModelComesFromTheHardwareName_data()
    {
        QTest::addColumn<QByteArray>("productName"); // empty: no such file
        QTest::addColumn<QString>("model");
        QTest::newRow("product name") << QByteArray("ThinkPad X1 Carbon Gen 9\n") << QStringLiteral("ThinkPad X1 Carbon Gen 9");
        QTest::newRow("no product name") << QByteArray() << QStringLiteral("Linux computer");
        QTest::newRow("blank product name") << QByteArray(" \n") << QStringLiteral("Linux computer");
    }
    void linuxModelComesFromTheHardwareName()
    {
        QFETCH(QByteArray, productName);
        QFETCH(QString, model);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("product_name"));
        if (!productName.isEmpty()) {
            // The QFile goes out of scope with this block, which closes and flushes it before
            // LinuxHostInfo reads the path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(productName);
        }
        // The machine-id path names a file that is not created, since these rows concern the model
        // alone.
        const LinuxHostInfo computer(dir.filePath(QStringLiteral("machine-id")), path);
        DeviceChannel::shared().hostInfo = &computer;
        const auto info = call(QStringLiteral("deviceInfo"), DeviceAnswer::Map).toMap();
        // The pointer goes back to the fake before the comparison: a failing QCOMPARE returns from
        // the slot at once, and the channel would be left pointing at the destroyed local.
        DeviceChannel::shared().hostInfo = &host;
        QCOMPARE(info.value(QStringLiteral("model")).toString(), model);
    }

    void setupStepDoneFollowsAuthorization_data()
    {
        QTest::addColumn<NotificationAuthorization>("status");
        QTest::addColumn<bool>("done");
        QTest::newRow("denied") << NotificationAuthorization::Denied << false;
        QTest::newRow("not determined") << NotificationAuthorization::NotDetermined << false;
        QTest::newRow("authorized") << NotificationAuthorization::Authorized << true;
        // Provisional authorization counts as done, just as full authorization does.
        QTest::newRow("provisional") << NotificationAuthorization::Provisional << true;
    }
    void setupStepDoneFollowsAuthorization()
    {
        QFETCH(NotificationAuthorization, status);
        QFETCH(bool, done);
        centre.status = status;
        const auto steps = call(QStringLiteral("setupSteps"), DeviceAnswer::List).toList();
        // The size is checked before first(), which must not be called on an empty list.
        QCOMPARE(steps.size(), 1);
        const auto step = steps.first().toMap();
        QCOMPARE(step.value(QStringLiteral("id")).toString(), QStringLiteral("notifications"));
        QCOMPARE(step.value(QStringLiteral("title")).toString(), QStringLiteral("Notifications"));
        QCOMPARE(step.value(QStringLiteral("body")).toString(),
                 QStringLiteral("So Halcyne can tell you when a parent answers."));
        QCOMPARE(step.value(QStringLiteral("done")).toBool(), done);
    }

    void openStep()
    {
        launched.clear();
        centre.requests = 0;
        centre.status = NotificationAuthorization::NotDetermined;
        call(QStringLiteral("openStep"), DeviceAnswer::Nothing, QVariantMap{{QStringLiteral("id"), QStringLiteral("notifications")}});
        // QTRY_COMPARE keeps the event loop running until the count is reached, so it doesn't
        // matter whether the prompt comes before or after the method's own reply.
        QTRY_COMPARE(centre.requests, 1);
        QVERIFY(launched.isEmpty());

        // With Denied the same id takes the other way: the settings program is launched, and the
        // request count stays at 1, as the last check of this slot confirms.
        centre.status = NotificationAuthorization::Denied;
        call(QStringLiteral("openStep"), DeviceAnswer::Nothing, QVariantMap{{QStringLiteral("id"), QStringLiteral("notifications")}});
        QTRY_COMPARE(launched.size(), 1);
        QCOMPARE(launched.first(), QStringLiteral("gnome-control-center notifications"));

        // Other ids and missing arguments do nothing.
        call(QStringLiteral("openStep"), DeviceAnswer::Nothing, QVariantMap{{QStringLiteral("id"), QStringLiteral("filter")}});
        call(QStringLiteral("openStep"), DeviceAnswer::Nothing);
        // Waiting 30 ms outlasts the fake's 5 ms answer, so a late prompt or launch would still
        // show in the counts below.
        QTest::qWait(30);
        QCOMPARE(launched.size(), 1);
        QCOMPARE(centre.requests, 1);
    }

    void fixedAnswersAndEverythingElseNotImplemented()
    {
        const auto used = test::await(invokeDeviceMethod(QStringLiteral("usedMinutesToday"), DeviceAnswer::Integer));
        QCOMPARE(used, QVariant::fromValue<qint64>(0));
        QCOMPARE(test::await(invokeDeviceMethod(QStringLiteral("stopProtection"), DeviceAnswer::Nothing)), std::nullopt);
        // The last name differs from the implemented deviceInfo in its capital letter alone, so
        // names must be matched with regard to case.
        for (const char *method : {"health", "applyBundle", "pendingAsk", "startProtection", "pickApps", "drain",
                                   "requeue", "installedApps", "filtersVersion", "unmetered", "filtersStaging",
                                   "installFilters", "DeviceInfo"}) {
            bool notImplemented = false;
            // The handler is called directly and the flag read straight after, with no event loop
            // in between, so this reply has to be given before handle() returns.
            DeviceChannel::shared().handle({QString::fromLatin1(method), {}},
                                           std::make_shared<MethodResult>([&](MethodReply reply) {
                                               notImplemented = reply.kind == MethodReply::Kind::NotImplemented;
                                           }));
            QVERIFY2(notImplemented, method);
        }
    }

    void deviceIdIsDerivedNotRaw()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("machine-id")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("0123456789abcdef0123456789abcdef\n");
        file.close();
        LinuxHostInfo info(file.fileName(), dir.filePath(QStringLiteral("missing")));
        const auto id = info.platformUUID();
        QVERIFY(id.has_value());
        QVERIFY(!id->contains(QStringLiteral("0123456789abcdef"), Qt::CaseInsensitive));
        QCOMPARE(id->size(), 36);
        // The file ends in a newline but the expected id is derived from the 32 characters alone,
        // so the line end must be stripped before deriving.
        QCOMPARE(*id, LinuxHostInfo::deriveDeviceId("0123456789abcdef0123456789abcdef"));
        QVERIFY(!info.hardwareModel().has_value());
        LinuxHostInfo none(dir.filePath(QStringLiteral("absent")));
        QVERIFY(!none.platformUUID().has_value());
    }

    void pluginsRegisteredInOrder()
    {
        PluginRegistry registry;
        registerGeneratedPlugins(registry);
        QStringList names;
        for (const auto &p : registry.plugins())
            names << p.name;
        QCOMPARE(names, (QStringList{"deep_links", "secure_storage", "time_zone", "biometric_auth",
                                     "barcode_scanner", "screen_geometry", "url_launcher", "window_manager"}));
        // Being registered does not mean being available: both names are in the list above, yet
        // they answer differently here.
        QVERIFY(registry.isAvailable(QStringLiteral("secure_storage")));
        QVERIFY(!registry.isAvailable(QStringLiteral("biometric_auth")));
    }
};

QTEST_MAIN(TestRunnerDeviceChannel)
#include "test_runner_device_channel.moc"
