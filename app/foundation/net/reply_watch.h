#pragma once

#include <QObject>
#include <QTimer>

#include <QCoroTask>

#include <chrono>

class QNetworkReply;

namespace halcyne {

// Watches one HTTP reply and settles once: when it finishes, when a 304 arrives (if the
// caller asked for that; its body is never read), when no response starts in time, or
// when the body stalls. A redirect's headers are not the response: the start time-out
// keeps running until the final response's status arrives. On a time-out or a 304 the
// reply is aborted. The watch never touches the reply's body and must not outlive it.
class ReplyWatch : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Pending, Finished, NotModified, NoResponse, Stalled };

    struct Limits {
        std::chrono::milliseconds responseStart; // request sent -> final status and headers
        std::chrono::milliseconds inactivity;    // longest pause while the body arrives
        bool settleOnNotModified = false;        // a 304 settles at once, body unread
    };

    // Starts watching at once: build it right after sending the request.
    ReplyWatch(QNetworkReply *reply, Limits limits);

    Outcome outcome() const { return m_outcome; }

    // Waits until the watch settles (Finished at once when the reply had already
    // finished). The caller resumes from a queued call after the reply's signal handlers
    // have all returned, so it may destroy the watch and the reply as soon as this returns.
    QCoro::Task<Outcome> settledOutcome();

Q_SIGNALS:
    void settled();

private:
    void settle(Outcome outcome);

    QNetworkReply *m_reply;
    std::chrono::milliseconds m_inactivity;
    bool m_settleOnNotModified;
    QTimer m_timer;
    bool m_headers = false;
    Outcome m_outcome = Outcome::Pending;
};

} // namespace halcyne
