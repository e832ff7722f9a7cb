/*
 * Signs and verifies Ed25519 messages and draws random bytes through the OpenSSL functions in the
 * LibCrypto table. That table may be absent, in which case the operations that need it throw
 * std::runtime_error. Parsed keys sit in shared pointers, so copies of a key object share one
 * OpenSSL key, while each signature or verification makes its own digest context.
 */
#include "agent/device/ed25519.h"

#include "foundation/crypto/libcrypto.h"

#include <stdexcept>

namespace halcyne {

namespace {

const LibCrypto &crypto()
{
    const LibCrypto *api = libCrypto();
    if (!api)
        throw std::runtime_error("Ed25519 is not available");
    return *api;
}

// Owns the context for one sign or verify call. ctx is null when the allocation failed, so users
// test it first. api must stay declared before ctx, whose initialiser uses it.
struct MdCtx {
    const LibCrypto &api = crypto();
    EVP_MD_CTX *ctx = api.EVP_MD_CTX_new();
    ~MdCtx() { api.EVP_MD_CTX_free(ctx); }
};

// Takes ownership of the key. OpenSSL signals a rejected key with null, which becomes an exception
// here.
std::shared_ptr<EVP_PKEY> wrap(EVP_PKEY *key)
{
    if (!key)
        throw std::invalid_argument("not an Ed25519 key");
    return std::shared_ptr<EVP_PKEY>(key, crypto().EVP_PKEY_free);
}

} // namespace

Ed25519KeyPair Ed25519KeyPair::fromSeed(const QByteArray &seed)
{
    if (seed.size() != 32)
        throw std::invalid_argument("an Ed25519 seed has 32 bytes");
    Ed25519KeyPair pair;
    const LibCrypto &api = crypto();
    pair.m_key = wrap(api.EVP_PKEY_new_raw_private_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char *>(seed.constData()), 32));
    QByteArray pub(32, '\0');
    // Passed in as the buffer's capacity and set by the call to the length written, hence the
    // second test.
    size_t len = 32;
    if (api.EVP_PKEY_get_raw_public_key(pair.m_key.get(), reinterpret_cast<unsigned char *>(pub.data()), &len) != 1
        || len != 32)
        throw std::runtime_error("Ed25519 public key derivation failed");
    pair.m_publicKey = pub;
    return pair;
}

QByteArray Ed25519KeyPair::sign(const QByteArray &message) const
{
    MdCtx md;
    QByteArray signature(64, '\0');
    size_t len = 64;
    // The digest argument stays null because Ed25519 does its own hashing; for the same reason the
    // message goes in whole, in one call.
    if (!md.ctx || md.api.EVP_DigestSignInit(md.ctx, nullptr, nullptr, nullptr, m_key.get()) != 1
        || md.api.EVP_DigestSign(md.ctx, reinterpret_cast<unsigned char *>(signature.data()), &len,
                                 reinterpret_cast<const unsigned char *>(message.constData()), size_t(message.size()))
               != 1
        || len != 64)
        throw std::runtime_error("Ed25519 signing failed");
    return signature;
}

Ed25519PublicKey::Ed25519PublicKey(const QByteArray &key) : m_bytes(key)
{
    // Checked before the raw pointer is handed over, as the call below is told to read 32 bytes.
    if (key.size() != 32)
        throw std::invalid_argument("an Ed25519 public key has 32 bytes");
    m_key = wrap(crypto().EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                                      reinterpret_cast<const unsigned char *>(key.constData()), 32));
}

// A wrong length, a mismatch and an error during the check itself all give false; only a failed
// set-up throws.
bool Ed25519PublicKey::verify(const QByteArray &message, const QByteArray &signature) const
{
    if (signature.size() != 64)
        return false;
    MdCtx md;
    if (!md.ctx || md.api.EVP_DigestVerifyInit(md.ctx, nullptr, nullptr, nullptr, m_key.get()) != 1)
        throw std::runtime_error("Ed25519 verification could not start");
    return md.api.EVP_DigestVerify(md.ctx, reinterpret_cast<const unsigned char *>(signature.constData()), 64,
                                   reinterpret_cast<const unsigned char *>(message.constData()), size_t(message.size()))
           == 1;
}

void secureRandomBytes(unsigned char *bytes, std::size_t count)
{
    const LibCrypto *api = libCrypto();
    // Throwing keeps a caller from going on with an unfilled buffer.
    if (!api || api->RAND_bytes(bytes, int(count)) != 1)
        throw std::runtime_error("the secure random source failed");
}

} // namespace halcyne
