/*
 * Answers reads and writes from a hash without ever suspending, so each task is already finished
 * when it is returned.
 */
#include "foundation/store/memory_secure_store.h"

namespace halcyne {

QCoro::Task<std::optional<QString>> MemorySecureStore::read(QString key)
{
    if (failWith)
        throw SecureStoreError(*failWith);
    const auto it = values.constFind(key);
    if (it == values.constEnd())
        co_return std::nullopt;
    co_return *it;
}

QCoro::Task<> MemorySecureStore::write(QString key, std::optional<QString> value)
{
    // The check comes first, so a failed write is not counted and leaves values untouched.
    if (failWith)
        throw SecureStoreError(*failWith);
    ++writes;
    if (value)
        values.insert(key, *value);
    else
        values.remove(key);
    co_return;
}

} // namespace halcyne
