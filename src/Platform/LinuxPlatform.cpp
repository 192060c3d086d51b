/*
 * Builds a PlatformServices value with every service pointer left empty.
 */
#include "Platform/LinuxPlatform.h"

namespace morvane {

PlatformServices createLinuxPlatform()
{
    PlatformServices services;
    return services;
}

} // namespace morvane
