/*
 * Serves a filter-list feed over GET: a JSON manifest, a signature of it, and the list files. The
 * constructor fills three generated block lists, manifest() builds the JSON from them with a
 * SHA-256 digest for each, and signature() signs those exact bytes. Both are computed anew on each
 * request, so they follow a change to the lists, the version or the seed made between calls.
 */
#include "filters/filters_module.h"

#include <QCryptographicHash>

#include <openssl/evp.h>

#include <stdexcept>

namespace halcyne::standin {

namespace {

// Deterministic text of a block list: one host name a line.
QByteArray categoryText(const char *prefix, int hosts)
{
    // A count of 80 with the prefix "social" gives social-0.example to social-79.example.
    QByteArray text;
    for (int i = 0; i < hosts; ++i)
        text += QByteArray(prefix) + '-' + QByteArray::number(i) + ".example\n";
    return text;
}

} // namespace

QByteArray standinFilterTestSeed()
{
    return QByteArray::fromBase64(HALCYNE_STANDIN_FILTER_TEST_SEED);
}

// Returns base64 text, not raw bytes, and throws on failure. The key is tested before the context
// is made, so nothing is left to free on that path.
QByteArray signWithSeed(const QByteArray &seed, const QByteArray &message)
{
    EVP_PKEY *key = EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr,
                                                 reinterpret_cast<const unsigned char *>(seed.constData()),
                                                 size_t(seed.size()));
    if (!key)
        throw std::runtime_error("bad Ed25519 seed");
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    unsigned char signature[64];
    size_t length = sizeof signature;
    const bool ok = ctx && EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key) == 1 &&
                    EVP_DigestSign(ctx, signature, &length,
                                   reinterpret_cast<const unsigned char *>(message.constData()),
                                   size_t(message.size())) == 1;
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(key);
    if (!ok)
        throw std::runtime_error("Ed25519 signing failed");
    return QByteArray(reinterpret_cast<const char *>(signature), int(length)).toBase64();
}

FiltersModule::FiltersModule() : signingSeed(standinFilterTestSeed())
{
    categories.push_back({QStringLiteral("adult"), QStringLiteral("adult-5.ohf"), categoryText("adult", 200), {}});
    categories.push_back({QStringLiteral("games"), QStringLiteral("games-5.ohf"), categoryText("games", 120), {}});
    categories.push_back({QStringLiteral("social_media"), QStringLiteral("social_media-5.ohf"),
                          categoryText("social", 80), {}});
}

QByteArray FiltersModule::manifest() const
{
    Json doc = Json::object();
    doc["version"] = version;
    Json list = Json::object();
    for (const auto &c : categories) {
        // An override replaces the computed digest, so the manifest can name one that does not
        // match the bytes served.
        const QString digest = c.sha256Override.isEmpty()
                                   ? QString::fromLatin1(QCryptographicHash::hash(c.bytes, QCryptographicHash::Sha256).toHex())
                                   : c.sha256Override;
        list[c.name.toStdString()] = Json{{"file", c.file.toStdString()}, {"sha256", digest.toStdString()}};
    }
    doc["categories"] = std::move(list);
    // The two-space indent and the final newline are part of the signed bytes, so a change to
    // either changes the signature.
    return QByteArray::fromStdString(doc.dump(2)) + '\n';
}

QByteArray FiltersModule::signature() const
{
    // The newline added here follows the base64 text and is not itself signed.
    return signWithSeed(signingSeed, manifest()) + '\n';
}

std::optional<Response> FiltersModule::handle(const Request &request)
{
    // A method other than GET is declined with nullopt, even under this prefix.
    if (request.method != "GET" || !request.path.startsWith(QLatin1String("/filters/")))
        return std::nullopt;
    const QString name = request.path.mid(int(qstrlen("/filters/")));
    auto plain = [](QByteArray body, const QByteArray &type) {
        Response r;
        r.body = std::move(body);
        r.headers.append({QByteArrayLiteral("Content-Type"), type});
        return r;
    };
    if (name == QLatin1String("latest.json"))
        return plain(manifest(), "application/json");
    if (name == QLatin1String("latest.json.sig"))
        return plain(signature(), "text/plain");
    for (const auto &c : categories)
        if (c.file == name)
            return plain(c.bytes, "application/octet-stream");
    return Response::error(404, QStringLiteral("not_found"), QStringLiteral("Not found."));
}

std::unique_ptr<Module> makeFiltersModule(FamilyStore &)
{
    return std::make_unique<FiltersModule>();
}

} // namespace halcyne::standin
