#pragma once

namespace morvane {

// Brings the program's visible top-level windows to the front, after the current step so a
// window that step opens comes up too.
void activateVisibleWindows();

} // namespace morvane
