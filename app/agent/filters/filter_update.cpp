/*
 * Brings the native filter database up to date in one pass. runUpdate asks the native side for the
 * installed version, fetches the manifest with its signature, and parses the manifest only once
 * the signature holds. A newer version leads to staging, where each category file is hashed while
 * it streams to disk. installFilters is called after the last file has matched, so an earlier stop
 * installs nothing. Expected stops return false and failures throw; updateFilterDatabase turns the
 * exceptions into false as well.
 */
#include "agent/filters/filter_update.h"

#include "agent/channel/device_channel_client.h"
#include "agent/device/device_agent.h"
#include "agent/device/device_encoding.h"
#include "agent/device/ed25519.h"
#include "halcyne/build_settings.h"

#include <QCoroNetworkReply>
#include <QMetaObject>
#include <QDebug>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include "foundation/crypto/libcrypto.h"

#include <coroutine>
#include <memory>
#include <stdexcept>
#include <vector>

namespace halcyne {

namespace {

using ReplyPtr = std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)>;

// The abort ends a transfer that is given up early, for instance after a status other than 200.
// deleteLater leaves the deletion to the event loop, as the reply may still be in the middle of
// its own signal handling.
ReplyPtr own(QNetworkReply *reply)
{
    return ReplyPtr(reply, [](QNetworkReply *r) {
        r->abort();
        r->deleteLater();
    });
}

class FilterUpdateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The update ended with false for a reason already written as its own debug line.
struct Refused {};

// One category that passed the checks: name becomes the staged file's name, file is the name on
// the server, and sha256 is the digest expected.
struct CategoryEntry {
    QString name;
    QString file;
    QString sha256;
};

// Gives 0 while no status has arrived, because an invalid QVariant converts to 0.
int statusOf(const QNetworkReply &reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Wakes the download when the reply has news (data, headers, or its end). The waiting
// coroutine is resumed from the event loop, never inside the reply's own signal, and
// a burst of signals gives one wake-up.
class ReplyActivity : public QObject {
public:
    explicit ReplyActivity(QNetworkReply *reply)
    {
        connect(reply, &QNetworkReply::readyRead, this, &ReplyActivity::poke);
        connect(reply, &QNetworkReply::metaDataChanged, this, &ReplyActivity::poke);
        connect(reply, &QNetworkReply::finished, this, &ReplyActivity::poke);
    }

    class Awaiter {
    public:
        explicit Awaiter(ReplyActivity *activity) : m_activity(activity) {}
        bool await_ready() const noexcept { return m_activity->m_pending; }
        // There is one slot, so only one coroutine may wait on this object at a time.
        void await_suspend(std::coroutine_handle<> waiter) noexcept { m_activity->m_waiter = waiter; }
        // Cleared before the caller looks at the reply, so news that comes after that look sets it
        // again and is not lost.
        void await_resume() noexcept { m_activity->m_pending = false; }

    private:
        ReplyActivity *m_activity;
    };
    // Completes at the next news (at once when some came since the last wait).
    Awaiter next() { return Awaiter(this); }

private:
    void poke()
    {
        // Set even when nobody waits; the next await_ready then sees it and doesn't suspend.
        m_pending = true;
        if (!m_waiter || m_scheduled)
            return;
        m_scheduled = true;
        // With this object as the context, Qt drops the queued call if the object is destroyed
        // first, so a finished download is not resumed.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Both fields are reset before resuming, since the coroutine may wait again at
                // once. It may also run to its end and destroy this object, so nothing here may
                // touch a member after resume.
                m_scheduled = false;
                if (auto waiter = std::exchange(m_waiter, {}))
                    waiter.resume();
            },
            Qt::QueuedConnection);
    }

    std::coroutine_handle<> m_waiter;
    bool m_pending = false;
    bool m_scheduled = false;
};

// SHA-256 over the chunks as they come, through OpenSSL.
class StreamingSha256 {
public:
    // Without the library the deleter is a null function pointer, which is harmless because
    // unique_ptr doesn't call it for a null context; the test below then throws. m_api must stay
    // declared before m_ctx, whose initialiser reads it.
    StreamingSha256() : m_api(libCrypto()), m_ctx(nullptr, m_api ? m_api->EVP_MD_CTX_free : nullptr)
    {
        if (m_api)
            m_ctx.reset(m_api->EVP_MD_CTX_new());
        if (!m_ctx || m_api->EVP_DigestInit_ex(m_ctx.get(), m_api->EVP_sha256(), nullptr) != 1)
            throw FilterUpdateError("SHA-256 is not available");
    }
    void add(const char *data, qint64 size)
    {
        if (m_api->EVP_DigestUpdate(m_ctx.get(), data, size_t(size)) != 1)
            throw FilterUpdateError("SHA-256 failed");
    }
    // Finishes the hash, so it may be called once and no add may follow.
    QString lowerHex()
    {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        if (m_api->EVP_DigestFinal_ex(m_ctx.get(), digest, &length) != 1)
            throw FilterUpdateError("SHA-256 failed");
        return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(digest), int(length)).toHex());
    }

private:
    const LibCrypto *m_api;
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX *)> m_ctx;
};

QNetworkRequest plainGet(const QString &url, std::chrono::milliseconds inactivity)
{
    QNetworkRequest request{QUrl(url)};
    // The limit is on silence, not on total time: a large file may take much longer as long as
    // bytes keep coming.
    request.setTransferTimeout(int(inactivity.count()));
    return request;
}

// GET of a small document, whole; none unless the status is 200.
QCoro::Task<std::optional<QByteArray>> fetchSmall(QNetworkAccessManager &http, QString url,
                                                  std::chrono::milliseconds timeout)
{
    ReplyPtr reply = own(http.get(plainGet(url, timeout)));
    co_await qCoro(reply.get()).waitForFinished();
    // No status at all is a failure of the transfer (refused, timed out).
    if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        throw FilterUpdateError(reply->errorString().toStdString());
    // Tested before error(), because Qt reports a status such as 404 as an error too, and that
    // case should end quietly with none.
    if (statusOf(*reply) != 200)
        co_return std::nullopt;
    // Catches a transfer that began with 200 and broke off later, so a cut document is not
    // returned.
    if (reply->error() != QNetworkReply::NoError)
        throw FilterUpdateError(reply->errorString().toStdString());
    co_return reply->readAll();
}

// One bad entry rejects the whole manifest. The key ends up in a local path and "file" in a URL,
// so both must be plain names, and only "file" may contain dots: "ads" with "ads-2.ohf" passes,
// while a key "../ads" throws.
std::vector<CategoryEntry> readCategories(const Json &manifest)
{
    const auto it = manifest.find("categories");
    if (it == manifest.end() || !it->is_object())
        throw FilterUpdateError("the manifest has no categories");
    std::vector<CategoryEntry> out;
    for (const auto &[key, entry] : it->items()) {
        const QString name = QString::fromStdString(key);
        if (!isPlainFilterName(name, false))
            throw FilterUpdateError("unsafe category name in the manifest: " + key);
        if (!entry.is_object() || !entry.contains("file") || !entry["file"].is_string() ||
            !entry.contains("sha256") || !entry["sha256"].is_string())
            throw FilterUpdateError("malformed category in the manifest: " + key);
        const QString file = QString::fromStdString(entry["file"].get<std::string>());
        if (!isPlainFilterName(file, true))
            throw FilterUpdateError("unsafe file name in the manifest: " + file.toStdString());
        out.push_back({name, file, QString::fromStdString(entry["sha256"].get<std::string>())});
    }
    return out;
}

// Streams one category file into path while hashing it; the lower-case hex digest,
// or none when the status is not 200.
QCoro::Task<std::optional<QString>> stageFile(QNetworkAccessManager &http, QString url, QString path,
                                              FilterUpdateOptions options)
{
    ReplyPtr reply = own(http.get(plainGet(url, options.downloadInactivityTimeout)));
    // Back-pressure: the network layer holds at most this much unread.
    reply->setReadBufferSize(options.chunkSize * 4);
    // Declared after reply so that it is destroyed first; the abort in the reply's deleter can
    // emit finished, which must no longer reach it.
    ReplyActivity activity(reply.get());

    // Wait for the status before anything is written.
    while (!reply->isFinished() && !reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        co_await activity.next();
    // The loop also ends when the reply finished without a status, as with a refused connection.
    if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        throw FilterUpdateError(reply->errorString().toStdString());
    if (statusOf(*reply) != 200)
        co_return std::nullopt;

    QFile file(path);
    // Truncate removes what an earlier, interrupted attempt may have left under the same name.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw FilterUpdateError("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
    StreamingSha256 hash;
    std::vector<char> chunk(size_t(options.chunkSize));
    for (;;) {
        // Reads until nothing is left, because one wake-up can stand for many signals.
        while (reply->bytesAvailable() > 0) {
            const qint64 n = reply->read(chunk.data(), options.chunkSize);
            if (n <= 0)
                break;
            hash.add(chunk.data(), n);
            if (file.write(chunk.data(), n) != n)
                throw FilterUpdateError("cannot write " + path.toStdString() + ": " +
                                        file.errorString().toStdString());
        }
        // Both conditions are needed: a finished reply can still hold unread bytes, and stopping
        // on isFinished alone would lose the end of the file.
        if (reply->isFinished() && reply->bytesAvailable() == 0)
            break;
        co_await activity.next();
    }
    file.close();
    // A connection that breaks in mid-file also counts as finished; the error tells it from a
    // complete download.
    if (reply->error() != QNetworkReply::NoError)
        throw FilterUpdateError(reply->errorString().toStdString());
    co_return hash.lowerHex();
}

QCoro::Task<bool> runUpdate(DeviceAgent &agent, FilterUpdateOptions options)
{
    const auto current =
        co_await invokeDeviceMethod(QStringLiteral("filtersVersion"), DeviceAnswer::Integer);
    if (!current)
        co_return false;
    const qint64 installed = current->toLongLong();
    // With nothing installed (0 or less) the check is skipped, so a first download also runs on a
    // metered network. Otherwise no answer counts as metered.
    if (installed > 0) {
        // An installed database waits for a network that costs nothing.
        const auto unmetered = co_await invokeDeviceMethod(QStringLiteral("unmetered"), DeviceAnswer::Bool);
        if (!unmetered || !unmetered->toBool())
            co_return false;
    }

    QNetworkAccessManager &http = agent.httpClient();
    const QString base = agent.baseUrl();
    const auto manifestBytes =
        co_await fetchSmall(http, base + QStringLiteral("/filters/latest.json"), options.requestTimeout);
    if (!manifestBytes)
        co_return false;
    const auto signatureText =
        co_await fetchSmall(http, base + QStringLiteral("/filters/latest.json.sig"), options.requestTimeout);
    if (!signatureText)
        co_return false;

    // A key given in the options replaces the built-in one. The constructor below throws unless
    // the result has 32 bytes.
    const QByteArray keyBytes = options.publicKey.isEmpty()
                                    ? QByteArray::fromBase64(QByteArray(build::kFilterPublicKey))
                                    : options.publicKey;
    const Ed25519PublicKey key(keyBytes);
    bool valid = false;
    // Trimmed because the strict decoding would reject a line break at the end of the signature
    // file.
    const auto signature = QByteArray::fromBase64Encoding(signatureText->trimmed(),
                                                          QByteArray::AbortOnBase64DecodingErrors);
    // The signature covers the manifest exactly as received, so it is checked against the raw
    // bytes and not against re-written JSON.
    if (signature && (*signature).size() == 64)
        valid = key.verify(*manifestBytes, *signature);
    if (!valid) {
        qDebug().noquote() << "Halcyne: filter database signature is not valid; ignoring it";
        co_return false;
    }

    const Json manifest = parseJsonText(std::string_view(manifestBytes->constData(), size_t(manifestBytes->size())));
    if (!manifest.is_object())
        throw FilterUpdateError("the manifest is not a JSON object");
    const auto versionIt = manifest.find("version");
    if (versionIt == manifest.end() || !versionIt->is_number())
        throw FilterUpdateError("the manifest has no version");
    // A version written as 12.0 is read as 12.
    const qint64 newVersion = versionIt->is_number_float() ? qint64(versionIt->get<double>())
                                                           : versionIt->get<qint64>();
    // With 12 installed, a manifest for 12 or 11 stops here, so even a validly signed older one
    // can't roll the database back.
    if (installed >= newVersion)
        co_return false;
    // Every name is checked before anything is written.
    const std::vector<CategoryEntry> categories = readCategories(manifest);

    const auto folder = co_await invokeDeviceMethod(QStringLiteral("filtersStaging"), DeviceAnswer::Text);
    if (!folder)
        co_return false;

    for (const CategoryEntry &category : categories) {
        // The category "ads" is staged as "ads.ohf" in the folder the native side named.
        const QString path = folder->toString() + QLatin1Char('/') + category.name + QStringLiteral(".ohf");
        const auto digest =
            co_await stageFile(http, base + QStringLiteral("/filters/") + category.file, path, options);
        if (!digest)
            co_return false;
        // The comparison is case-sensitive, so the manifest has to give its digests in lower-case
        // hex. One mismatch ends the whole update; files already staged stay where they are, but
        // installFilters is not called.
        if (*digest != category.sha256) {
            qDebug().noquote() << "Halcyne: filter file " + category.name +
                                      " does not match its hash; keeping the current database";
            co_return false;
        }
    }

    // Only the version is passed along; the files already lie in the folder the native side chose.
    QVariantMap arguments{{QStringLiteral("version"), QVariant::fromValue<qint64>(newVersion)}};
    const auto installedNow =
        co_await invokeDeviceMethod(QStringLiteral("installFilters"), DeviceAnswer::Integer, std::move(arguments));
    // No answer, 0 and negative numbers all count as not installed.
    co_return installedNow && installedNow->toLongLong() > 0;
}

// Every agent uses this update unless a test sets its own.
const bool kRegistered = [] {
    // Runs during static initialisation, as part of setting kRegistered, so no start-up code has
    // to call it.
    DeviceAgent::setDefaultFilterUpdater([](DeviceAgent &agent) { return updateFilterDatabase(agent); });
    return true;
}();

} // namespace

// Letters and digits mean ASCII only, so "é" fails. With allowDot "ads.v2.ohf" passes, but "a..b"
// is still refused by the last test.
bool isPlainFilterName(const QString &name, bool allowDot)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar ch : name) {
        const char16_t c = ch.unicode();
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                        c == '_' || (allowDot && c == '.');
        if (!ok)
            return false;
    }
    return !name.contains(QLatin1String(".."));
}

QCoro::Task<bool> updateFilterDatabase(DeviceAgent &agent)
{
    return updateFilterDatabase(agent, FilterUpdateOptions{});
}

// The agent is held by reference across every await, so it must outlive the returned task.
QCoro::Task<bool> updateFilterDatabase(DeviceAgent &agent, FilterUpdateOptions options)
{
    try {
        // Awaited inside the try on purpose: handing back runUpdate's task unawaited would let its
        // exceptions pass these handlers.
        co_return co_await runUpdate(agent, std::move(options));
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("Halcyne: filter update failed: ") + QString::fromUtf8(e.what());
    } catch (...) {
        qDebug().noquote() << "Halcyne: filter update failed: unknown error";
    }
    co_return false;
}

} // namespace halcyne

