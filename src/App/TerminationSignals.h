#pragma once

#include <functional>

namespace morvane {

// SIGTERM (logout), SIGINT and SIGHUP take the normal quit path on the event loop, so the
// statistics are saved whichever way the program is ended.
class TerminationSignals
{
public:
    TerminationSignals() = delete;

    // Call once, with an event loop to come; quit runs on the main thread.
    static bool install(std::function<void()> quit);

    // Qt ends the process with exit() when the X connection breaks (an X logout can do this),
    // skipping the quit path; save runs first, once. Call once the application exists.
    static void onDisplayLost(std::function<void()> save);
};

} // namespace morvane
