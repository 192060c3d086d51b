#pragma once

#include <QStringList>

namespace morvane::test {

// The titles of a process's windows that are on screen, read from the X server of DISPLAY.
QStringList shownWindows(qint64 processId);

} // namespace morvane::test
