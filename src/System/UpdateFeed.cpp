/*
 * Parses and checks an update feed. Version texts become lists of numbers that compare part by
 * part. A download address must be https, or plain http on the loopback, and must name a .deb or
 * .rpm file. parseUpdateFeed applies these checks field by field in a fixed order and stops at the
 * first failure. Only a feed that passes every check yields an UpdateItem.
 */
#include "System/UpdateFeed.h"

#include "System/PackageSignature.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace morvane {

std::optional<QList<quint32>> parseVersion(const QString &text)
{
    // Trimmed, then split on dots: "1.10.2" gives three parts. An empty text gives one empty part,
    // which is refused below, so it yields none.
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() > 8)
        return std::nullopt;
    QList<quint32> numbers;
    for (const QString &part : parts) {
        // An empty part refuses "1..2" and a trailing dot. At most 9 digits keeps every part at or
        // below 999999999, which fits quint32 (largest 4294967295), so toUInt below cannot
        // overflow.
        if (part.isEmpty() || part.size() > 9)
            return std::nullopt;
        // Only ASCII digits pass, so signs, spaces and other characters inside a part are refused
        // before conversion.
        for (QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        }
        numbers.append(part.toUInt());
    }
    return numbers;
}

int compareVersions(const QList<quint32> &a, const QList<quint32> &b)
{
    // Runs to the longer length and pads the shorter list with 0. {1,2} against {1,2,0} reaches
    // i=2 with 0 and 0 and returns 0. {1,10} against {1,9} returns 1 at i=1, so parts compare as
    // numbers, not text.
    const qsizetype n = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const quint32 x = i < a.size() ? a[i] : 0;
        const quint32 y = i < b.size() ? b[i] : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

bool isAllowedUpdateUrl(const QUrl &url)
{
    // An address without a host, or one that carries a user name or password, is refused whatever
    // its scheme.
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QString host = url.host();
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

const QStringList &acceptedPackageSuffixes()
{
    // Built once, on the first call, and handed out by reference.
    static const QStringList suffixes{QStringLiteral(".deb"), QStringLiteral(".rpm")};
    return suffixes;
}

QString packageSuffix(const QUrl &url)
{
    const QString name = url.fileName();
    for (const QString &suffix : acceptedPackageSuffixes()) {
        // The name must be longer than the suffix, so a file called just ".deb" is refused.
        // endsWith is case-sensitive here, so ".DEB" gives an empty result.
        if (name.size() > suffix.size() && name.endsWith(suffix))
            return suffix;
    }
    return QString();
}

std::optional<UpdateItem> parseUpdateFeed(const QByteArray &json, const QUrl &feedUrl, QString *error)
{
    // Every refusal goes through here, and the reason is written only when the caller passed an
    // error pointer.
    auto fail = [error](const char *why) -> std::optional<UpdateItem> {
        if (error)
            *error = QString::fromLatin1(why);
        return std::nullopt;
    };
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return fail("not a JSON object");
    const QJsonObject feed = document.object();

    UpdateItem item;
    // A missing or non-string "version" reads as empty, which parseVersion refuses.
    item.displayVersion = feed.value(QLatin1String("version")).toString().trimmed();
    if (!parseVersion(item.displayVersion))
        return fail("version is not made of numbers");
    item.releaseNotes = feed.value(QLatin1String("notes")).toString();

    const QString urlText = feed.value(QLatin1String("url")).toString().trimmed();
    if (urlText.isEmpty())
        return fail("no download address");
    item.downloadUrl = feedUrl.resolved(QUrl(urlText, QUrl::StrictMode));
    if (!isAllowedUpdateUrl(item.downloadUrl) || item.downloadUrl.fileName().isEmpty())
        return fail("download address is not https");
    if (packageSuffix(item.downloadUrl).isEmpty())
        return fail("download is not a .deb or .rpm package");

    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    // Lowercased before matching, so uppercase hex is accepted. The 64 characters are stored as
    // Latin-1 bytes.
    const QString sha = feed.value(QLatin1String("sha256")).toString().trimmed().toLower();
    if (!hex.match(sha).hasMatch())
        return fail("sha256 is not 64 hex digits");
    item.sha256 = sha.toLatin1();

    const auto signature = PackageSignature::decodeSignature(feed.value(QLatin1String("signature")).toString());
    if (!signature)
        return fail("signature is not 64 bytes of base64");
    item.signature = *signature;
    return item;
}

} // namespace morvane
