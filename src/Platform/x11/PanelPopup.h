#pragma once

class QWindow;

namespace morvane::x11 {

// Tells the window manager that a created, not yet shown top-level window is a panel's popup:
// a utility window kept out of the task bar and the pager, transient for nothing. Call it
// before every show (the manager drops the state of a hidden window).
void markAsPanelPopup(QWindow &window);

} // namespace morvane::x11
