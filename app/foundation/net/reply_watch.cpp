#include "foundation/net/reply_watch.h"

#include <QCoroSignal>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace halcyne {

ReplyWatch::ReplyWatch(QNetworkReply *reply, Limits limits)
    : m_reply(reply), m_inactivity(limits.inactivity), m_settleOnNotModified(limits.settleOnNotModified)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        settle(m_headers ? Outcome::Stalled : Outcome::NoResponse);
        m_reply->abort();
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!status.isValid())
            return;
        // A redirect's headers are not the response yet.
        const int code = status.toInt();
        if (code >= 300 && code < 400 && code != 304)
            return;
        m_headers = true;
        m_timer.start(m_inactivity);
        if (code == 304 && m_settleOnNotModified) {
            settle(Outcome::NotModified);
            m_reply->abort();
        }
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [this] {
        if (m_headers && m_outcome == Outcome::Pending)
            m_timer.start(m_inactivity);
    });
    connect(reply, &QNetworkReply::finished, this, [this] { settle(Outcome::Finished); });
    m_timer.start(limits.responseStart);
}

QCoro::Task<ReplyWatch::Outcome> ReplyWatch::settledOutcome()
{
    if (m_outcome == Outcome::Pending && !m_reply->isFinished())
        co_await qCoro(this, &ReplyWatch::settled);
    co_return m_outcome == Outcome::Pending ? Outcome::Finished : m_outcome;
}

void ReplyWatch::settle(Outcome outcome)
{
    if (m_outcome != Outcome::Pending)
        return;
    m_outcome = outcome;
    m_timer.stop();
    // Queued: the waiting coroutine may end (and destroy this watch and the reply) as
    // soon as it resumes, which must not happen inside one of the reply's signals.
    QMetaObject::invokeMethod(this, &ReplyWatch::settled, Qt::QueuedConnection);
}

} // namespace halcyne
