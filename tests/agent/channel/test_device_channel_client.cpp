/*
 * Tests how a device-channel call ends for its caller: with a value, with no value, or with an
 * exception. Most tests set a handler under the device channel's name, call invokeDeviceMethod and
 * wait for the result, and cleanup takes the handler away again. The registry is shared by the
 * whole process, so the tests depend on that removal.
 */
#include "agent/channel/device_channel_client.h"
#include "foundation/channel/method_channel.h"

#include "await_task.h"
#include <QTest>
#include <QTimer>

using namespace halcyne;

class TestDeviceChannelClient : public QObject {
    Q_OBJECT

    void answerWith(std::function<void(const MethodCall &, std::shared_ptr<MethodResult>)> handler)
    {
        MethodChannelRegistry::instance().setHandler(QString::fromLatin1(kDeviceChannelName), std::move(handler));
    }

private slots:
    // Qt Test runs this after every test function and data row. Handlers here capture locals by
    // reference and must not stay registered once those are gone.
    void cleanup() { MethodChannelRegistry::instance().removeHandler(QString::fromLatin1(kDeviceChannelName)); }

    void noHandlerGivesNoAnswer()
    {
        QCOMPARE(test::await(invokeDeviceMethod(QStringLiteral("health"), DeviceAnswer::Map)), std::nullopt);
    }

    void notImplementedAndPlatformErrorGiveNoAnswer()
    {
        // One handler serves both cases, choosing by method name: an error for usedMinutesToday,
        // not implemented for the rest.
        answerWith([](const MethodCall &call, std::shared_ptr<MethodResult> r) {
            if (call.method == QLatin1String("usedMinutesToday"))
                r->error(QStringLiteral("EPERM"), QStringLiteral("denied"));
            else
                r->notImplemented();
        });
        QCOMPARE(test::await(invokeDeviceMethod(QStringLiteral("usedMinutesToday"), DeviceAnswer::Integer)),
                 std::nullopt);
        QCOMPARE(test::await(invokeDeviceMethod(QStringLiteral("pickApps"), DeviceAnswer::Bool)), std::nullopt);
    }

    void answersArriveLaterAndCarryArguments()
    {
        QVariant seen;
        answerWith([&seen](const MethodCall &call, std::shared_ptr<MethodResult> r) {
            seen = call.arguments;
            // The lambda's copy of r keeps the result alive until the timer fires; without it the
            // result would be dropped and answer "no_answer". The value is a plain int on purpose,
            // as the check below expects it as LongLong.
            QTimer::singleShot(20, [r] { r->success(QVariant::fromValue<int>(42)); });
        });
        const auto answer = test::await(invokeDeviceMethod(
            QStringLiteral("installFilters"), DeviceAnswer::Integer, QVariantMap{{QStringLiteral("version"), 7}}));
        QVERIFY(answer.has_value());
        QCOMPARE(answer->typeId(), QMetaType::LongLong);
        QCOMPARE(answer->toLongLong(), 42);
        QCOMPARE(seen.toMap().value(QStringLiteral("version")).toInt(), 7);
    }

    void wrongAnswerTypeIsAnError()
    {
        // QVariant itself would convert "yes" to true, so this shows that the client compares
        // types and does not convert text.
        answerWith([](const MethodCall &, std::shared_ptr<MethodResult> r) { r->success(QStringLiteral("yes")); });
        QVERIFY_THROWS_EXCEPTION(DeviceChannelError,
                                 test::await(invokeDeviceMethod(QStringLiteral("unmetered"), DeviceAnswer::Bool)));
    }

    void nullAnswerIsNoAnswer()
    {
        answerWith([](const MethodCall &, std::shared_ptr<MethodResult> r) { r->success(); });
        QCOMPARE(test::await(invokeDeviceMethod(QStringLiteral("pendingAsk"), DeviceAnswer::Map)), std::nullopt);
    }

    // A handler that drops its result without answering (at once, or later) leaves no
    // caller waiting: the result answers "no_answer" as it goes.
    void droppedResultAnswersNoAnswer_data()
    {
        QTest::addColumn<bool>("later");
        QTest::newRow("dropped at once") << false;
        QTest::newRow("kept, then dropped") << true;
    }
    void droppedResultAnswersNoAnswer()
    {
        QFETCH(bool, later);
        std::shared_ptr<MethodResult> kept;
        // When later is false, r is released as the handler returns; otherwise kept holds it past
        // the return.
        answerWith([&kept, later](const MethodCall &, std::shared_ptr<MethodResult> r) {
            if (later)
                kept = std::move(r);
        });
        std::optional<MethodReply> reply;
        // The closure holds the captured reference and must outlive the coroutine, hence a named
        // variable and not a lambda called in place.
        auto call = [&reply]() -> QCoro::Task<> {
            MethodCall health{QStringLiteral("health"), {}};
            // Goes to the registry directly, because invokeDeviceMethod turns an error into
            // nullopt and would hide the error code.
            reply = co_await MethodChannelRegistry::instance().invoke(QString::fromLatin1(kDeviceChannelName),
                                                                       std::move(health));
        };
        auto running = call();
        if (later) {
            QTRY_VERIFY(kept);
            // Lets pending events run, so a reply sent too early would show up in the next check.
            QTest::qWait(0);
            QVERIFY(!reply);
            kept.reset();
        }
        QTRY_VERIFY_WITH_TIMEOUT(reply.has_value(), 5000);
        QCOMPARE(int(reply->kind), int(MethodReply::Kind::Error));
        QCOMPARE(reply->errorCode, QStringLiteral("no_answer"));

        // The same drop seen through the typed client: the "no_answer" error becomes nullopt.
        answerWith([](const MethodCall &, std::shared_ptr<MethodResult>) {});
        QCOMPARE(test::await(invokeDeviceMethod(QStringLiteral("health"), DeviceAnswer::Map)), std::nullopt);
    }

    void nonCodecArgumentsAreRefused()
    {
        // A QDate is not a value the codec takes. No handler is set, so the exception comes from
        // the arguments and not from an answer.
        QVERIFY_THROWS_EXCEPTION(ChannelCodecError,
                                 test::await(invokeDeviceMethod(QStringLiteral("openStep"), DeviceAnswer::Nothing,
                                                                   QVariant::fromValue(QDate(2024, 1, 1)))));
    }
};

// Provides a QCoreApplication without a GUI, whose event loop the timers and waits need.
QTEST_GUILESS_MAIN(TestDeviceChannelClient)
#include "test_device_channel_client.moc"
