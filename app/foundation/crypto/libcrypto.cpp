#include "foundation/crypto/libcrypto.h"

#include <QtGlobal>

#include <dlfcn.h>

namespace halcyne {

namespace {

// OpenSSL 3's library and the symbol version its functions carry since 3.0, so that a
// function is taken with the signature these headers give it.
constexpr char kLibrary[] = "libcrypto.so.3";
constexpr char kVersion[] = "OPENSSL_3.0.0";

template <typename Function>
bool resolve(void *library, Function &function, const char *name)
{
    function = reinterpret_cast<Function>(dlvsym(library, name, kVersion));
    if (!function)
        qWarning("Halcyne cannot use %s: it lacks %s", kLibrary, name);
    return function != nullptr;
}

const LibCrypto *load()
{
    // Never unloaded: keys and contexts made from it may live as long as the program.
    void *library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        qWarning("Halcyne cannot load %s: %s", kLibrary, dlerror());
        return nullptr;
    }
    static LibCrypto api;
    bool ok = true;
#define HALCYNE_RESOLVE(name) ok = resolve(library, api.name, #name) && ok
    HALCYNE_RESOLVE(EVP_MD_CTX_new);
    HALCYNE_RESOLVE(EVP_MD_CTX_free);
    HALCYNE_RESOLVE(EVP_sha1);
    HALCYNE_RESOLVE(EVP_sha256);
    HALCYNE_RESOLVE(EVP_DigestInit_ex);
    HALCYNE_RESOLVE(EVP_DigestUpdate);
    HALCYNE_RESOLVE(EVP_DigestFinal_ex);
    HALCYNE_RESOLVE(EVP_PKEY_new_raw_private_key);
    HALCYNE_RESOLVE(EVP_PKEY_new_raw_public_key);
    HALCYNE_RESOLVE(EVP_PKEY_get_raw_public_key);
    HALCYNE_RESOLVE(EVP_PKEY_free);
    HALCYNE_RESOLVE(EVP_DigestSignInit);
    HALCYNE_RESOLVE(EVP_DigestSign);
    HALCYNE_RESOLVE(EVP_DigestVerifyInit);
    HALCYNE_RESOLVE(EVP_DigestVerify);
    HALCYNE_RESOLVE(HMAC);
    HALCYNE_RESOLVE(PKCS5_PBKDF2_HMAC);
    HALCYNE_RESOLVE(RAND_bytes);
#undef HALCYNE_RESOLVE
    return ok ? &api : nullptr;
}

} // namespace

const LibCrypto *libCrypto()
{
    static const LibCrypto *const api = load();
    return api;
}

} // namespace halcyne
