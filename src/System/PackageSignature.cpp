#include "System/PackageSignature.h"

#include <QFile>

#include <openssl/evp.h>

#include <memory>

namespace morvane::PackageSignature {

namespace {

std::optional<QByteArray> decodeExactly(const QString &base64, qsizetype size)
{
    const auto decoded = QByteArray::fromBase64Encoding(base64.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != size)
        return std::nullopt;
    return decoded.decoded;
}

struct PKeyFree
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct MdCtxFree
{
    void operator()(EVP_MD_CTX *ctx) const { EVP_MD_CTX_free(ctx); }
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
    if (signature.size() != signatureSize || publicKey.size() != publicKeySize)
        return false;
    std::unique_ptr<EVP_PKEY, PKeyFree> key(EVP_PKEY_new_raw_public_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char *>(publicKey.constData()), size_t(publicKey.size())));
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    if (!key || !ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Ed25519 reads the message in one piece; a mapping spares copying a large package.
    const qint64 size = file.size();
    static const unsigned char empty = 0;
    const unsigned char *data = size > 0 ? file.map(0, size) : &empty;
    if (!data)
        return false;
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(signature.constData()), size_t(signature.size()),
                            data, size_t(size))
        == 1;
}

} // namespace morvane::PackageSignature
