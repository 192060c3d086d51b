#pragma once

#include "Platform/SyntheticEvent.h"

namespace morvane {

// Where synthetic input goes: the window system in production, a recorder in tests.
class EventSink
{
public:
    virtual ~EventSink() = default;
    // False when the event could not be made or handed over (no display, unknown key).
    virtual bool post(const SyntheticEvent &event) = 0;
};

} // namespace morvane
