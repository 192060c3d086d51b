// The stored settings value, which any program or hand may have rewritten.
#include "Model/ConfigStore.h"

#include <QJsonDocument>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray stored(reinterpret_cast<const char *>(data), qsizetype(size));
    const morvane::Config config = morvane::ConfigStore::decode(stored);
    (void)QJsonDocument(config.toJson()).toJson(QJsonDocument::Compact);
    return 0;
}
