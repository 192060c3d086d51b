#pragma once

#include "Platform/Autostart.h"
#include "Platform/ColorSchemePreference.h"
#include "Platform/CompositingManager.h"
#include "Platform/DisplayLayout.h"
#include "Platform/DisplaySleepInhibitor.h"
#include "Platform/EventSink.h"
#include "Platform/HotKeyGrabber.h"
#include "Platform/IdleClock.h"
#include "Platform/NotificationBus.h"
#include "Platform/PanelStyleSignals.h"
#include "Platform/PostingPermission.h"
#include "Platform/PowerSource.h"
#include "Platform/ProcessTable.h"
#include "Platform/RunningApplications.h"
#include "Platform/SessionSignals.h"
#include "Platform/StatusItem.h"
#include "Platform/UserActivity.h"

#include <memory>

namespace morvane {

// Every desktop service the program uses, built once at start-up and handed to the parts
// that need them. A member may be empty where the desktop offers no such service.
struct PlatformServices
{
    // Input and displays.
    std::unique_ptr<EventSink> eventSink;
    std::unique_ptr<DisplayLayout> displayLayout;
    std::unique_ptr<IdleClock> idleClock;
    std::unique_ptr<PostingPermission> postingPermission;
    std::unique_ptr<UserActivity> userActivity;
    std::unique_ptr<CompositingManager> compositingManager;

    // Power and session.
    std::unique_ptr<DisplaySleepInhibitor> displaySleepInhibitor;
    std::unique_ptr<PowerSource> powerSource;
    std::unique_ptr<SessionSignals> sessionSignals;
    std::unique_ptr<RunningApplications> runningApplications;

    // Tray, appearance and hot key.
    std::unique_ptr<StatusItem> statusItem;
    std::unique_ptr<PanelStyleSignals> panelStyle;
    std::unique_ptr<ColorSchemePreference> colorScheme;
    std::unique_ptr<HotKeyGrabber> hotKeyGrabber;

    // Application shell: other instances, launch at login.
    std::unique_ptr<ProcessTable> processes;
    std::unique_ptr<NotificationBus> notificationBus;
    std::unique_ptr<Autostart> autostart;
};

} // namespace morvane
