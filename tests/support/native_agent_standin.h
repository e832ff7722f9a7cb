#pragma once

// A scriptable stand-in for the native protection agents, for tests: it answers the
// device-channel methods the desktop runner leaves to them ("health", "applyBundle",
// "pendingAsk", "startProtection", "pickApps", "drain", "requeue", "installedApps",
// "filtersVersion", "unmetered", "filtersStaging", "installFilters") from its fields,
// records every call, and hands every other method to a fallback (the runner's
// handler, say), or answers it as not implemented.
//
// Lives as long as the test needs it; installs itself as the device channel's
// handler and removes itself when destroyed. One at a time.

#include "foundation/channel/method_channel.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

namespace halcyne::test {

class NativeAgentStandin {
public:
    struct Call {
        QString method;
        QVariant arguments;
    };

    NativeAgentStandin();
    ~NativeAgentStandin();
    NativeAgentStandin(const NativeAgentStandin &) = delete;
    NativeAgentStandin &operator=(const NativeAgentStandin &) = delete;

    // ---- The native side's state, read and changed by the methods ----
    QVariantMap health;                       // "health"
    std::optional<QVariantMap> pendingAsk;    // "pendingAsk" (taken once answered)
    bool pickAppsReady = true;                // "pickApps"
    QStringList drainQueue;                   // "drain": JSON texts, one per call; none when empty
    QStringList requeued;                     // "requeue": the events texts handed back
    std::optional<QVariantList> installedApps = QVariantList{};
    qint64 filtersVersion = 0;                // "filtersVersion"; "installFilters" sets it
    bool unmetered = true;                    // "unmetered"
    std::optional<QString> stagingFolder;     // "filtersStaging"
    bool installSucceeds = true;              // "installFilters" answers the version, or 0
    QVariant lastBundle;                      // "applyBundle" arguments
    QVariant lastPausedUntil;
    int protectionStarts = 0;                 // "startProtection"

    // ---- Scripting ----
    // Answers the method with value every time (overrides the state above).
    void answer(const QString &method, QVariant value);
    // Answers with a platform error / as not implemented.
    void failWith(const QString &method, QString code = QStringLiteral("native_error"));
    void silence(const QString &method);
    // Computes the answer from the arguments.
    void answerWith(const QString &method, std::function<QVariant(const QVariant &)> compute);
    // Restores the default behaviour of the method.
    void reset(const QString &method);
    // Methods this stand-in does not answer itself.
    void setFallback(MethodCallHandler fallback) { m_fallback = std::move(fallback); }

    // ---- Recorded calls ----
    const QList<Call> &calls() const { return m_calls; }
    QList<Call> callsOf(const QString &method) const;
    QStringList methods() const;
    void clearCalls() { m_calls.clear(); }

    // The methods answered here.
    static const QStringList &nativeMethods();

private:
    void handle(const MethodCall &call, std::shared_ptr<MethodResult> result);
    QVariant answerFromState(const MethodCall &call);

    enum class Mode { Value, Error, Silent, Compute };
    struct Script {
        Mode mode = Mode::Value;
        QVariant value;
        QString errorCode;
        std::function<QVariant(const QVariant &)> compute;
    };
    QHash<QString, Script> m_scripts;
    QList<Call> m_calls;
    MethodCallHandler m_fallback;
};

} // namespace halcyne::test
