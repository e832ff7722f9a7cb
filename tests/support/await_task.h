#pragma once

// Runs a coroutine task to its end in a nested event loop and gives its result, or
// rethrows its exception. (QCoro::waitFor of this QCoro version never returns when
// the task throws.)

#include "await_task.h"
#include <QEventLoop>
#include <QtGlobal>

#include <exception>
#include <optional>
#include <type_traits>

namespace halcyne::test {

template <typename T>
T await(QCoro::Task<T> task)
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
