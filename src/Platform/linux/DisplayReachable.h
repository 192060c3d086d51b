#pragma once

#include <QByteArray>

namespace morvane {

// Whether the X server of this display name answers; asked before Qt opens it, as Qt aborts
// without one.
bool displayReachable(const QByteArray &display);

} // namespace morvane
