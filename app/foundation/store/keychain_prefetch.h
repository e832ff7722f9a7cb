#pragma once

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace halcyne {

// Reads a few keys from the platform keychain as soon as the program has its application
// object: the keychain (on its own thread) answers while the window is being made
// instead of after. Each prefetched value is handed out once, to the first
// read of its key through readSecureValue; a write to the key, or a store installed in
// the meantime, drops it so that a read never sees a value older than the store's.
class KeychainPrefetch : public QObject {
    Q_OBJECT
public:
    // Starts reading `keys` (at most once per process). Call from the main thread.
    static void start(const QStringList &keys);
    // The running or finished prefetch, if any holds `key`.
    static KeychainPrefetch *holding(const QString &key);
    // Drops every prefetched value (a store was installed).
    static void dropAll();

    // Waits for the prefetch, then hands out the value of `key` (once) or throws the
    // store's error for it.
    QCoro::Task<std::optional<QString>> take(QString key);
    // Forgets `key` (it was written).
    void drop(const QString &key);

    // What the keychain answered for one key: a value (or none), or an error.
    struct Outcome {
        std::optional<QString> value;
        std::optional<QString> error;
    };

Q_SIGNALS:
    void finished();

private:
    explicit KeychainPrefetch(const QStringList &keys);
    void finish(QHash<QString, Outcome> outcomes);

    QStringList m_keys;
    QHash<QString, Outcome> m_outcomes;
    bool m_done = false;
};

} // namespace halcyne
