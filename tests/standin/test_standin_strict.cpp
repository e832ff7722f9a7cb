// The stand-in service probed as a hostile parent or device would probe the real one:
// bodies built to hurt it, fields of the wrong type or size, minutes out of range, days
// counted in the family's zone, and pairing codes guessed. Requests go over real HTTP,
// device requests signed with a real Ed25519 key.

#include "core/family_day.h"
#include "core/standin_server.h"
#include "device/device_module.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <QTimeZone>

#include <openssl/evp.h>

#include <memory>

using namespace halcyne;
namespace sd = halcyne::standin;
using Json = sd::Json;

namespace {

using Headers = QList<QPair<QByteArray, QByteArray>>;

// The outcome of one HTTP exchange. The status stays 0 if no HTTP answer arrived, because the
// reply then has no status attribute to convert.
struct Reply {
    int status = 0;
    Json body;
    // Reads error.code from the body and gives an empty text when either is absent. The body has
    // to be a JSON object: value() throws on any other kind, including the discarded value that
    // send() stores for an answer that is not JSON.
    QString code() const { return QString::fromStdString(body.value("error", Json::object()).value("code", "")); }
};

// Derives the 32-byte Ed25519 public key from a raw 32-byte seed. The result is empty if the seed
// cannot be loaded or the key cannot be read out.
QByteArray publicKeyOf(const QByteArray &seed)
{
    EVP_PKEY *key = EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr,
                                                 reinterpret_cast<const unsigned char *>(seed.constData()),
                                                 size_t(seed.size()));
    QByteArray publicKey(32, '\0');
    // Goes in as the size of the buffer and comes back as the number of bytes written.
    size_t length = 32;
    const bool ok = key && EVP_PKEY_get_raw_public_key(key, reinterpret_cast<unsigned char *>(publicKey.data()), &length) == 1;
    // EVP_PKEY_free() accepts null, so a key that failed to load needs no branch of its own.
    EVP_PKEY_free(key);
    return ok ? publicKey : QByteArray();
}

// "[[[ ... ]]]", `depth` brackets deep.
QByteArray nested(int depth)
{
    // Built as text, so 50,000 levels need no nested JSON value in the test itself. nested(3)
    // gives "[[[]]]".
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

// A JSON value `depth` arrays deep.
Json nestedValue(int depth)
{
    Json value = Json::array();
    for (int i = 1; i < depth; ++i)
        value = Json::array({std::move(value)});
    return value;
}

} // namespace

// Each slot, and each data row of a slot, gets a new server with one verified parent, one child
// and one registered device, so counts, policy versions and the limit on wrong codes start afresh.
class TestStandinStrict : public QObject {
    Q_OBJECT
    std::unique_ptr<sd::StandinServer> server;
    QNetworkAccessManager http;
    QString session, familyId, childId;
    // The key and id that device() acts with. registerWith() replaces both whenever a registration
    // succeeds, so they belong to the device registered last.
    QByteArray deviceSeed;
    QString deviceId;

    sd::FamilyStore &store() { return server->store(); }
    // Looks the child up in the store at each call, so a test sees what the last request changed.
    // childId must name an existing child, as the result is dereferenced unchecked.
    sd::Child &child() { return *store().child(childId); }

    // Sends one request and blocks in a local event loop until its reply has finished, which lets
    // the tests read as plain sequences of calls.
    Reply send(const QByteArray &method, const QString &path, const QByteArray &body, const Headers &headers)
    {
        QNetworkRequest request(QUrl(server->baseUrl() + path));
        request.setRawHeader("Content-Type", "application/json");
        for (const auto &[name, value] : headers)
            request.setRawHeader(name, value);
        QNetworkReply *reply = http.sendCustomRequest(request, method, body);
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        Reply out;
        out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray text = reply->readAll();
        // With exceptions turned off, an answer that is not JSON gives a discarded value instead
        // of throwing, so the status can still be compared.
        out.body = Json::parse(text.constBegin(), text.constEnd(), nullptr, false);
        reply->deleteLater();
        return out;
    }

    // Takes the body as raw bytes, for tests that send text a Json value could not hold or would
    // write differently. The overload below serialises a Json value and passes it on here.
    Reply parent(const QByteArray &method, const QString &path, const QByteArray &body = {})
    {
        return send(method, path, body, {{"X-Olvane-Session", session.toUtf8()}});
    }
    Reply parent(const QByteArray &method, const QString &path, const Json &body)
    {
        return parent(method, path, QByteArray::fromStdString(body.dump()));
    }

    // The headers of a request signed with `seed`, as the device agent signs them.
    Headers signedHeaders(const QByteArray &method, const QString &path, const QByteArray &body,
                          const QByteArray &seed, const QString &device)
    {
        // The time comes from the store's clock and not from the machine's, because the tests move
        // that clock with setNow() and the signed time has to agree with it.
        const QByteArray time = QByteArray::number(store().now().toSecsSinceEpoch());
        // A new nonce for each request: up to 16 hex digits, padded with zeros on the left to 32
        // characters.
        const QByteArray nonce = QByteArray::number(QRandomGenerator::global()->generate64(), 16).rightJustified(32, '0');
        // Five parts joined by line ends: method, path, time, nonce and the hex SHA-256 of the
        // body. Changing one byte of the body after signing would make the signature wrong.
        const QByteArray signingString = method + '\n' + path.toUtf8() + '\n' + time + '\n' + nonce + '\n'
                                         + QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex();
        const QByteArray signature = sd::standinSign(seed, signingString)
                                         .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
        Headers headers{{"X-Halcyne-Time", time}, {"X-Halcyne-Nonce", nonce}, {"X-Halcyne-Signature", signature}};
        // A device that is still registering has no id yet, so the header is left out for it.
        if (!device.isEmpty())
            headers.append({"X-Halcyne-Device", device.toUtf8()});
        return headers;
    }

    Reply device(const QByteArray &method, const QString &path, const QByteArray &body)
    {
        return send(method, path, body, signedHeaders(method, path, body, deviceSeed, deviceId));
    }
    Reply device(const QByteArray &method, const QString &path, const Json &body)
    {
        return device(method, path, QByteArray::fromStdString(body.dump()));
    }

    // A registration with a fresh key; `fields` are added to the body.
    Reply registerWith(const QString &code, const Json &fields = Json::object())
    {
        // Hashing the random number gives exactly 32 bytes, the length of an Ed25519 seed.
        const QByteArray seed = QCryptographicHash::hash(QByteArray::number(QRandomGenerator::global()->generate64()),
                                                         QCryptographicHash::Sha256);
        Json body{{"public_key", publicKeyOf(seed).toBase64().toStdString()},
                  {"platform", "macos"},
                  {"name", "Mia's Mac"},
                  {"model", "MacBookAir10,1"},
                  {"os_version", "14.5"},
                  {"app_version", "1.0.0"},
                  {"fingerprint", "macos:ABC"},
                  {"pairing_code", code.toStdString()}};
        // A field of the same name is replaced, so {"model": 5} spoils that one field of an
        // otherwise good registration and the refusal can be put down to it.
        for (const auto &[key, value] : fields.items())
            body[key] = value;
        // Serialised once: the bytes that are signed must be the very bytes that are sent.
        const QByteArray bytes = QByteArray::fromStdString(body.dump());
        const QString path = QStringLiteral("/api/v1/device/register");
        Reply reply = send("POST", path, bytes, signedHeaders("POST", path, bytes, seed, QString()));
        // A refused registration leaves the earlier key and id in place, so the test can go on
        // acting as the device it had and compare that device's record.
        if (reply.status == 200) {
            deviceSeed = seed;
            deviceId = QString::fromStdString(reply.body.value("device_id", ""));
        }
        return reply;
    }

    QString newCode() { return store().createPairingCode(familyId, childId).code; }

private slots:
    void init()
    {
        server = std::make_unique<sd::StandinServer>();
        sd::installStandardModules(*server);
        QVERIFY(server->listenLoopback());
        // A fixed clock keeps days and time limits independent of when the tests run. Noon UTC is
        // 13:00 in Berlin, so the family's date and the UTC date agree unless a test changes them.
        store().setNow(QDateTime(QDate(2026, 1, 5), QTime(12, 0), QTimeZone::utc()));
        sd::Account &account = store().createAccount(QStringLiteral("sam@example.com"), QStringLiteral("pw-1234567"),
                                                     QStringLiteral("Sam"), QStringLiteral("DE"),
                                                     QStringLiteral("Europe/Berlin"));
        account.verified = true;
        familyId = account.familyId;
        session = store().createSession(account.id);
        childId = store().addChild(familyId, QStringLiteral("Mia"), QStringLiteral("9-12"),
                                   QStringLiteral("balanced")).id;
        // Needs the family and the child from above, as the pairing code is bound to both. It also
        // fills in the key and id that device() signs with.
        QCOMPARE(registerWith(newCode()).status, 200);
    }

    void cleanup() { server.reset(); }

    // Nesting that would overflow the stack where a body is copied or printed is refused
    // as a malformed body, and the service goes on answering.
    void deeplyNestedBodiesAreRefused_data()
    {
        QTest::addColumn<QString>("from"); // "parent" or "device"
        QTest::addColumn<QString>("path");
        QTest::newRow("alerts read") << "parent" << "/api/v1/parent/alerts/read";
        QTest::newRow("usage") << "device" << "/api/v1/device/usage";
        QTest::newRow("heartbeat") << "device" << "/api/v1/device/heartbeat";
    }
    void deeplyNestedBodiesAreRefused()
    {
        QFETCH(QString, from);
        QFETCH(QString, path);
        const QByteArray body = "{\"x\":" + nested(50000) + "}";
        // Both ways carry good credentials, a session or a valid signature over this very body, so
        // the refusal is about the body.
        const Reply reply = from == QLatin1String("parent") ? parent("POST", path, body) : device("POST", path, body);
        QCOMPARE(reply.status, 400);
        QVERIFY(!reply.code().isEmpty());
        // Just inside the limit is an ordinary body.
        const QByteArray deepest = "{\"x\":" + nested(sd::kMaxBodyDepth - 1) + "}";
        // The surrounding object is a level of its own, so kMaxBodyDepth - 1 arrays inside it come
        // to exactly the limit.
        QCOMPARE(from == QLatin1String("parent") ? parent("POST", path, deepest).status
                                                 : device("POST", path, deepest).status,
                 200);
        QCOMPARE(parent("GET", QStringLiteral("/api/v1/parent/dashboard")).status, 200);
    }

    // Every reply that carries a policy must stay readable by the app: the deepest, the
    // family's export, holds it three containers down.
    void aPolicyTooDeepForItsRepliesIsRefused()
    {
        const QString path = QStringLiteral("/api/v1/parent/children/%1/policy").arg(childId);
        Json policy = child().policy;
        // policy, web and "note" make three levels: together 126, inside the body's limit.
        policy["web"]["note"] = nestedValue(124);
        // Version 1 is the current one, so the refusal cannot be a version conflict. The code
        // shows that the policy check refused it, not the general check on the body.
        const Reply refused = parent("PUT", path, Json{{"policy", policy}, {"version", 1}});
        QCOMPARE(refused.status, 400);
        QCOMPARE(refused.code(), QStringLiteral("invalid_policy"));
        QCOMPARE(child().policyVersion, 1);

        // One level fewer makes 125 in all. Three containers further down in the export that comes
        // to 128, and the export must still be answered.
        policy["web"]["note"] = nestedValue(123);
        QCOMPARE(parent("PUT", path, Json{{"policy", policy}, {"version", 1}}).status, 200);
        QCOMPARE(parent("GET", QStringLiteral("/api/v1/parent/export")).status, 200);
    }

    // A device's fields are checked for their type and length; a refused request keeps
    // nothing of itself (and a registration spends no pairing code).
    void malformedDeviceFieldsAreRefused_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QByteArray>("body"); // for a registration: the fields added to a good one
        // A complete JSON string with its quotes, 200 KiB long, ready to be set into the bodies
        // below as a value.
        const QByteArray longText = '"' + QByteArray(200 * 1024, 'x') + '"';
        QTest::newRow("name an object") << "register" << QByteArray(R"({"name": {"a": 1}})");
        QTest::newRow("model a number") << "register" << QByteArray(R"({"model": 5})");
        QTest::newRow("platform a list") << "register" << QByteArray(R"({"platform": ["macos"]})");
        QTest::newRow("long fingerprint") << "register" << "{\"fingerprint\": " + longText + "}";
        QTest::newRow("os_version an object") << "heartbeat" << QByteArray(R"({"os_version": {}, "protection": {}})");
        QTest::newRow("protection of texts") << "heartbeat" << QByteArray(R"({"protection": {"filter": "yes"}})");
        QTest::newRow("unknown kind") << "requests" << QByteArray(R"({"kind": "pony", "minutes": 30})");
        QTest::newRow("label an object") << "requests" << QByteArray(R"({"kind": "app", "label": {}, "subject": "x"})");
        QTest::newRow("200 KB subject") << "requests" << "{\"kind\": \"website\", \"subject\": " + longText + "}";
        // The first event is well formed and the second is not. As the number of events must not
        // change, the whole list has to be refused, not just its bad entry.
        QTest::newRow("at an object") << "events" << QByteArray(R"({"events": [{"kind": "web_blocked"}, {"kind": "web_blocked", "at": {}}]})");
        QTest::newRow("at not a time") << "events" << QByteArray(R"({"events": [{"kind": "web_blocked", "at": "soon"}]})");
        QTest::newRow("kind a number") << "events" << QByteArray(R"({"events": [{"kind": 7}]})");
        QTest::newRow("event not an object") << "events" << QByteArray(R"({"events": ["web_blocked"]})");
    }
    void malformedDeviceFieldsAreRefused()
    {
        QFETCH(QString, endpoint);
        QFETCH(QByteArray, body);
        // A copy, not a reference into the store, so it still holds the old state after the
        // request.
        const Json deviceBefore = store().device(deviceId)->record;
        const int devices = int(store().devices(familyId).size());
        const int requests = int(store().requests(familyId).size());
        const int events = int(store().events(familyId).size());
        Reply reply;
        if (endpoint == QLatin1String("register")) {
            const QString code = newCode();
            reply = registerWith(code, Json::parse(body.toStdString()));
            // The refused registration must not have spent its code; the lookup would give null
            // for a code that is no longer valid.
            QVERIFY(store().validPairingCode(code));
        } else {
            reply = device("POST", QStringLiteral("/api/v1/device/") + endpoint, body);
        }
        QCOMPARE(reply.status, 400);
        QCOMPARE(reply.code(), QStringLiteral("bad_request"));
        QCOMPARE(int(store().devices(familyId).size()), devices);
        QCOMPARE(int(store().requests(familyId).size()), requests);
        QCOMPARE(int(store().events(familyId).size()), events);
        // Compared as text, which also tells 1 from 1.0, two numbers that compare equal as JSON
        // values.
        QCOMPARE(store().device(deviceId)->record.dump(), deviceBefore.dump());
    }

    void eventsFromTheFutureArriveNow()
    {
        const QString past = sd::isoText(store().now().addSecs(-3600));
        const Reply reply = device("POST", QStringLiteral("/api/v1/device/events"),
                                   Json{{"events", Json::array({Json{{"kind", "web_blocked"}, {"at", "9999-12-31T23:59:59Z"}},
                                                                Json{{"kind", "web_blocked"}, {"at", past.toStdString()}}})}});
        QCOMPARE(reply.status, 200);
        // The order is that of arrival and not of the "at" times: events[1] is the one sent first
        // with the far future time, events[0] the one sent second.
        const QList<sd::Event *> events = store().events(familyId); // newest first
        QCOMPARE(events.size(), 2);
        // A time ahead of the service's clock is replaced by the current time, while the one from
        // an hour ago is kept as it was sent.
        QCOMPARE(sd::fromJson(events[1]->record["at"]), sd::isoText(store().now()));
        QCOMPARE(sd::fromJson(events[0]->record["at"]), past);
    }

    // Nothing malformed is signed into a device's bundle: every section of a saved policy
    // is checked for its types; members the service does not know are kept.
    void malformedRulesAreRefused_data()
    {
        QTest::addColumn<QString>("path"); // a JSON pointer into the policy
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("app categories a list") << "/apps/categories" << QByteArray(R"(["games"])");
        QTest::newRow("unknown app mode") << "/apps/categories/games/mode" << QByteArray(R"("sometimes")");
        QTest::newRow("app minutes as text") << "/apps/categories/games/minutes" << QByteArray(R"("60")");
        QTest::newRow("rules as text") << "/apps/rules" << QByteArray(R"("none")");
        // Leaves out the member "app" while the others are present, so the missing member is what
        // gets refused.
        QTest::newRow("rule without app")
            << "/apps/rules" << QByteArray(R"([{"platform": "windows", "name": "X", "mode": "block", "minutes": 0}])");
        QTest::newRow("rule mode allow")
            << "/apps/rules" << QByteArray(R"([{"app": "x.exe", "platform": "windows", "name": "X", "mode": "allow", "minutes": 0}])");
        QTest::newRow("web categories a list") << "/web/categories" << QByteArray(R"(["adult"])");
        QTest::newRow("web category true") << "/web/categories/adult" << QByteArray("true");
        QTest::newRow("unknown maybe") << "/web/unknown" << QByteArray(R"("maybe")");
        QTest::newRow("safe_search a text") << "/web/safe_search" << QByteArray(R"("yes")");
        QTest::newRow("youtube max") << "/web/youtube" << QByteArray(R"("max")");
        QTest::newRow("site with a space") << "/web/block" << QByteArray(R"(["bad site.com"])");
        QTest::newRow("site a number") << "/web/allow" << QByteArray("[5]");
        QTest::newRow("site a path") << "/web/allow" << QByteArray(R"(["example.com/kids"])");
        // Each entry is a valid day by itself; the second "mon" is what makes the list wrong.
        QTest::newRow("repeated day") << "/time/schedules/0/days" << QByteArray(R"(["mon", "tue", "mon"])");
        QTest::newRow("allowed apps not texts") << "/time/schedules/0/allow" << QByteArray("[1]");
    }
    void malformedRulesAreRefused()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        const QString url = QStringLiteral("/api/v1/parent/children/%1/policy").arg(childId);
        const Json before = child().policy;
        Json policy = before;
        // The pointer replaces one place in an otherwise valid policy: "/web/unknown" sets
        // policy["web"]["unknown"] and leaves the rest as the service made it. So the refusal
        // comes from the value in this row.
        policy[Json::json_pointer(path.toStdString())] = Json::parse(value.toStdString());
        const Reply reply = parent("PUT", url, Json{{"policy", policy}, {"version", 1}});
        QCOMPARE(reply.status, 400);
        QCOMPARE(reply.code(), QStringLiteral("invalid_policy"));
        QCOMPARE(child().policyVersion, 1);
        QCOMPARE(child().policy.dump(), before.dump());
    }

    void wellFormedRulesAreKeptWithMembersTheServiceDoesNotKnow()
    {
        const QString url = QStringLiteral("/api/v1/parent/children/%1/policy").arg(childId);
        Json policy = child().policy;
        policy["apps"]["rules"] = Json::array({Json{{"app", "Minecraft.exe"}, {"platform", "windows"},
                                                    {"name", "Minecraft"}, {"mode", "limit"}, {"minutes", 30}}});
        policy["apps"]["categories"]["utilities"] = Json{{"mode", "block"}, {"minutes", 0}};
        // Names with a letter outside ASCII, with a hyphen and with several dots must all pass the
        // check that refuses spaces and paths.
        policy["web"]["block"] = Json::array({"example.com", "bücher.de", "m.example-site.co.uk"});
        // The service does not know this member. Comparing the whole saved policy with the one
        // sent shows that it is neither refused nor dropped.
        policy["web"]["filters_v2"] = Json{{"strength", 3}};
        policy["time"]["schedules"][0]["allow"] = Json::array({"education"});
        QCOMPARE(parent("PUT", url, Json{{"policy", policy}, {"version", 1}}).status, 200);
        QCOMPARE(child().policy.dump(), policy.dump());
    }

    // Minutes are whole numbers within a day; a decision out of range leaves the request
    // waiting and the child's time as it was.
    void minutesOutOfRangeAreRefused_data()
    {
        QTest::addColumn<QString>("to"); // "extra-time" or the kind of request decided
        QTest::addColumn<QByteArray>("minutes");
        // 4294967356 is 2^32 + 60. Cut down to 32 bits it would become 60, a harmless-looking
        // hour, so the range has to be checked on the full number.
        QTest::newRow("extra 2^32 + 60") << "extra-time" << QByteArray("4294967356");
        QTest::newRow("extra INT_MAX") << "extra-time" << QByteArray("2147483647");
        QTest::newRow("extra a day and one") << "extra-time" << QByteArray("1441");
        QTest::newRow("extra none") << "extra-time" << QByteArray("0");
        QTest::newRow("extra a fraction") << "extra-time" << QByteArray("12.5");
        QTest::newRow("time 100,000,000") << "time" << QByteArray("100000000");
        // The largest unsigned 64-bit number; read as a signed one it would be -1.
        QTest::newRow("time 2^64 - 1") << "time" << QByteArray("18446744073709551615");
        // Minutes are checked for this kind as well, not just for requests that ask for time.
        QTest::newRow("website -600") << "website" << QByteArray("-600");
        QTest::newRow("app a day and one") << "app" << QByteArray("1441");
    }
    void minutesOutOfRangeAreRefused()
    {
        QFETCH(QString, to);
        QFETCH(QByteArray, minutes);
        Reply reply;
        if (to == QLatin1String("extra-time")) {
            // The minutes are set into the body as text, so the service receives the number
            // exactly as the row writes it.
            reply = parent("POST", QStringLiteral("/api/v1/parent/children/%1/extra-time").arg(childId),
                           "{\"minutes\": " + minutes + "}");
        } else {
            sd::ChildRequest &request = store().addRequest(familyId, childId, deviceId,
                                                           Json{{"kind", to.toStdString()}, {"minutes", 30},
                                                                {"created_at", sd::isoText(store().now()).toStdString()}});
            reply = parent("POST", QStringLiteral("/api/v1/parent/requests/%1/decide").arg(request.id),
                           "{\"approve\": true, \"minutes\": " + minutes + "}");
            // The reference points into the store, so this reads the status as it stands after the
            // refused decision.
            QCOMPARE(sd::fromJson(request.record["status"]), QStringLiteral("pending"));
        }
        QCOMPARE(reply.status, 400);
        QCOMPARE(reply.code(), QStringLiteral("invalid_request"));
        QCOMPARE(sd::extraMinutesToday(store(), child()), 0);
    }

    void extraTimeAddsUpToADayAtMost()
    {
        const QString path = QStringLiteral("/api/v1/parent/children/%1/extra-time").arg(childId);
        // 1440 is 24 times 60, the largest value accepted; 1441 is refused in the rows above.
        QCOMPARE(parent("POST", path, Json{{"minutes", 1440}}).status, 200);
        sd::ChildRequest &request = store().addRequest(familyId, childId, deviceId,
                                                       Json{{"kind", "time"}, {"minutes", 1440},
                                                            {"created_at", sd::isoText(store().now()).toStdString()}});
        QCOMPARE(parent("POST", QStringLiteral("/api/v1/parent/requests/%1/decide").arg(request.id),
                        Json{{"approve", true}}).status,
                 200);
        // Two grants and an approved request of 1440 minutes each would add up to 4320. Each call
        // is answered with 200, but the day's total stays at 1440.
        const Reply reply = parent("POST", path, Json{{"minutes", 1440}});
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.body["extra_minutes_today"].dump(), std::string("1440"));
    }

    // "Today" and the report's days are the family's, in its zone: for a family in
    // Pacific/Kiritimati (UTC+14) most of its yesterday shares today's UTC date.
    void todayIsTheFamilysDay()
    {
        const QTimeZone zone(QByteArrayLiteral("Pacific/Kiritimati"));
        // The family's zone is that of its owner's account, so changing it there moves what counts
        // as today.
        store().account(store().family(familyId)->ownerAccountId)->timeZone = QStringLiteral("Pacific/Kiritimati");
        // 10:00 in this zone is 20:00 UTC of the day before. Yesterday's block at 23:30 is 09:30
        // UTC and today's at 00:30 is 10:30 UTC, both on the UTC date of this moment, so counting
        // by UTC would give two websites today and not one.
        store().setNow(QDateTime(QDate(2026, 1, 5), QTime(10, 0), zone).toUTC());
        // Writes events straight into the store, as the device's own endpoint is not what is
        // tested here.
        const auto addBlock = [&](const char *kind, QDate day, QTime time) {
            store().addEvent(familyId, childId,
                             Json{{"kind", kind}, {"subject", "example.com"}, {"category", "games"},
                                  {"at", sd::isoText(QDateTime(day, time, zone)).toStdString()}});
        };
        addBlock("web_blocked", QDate(2026, 1, 4), QTime(23, 30)); // yesterday
        addBlock("app_blocked", QDate(2026, 1, 4), QTime(23, 40)); // yesterday
        addBlock("web_blocked", QDate(2026, 1, 5), QTime(0, 30));  // today
        addBlock("web_blocked", QDate(2025, 12, 29), QTime(23, 30)); // before the report's seven days
        addBlock("web_blocked", QDate(2025, 12, 30), QTime(0, 30));  // the report's first day

        const Json dashboard = parent("GET", QStringLiteral("/api/v1/parent/dashboard")).body;
        QCOMPARE(dashboard["blocked"]["websites_today"].get<int>(), 1);
        QCOMPARE(dashboard["blocked"]["apps_today"].get<int>(), 0);
        QCOMPARE(dashboard["children"][0]["blocked_today"].get<int>(), 1);

        const Json report = parent("GET", QStringLiteral("/api/v1/parent/children/%1/report?days=7").arg(childId)).body;
        const Json &days = report["screen_time"];
        QCOMPARE(sd::fromJson(days.front()["day"]), QStringLiteral("2025-12-30"));
        QCOMPARE(sd::fromJson(days.back()["day"]), QStringLiteral("2026-01-05"));
        // The report and the dashboard must agree on today's minutes, which they would not if they
        // cut the day at different hours.
        QCOMPARE(days.back()["minutes"].get<int>(), dashboard["children"][0]["screen_time_today"].get<int>());
        // Five blocks were added, and the one just before the seven days is left out.
        QCOMPARE(report["recent"].size(), std::size_t(4));
        // All blocks have the same category, but the blocked app is not counted here: three
        // website blocks lie within the seven days.
        QCOMPARE(report["blocked_by_category"][0]["count"].get<int>(), 3);
    }

    // Only wrong codes count against an address; past ten a minute even a right code is
    // refused until the minute has passed, and the code stays unspent meanwhile.
    void guessingPairingCodesIsThrottled()
    {
        // Twelve right codes in a row are more than the ten tries allowed, so successful
        // registrations must not count towards the limit.
        for (int i = 0; i < 12; ++i)
            QCOMPARE(registerWith(newCode()).status, 200);
        const QString code = newCode();
        // Picks a guess that differs from the live code, which must stay unspent until the end.
        const QString wrong = code == QLatin1String("000000") ? QStringLiteral("000001") : QStringLiteral("000000");
        for (int i = 0; i < 10; ++i)
            QCOMPARE(registerWith(wrong).code(), QStringLiteral("invalid_code"));
        // 59 seconds on, the ten wrong tries still lie within the minute.
        store().setNow(store().now().addSecs(59));
        // Both the wrong code and the right one get the same answer, so the limit is applied
        // before the code is looked at.
        for (const QString &guess : {wrong, code}) {
            const Reply limited = registerWith(guess);
            QCOMPARE(limited.status, 429);
            QCOMPARE(limited.code(), QStringLiteral("rate_limited"));
        }
        QVERIFY(store().validPairingCode(code));
        // Now 61 seconds after the wrong tries. The two refused in between have not made the wait
        // longer, and the right code works.
        store().setNow(store().now().addSecs(2));
        QCOMPARE(registerWith(code).status, 200);

        // A test that guesses on purpose sets a limit of its own.
        store().wrongPairingCodesPerMinute = 1000;
        for (int i = 0; i < 50; ++i)
            QCOMPARE(registerWith(wrong).code(), QStringLiteral("invalid_code"));
    }

    void livePairingCodesAreUniqueAcrossFamilies()
    {
        // Among 5000 codes drawn at random from a million, two would almost surely match.
        const QString otherFamily = store().createAccount(QStringLiteral("kim@example.com"), QStringLiteral("pw-1234567"),
                                                          QStringLiteral("Kim"), QStringLiteral("US"), QStringLiteral("UTC"))
                                        .familyId;
        QSet<QString> live;
        // Odd turns draw for one family and even turns for the other, so a clash between families
        // would show as well as one within a family.
        for (int i = 0; i < 5000; ++i)
            live.insert(store().createPairingCode(i % 2 ? familyId : otherFamily, std::nullopt).code);
        // A set drops duplicates, so it holds 5000 entries just when all codes differ. Drawn
        // without a check, about 12 pairs would be expected to match: 5000 × 5000 / 2 / 1,000,000.
        QCOMPARE(live.size(), 5000);
    }
};

QTEST_GUILESS_MAIN(TestStandinStrict)
#include "test_standin_strict.moc"
