// The stored statistics history, which any program or hand may have rewritten.
#include "Model/StatsStore.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray stored(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const auto days = morvane::StatsStore::decode(stored))
        (void)morvane::StatsStore::encode(*days);
    return 0;
}
