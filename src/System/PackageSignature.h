#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace morvane {

// Ed25519 signatures over whole update packages, checked with OpenSSL.
namespace PackageSignature {

constexpr qsizetype publicKeySize = 32;
constexpr qsizetype signatureSize = 64;

// The raw key from its base64 text (as kept in the settings); none unless it is 32 bytes.
std::optional<QByteArray> decodePublicKey(const QString &base64);
// The raw signature from its base64 text (as the feed carries it); none unless it is 64 bytes.
std::optional<QByteArray> decodeSignature(const QString &base64);

// True only when signature is publicKey's Ed25519 signature over the file's exact contents.
bool verifyFile(const QString &path, const QByteArray &signature, const QByteArray &publicKey);

} // namespace PackageSignature

} // namespace morvane
