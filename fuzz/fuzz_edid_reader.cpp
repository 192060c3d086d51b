// EDID blocks as monitors (and their firmware's mistakes) report them through RandR.
#include "Platform/x11/MonitorIdentity.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray edid(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)morvane::displayUuid(morvane::parseEdid(edid), QStringLiteral("HDMI-1"));
    return 0;
}
