#pragma once

#include "Platform/PanelStyleSignals.h"

namespace morvane::test {

// A desktop whose theme switch a test makes.
class FakePanelStyleSignals final : public PanelStyleSignals
{
public:
    void restyle() { emit panelMayHaveRestyled(); }
};

} // namespace morvane::test
