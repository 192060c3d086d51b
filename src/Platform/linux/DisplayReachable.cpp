/*
 * Tries an X connection to the named display; an empty name counts as unreachable.
 */
#include "Platform/linux/DisplayReachable.h"

#include "Platform/x11/XcbConnection.h"

namespace morvane {

bool displayReachable(const QByteArray &display)
{
    return !display.isEmpty() && XcbConnection::open(display)->isValid();
}

} // namespace morvane
