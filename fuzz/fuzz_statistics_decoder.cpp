// The stored statistics history, which any program or hand may have rewritten.
#include "Model/StatsStore.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A fixed day, so every input decodes the same way on every run.
    static const QDate today(2026, 3, 15);
    const QByteArray stored(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const auto days = morvane::StatsStore::decode(stored, today))
        (void)morvane::StatsStore::encode(*days);
    return 0;
}
