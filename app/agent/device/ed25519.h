#pragma once

#include <QByteArray>

#include <memory>

typedef struct evp_pkey_st EVP_PKEY;

namespace halcyne {

// Ed25519 (RFC 8032) through OpenSSL.
class Ed25519KeyPair {
public:
    // Derives the key pair from a 32-byte seed; throws std::invalid_argument otherwise.
    static Ed25519KeyPair fromSeed(const QByteArray &seed);
    QByteArray publicKey() const { return m_publicKey; }
    // The 64-byte signature of message.
    QByteArray sign(const QByteArray &message) const;

private:
    std::shared_ptr<EVP_PKEY> m_key;
    QByteArray m_publicKey;
};

// A public key, parsed once so that many verifications share it.
class Ed25519PublicKey {
public:
    // Throws std::invalid_argument unless key is 32 bytes.
    explicit Ed25519PublicKey(const QByteArray &key);
    bool verify(const QByteArray &message, const QByteArray &signature) const;
    QByteArray bytes() const { return m_bytes; }

private:
    std::shared_ptr<EVP_PKEY> m_key;
    QByteArray m_bytes;
};

// Fills bytes from OpenSSL's cryptographically secure generator; throws on failure.
void secureRandomBytes(unsigned char *bytes, std::size_t count);

} // namespace halcyne
