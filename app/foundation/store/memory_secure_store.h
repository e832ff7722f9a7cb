#pragma once

#include "foundation/store/secure_store.h"

#include <QHash>

namespace halcyne {

// An in-memory store with the same contract as the keychain. Used by tests; a test
// can make every operation fail to exercise error paths.
class MemorySecureStore : public SecureStore {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, std::optional<QString> value) override;

    QHash<QString, QString> values;
    // When set, every read and write fails with this message.
    std::optional<QString> failWith;
    int writes = 0;
};

} // namespace halcyne
