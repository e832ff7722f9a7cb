// The device agent without a network: encodings, the signing string and signature,
// the key and stored state, the signed bundle, the evaluator and the recent blocks.

#include "agent_fixture.h"
#include "await_task.h"

#include "agent/policy/policy_evaluator.h"

#include <QTest>

using namespace halcyne;
using namespace halcyne::test;

namespace {
// Drives a DeviceAgent through its public calls while the test controls storage, platform channel,
// clock and random bytes, then checks what the agent returned, stored and sent to the channel. A
// test usually writes stored state first, builds an agent with makeAgent and awaits
// loadKeyAndState; state written after that counts only once it is loaded again. Bundles are
// signed with this seed and makeAgent hands over its public half, so a refused bundle has a fault
// of its own, except in the row that signs with another seed on purpose.
const QByteArray kBundleSeed = testSeed(0x40);
}

// Qt Test runs init and cleanup around each test function and around each row of a data-driven
// one, so nothing stored or recorded carries over. Agents are locals of the tests and are
// destroyed before cleanup drops the channel.
class TestAgentCore : public QObject {
    Q_OBJECT

    MemorySecureStore *store = nullptr;
    // Records the agent's platform calls in calls and replies from answers, keyed by method name.
    // Loading a stored policy already causes a call, so tests that look at later calls clear the
    // record first.
    std::unique_ptr<ChannelStub> channel;
    TestClock clock;
    // The count behind countingRandom. It is back at 0 for each test, so the first bytes drawn are
    // known: 32 of them for a new key, or 16 for a nonce when a key was already stored.
    std::shared_ptr<int> nextRandom;

    // The store must hold whatever the test wants read before the agent's first load, not before
    // this call. No server runs in this class, so a test must not depend on an answer from the
    // base URL.
    std::unique_ptr<DeviceAgent> makeAgent()
    {
        DeviceAgentOptions options;
        options.baseUrl = QStringLiteral("http://127.0.0.1:9");
        // The lambda reads clock.time whenever the agent asks, so a test can set the time before
        // or after building the agent. It holds this, which outlives the agents.
        options.clock = [this] { return clock.time; };
        options.random = countingRandom(nextRandom);
        options.policyPublicKey = Ed25519KeyPair::fromSeed(kBundleSeed).publicKey();
        return std::make_unique<DeviceAgent>(options);
    }

    // Writes past the agent straight into the store, as another process sharing the keyring would.
    // An agent that is already loaded keeps its old state until loadKeyAndState runs again.
    void storeState(const Json &state) { store->values[QString::fromLatin1(kAgentStateKey)] = qs(state.dump()); }
    // Parsing throws when the entry is absent or not JSON, so call this only after the state has
    // been written.
    Json storedState() const
    {
        return Json::parse(store->values.value(QString::fromLatin1(kAgentStateKey)).toStdString());
    }

private slots:
    // Everything is replaced rather than reset. The clock returns to the TestClock default, which
    // the tests below rely on as 2026-01-05 12:00:00 UTC.
    void init()
    {
        store = installMemoryStore();
        channel = std::make_unique<ChannelStub>();
        clock = TestClock();
        nextRandom = std::make_shared<int>(0);
    }
    // Ends the stub before the next init. Otherwise make_unique would build the new stub while the
    // old one still lived, and the old destructor would run after the new constructor.
    void cleanup() { channel.reset(); }

    void encodings()
    {
        QCOMPARE(hexByte(0x0a), QStringLiteral("0a"));
        QCOMPARE(hexByte(255), QStringLiteral("ff"));
        QCOMPARE(hexByte(0), QStringLiteral("00"));
        // These bytes split into the six-bit values 62, 63, 63, 62, the two places where the URL
        // alphabet differs from the standard one: plain base64 would give "+//+".
        QCOMPARE(encodeBase64Url(QByteArray("\xfb\xff\xfe", 3)), QStringLiteral("-__-"));
        QCOMPARE(encodeBase64Url(QByteArray("ab")), QStringLiteral("YWI"));
        QCOMPARE(decodeBase64Url(QStringLiteral("YWI")), QByteArray("ab"));
        QCOMPARE(decodeBase64Url(QStringLiteral("YWI=")), QByteArray("ab"));
        QCOMPARE(decodeBase64Url(QStringLiteral("-__-")), QByteArray("\xfb\xff\xfe", 3));
        // Foreign characters and the standard alphabet's + and / are refused rather than skipped.
        // Five characters fail as well: four make three bytes, and the one left over has only six
        // bits, too few for a byte.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, decodeBase64Url(QStringLiteral("a.b")));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, decodeBase64Url(QStringLiteral("+/+/")));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, decodeBase64Url(QStringLiteral("abcde")));
        QCOMPARE(formatIsoUtc(QDateTime(QDate(2025, 3, 1), QTime(7, 5, 9, 120), Qt::UTC)),
                 QStringLiteral("2025-03-01T07:05:09.120Z"));
    }

    // Pins the exact bytes that are signed, since both sides must build them alike. The key is
    // stored beforehand for a reason: creating one would use up the first 32 counted bytes and the
    // nonce would no longer start at 00.
    void signatureOverExactSigningString()
    {
        // Seed 00 01 .. 1f, time 1700000000, nonce 00 01 .. 0f: the signature was
        // computed independently with the openssl command line.
        store->values[QString::fromLatin1(kAgentKeyKey)] = encodeBase64(testSeed(0));
        storeState(Json{{"device_id", "dev_1"}, {"version", 0}});
        // The extra 999 ms show that the time is cut to whole seconds, not rounded: the header
        // must still say 1700000000.
        clock.time = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC).addMSecs(999);
        auto agent = makeAgent();
        await(agent->loadKeyAndState());
        QCOMPARE(encodeBase64(agent->publicKey()), QStringLiteral("A6EHv/POEL4dcN0Y50vAmWfk1jCbpQ1fHdyGZBJVMbg="));

        // Five parts joined by line feeds with none at the end: method, path, seconds, nonce in
        // hex, and the SHA-256 of the body in hex. The device id is not among them, so the
        // signature does not cover that header.
        const QByteArray expected = "POST\n/api/v1/device/events\n1700000000\n000102030405060708090a0b0c0d0e0f\n"
                                    "24de1c4a19c43ad41b013f13dcd858c17b0daa7f33a53f19913e5b11366d1c2e";
        // The method goes in as "post" and comes out as "POST", so callers may use either case
        // without changing the signature.
        QCOMPARE(DeviceAgent::signingString(QStringLiteral("post"), QStringLiteral("/api/v1/device/events"),
                                            QStringLiteral("1700000000"),
                                            QStringLiteral("000102030405060708090a0b0c0d0e0f"), "{\"events\":[]}"),
                 expected);
        const HeaderList headers = await(agent->signRequest(QStringLiteral("post"), QStringLiteral("/api/v1/device/events"),
                                                            "{\"events\":[]}", true));
        QCOMPARE(headers.size(), 4);
        QCOMPARE(headers[0], qMakePair(QByteArray("X-Halcyne-Time"), QByteArray("1700000000")));
        QCOMPARE(headers[1], qMakePair(QByteArray("X-Halcyne-Nonce"), QByteArray("000102030405060708090a0b0c0d0e0f")));
        QCOMPARE(headers[2].first, QByteArray("X-Halcyne-Signature"));
        // A 64-byte signature takes 86 characters in base64url without padding.
        QCOMPARE(headers[2].second, QByteArray("RYBiMjV_tmkF4YJ7vj1xJidXfnOVugeIpmJMhVILGEZwp5r-vBIHdl9R1deP3wXYAoXpNTyyhoV0pVWMXe4UDg"));
        QCOMPARE(headers[3], qMakePair(QByteArray("X-Halcyne-Device"), QByteArray("dev_1")));

        // No device header when not asked for, or when unregistered; an empty body
        // signs the hash of zero bytes.
        const HeaderList without = await(agent->signRequest(QStringLiteral("GET"), QStringLiteral("/p"), {}, false));
        QCOMPARE(without.size(), 3);
        QVERIFY(DeviceAgent::signingString(QStringLiteral("GET"), QStringLiteral("/p"), QStringLiteral("1"),
                                           QStringLiteral("n"), {})
                    .endsWith("\ne3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
    }

    // A device is known by its key pair, so the pair must survive restarts. Three agents check
    // this: one that creates the key, one that reads it back, and one that finds a damaged key.
    void keyIsCreatedOnceAndKept()
    {
        auto agent = makeAgent();
        await(agent->loadKeyAndState());
        const QString stored = store->values.value(QString::fromLatin1(kAgentKeyKey));
        // 32 bytes in padded base64: 11 groups of 4 characters.
        QCOMPARE(stored.size(), 44);
        QCOMPARE(decodeBase64(stored), testSeed(0)); // the first 32 random bytes
        const QByteArray publicKey = agent->publicKey();

        // The same agent does not read the key again; a new agent derives the same pair.
        store->values[QString::fromLatin1(kAgentKeyKey)] = encodeBase64(testSeed(9));
        await(agent->loadKeyAndState());
        QCOMPARE(agent->publicKey(), publicKey);
        // Puts the first key back, because the previous step overwrote it to prove that a loaded
        // agent ignores the store. The second agent has to derive its pair from this text.
        store->values[QString::fromLatin1(kAgentKeyKey)] = stored;
        auto second = makeAgent();
        await(second->loadKeyAndState());
        QCOMPARE(second->publicKey(), publicKey);

        // Valid base64 but one byte short. Loading must throw instead of making a new key, which
        // would silently change the device's identity.
        store->values[QString::fromLatin1(kAgentKeyKey)] = encodeBase64(QByteArray(31, 'x'));
        auto third = makeAgent();
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, await(third->loadKeyAndState()));
    }

    // The text is valid JSON, so parsing succeeds and it is the check for an object that has to
    // throw. Without it, later lookups by member name would work on an array.
    void stateMustBeAnObject()
    {
        store->values[QString::fromLatin1(kAgentStateKey)] = QStringLiteral("[1]");
        auto agent = makeAgent();
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, await(agent->loadKeyAndState()));
    }

    void forgetKeepsOnlyTheKey()
    {
        // Fills every stored entry that forgetting touches, so that each check below sees a real
        // change. The pause end and the bundle are there for the null arguments at the end.
        storeState(Json{{"device_id", "dev_1"}, {"version", 3}, {"bundle_json", payloadFor("dev_1", 3).dump()},
                        {"paused_until", "2099-01-01T00:00:00.000Z"}});
        store->values[QString::fromLatin1(kAgentRecentBlocksKey)] = QStringLiteral("[]");
        auto agent = makeAgent();
        await(agent->loadKeyAndState());
        const QString key = store->values.value(QString::fromLatin1(kAgentKeyKey));
        // The load has just pushed the stored bundle. Dropping that call leaves the one made by
        // forgetDevice as the only applyBundle to count.
        channel->calls.clear();
        await(agent->forgetDevice());
        // The state entry stays, as an empty object, while the recent blocks entry is removed
        // altogether. The key is left as it was, so the device would register again with the same
        // public key.
        QCOMPARE(store->values.value(QString::fromLatin1(kAgentStateKey)), QStringLiteral("{}"));
        QVERIFY(!store->values.contains(QString::fromLatin1(kAgentRecentBlocksKey)));
        QCOMPARE(store->values.value(QString::fromLatin1(kAgentKeyKey)), key);
        QVERIFY(agent->currentPolicy() == nullptr);
        const auto applies = channel->callsOf(QStringLiteral("applyBundle"));
        QCOMPARE(applies.size(), 1);
        const QVariantMap args = applies[0].arguments.toMap();
        // Both halves are needed. QVariantMap::value returns an invalid QVariant for an absent
        // name, and isNull is true for that too, so without contains a forgotten argument would
        // pass as an explicit null.
        QVERIFY(args.contains(QStringLiteral("bundle")) && args.value(QStringLiteral("bundle")).isNull());
        QVERIFY(args.contains(QStringLiteral("paused_until")) && args.value(QStringLiteral("paused_until")).isNull());
    }

    // A pause runs while its end lies ahead, by at most the 240 minutes a parent can
    // set: the state sits in the child's own keyring, and an end edited to a far date
    // must not pause protection for good.
    void pausedUntilOnlyWhileInTheFuture_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("running");
        // The rows are laid around a clock at 12:00. The lower bound is exclusive, so 12:00:00 no
        // longer runs; the upper one is inclusive, as 12:00 plus 240 minutes is 16:00:00, which
        // runs, while 16:00:01 does not.
        QTest::newRow("future") << "2026-01-05T12:30:00.000Z" << true;
        QTest::newRow("past") << "2026-01-05T11:59:59.000Z" << false;
        QTest::newRow("now") << "2026-01-05T12:00:00.000Z" << false;
        QTest::newRow("not a date") << "soon" << false;
        QTest::newRow("240 minutes ahead") << "2026-01-05T16:00:00.000Z" << true;
        QTest::newRow("a second more") << "2026-01-05T16:00:01.000Z" << false;
        QTest::newRow("far future") << "2099-01-01T00:00:00.000Z" << false;
    }
    void pausedUntilOnlyWhileInTheFuture()
    {
        QFETCH(QString, stored);
        QFETCH(bool, running);
        storeState(Json{{"paused_until", stored.toStdString()}});
        auto agent = makeAgent();
        await(agent->loadKeyAndState());
        QCOMPARE(agent->readPausedUntil().has_value(), running);
        if (running)
            QCOMPARE(formatIsoUtc(*agent->readPausedUntil()), stored);
        // An end that is refused is only ignored when read. The stored text stays as it was, even
        // when it is no date.
        QCOMPARE(qs(agent->agentState()["paused_until"].get<std::string>()), stored);
    }

    // The push belongs to an agent's first load, whatever that load finds. It gives the platform
    // side the rules after a restart without repeating them on every later load.
    void storedPolicyIsPushedOncePerAgent()
    {
        // Unregistered at first load: nothing now, nothing later from this agent.
        auto agent = makeAgent();
        await(agent->loadKeyAndState());
        storeState(Json{{"device_id", "dev_1"}, {"version", 0}});
        await(agent->loadKeyAndState());
        QCOMPARE(channel->callsOf(QStringLiteral("applyBundle")).size(), 0);

        // Registered at first load: exactly once, with the pause end.
        storeState(Json{{"device_id", "dev_1"}, {"version", 2}, {"bundle_json", payloadFor("dev_1", 2).dump()},
                        {"paused_until", "2026-01-05T12:10:00.000Z"}});
        auto second = makeAgent();
        await(second->loadKeyAndState());
        await(second->loadKeyAndState());
        const auto applies = channel->callsOf(QStringLiteral("applyBundle"));
        // The first agent pushed nothing, so this single call belongs to the second, which loaded
        // twice.
        QCOMPARE(applies.size(), 1);
        // The channel gets the bare payload text, not the signed form with its dot and signature.
        QCOMPARE(applies[0].arguments.toMap().value(QStringLiteral("bundle")).toString(), qs(payloadFor("dev_1", 2).dump()));
        QCOMPARE(applies[0].arguments.toMap().value(QStringLiteral("paused_until")).toString(),
                 QStringLiteral("2026-01-05T12:10:00.000Z"));
    }

    // The evaluator is rebuilt only if the stored payload changed. Comparing pointers shows that a
    // load without a change keeps the same object; comparing contents could not tell it from a
    // rebuilt copy.
    void evaluatorFollowsTheStoredPayload()
    {
        storeState(Json{{"device_id", "dev_1"}, {"version", 2}, {"bundle_json", payloadFor("dev_1", 2).dump()}});
        auto agent = makeAgent();
        await(agent->loadKeyAndState());
        const PolicyEvaluator *first = agent->currentPolicy();
        QVERIFY(first);
        await(agent->loadKeyAndState());
        QCOMPARE(agent->currentPolicy(), first);
        // Another copy of the agent applied a newer payload.
        storeState(Json{{"device_id", "dev_1"}, {"version", 3}, {"bundle_json", payloadFor("dev_1", 3).dump()}});
        await(agent->loadKeyAndState());
        QVERIFY(agent->currentPolicy());
        QCOMPARE(agent->currentPolicy()->payload()["version"].get<int>(), 3);
        JCOMPARE(*agent->policyBundleJson(), payloadFor("dev_1", 3).dump());
    }

    // Each row spoils a single thing, measured against a device dev_1 that already holds version
    // 7. The unspoiled payload has version 7 too, and an equal version is accepted, so the version
    // alone does not refuse a row unless it is the older one.
    void bundleRefusalsChangeNothing_data()
    {
        QTest::addColumn<QString>("bundle");
        const QByteArray good = QByteArray::fromStdString(payloadFor("dev_1", 7).dump());
        const QString signedGood = signBundle(kBundleSeed, good);
        QTest::newRow("another key") << signBundle(testSeed(0x20), good);
        QByteArray changed = good;
        // The name has to occur in the payload. If nothing were replaced, the row would carry a
        // valid bundle, be accepted and fail the test.
        changed.replace("Mia", "Max");
        QTest::newRow("payload changed after signing")
            << encodeBase64Url(changed) + signedGood.mid(signedGood.indexOf(QLatin1Char('.')));
        QTest::newRow("another device") << signBundle(kBundleSeed, QByteArray::fromStdString(payloadFor("dev_2", 7).dump()));
        QTest::newRow("older version") << signBundle(kBundleSeed, QByteArray::fromStdString(payloadFor("dev_1", 6).dump()));
        Json wrongType = payloadFor("dev_1", 7);
        wrongType["typ"] = "halcyne-filters";
        QTest::newRow("wrong type") << signBundle(kBundleSeed, QByteArray::fromStdString(wrongType.dump()));
        Json wrongIssuer = payloadFor("dev_1", 7);
        wrongIssuer["iss"] = "someone-else";
        QTest::newRow("wrong issuer") << signBundle(kBundleSeed, QByteArray::fromStdString(wrongIssuer.dump()));
        // mid keeps the dot, so the payload part is empty; the next row keeps only what stands
        // before the dot, so the signature is absent.
        QTest::newRow("dot first") << signedGood.mid(signedGood.indexOf(QLatin1Char('.')));
        QTest::newRow("no dot") << signedGood.left(signedGood.indexOf(QLatin1Char('.')));
        QTest::newRow("second dot") << signedGood + QStringLiteral(".AA");
        QTest::newRow("not base64url") << QStringLiteral("a*b.c*d");
        // A signature that is not 64 bytes cannot be checked: refused, not an error.
        QTest::newRow("signature of 3 bytes") << QStringLiteral("e30.AAAA");
        QTest::newRow("signature of 63 bytes") << encodeBase64Url(good) + QStringLiteral(".") + encodeBase64Url(QByteArray(63, 'x'));
    }
    // Refused means false, not an exception, and no trace: no write, the same state in the store
    // and in memory, and nothing sent to the channel.
    void bundleRefusalsChangeNothing()
    {
        QFETCH(QString, bundle);
        const Json before{{"device_id", "dev_1"}, {"version", 7}, {"bundle_json", payloadFor("dev_1", 7).dump()}};
        storeState(before);
        auto agent = makeAgent();
        await(agent->loadKeyAndState());
        channel->calls.clear();
        // Counted after the load, because no key was stored and the load has just written a new
        // one.
        const int writes = store->writes;
        QCOMPARE(await(agent->applySignedBundle(bundle)), false);
        QCOMPARE(store->writes, writes);
        JCOMPARE(storedState(), before);
        JCOMPARE(agent->agentState(), before);
        QVERIFY(channel->calls.isEmpty());
    }

    // The payload must be kept byte for byte. Decoding and encoding it again could turn 1.50 into
    // 1.5 or change the spacing, and the text would no longer be what was signed.
    void bundleIsStoredExactlyAsSigned()
    {
        storeState(Json{{"device_id", "dev_1"}, {"version", 7}});
        auto agent = makeAgent();
        await(agent->loadKeyAndState());
        channel->calls.clear();
        // Spacing and member order that a re-encoding would change.
        const QByteArray payload = "{\"version\": 7, \"typ\":\"halcyne-policy\",\"iss\":\"olvane-halcyne\","
                                   "\"device\":\"dev_1\",\"policy\":{\"time\":{\"schedules\":[]}},\"z\":1.50}";
        QString bundle = signBundle(kBundleSeed, payload);
        // Padding on either part is read like none.
        const qsizetype dot = bundle.indexOf(QLatin1Char('.'));
        QString padded = bundle.left(dot);
        while (padded.size() % 4)
            padded += QLatin1Char('=');
        // The signature part has 86 characters, so two padding signs bring it to 88, a multiple of
        // four. The payload part is filled up in the loop above.
        bundle = padded + QStringLiteral(".") + bundle.mid(dot + 1) + QStringLiteral("==");
        QCOMPARE(await(agent->applySignedBundle(bundle)), true); // equal version taken again
        JCOMPARE(storedState()["bundle_json"].get<std::string>(), payload.toStdString());
        JCOMPARE(storedState()["version"].get<int>(), 7);
        QCOMPARE(channel->callsOf(QStringLiteral("applyBundle")).size(), 1);
        QCOMPARE(channel->callsOf(QStringLiteral("applyBundle"))[0].arguments.toMap().value(QStringLiteral("bundle")).toString(),
                 QString::fromUtf8(payload));
        // Applying the same bundle again is neither refused nor skipped: the platform gets it a
        // second time.
        QCOMPARE(await(agent->applySignedBundle(bundle)), true);
        QCOMPARE(channel->callsOf(QStringLiteral("applyBundle")).size(), 2);
    }

    // The signatures here are good, so the fault lies past the check, in what was signed: an
    // array, an object without version and policy, and a string that is not UTF-8. Such bundles
    // throw instead of returning false, and still leave the stored state alone.
    void malformedSignedBundlesAreErrors()
    {
        storeState(Json{{"device_id", "dev_1"}, {"version", 1}});
        auto agent = makeAgent();
        await(agent->loadKeyAndState());
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, await(agent->applySignedBundle(signBundle(kBundleSeed, "[1,2]"))));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 await(agent->applySignedBundle(signBundle(kBundleSeed, "{\"typ\":\"halcyne-policy\",\"iss\":\"olvane-halcyne\",\"device\":\"dev_1\"}"))));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, await(agent->applySignedBundle(signBundle(kBundleSeed, "{\"a\":\"\xff\"}"))));
        JCOMPARE(storedState(), (Json{{"device_id", "dev_1"}, {"version", 1}}));
    }

    // Of the six events, two subjects remain. The adult site, the app and the blank subject are
    // dropped, and "Example.COM " is trimmed and lowered, so the last event replaces the first
    // instead of adding a second example.com.
    void recentBlocksRules()
    {
        auto agent = makeAgent();
        await(agent->loadKeyAndState());
        const Json events = Json::array({
            Json{{"kind", "web_blocked"}, {"subject", "Example.COM "}, {"category", "games"}, {"at", "2026-01-05T11:00:00.000Z"}},
            Json{{"kind", "web_blocked"}, {"subject", "bad.example"}, {"category", "adult"}, {"at", "2026-01-05T11:01:00.000Z"}},
            Json{{"kind", "app_blocked"}, {"subject", "game.app"}, {"category", "games"}},
            Json{{"kind", "web_blocked"}, {"subject", "  "}, {"category", "games"}},
            Json{{"kind", "web_blocked"}, {"subject", "news.example"}, {"category", nullptr}},
            Json{{"kind", "web_blocked"}, {"subject", "example.com"}, {"category", "games"}, {"at", "2026-01-05T11:30:00.000Z"}},
        });
        await(agent->recordRecentBlocks(events));
        Json list = await(agent->loadRecentBlocks());
        QCOMPARE(list.size(), size_t(2));
        // Order follows recording, latest first, not the times: example.com at 11:30 stands before
        // news.example at 12:00. The latter had no time of its own and got the clock's.
        JCOMPARE(list[0], (Json{{"kind", "website"}, {"subject", "example.com"}, {"category", "games"}, {"at", "2026-01-05T11:30:00.000Z"}}));
        JCOMPARE(list[1], (Json{{"kind", "website"}, {"subject", "news.example"}, {"category", ""}, {"at", "2026-01-05T12:00:00.000Z"}}));

        Json many = Json::array();
        for (int i = 0; i < 13; ++i)
            many.push_back(Json{{"kind", "web_blocked"}, {"subject", "site" + std::to_string(i) + ".example"}, {"category", "games"}});
        await(agent->recordRecentBlocks(many));
        list = await(agent->loadRecentBlocks());
        // Thirteen new sites on top of two older entries make fifteen, cut to twelve from the
        // front. That leaves site12 down to site1; site0 and both older entries fall off.
        QCOMPARE(list.size(), size_t(12));
        JCOMPARE(list[0]["subject"], Json("site12.example"));
        JCOMPARE(list[11]["subject"], Json("site1.example"));

        // Only sensitive blocks: the stored list is untouched.
        const QString before = store->values.value(QString::fromLatin1(kAgentRecentBlocksKey));
        await(agent->recordRecentBlocks(Json::array({Json{{"kind", "web_blocked"}, {"subject", "x.example"}, {"category", "malware"}}})));
        QCOMPARE(store->values.value(QString::fromLatin1(kAgentRecentBlocksKey)), before);
    }

    // Age is checked when the list is read, with 47 hours kept and 49 dropped. An entry whose time
    // is missing or unreadable goes too, since its age cannot be known.
    void recentBlocksKeep48Hours()
    {
        auto agent = makeAgent();
        const Json stored = Json::array({
            Json{{"kind", "website"}, {"subject", "a"}, {"category", ""}, {"at", ss(formatIsoUtc(clock.time.addSecs(-47 * 3600)))}},
            Json{{"kind", "website"}, {"subject", "b"}, {"category", ""}, {"at", ss(formatIsoUtc(clock.time.addSecs(-49 * 3600)))}},
            Json{{"kind", "website"}, {"subject", "c"}, {"category", ""}, {"at", "yesterday"}},
            Json{{"kind", "website"}, {"subject", "d"}, {"category", ""}},
        });
        store->values[QString::fromLatin1(kAgentRecentBlocksKey)] = qs(stored.dump());
        const Json list = await(agent->loadRecentBlocks());
        QCOMPARE(list.size(), size_t(1));
        JCOMPARE(list[0]["subject"], Json("a"));
        // A damaged list counts as empty, both with an entry that is no object and with text that
        // is not JSON. Damaged state throws instead; this list is only for display.
        store->values[QString::fromLatin1(kAgentRecentBlocksKey)] = QStringLiteral("[1]");
        JCOMPARE(await(agent->loadRecentBlocks()), Json::array());
        store->values[QString::fromLatin1(kAgentRecentBlocksKey)] = QStringLiteral("{");
        JCOMPARE(await(agent->loadRecentBlocks()), Json::array());
    }

    // buildStatus is called without a load before it and must still give a full answer.
    void statusOfAnUnregisteredDevice()
    {
        auto agent = makeAgent();
        const Json status = await(agent->buildStatus());
        JCOMPARE(status["registered"], Json(false));
        JCOMPARE(status["disabled"], Json(false));
        for (const char *key : {"device_id", "child", "state", "minutes_left", "schedule", "paused_until"})
            QVERIFY2(status[key].is_null(), key);
        JCOMPARE(status["policy_version"], Json(0));
        JCOMPARE(status["used_today"], Json(0));
        JCOMPARE(status["protection"], (Json{{"service", true}}));
        JCOMPARE(status["recent_blocks"], Json::array());
        // An unregistered device has nothing to sync, so building the status must not start
        // background work.
        QCOMPARE(agent->pendingWork(), 0);
    }

    void healthFlagsAndDeviceInfo()
    {
        channel->answers[QStringLiteral("setupSteps")] = QVariantList{
            QVariantMap{{QStringLiteral("id"), QStringLiteral("notifications")}, {QStringLiteral("done"), false}},
            QVariantMap{{QStringLiteral("id"), QStringLiteral("filter")}, {QStringLiteral("done"), true}}};
        channel->answers[QStringLiteral("health")] = QVariantMap{{QStringLiteral("filter"), false}, {QStringLiteral("count"), 3}};
        auto agent = makeAgent();
        await(agent->loadKeyAndState());
        const Json health = await(agent->collectHealth());
        // The setup steps come first and the health answer overrides them, so filter goes from
        // true to false. The count is dropped because it is not a boolean. Comparing the dumped
        // text also fixes the member order.
        JCOMPARE(health.dump(), std::string(R"({"service":true,"notifications":false,"filter":false})"));

        // No "deviceInfo" handler: model "macos", fingerprint from the public key.
        Json info = await(agent->collectDeviceInfo());
        JCOMPARE(info["model"], Json("macos"));
        QCOMPARE(qs(info["fingerprint"].get<std::string>()),
                 QStringLiteral("macos:") + QString::fromLatin1(agent->publicKey().toBase64(QByteArray::Base64UrlEncoding)));
        // Six characters for "macos:" and 44 for the 32-byte key, whose padding Qt keeps unless
        // told to omit it.
        QCOMPARE(info["fingerprint"].get<std::string>().size(), size_t(6 + 44));
        channel->answers[QStringLiteral("deviceInfo")] = QVariantMap{{QStringLiteral("name"), QStringLiteral("Mia's Mac")},
                                                                     {QStringLiteral("id"), QString()}};
        info = await(agent->collectDeviceInfo());
        // The key stands in only when there is no handler. A handler that answers with an empty id
        // leaves the prefix alone.
        JCOMPARE(info["fingerprint"], Json("macos:"));
        JCOMPARE(info["name"], Json("Mia's Mac"));
    }
};

// Runs the tests under a QCoreApplication, which gives awaited tasks an event loop without needing
// a display.
QTEST_GUILESS_MAIN(TestAgentCore)
#include "test_agent_core.moc"
