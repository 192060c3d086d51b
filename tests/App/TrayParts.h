#pragma once

#include "App/StatusBarController.h"
#include "App/ViewModuleLoader.h"
#include "EngineRig.h"
#include "System/Updater.h"
#include "support/fakes/FakeShell.h"

#include <memory>

namespace morvane::test {

// What the panel icon's controller needs around an engine rig: a shell that closes the popover
// as the program's does, the views' module and an updater without a framework.
struct TrayParts
{
    // `views` reach the module if these parts are the first to load it: it keeps them until exit.
    explicit TrayParts(EngineRig &rig, ViewServices views = {})
        : rig(rig)
        , views(views)
        , updater(shell)
    {
    }

    // A controller on these parts; the shell's popover closes reach it. `panelStyle` tells of
    // the desktop's theme switches.
    std::unique_ptr<StatusBarController> makeBar(PanelStyleSignals *panelStyle = nullptr)
    {
        auto bar = std::make_unique<StatusBarController>(rig.store, *rig.engine, rig.stats, updater,
                                                         views, rig.clock, shell, panelStyle);
        shell.onClosePopover = [controller = bar.get()] { controller->closePopover(); };
        return bar;
    }

    EngineRig &rig;
    FakeShell shell;
    // Without desktop services by default, as tools have it.
    ViewModuleLoader views;
    Updater updater;
};

} // namespace morvane::test
