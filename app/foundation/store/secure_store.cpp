#include "foundation/store/secure_store.h"

#include "foundation/store/keychain_secure_store.h"

namespace halcyne {

namespace {
std::unique_ptr<SecureStore> &storeSlot()
{
    static std::unique_ptr<SecureStore> slot;
    return slot;
}
} // namespace

SecureStore &secureStore()
{
    auto &slot = storeSlot();
    if (!slot)
        slot = std::make_unique<KeychainSecureStore>();
    return *slot;
}

void installSecureStore(std::unique_ptr<SecureStore> store)
{
    storeSlot() = std::move(store);
}

QCoro::Task<std::optional<QString>> readSecureValue(QString key)
{
    co_return co_await secureStore().read(std::move(key));
}

QCoro::Task<> writeSecureValue(QString key, std::optional<QString> value)
{
    co_await secureStore().write(std::move(key), std::move(value));
}

QCoro::Task<> deleteSecureValue(QString key)
{
    co_await secureStore().write(std::move(key), std::nullopt);
}

} // namespace halcyne
