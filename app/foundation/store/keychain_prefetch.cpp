/*
 * Starts keychain reads early and keeps their answers until take() hands them out. start()
 * launches readAll, whose callback runs finish(), which stores the outcomes and wakes waiting
 * take() calls. m_keys decides what may still be handed out: a key removed from it while its read
 * is running is read afresh from the store.
 */
#include "foundation/store/keychain_prefetch.h"

#include "foundation/store/keychain_secure_store.h"
#include "foundation/store/secure_store.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QPointer>

#include <functional>
#include <vector>

namespace halcyne {

namespace {
// Turns null by itself when the application object deletes the prefetch, its child.
QPointer<KeychainPrefetch> &current()
{
    static QPointer<KeychainPrefetch> prefetch;
    return prefetch;
}

using Outcomes = QHash<QString, KeychainPrefetch::Outcome>;

// Every read is started before any is awaited, as the keychain answers them together.
QCoro::Task<> readAll(QStringList keys, std::function<void(Outcomes)> done)
{
    KeychainSecureStore store;
    std::vector<QCoro::Task<std::optional<QString>>> reads;
    for (const QString &key : keys)
        reads.push_back(store.read(key));
    Outcomes outcomes;
    for (int i = 0; i < keys.size(); ++i) {
        KeychainPrefetch::Outcome outcome;
        // A failure becomes that key's outcome instead of ending the loop, so the other keys are
        // still collected and done still runs.
        try {
            auto value = co_await std::move(reads[i]);
            outcome.value = std::move(value);
        } catch (const SecureStoreError &e) {
            outcome.error = e.message();
        } catch (const std::exception &e) {
            outcome.error = QString::fromUtf8(e.what());
        }
        outcomes.insert(keys[i], outcome);
    }
    done(std::move(outcomes));
}
} // namespace

KeychainPrefetch::KeychainPrefetch(const QStringList &keys) : m_keys(keys) {}

void KeychainPrefetch::start(const QStringList &keys)
{
    if (current() || !QCoreApplication::instance())
        return;
    auto *prefetch = new KeychainPrefetch(keys);
    prefetch->setParent(QCoreApplication::instance());
    current() = prefetch;
    // The reads are on their way to the keychain's thread when this returns; their
    // answers are collected here as the event loop runs.
    readAll(keys, [target = QPointer<KeychainPrefetch>(prefetch)](Outcomes outcomes) {
        if (target)
            target->finish(std::move(outcomes));
    });
}

KeychainPrefetch *KeychainPrefetch::holding(const QString &key)
{
    KeychainPrefetch *prefetch = current();
    return prefetch && prefetch->m_keys.contains(key) ? prefetch : nullptr;
}

void KeychainPrefetch::dropAll()
{
    // The object itself stays, so take() calls already waiting are still woken by finished().
    if (KeychainPrefetch *prefetch = current())
        prefetch->m_keys.clear();
}

void KeychainPrefetch::drop(const QString &key)
{
    m_keys.removeAll(key);
    m_outcomes.remove(key);
}

void KeychainPrefetch::finish(QHash<QString, Outcome> outcomes)
{
    // The outcomes must be in place before the signal, as the resumed take() calls look them up.
    m_outcomes = std::move(outcomes);
    m_done = true;
    Q_EMIT finished();
}

QCoro::Task<std::optional<QString>> KeychainPrefetch::take(QString key)
{
    // The prefetch may be destroyed during the wait, so members are touched again only after this
    // guard is checked.
    QPointer<KeychainPrefetch> self(this);
    if (!m_done)
        co_await qCoro(this, &KeychainPrefetch::finished);
    if (!self)
        throw SecureStoreError(QStringLiteral("The secure store did not answer."));
    if (!m_keys.contains(key)) {
        // Written while it was being read: the store has the newer value.
        auto read = secureStore().read(key);
        co_return co_await std::move(read);
    }
    // Of two calls waiting for the same key, the first gets the outcome and the second finds the
    // key gone and reads the store.
    m_keys.removeAll(key);
    const Outcome outcome = m_outcomes.take(key);
    if (outcome.error)
        throw SecureStoreError(*outcome.error);
    co_return outcome.value;
}

} // namespace halcyne
