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

} // namespace halcyne
