/*
 * Checks Ed25519 signatures over update files with libcrypto loaded at run time. decodePublicKey
 * and decodeSignature turn base64 text into raw bytes of exactly the required length. verifyFile
 * loads the EVP functions once, builds a key from the raw bytes and a verify context, maps the
 * file, and checks it in a single call.
 */
#include "System/PackageSignature.h"

#include <QFile>

#include <openssl/evp.h>

#include <dlfcn.h>

#include <memory>
#include <optional>

namespace morvane::PackageSignature {

namespace {

std::optional<QByteArray> decodeExactly(const QString &base64, qsizetype size)
{
    // Any character outside base64 makes the decoding fail, while surrounding whitespace is
    // trimmed first; e.g. 44 base64 characters yield the 32 key bytes and 88 yield the 64
    // signature bytes.
    const auto decoded = QByteArray::fromBase64Encoding(base64.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != size)
        return std::nullopt;
    return decoded.decoded;
}

// OpenSSL's EVP functions, loaded with the first check rather than linked: linked, libcrypto
// costs the program 1.5 MB at rest for a check that runs when an update arrives.
struct Evp
{
    decltype(&EVP_PKEY_new_raw_public_key) newRawPublicKey;
    decltype(&EVP_PKEY_free) freeKey;
    decltype(&EVP_MD_CTX_new) newContext;
    decltype(&EVP_MD_CTX_free) freeContext;
    decltype(&EVP_DigestVerifyInit) digestVerifyInit;
    decltype(&EVP_DigestVerify) digestVerify;
};

template<typename Function>
bool resolve(void *library, const char *name, Function &function)
{
    // The function-pointer type comes from the OpenSSL header, so each call through it is
    // type-checked against the real prototype.
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// Null when libcrypto cannot be loaded: then no package passes the check.
const Evp *evp()
{
    // The lambda runs only on the first call, and a failure is cached too, so later checks neither
    // retry the load nor pay for it again.
    static const std::optional<Evp> loaded = []() -> std::optional<Evp> {
        // Kept loaded: the process may check again.
        void *library = dlopen("libcrypto.so.3", RTLD_NOW | RTLD_LOCAL);
        // Every pointer starts out null and is filled in only as each symbol resolves.
        Evp e{};
        if (!library || !resolve(library, "EVP_PKEY_new_raw_public_key", e.newRawPublicKey)
            || !resolve(library, "EVP_PKEY_free", e.freeKey) || !resolve(library, "EVP_MD_CTX_new", e.newContext)
            || !resolve(library, "EVP_MD_CTX_free", e.freeContext)
            || !resolve(library, "EVP_DigestVerifyInit", e.digestVerifyInit)
            || !resolve(library, "EVP_DigestVerify", e.digestVerify))
            return std::nullopt;
        return e;
    }();
    return loaded ? &*loaded : nullptr;
}

struct PKeyFree
{
    // unique_ptr calls these deleters only for non-null pointers, and verifyFile creates those
    // only after evp() has returned a loaded table.
    void operator()(EVP_PKEY *key) const { evp()->freeKey(key); }
};
struct MdCtxFree
{
    void operator()(EVP_MD_CTX *ctx) const { evp()->freeContext(ctx); }
};

} // namespace

std::optional<QByteArray> decodePublicKey(const QString &base64)
{
    return decodeExactly(base64, publicKeySize);
}

std::optional<QByteArray> decodeSignature(const QString &base64)
{
    return decodeExactly(base64, signatureSize);
}

bool verifyFile(const QString &path, const QByteArray &signature, const QByteArray &publicKey)
{
    // Wrong lengths are refused before the library is even loaded.
    if (signature.size() != signatureSize || publicKey.size() != publicKeySize)
        return false;
    const Evp *crypto = evp();
    if (!crypto)
        return false;
    std::unique_ptr<EVP_PKEY, PKeyFree> key(crypto->newRawPublicKey(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char *>(publicKey.constData()), size_t(publicKey.size())));
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(crypto->newContext());
    // The digest type is null because Ed25519 hashes the message internally; only a return of 1
    // means the context is ready.
    if (!key || !ctx || crypto->digestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Ed25519 reads the message in one piece; a mapping spares copying a large package.
    const qint64 size = file.size();
    static const unsigned char empty = 0;
    // An empty file is not mapped; the pointer then refers to a static byte read with length 0, so
    // an empty file can still be checked.
    const unsigned char *data = size > 0 ? file.map(0, size) : &empty;
    if (!data)
        return false;
    // Only 1 means the signature matched; 0 and negative error values both become false.
    return crypto->digestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(signature.constData()), size_t(signature.size()),
                            data, size_t(size))
        == 1;
}

} // namespace morvane::PackageSignature
