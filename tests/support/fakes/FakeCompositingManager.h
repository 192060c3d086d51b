/*
 * Reports the compositor running or not, as the test sets it; running by default.
 */
#pragma once

#include "Platform/CompositingManager.h"

namespace morvane::test {

class FakeCompositingManager final : public CompositingManager
{
public:
    bool isRunning() const override { return running; }

    bool running = true;
};

} // namespace morvane::test
