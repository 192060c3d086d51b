// URLs handed in on the command line, by D-Bus Open and by other programs.
#include "System/URLCommand.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const auto command = morvane::URLCommand::fromText(text))
        (void)command->description();
    return 0;
}
