// Figures of the device agent: one policy evaluation, one bundle check against a bare
// Ed25519 verification of the same payload, and the CPU time of one background round
// against the stand-in cloud service on loopback (the stand-in runs in this process,
// so its share of the work is counted too).

#include "agent/device/device_agent.h"
#include "agent/device/device_encoding.h"
#include "agent/policy/policy_evaluator.h"
#include "core/standin_server.h"
#include "foundation/channel/method_channel.h"
#include "agent/channel/device_channel_client.h"
#include "foundation/store/memory_secure_store.h"

#include "await_task.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace halcyne;

namespace {

// Builds the policy that both the evaluation and the bundle benchmarks use, so their figures rest
// on the same document.
Json tenSchedulePolicy()
{
    Json schedules = Json::array();
    const char *kinds[] = {"bedtime", "homework", "focus", "dinner", "school"};
    for (int i = 0; i < 10; ++i) {
        char start[6], end[6];
        // Starts lie two hours apart and each schedule lasts 90 minutes, so none overlap. The
        // modulo wraps the hours: i = 8 gives 23:00 to 00:30, across midnight, and i = 9 gives
        // 01:00 to 02:30. It also keeps hours to two digits, so the text and its terminator
        // exactly fill the six bytes.
        std::snprintf(start, sizeof start, "%02d:00", (7 + i * 2) % 24);
        std::snprintf(end, sizeof end, "%02d:30", (8 + i * 2) % 24);
        schedules.push_back(Json{{"kind", kinds[i % 5]}, {"name", "Schedule " + std::to_string(i)}, {"start", start},
                                 {"end", end}, {"days", Json::array({"mon", "tue", "wed", "thu", "fri"})}});
    }
    Json daily{{"mon", 120}, {"tue", 120}, {"wed", 120}, {"thu", 120}, {"fri", 120}, {"sat", 180}, {"sun", 180}};
    // The device id and version repeat the values BM_CheckSignedBundle passes to the check; change
    // them together.
    return Json{{"typ", "halcyne-policy"}, {"iss", "olvane-halcyne"}, {"device", "dev_bench"}, {"version", 3},
                {"policy", {{"time", {{"daily", daily}, {"schedules", schedules}}},
                            {"web", {{"categories", {{"adult", "block"}, {"games", "allow"}, {"social", "block"}}}}}}},
                {"family", {{"time_zone", "Europe/Berlin"}}},
                {"approvals", Json::array({Json{{"kind", "time"}, {"day", "2026-01-05"}, {"minutes", 30}}})},
                {"child", {{"name", "Mia"}, {"age_band", "9-12"}}},
                {"pin", {{"iter", 2000}, {"salt", "c2FsdHNhbHRzYWx0c2FsdA=="}, {"hash", "aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaGhhc2g="}}},
                {"unlock", {{"totp", "JBSWY3DPEHPK3PXP"}, {"step", 300}, {"digits", 8}}}};
}

void BM_EvaluatePolicy(benchmark::State &state)
{
    // Built outside the loop, so only evaluatePolicy() is timed.
    const PolicyEvaluator evaluator(tenSchedulePolicy());
    // A Monday, 16:10 in the policy's Berlin time zone: inside the 15:00 to 16:30 schedule (i = 4)
    // and on the day of the extra-time approval.
    QDateTime now(QDate(2026, 1, 5), QTime(15, 10), Qt::UTC);
    for (auto _ : state) {
        benchmark::DoNotOptimize(evaluator.evaluatePolicy(now, 40));
    }
}
BENCHMARK(BM_EvaluatePolicy);

// Members are initialised in declaration order and build on each other: seed, pair, key, then
// payload, signature, bundle. Reordering them would read members not yet constructed. The constant
// seed gives the same key pair on every run.
struct BundleFixture {
    QByteArray seed = QByteArray(32, '\x42');
    Ed25519KeyPair pair = Ed25519KeyPair::fromSeed(seed);
    Ed25519PublicKey key{pair.publicKey()};
    QByteArray payload = QByteArray::fromStdString(tenSchedulePolicy().dump());
    QByteArray signature = pair.sign(payload);
    QString bundle = encodeBase64Url(payload) + QLatin1Char('.') + encodeBase64Url(signature);
};

void BM_CheckSignedBundle(benchmark::State &state)
{
    BundleFixture f;
    const std::optional<QString> device = QStringLiteral("dev_bench");
    for (auto _ : state) {
        BundleCheck check = checkSignedBundle(f.bundle, f.key, device, 3);
        if (!check.accepted)
            state.SkipWithError("bundle refused");
        benchmark::DoNotOptimize(check);
    }
    // Reported beside the time, since the cost of verifying depends on the payload's length.
    state.counters["payload_bytes"] = double(f.payload.size());
}
BENCHMARK(BM_CheckSignedBundle);

void BM_BareEd25519Verify(benchmark::State &state)
{
    // The same payload and signature as in the bundle check, so the gap between the two figures is
    // what the check costs beyond the signature.
    BundleFixture f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.key.verify(f.payload, f.signature));
    }
}
BENCHMARK(BM_BareEd25519Verify);

// One steady-state round of a registered device: the policy fetch (not modified),
// two drained events uploaded, nothing else due.
void BM_BackgroundRound(benchmark::State &state)
{
    // The library may call this function several times while it settles the iteration count; a new
    // store and server keep one call's state out of the next.
    installSecureStore(std::make_unique<MemorySecureStore>());
    standin::StandinServer server;
    standin::installStandardModules(server);
    server.listenLoopback();
    QDateTime now = QDateTime::currentDateTimeUtc();
    server.store().setNow(now);
    standin::Account &parent = server.store().createAccount(QStringLiteral("b@example.com"), QStringLiteral("pw-123456"),
                                                            QStringLiteral("B"), QStringLiteral("DE"), QStringLiteral("Europe/Berlin"));
    const QString childId = server.store().addChild(parent.familyId, QStringLiteral("Mia"), QStringLiteral("9-12"),
                                                    QStringLiteral("balanced")).id;
    // Overwrites the generated code with the fixed one that registerDevice() is given below.
    server.store().createPairingCode(parent.familyId, childId).code = QStringLiteral("BENCH1");

    const QString drained = QString::fromStdString(
        Json{{"events", Json::array({Json{{"kind", "web_blocked"}, {"subject", "a.example"}, {"category", "games"}},
                                     Json{{"kind", "app_opened"}, {"subject", "com.game"}, {"category", "games"}}})},
             {"unknown_domains", Json::array()}}
            .dump());
    // The handler answers each "drain" with the same two events, so every round has the same
    // upload to make. It captures locals by reference and therefore has to be removed before this
    // function returns.
    MethodChannelRegistry::instance().setHandler(
        QString::fromLatin1(kDeviceChannelName), [&](const MethodCall &call, std::shared_ptr<MethodResult> r) {
            if (call.method == QLatin1String("drain"))
                r->success(drained);
            else
                r->notImplemented();
        });

    DeviceAgentOptions options;
    options.baseUrl = server.baseUrl();
    // Reads the local by reference, so assigning to now in the loop moves the agent's clock as
    // well.
    options.clock = [&now] { return now; };
    DeviceAgent agent(options);
    test::await(agent.registerDevice(std::nullopt, QStringLiteral("BENCH1"), std::nullopt));
    test::await(agent.runAgentRound()); // first round: everything due
    // Work left over from the first round is finished here, before timing starts, or it would be
    // charged to the first measured round.
    while (agent.pendingWork() > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    for (auto _ : state) {
        now = now.addSecs(60);
        // The server keeps its own time, so it is moved along with the agent's clock to keep the
        // two in step.
        server.store().setNow(now);
        test::await(agent.runAgentRound());
        // Inside the timed loop on purpose: a round counts as finished only once its pending work
        // is done.
        while (agent.pendingWork() > 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Keeps the request log from growing with the number of iterations.
        server.clearRequestLog();
    }
    MethodChannelRegistry::instance().removeHandler(QString::fromLatin1(kDeviceChannelName));
}
BENCHMARK(BM_BackgroundRound)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // Created before the benchmarks run because the background round pumps the Qt event loop.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
