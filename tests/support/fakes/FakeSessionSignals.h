#pragma once

#include "Platform/SessionSignals.h"

namespace morvane::test {

// Session signals a test raises by hand.
class FakeSessionSignals final : public SessionSignals
{
public:
    void lock() { setScreenLocked(true); }
    void unlock() { setScreenLocked(false); }
    void sleep() { emit willSleep(); }
    void wake() { emit didWake(); }
};

} // namespace morvane::test
