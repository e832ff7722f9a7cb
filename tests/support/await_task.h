#pragma once

// Runs a coroutine task to its end in a nested event loop and gives its result, or
// rethrows its exception. (QCoro::waitFor of this QCoro version never returns when
// the task throws.)

#include "await_task.h"
#include <QEventLoop>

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

} // namespace halcyne::test
