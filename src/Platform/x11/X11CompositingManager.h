#pragma once

#include "Platform/CompositingManager.h"

#include <memory>

namespace morvane {

class XcbConnection;

// A compositing manager announces itself by owning the selection _NET_WM_CM_S<screen>.
class X11CompositingManager final : public CompositingManager
{
public:
    explicit X11CompositingManager(std::shared_ptr<XcbConnection> connection);
    bool isRunning() const override;

private:
    std::shared_ptr<XcbConnection> m_x;
};

} // namespace morvane
