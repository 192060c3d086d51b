// The update feed as the network delivers it.
#include "System/UpdateFeed.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A fixed feed address, so every input is parsed against the same URL on every run.
    static const QUrl feedUrl(QStringLiteral("https://morvane.app/updates/linux.json"));
    const QByteArray json(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    // Only input that parses into an item goes on to the version comparison and the package-suffix
    // check; otherwise the parser reports into error.
    if (const auto item = morvane::parseUpdateFeed(json, feedUrl, &error)) {
        const auto offered = morvane::parseVersion(item->displayVersion);
        (void)morvane::compareVersions(*offered, {1, 0, 0});
        (void)morvane::packageSuffix(item->downloadUrl);
    }
    return 0;
}
