#pragma once

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>

namespace halcyne {

// The platform's secure key-value store failed (locked, unavailable, refused).
// A missing key is never an error.
class SecureStoreError : public std::runtime_error {
public:
    explicit SecureStoreError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

// One text value per key. Implementations: the platform keychain for the app, an
// in-memory map for tests.
class SecureStore {
public:
    virtual ~SecureStore() = default;
    // The value stored under key, or none when the key is absent.
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    // Stores value under key; none deletes the key (deleting a missing key is fine).
    virtual QCoro::Task<> write(QString key, std::optional<QString> value) = 0;
};

// The store the whole app uses. Created at first use (the platform keychain) unless
// one was installed before.
SecureStore &secureStore();
// Replaces the app's store (tests, or a store chosen at start). Takes ownership.
void installSecureStore(std::unique_ptr<SecureStore> store);

QCoro::Task<std::optional<QString>> readSecureValue(QString key);
QCoro::Task<> writeSecureValue(QString key, std::optional<QString> value);
QCoro::Task<> deleteSecureValue(QString key);

// Keys of the app shell.
inline constexpr char kSessionKey[] = "session";
inline constexpr char kModeKey[] = "mode";
inline constexpr char kThemeKey[] = "theme";

} // namespace halcyne
