#pragma once

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <stdexcept>

namespace halcyne {

// An in-process platform method channel: the app calls a method by name with one
// argument value, and the host program's handler answers it, possibly later. Values
// are the standard codec's kinds only: null, bool, integer, double, text, bytes,
// lists and text-keyed maps.

struct MethodCall {
    QString method;
    QVariant arguments; // null when the call has none
};

// How a handler answered a call.
struct MethodReply {
    enum class Kind { Success, Error, NotImplemented };
    Kind kind = Kind::NotImplemented;
    QVariant value;        // Success
    QString errorCode;     // Error
    QString errorMessage;  // Error
    QVariant errorDetails; // Error

    static MethodReply success(QVariant v) { return {Kind::Success, std::move(v), {}, {}, {}}; }
    static MethodReply error(QString code, QString message = {}, QVariant details = {})
    {
        return {Kind::Error, {}, std::move(code), std::move(message), std::move(details)};
    }
    static MethodReply notImplemented() { return {}; }
};

// The callback a handler answers through, exactly once. Answering twice is ignored; a
// result destroyed unanswered answers the error "no_answer", so no caller waits forever.
class MethodResult {
public:
    explicit MethodResult(std::function<void(MethodReply)> deliver) : m_deliver(std::move(deliver)) {}
    ~MethodResult();
    MethodResult(const MethodResult &) = delete;
    MethodResult &operator=(const MethodResult &) = delete;
    void success(QVariant value = {}) { deliver(MethodReply::success(std::move(value))); }
    void error(QString code, QString message = {}, QVariant details = {})
    {
        deliver(MethodReply::error(std::move(code), std::move(message), std::move(details)));
    }
    void notImplemented() { deliver(MethodReply::notImplemented()); }

private:
    void deliver(MethodReply reply);
    std::function<void(MethodReply)> m_deliver;
};

using MethodCallHandler = std::function<void(const MethodCall &, std::shared_ptr<MethodResult>)>;

// A value was not of the codec's kinds.
class ChannelCodecError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// True when value holds only the codec's kinds (recursively).
bool isCodecValue(const QVariant &value);

// The app's message transport: channel names to their handlers. The host program
// sets handlers; the app invokes methods.
class MethodChannelRegistry {
public:
    static MethodChannelRegistry &instance();

    void setHandler(const QString &channel, MethodCallHandler handler);
    void removeHandler(const QString &channel);
    bool hasHandler(const QString &channel) const;

    // Calls the method and waits for the handler's answer. With no handler for the
    // channel the answer is NotImplemented. Arguments and answers that are not codec
    // values throw ChannelCodecError.
    QCoro::Task<MethodReply> invoke(QString channel, MethodCall call);

private:
    QHash<QString, MethodCallHandler> m_handlers;
};

} // namespace halcyne
