#pragma once

class QCoreApplication;

namespace morvane {

// Whether the application has been asked to quit. Start-up steps that wait in nested event
// loops check it: once a quit is asked for, every nested loop returns at once, so a wait that
// went on would only spin, and start-up must not carry on into a quitting application.
class QuitRequest
{
public:
    QuitRequest() = delete;

    // Call once, before the event loop runs; every quit path sends the application a quit event.
    static void watch(QCoreApplication &app);
    static bool isPending();
};

} // namespace morvane
