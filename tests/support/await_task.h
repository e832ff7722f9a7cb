#pragma once

// Runs a coroutine task to its end in a nested event loop and gives its result, or
// rethrows its exception. (QCoro::waitFor of this QCoro version never returns when
// the task throws.)

#include "await_task.h"
#include <QEventLoop>
#include <QTimer>
#include <QtGlobal>

#include <exception>
#include <optional>
#include <type_traits>

namespace halcyne::test {

// With a deadline (ms > 0), a task still running at the deadline ends the process at
// once: it cannot be abandoned safely, and a hang should fail in seconds, not after the
// awaited call's own guard.
template <typename T>
T await(QCoro::Task<T> task, int deadlineMs = 0)
{
    QEventLoop loop;
    std::exception_ptr error;
    bool done = false;
    using Slot = std::conditional_t<std::is_void_v<T>, bool, std::optional<T>>;
    Slot result{};
    auto runner = [&](QCoro::Task<T> t) -> QCoro::Task<> {
        try {
            if constexpr (std::is_void_v<T>)
                co_await std::move(t);
            else
                result.emplace(co_await std::move(t));
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
        loop.quit();
    };
    auto running = runner(std::move(task));
    QTimer deadline;
    if (deadlineMs > 0) {
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, [deadlineMs] {
            qFatal("an awaited task did not finish within %d ms", deadlineMs);
        });
        deadline.start(deadlineMs);
    }
    if (!done)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*result);
}

// Runs the task and gives the error of type E it raised; any other ending fails the test.
template <typename E, typename T>
E awaitError(QCoro::Task<T> task)
{
    try {
        await(std::move(task));
    } catch (const E &e) {
        return e;
    }
    qFatal("the task did not raise the expected error");
}

} // namespace halcyne::test
