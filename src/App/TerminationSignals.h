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
};

} // namespace morvane
