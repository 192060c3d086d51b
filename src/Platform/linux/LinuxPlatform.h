#pragma once

#include "Platform/PlatformServices.h"

namespace morvane {

// The services of a Linux desktop (X11 today).
PlatformServices createLinuxPlatform();

} // namespace morvane
