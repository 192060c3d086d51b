#pragma once

#include "App/StatusBarController.h"
#include "App/ViewModuleLoader.h"
#include "App/ViewHost.h"
#include "EngineRig.h"
#include "System/Updater.h"
#include "support/fakes/FakeShell.h"

#include <memory>

namespace morvane::test {

// What the panel icon's controller needs around an engine rig: a shell that closes the popover
// as the program's does, the views' module, an updater without a framework and the views' host.
struct TrayParts
{
    explicit TrayParts(EngineRig &rig)
        : rig(rig)
        , updater(shell)
        , host(shell, rig.platform.postingPermission.get())
    {
    }

    // A controller on these parts; the shell's popover closes reach it.
    std::unique_ptr<StatusBarController> makeBar()
    {
        auto bar = std::make_unique<StatusBarController>(rig.store, *rig.engine, rig.stats, updater,
                                                         views, host, rig.clock, shell);
        shell.onClosePopover = [controller = bar.get()] { controller->closePopover(); };
        return bar;
    }

    EngineRig &rig;
    FakeShell shell;
    // The views' module without desktop services, as tools have it.
    ViewModuleLoader views{ViewServices{}};
    Updater updater;
    ViewHost host;
};

} // namespace morvane::test
