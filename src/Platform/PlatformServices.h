#pragma once

#include "Platform/DisplayLayout.h"
#include "Platform/EventSink.h"
#include "Platform/IdleClock.h"
#include "Platform/PostingPermission.h"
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
};

} // namespace morvane
