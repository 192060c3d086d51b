#pragma once

namespace morvane {

// Whether a compositing manager runs on the desktop. Without one, the clear parts of a
// translucent window show black, so an overlay has to paint what lies beneath it itself.
class CompositingManager
{
public:
    virtual ~CompositingManager() = default;
    virtual bool isRunning() const = 0;
};

} // namespace morvane
