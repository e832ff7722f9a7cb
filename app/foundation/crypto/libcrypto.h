#pragma once

// OpenSSL's libcrypto, loaded the first time a cryptographic operation needs it rather
// than with the program. Most starts never sign, hash or derive anything before the
// first screen is up (a parent's welcome screen never does), and loading the library
// costs its relocations and about 1.5 MB of resident pages.

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace halcyne {

// The libcrypto functions the app uses, with OpenSSL's own signatures.
struct LibCrypto {
    decltype(&::EVP_MD_CTX_new) EVP_MD_CTX_new;
    decltype(&::EVP_MD_CTX_free) EVP_MD_CTX_free;
    decltype(&::EVP_sha1) EVP_sha1;
    decltype(&::EVP_sha256) EVP_sha256;
    decltype(&::EVP_DigestInit_ex) EVP_DigestInit_ex;
    decltype(&::EVP_DigestUpdate) EVP_DigestUpdate;
    decltype(&::EVP_DigestFinal_ex) EVP_DigestFinal_ex;
    decltype(&::EVP_PKEY_new_raw_private_key) EVP_PKEY_new_raw_private_key;
    decltype(&::EVP_PKEY_new_raw_public_key) EVP_PKEY_new_raw_public_key;
    decltype(&::EVP_PKEY_get_raw_public_key) EVP_PKEY_get_raw_public_key;
    decltype(&::EVP_PKEY_free) EVP_PKEY_free;
    decltype(&::EVP_DigestSignInit) EVP_DigestSignInit;
    decltype(&::EVP_DigestSign) EVP_DigestSign;
    decltype(&::EVP_DigestVerifyInit) EVP_DigestVerifyInit;
    decltype(&::EVP_DigestVerify) EVP_DigestVerify;
    decltype(&::HMAC) HMAC;
    decltype(&::PKCS5_PBKDF2_HMAC) PKCS5_PBKDF2_HMAC;
    decltype(&::RAND_bytes) RAND_bytes;
};

// The library's functions, loading it on the first call (from any thread); null when it
// cannot be loaded or lacks one of them, which callers treat as the operation failing.
const LibCrypto *libCrypto();

} // namespace halcyne
