/*
 * Registers one handler for the device channel and decides what each incoming call gets. handle()
 * records the call, then looks for a script set by answer(), failWith(), silence() or
 * answerWith(). Without one, a method in nativeMethods() is answered from the public fields by
 * answerFromState(), and another method goes to the fallback. Scripts and fields may be changed
 * between calls, and the next call sees the change.
 */
#include "native_agent_standin.h"

#include "agent/channel/device_channel_client.h"

namespace halcyne::test {

NativeAgentStandin::NativeAgentStandin()
{
    MethodChannelRegistry::instance().setHandler(
        QString::fromLatin1(kDeviceChannelName),
        [this](const MethodCall &call, std::shared_ptr<MethodResult> result) { handle(call, std::move(result)); });
}

NativeAgentStandin::~NativeAgentStandin()
{
    MethodChannelRegistry::instance().removeHandler(QString::fromLatin1(kDeviceChannelName));
}

const QStringList &NativeAgentStandin::nativeMethods()
{
    // A name listed here needs its branch in answerFromState(), and a branch there is reached only
    // when its name is listed, since handle() checks this list first.
    static const QStringList methods{
        QStringLiteral("health"),        QStringLiteral("applyBundle"),    QStringLiteral("pendingAsk"),
        QStringLiteral("startProtection"), QStringLiteral("pickApps"),     QStringLiteral("drain"),
        QStringLiteral("requeue"),       QStringLiteral("installedApps"),  QStringLiteral("filtersVersion"),
        QStringLiteral("unmetered"),     QStringLiteral("filtersStaging"), QStringLiteral("installFilters"),
    };
    return methods;
}

void NativeAgentStandin::answer(const QString &method, QVariant value)
{
    // insert replaces an earlier script, so the last one set for a method wins.
    m_scripts.insert(method, {Mode::Value, std::move(value), {}, {}});
}

void NativeAgentStandin::failWith(const QString &method, QString code)
{
    m_scripts.insert(method, {Mode::Error, {}, std::move(code), {}});
}

void NativeAgentStandin::silence(const QString &method)
{
    // The caller still gets a reply, "not implemented", so it is not left waiting.
    m_scripts.insert(method, {Mode::Silent, {}, {}, {}});
}

void NativeAgentStandin::answerWith(const QString &method, std::function<QVariant(const QVariant &)> compute)
{
    m_scripts.insert(method, {Mode::Compute, {}, {}, std::move(compute)});
}

void NativeAgentStandin::reset(const QString &method)
{
    m_scripts.remove(method);
}

QList<NativeAgentStandin::Call> NativeAgentStandin::callsOf(const QString &method) const
{
    QList<Call> out;
    for (const auto &c : m_calls)
        if (c.method == method)
            out.append(c);
    return out;
}

QStringList NativeAgentStandin::methods() const
{
    QStringList out;
    for (const auto &c : m_calls)
        out.append(c.method);
    return out;
}

void NativeAgentStandin::handle(const MethodCall &call, std::shared_ptr<MethodResult> result)
{
    // Recorded before anything is answered, so calls that fail by script or go to the fallback are
    // in calls() too.
    m_calls.append({call.method, call.arguments});
    // Scripts are looked up before the native list, so a test can also script a method that would
    // otherwise go to the fallback.
    if (const auto it = m_scripts.constFind(call.method); it != m_scripts.constEnd()) {
        switch (it->mode) {
        case Mode::Value:
            result->success(it->value);
            return;
        case Mode::Error:
            result->error(it->errorCode, QStringLiteral("scripted failure"));
            return;
        case Mode::Silent:
            result->notImplemented();
            return;
        case Mode::Compute:
            result->success(it->compute(call.arguments));
            return;
        }
    }
    if (!nativeMethods().contains(call.method)) {
        if (m_fallback)
            m_fallback(call, std::move(result));
        else
            result->notImplemented();
        return;
    }
    result->success(answerFromState(call));
}

QVariant NativeAgentStandin::answerFromState(const MethodCall &call)
{
    const QString &m = call.method;
    const QVariantMap args = call.arguments.toMap();
    if (m == QLatin1String("health"))
        return health;
    if (m == QLatin1String("applyBundle")) {
        lastBundle = args.value(QStringLiteral("bundle"));
        lastPausedUntil = args.value(QStringLiteral("paused_until"));
        return {};
    }
    if (m == QLatin1String("pendingAsk")) {
        // Empties the field while reading it: after one ask is set, the first call gets the map
        // and the second gets null.
        const auto ask = std::exchange(pendingAsk, std::nullopt);
        return ask ? QVariant(*ask) : QVariant();
    }
    if (m == QLatin1String("startProtection")) {
        ++protectionStarts;
        return {};
    }
    if (m == QLatin1String("pickApps"))
        return pickAppsReady;
    // Oldest first: with "a" and "b" queued, three calls get "a", "b" and null.
    if (m == QLatin1String("drain"))
        return drainQueue.isEmpty() ? QVariant() : QVariant(drainQueue.takeFirst());
    if (m == QLatin1String("requeue")) {
        // Kept apart from drainQueue, so events handed back are not drained again unless the test
        // queues them.
        requeued.append(args.value(QStringLiteral("events")).toString());
        return {};
    }
    if (m == QLatin1String("installedApps"))
        return installedApps ? QVariant(*installedApps) : QVariant();
    if (m == QLatin1String("filtersVersion"))
        return QVariant::fromValue<qint64>(filtersVersion);
    if (m == QLatin1String("unmetered"))
        return unmetered;
    if (m == QLatin1String("filtersStaging"))
        return stagingFolder ? QVariant(*stagingFolder) : QVariant();
    if (m == QLatin1String("installFilters")) {
        // A refused install leaves filtersVersion alone. From version 3, installing 7 stores and
        // answers 7; refused, it answers 0 and the field stays 3.
        if (!installSucceeds)
            return QVariant::fromValue<qint64>(0);
        filtersVersion = args.value(QStringLiteral("version")).toLongLong();
        return QVariant::fromValue<qint64>(filtersVersion);
    }
    // Reached only by a listed name that has no branch above; the caller gets success with a null
    // value.
    return {};
}

} // namespace halcyne::test
