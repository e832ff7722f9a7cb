#pragma once

// Waiting for a condition that looks again as soon as anything has happened.
//
// QtTest's QTRY_* macros wait in slices of up to 50 ms (qWait), and qWait and qWaitFor
// sleep 10 ms at a time between passes of the event loop: a condition met a moment
// after a check is noticed only at the end of the slice. Here the event loop blocks
// until it has something to do (a reply, a timer, a posted event) and the condition is
// checked after every pass, so a test moves on as soon as what it waits for is there.
// The time-outs and the messages on failure are QtTest's own.
//
// Every test is compiled with this header included first (see cmake/Testing.cmake), so
// the QTRY_* macros of every test wait this way; waitFor() stands in for qWaitFor.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

namespace halcyne::test {

// Runs one pass of the event loop, blocking until it has handled something or at most
// `ms` have passed, then deletes what was scheduled for deletion (as qWait does).
inline void waitForEvents(int ms)
{
    if (ms > 0) {
        // A timer is an event too: the pass ends by `ms` at the latest.
        QTimer wake;
        wake.setSingleShot(true);
        wake.setTimerType(Qt::PreciseTimer);
        wake.start(ms);
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    } else {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Whether `predicate` became true within `timeoutMs`, handling events meanwhile; checked
// first, and again after every pass of the event loop.
template <typename Predicate>
[[nodiscard]] bool waitFor(Predicate predicate, int timeoutMs = 5000)
{
    if (predicate())
        return true;
    const QDeadlineTimer deadline(timeoutMs, Qt::PreciseTimer);
    while (!deadline.hasExpired()) {
        waitForEvents(int(qMin<qint64>(50, deadline.remainingTime())));
        if (predicate())
            return true;
    }
    return predicate();
}

} // namespace halcyne::test

// QtTest's loop with the prompt wait: `qt_test_i` (read by QTRY_TIMEOUT_DEBUG_IMPL)
// counts the milliseconds waited, as in QtTest's own loop.
#undef QTRY_LOOP_IMPL
#define QTRY_LOOP_IMPL(expr, timeoutValue, step) \
    if (!(expr)) { \
        QTest::qWait(0); \
    } \
    int qt_test_i = 0; \
    Q_UNUSED(qt_test_i) \
    for (const QDeadlineTimer qt_test_deadline((timeoutValue), Qt::PreciseTimer); \
         !qt_test_deadline.hasExpired() && !(QTest::runningTest() && QTest::currentTestFailed()) && !(expr); \
         qt_test_i = int((timeoutValue) - qt_test_deadline.remainingTime())) { \
        ::halcyne::test::waitForEvents(int(qMin<qint64>((step), qt_test_deadline.remainingTime()))); \
    }
