#pragma once

// Shared pieces of the device agent's tests: a settable clock, a predictable random
// source, a device-channel stand-in that records calls, and bundle signing.

#include "agent/channel/device_channel_client.h"
#include "agent/device/agent_json.h"
#include "agent/device/device_agent.h"
#include "agent/device/device_encoding.h"
#include "foundation/channel/method_channel.h"
#include "foundation/store/memory_secure_store.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QVariant>

#include <memory>


// Compares JSON values by their text (QtTest has no printer for them).
#define JCOMPARE(actual, expected) \
    QCOMPARE(QString::fromStdString(::halcyne::Json(actual).dump()), QString::fromStdString(::halcyne::Json(expected).dump()))

namespace halcyne::test {

struct TestClock {
    QDateTime time = QDateTime(QDate(2026, 1, 5), QTime(12, 0), Qt::UTC);
    void advanceSeconds(qint64 s) { time = time.addSecs(s); }
};

// Counts up from a start byte, so nonces and seeds are known in advance.
inline std::function<void(unsigned char *, std::size_t)> countingRandom(std::shared_ptr<int> next)
{
    return [next](unsigned char *bytes, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i)
            bytes[i] = static_cast<unsigned char>((*next)++ & 0xFF);
    };
}

struct ChannelCall {
    QString method;
    QVariant arguments;
};

// Answers device-channel methods from a table; methods not in it are not implemented.
class ChannelStub {
public:
    ChannelStub()
    {
        MethodChannelRegistry::instance().setHandler(
            QString::fromLatin1(kDeviceChannelName), [this](const MethodCall &call, std::shared_ptr<MethodResult> r) {
                calls.append({call.method, call.arguments});
                if (answers.contains(call.method))
                    r->success(answers.value(call.method));
                else
                    r->notImplemented();
            });
    }
    ~ChannelStub() { MethodChannelRegistry::instance().removeHandler(QString::fromLatin1(kDeviceChannelName)); }

    QList<ChannelCall> callsOf(const QString &method) const
    {
        QList<ChannelCall> out;
        for (const auto &c : calls)
            if (c.method == method)
                out.append(c);
        return out;
    }
    QStringList methods() const
    {
        QStringList out;
        for (const auto &c : calls)
            out.append(c.method);
        return out;
    }

    QHash<QString, QVariant> answers;
    QList<ChannelCall> calls;
};

inline MemorySecureStore *installMemoryStore()
{
    auto store = std::make_unique<MemorySecureStore>();
    MemorySecureStore *raw = store.get();
    installSecureStore(std::move(store));
    return raw;
}

// A bundle "<payload>.<signature>" signed with a 32-byte seed.
inline QString signBundle(const QByteArray &seed, const QByteArray &payload)
{
    const auto key = Ed25519KeyPair::fromSeed(seed);
    return encodeBase64Url(payload) + QLatin1Char('.') + encodeBase64Url(key.sign(payload));
}

inline QByteArray testSeed(char start)
{
    QByteArray seed(32, '\0');
    for (int i = 0; i < 32; ++i)
        seed[i] = char(start + i);
    return seed;
}

inline Json payloadFor(const QString &deviceId, qint64 version, Json policyTime = Json::object())
{
    Json payload = Json::object();
    payload["typ"] = "halcyne-policy";
    payload["iss"] = "olvane-halcyne";
    payload["device"] = deviceId.toStdString();
    payload["version"] = version;
    payload["policy"] = Json{{"time", policyTime.empty() ? Json{{"daily", Json::object()}, {"schedules", Json::array()}}
                                                         : policyTime}};
    payload["family"] = Json{{"time_zone", "UTC"}};
    payload["approvals"] = Json::array();
    payload["child"] = Json{{"name", "Mia"}, {"age_band", "9-12"}};
    return payload;
}

} // namespace halcyne::test
