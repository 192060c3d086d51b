#pragma once

#include "Platform/RunningApplications.h"

#include <QIcon>

namespace morvane {

// The icon of a desktop entry: its Icon as a file or a theme name, else a generic program icon.
QIcon applicationIcon(const DesktopApplication &app);

} // namespace morvane
