#pragma once

#include "System/Shell.h"

#include <functional>

namespace morvane::test {

// Counts what is asked of the program around the object under test; a call with a handler
// set also runs it (a test's popover host, say).
class FakeShell final : public Shell
{
public:
    void showPopover() override { ++popoverShows; run(onShowPopover); }
    void closePopover() override { ++popoverCloses; run(onClosePopover); }
    void togglePopover() override { ++popoverToggles; }
    void showSettings() override { ++settingsShows; run(onShowSettings); }
    void activate() override { ++activations; run(onActivate); }
    void quit() override { ++quits; }

    int popoverShows = 0;
    int popoverCloses = 0;
    int popoverToggles = 0;
    int settingsShows = 0;
    int activations = 0;
    int quits = 0;
    std::function<void()> onShowPopover;
    std::function<void()> onClosePopover;
    std::function<void()> onShowSettings;
    std::function<void()> onActivate;

private:
    static void run(const std::function<void()> &handler)
    {
        if (handler)
            handler();
    }
};

} // namespace morvane::test
