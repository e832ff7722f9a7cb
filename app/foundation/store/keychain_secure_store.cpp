#include "foundation/store/keychain_secure_store.h"

#include <QCoroSignal>
#include <QPointer>
#include <QTimer>
#include <qt6keychain/keychain.h>

#include <chrono>

namespace halcyne {

namespace {

using namespace std::chrono_literals;

// The secret service can stall (a prompt nobody answers); a store call that has not
// finished by then is reported as failed rather than hanging start-up.
constexpr auto kJobTimeout = 30s;

void configure(QKeychain::Job &job, const QString &key)
{
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(key);
}

// Starts the job once the coroutine waits for its signal, and waits for it.
QCoro::Task<bool> runJob(QKeychain::Job &job)
{
    QTimer::singleShot(0, &job, [j = QPointer<QKeychain::Job>(&job)] {
        if (j)
            j->start();
    });
    const auto done = co_await qCoro(&job, &QKeychain::Job::finished, kJobTimeout);
    co_return done.has_value();
}

QString describe(const QKeychain::Job &job)
{
    const QString text = job.errorString();
    return text.isEmpty() ? QStringLiteral("The secure store did not answer.") : text;
}

} // namespace

QCoro::Task<std::optional<QString>> KeychainSecureStore::read(QString key)
{
    QKeychain::ReadPasswordJob job(QString::fromLatin1(kServiceName));
    configure(job, key);
    if (!co_await runJob(job))
        throw SecureStoreError(QStringLiteral("The secure store did not answer in time."));
    if (job.error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (job.error() != QKeychain::NoError)
        throw SecureStoreError(describe(job));
    co_return job.textData();
}

QCoro::Task<> KeychainSecureStore::write(QString key, std::optional<QString> value)
{
    if (value) {
        QKeychain::WritePasswordJob job(QString::fromLatin1(kServiceName));
        configure(job, key);
        job.setTextData(*value);
        if (!co_await runJob(job))
            throw SecureStoreError(QStringLiteral("The secure store did not answer in time."));
        if (job.error() != QKeychain::NoError)
            throw SecureStoreError(describe(job));
        co_return;
    }
    QKeychain::DeletePasswordJob job(QString::fromLatin1(kServiceName));
    configure(job, key);
    if (!co_await runJob(job))
        throw SecureStoreError(QStringLiteral("The secure store did not answer in time."));
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)
        throw SecureStoreError(describe(job));
}

} // namespace halcyne
