#pragma once

namespace morvane {

class RootViewWindow;

// The one settings window: made on the first show(), centred then, and kept when closed, so
// it comes back where the user left it, with its view state.
class SettingsWindow
{
public:
    SettingsWindow() = delete;

    // Closes the popover, then brings the window to the front as the active window.
    static void show();
    // The window's host, none before the first show().
    static RootViewWindow *window();
};

} // namespace morvane
