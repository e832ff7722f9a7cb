/*
 * Routes the app's secure reads, writes and deletes to one store held in a static slot, which the
 * first use fills with the keychain store if it is empty. Reads ask the keychain prefetch first,
 * while writes and deletes drop the prefetched key before they reach the store. Installing a store
 * drops all prefetches before the slot is replaced.
 */
#include "foundation/store/secure_store.h"

#include "foundation/store/keychain_prefetch.h"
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
    KeychainPrefetch::dropAll();
    // The previous store is destroyed here, so references from secureStore() must not be kept
    // across this call.
    storeSlot() = std::move(store);
}

QCoro::Task<std::optional<QString>> readSecureValue(QString key)
{
    if (KeychainPrefetch *prefetch = KeychainPrefetch::holding(key)) {
        auto prefetched = prefetch->take(std::move(key));
        co_return co_await std::move(prefetched);
    }
    co_return co_await secureStore().read(std::move(key));
}

QCoro::Task<> writeSecureValue(QString key, std::optional<QString> value)
{
    if (KeychainPrefetch *prefetch = KeychainPrefetch::holding(key))
        prefetch->drop(key);
    co_await secureStore().write(std::move(key), std::move(value));
}

QCoro::Task<> deleteSecureValue(QString key)
{
    if (KeychainPrefetch *prefetch = KeychainPrefetch::holding(key))
        prefetch->drop(key);
    co_await secureStore().write(std::move(key), std::nullopt);
}

} // namespace halcyne
