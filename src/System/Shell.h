#pragma once

namespace morvane {

// The program around the objects that open windows: the one way to bring the popover and the
// settings window up or down, to bring the program to the front and to quit. The app layer
// implements it once; everything below gets it by reference.
class Shell
{
public:
    virtual ~Shell() = default;

    // Shows the popover by the panel icon; nothing before the icon exists or while shown.
    virtual void showPopover() = 0;
    virtual void closePopover() = 0;
    virtual void togglePopover() = 0;
    // Closes the popover, then brings the settings window to the front.
    virtual void showSettings() = 0;
    // Brings the program's visible windows to the front.
    virtual void activate() = 0;
    // The normal quit, so the statistics are saved.
    virtual void quit() = 0;
};

} // namespace morvane
