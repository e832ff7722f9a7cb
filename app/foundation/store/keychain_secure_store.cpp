#include "foundation/store/keychain_secure_store.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QFuture>
#include <QPromise>
#include <QThread>
#include <QTimer>
#include <qt6keychain/keychain.h>

#include <atomic>
#include <chrono>
#include <memory>

namespace halcyne {

namespace {

using namespace std::chrono_literals;

// The secret service can stall (a prompt nobody answers); a store call that has not
// finished by then is reported as failed rather than hanging start-up.
constexpr auto kJobTimeout = 30s;

const QString kNoAnswer = QStringLiteral("The secure store did not answer in time.");

// What one keychain job came back with.
struct JobAnswer {
    QKeychain::Error error = QKeychain::NoError;
    QString errorText;
    QString text;
};

// The answer to one call, given once: by the job, by the guard, or, should the call
// never run (the program is ending), as a failure when the last holder lets go.
class PendingAnswer {
public:
    PendingAnswer() { m_promise.start(); }
    ~PendingAnswer() { give({QKeychain::OtherError, kNoAnswer, {}}); }
    PendingAnswer(const PendingAnswer &) = delete;
    PendingAnswer &operator=(const PendingAnswer &) = delete;

    QFuture<JobAnswer> future() { return m_promise.future(); }
    void give(JobAnswer answer)
    {
        if (m_given.exchange(true))
            return;
        m_promise.addResult(std::move(answer));
        m_promise.finish();
    }

private:
    QPromise<JobAnswer> m_promise;
    std::atomic_bool m_given = false;
};

// Every keychain call of the process runs on this one thread, which lives as long as the
// application object. The Secret Service client binds itself to the event context of
// the thread that first uses it: calls made from another thread, or after that thread
// has ended, may never be answered. One thread that owns every call keeps all of them
// answered, in the order they were made, and keeps the keyring's round trips off the
// main thread (at start they are answered while the window is made).
QObject *keychainThreadContext()
{
    static QObject *context = [] {
        auto *thread = new QThread;
        thread->setObjectName(QStringLiteral("Keychain"));
        auto *object = new QObject;
        object->moveToThread(thread);
        // Jobs still pending when the program ends are deleted on their own thread.
        QObject::connect(thread, &QThread::finished, object, &QObject::deleteLater, Qt::DirectConnection);
        thread->start();
        qAddPostRoutine([] {
            QThread *running = context->thread();
            running->quit();
            running->wait();
            delete running;
            context = nullptr;
        });
        return object;
    }();
    return context;
}

enum class JobKind { Read, Write, Delete };

QKeychain::Job *makeJob(JobKind kind, const QString &key, const QString &value, QObject *parent)
{
    const QString service = QString::fromLatin1(KeychainSecureStore::kServiceName);
    QKeychain::Job *job = nullptr;
    switch (kind) {
    case JobKind::Read:
        job = new QKeychain::ReadPasswordJob(service, parent);
        break;
    case JobKind::Write: {
        auto *write = new QKeychain::WritePasswordJob(service, parent);
        write->setTextData(value);
        job = write;
        break;
    }
    case JobKind::Delete:
        job = new QKeychain::DeletePasswordJob(service, parent);
        break;
    }
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

// Runs one job on the keychain thread and waits for its answer on the caller's thread.
QCoro::Task<JobAnswer> runJob(JobKind kind, QString key, QString value = {})
{
    auto pending = std::make_shared<PendingAnswer>();
    QFuture<JobAnswer> answered = pending->future();
    QObject *context = keychainThreadContext();
    QMetaObject::invokeMethod(context, [pending, context, kind, key, value] {
        QKeychain::Job *job = makeJob(kind, key, value, context);
        // A job that outlives its guard is left to finish: the keyring library still
        // holds it, and it deletes itself when it does.
        QTimer::singleShot(kJobTimeout, job, [pending] { pending->give({QKeychain::OtherError, kNoAnswer, {}}); });
        QObject::connect(job, &QKeychain::Job::finished, job, [pending, job, kind] {
            JobAnswer answer{job->error(), job->errorString(), {}};
            if (kind == JobKind::Read && answer.error == QKeychain::NoError)
                answer.text = static_cast<QKeychain::ReadPasswordJob *>(job)->textData();
            pending->give(std::move(answer));
            job->deleteLater();
        });
        job->start();
    }, Qt::QueuedConnection);
    pending.reset();
    co_return co_await answered;
}

SecureStoreError storeError(const JobAnswer &answer)
{
    return SecureStoreError(answer.errorText.isEmpty() ? QStringLiteral("The secure store did not answer.")
                                                       : answer.errorText);
}

} // namespace

QCoro::Task<std::optional<QString>> KeychainSecureStore::read(QString key)
{
    const JobAnswer answer = co_await runJob(JobKind::Read, std::move(key));
    if (answer.error == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (answer.error != QKeychain::NoError)
        throw storeError(answer);
    co_return answer.text;
}

QCoro::Task<> KeychainSecureStore::write(QString key, std::optional<QString> value)
{
    if (value) {
        const JobAnswer answer = co_await runJob(JobKind::Write, std::move(key), *value);
        if (answer.error != QKeychain::NoError)
            throw storeError(answer);
        co_return;
    }
    const JobAnswer answer = co_await runJob(JobKind::Delete, std::move(key));
    if (answer.error != QKeychain::NoError && answer.error != QKeychain::EntryNotFound)
        throw storeError(answer);
}

} // namespace halcyne
