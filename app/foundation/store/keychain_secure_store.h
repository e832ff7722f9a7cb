#pragma once

#include "foundation/store/secure_store.h"

namespace halcyne {

// The platform keychain through QtKeychain (Keychain on macOS, Secret Service on
// Linux), under the service "Olvane Halcyne". The insecure plain-file fallback is
// always off: a store that cannot be reached is an error, never a silent file.
class KeychainSecureStore : public SecureStore {
public:
    static constexpr char kServiceName[] = "Olvane Halcyne";

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, std::optional<QString> value) override;
};

// Loads the platform keychain's client and opens its connection on a worker thread, so
// that the first read does not pay for them on the way to the first window. Both are
// process-wide; calling it is optional and it returns at once.
void preloadKeychainClient();

} // namespace halcyne
