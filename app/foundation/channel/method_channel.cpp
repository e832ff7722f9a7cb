#include "foundation/channel/method_channel.h"

#include <QCoroSignal>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace halcyne {

namespace {

// Carries one answer from the handler back to the waiting coroutine.
class PendingReply : public QObject {
    Q_OBJECT
public:
    MethodReply reply;
    bool done = false;
Q_SIGNALS:
    void finished();
};

} // namespace

MethodResult::~MethodResult()
{
    error(QStringLiteral("no_answer"), QStringLiteral("The handler dropped the call without answering."));
}

void MethodResult::deliver(MethodReply reply)
{
    if (!m_deliver)
        return;
    auto deliver = std::move(m_deliver);
    m_deliver = nullptr;
    deliver(std::move(reply));
}

bool isCodecValue(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return true;
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return true;
    case QMetaType::QVariantList: {
        const auto list = value.toList();
        return std::all_of(list.begin(), list.end(), isCodecValue);
    }
    case QMetaType::QVariantMap: {
        const auto map = value.toMap();
        return std::all_of(map.begin(), map.end(), isCodecValue);
    }
    default:
        return false;
    }
}

MethodChannelRegistry &MethodChannelRegistry::instance()
{
    static MethodChannelRegistry registry;
    return registry;
}

void MethodChannelRegistry::setHandler(const QString &channel, MethodCallHandler handler)
{
    m_handlers.insert(channel, std::move(handler));
}

void MethodChannelRegistry::removeHandler(const QString &channel)
{
    m_handlers.remove(channel);
}

bool MethodChannelRegistry::hasHandler(const QString &channel) const
{
    return m_handlers.contains(channel);
}

QCoro::Task<MethodReply> MethodChannelRegistry::invoke(QString channel, MethodCall call)
{
    if (!isCodecValue(call.arguments))
        throw ChannelCodecError("method arguments are not codec values: " + call.method.toStdString());
    const auto it = m_handlers.constFind(channel);
    if (it == m_handlers.constEnd())
        co_return MethodReply::notImplemented();

    // Resuming this coroutine happens inside the object's own signal, so it is
    // released with deleteLater, never while that signal is still being emitted.
    auto *pending = new PendingReply;
    QPointer<PendingReply> guard(pending);
    auto result = std::make_shared<MethodResult>([guard](MethodReply reply) {
        if (!guard)
            return;
        guard->reply = std::move(reply);
        guard->done = true;
        // Answer on the next turn of the loop, as a platform channel does, so the
        // caller is always suspended when the answer arrives.
        QTimer::singleShot(0, guard.data(), [guard] {
            if (guard)
                Q_EMIT guard->finished();
        });
    });
    const MethodCallHandler handler = *it;
    // Only the handler holds the result from here: dropping it unanswered answers.
    handler(call, std::move(result));
    // The answer is always delivered on a later turn of the loop (see above).
    co_await qCoro(pending, &PendingReply::finished);

    MethodReply reply = std::move(pending->reply);
    pending->deleteLater();
    if (reply.kind == MethodReply::Kind::Success && !isCodecValue(reply.value))
        throw ChannelCodecError("method answer is not a codec value: " + call.method.toStdString());
    co_return reply;
}

} // namespace halcyne

#include "method_channel.moc"
