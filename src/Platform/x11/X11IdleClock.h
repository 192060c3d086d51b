#pragma once

#include "Platform/IdleClock.h"

#include <memory>

namespace morvane {

class XcbConnection;

// The server's own count of time since the last input (MIT-SCREEN-SAVER extension).
class X11IdleClock final : public IdleClock
{
public:
    explicit X11IdleClock(std::shared_ptr<XcbConnection> connection);
    std::optional<double> secondsSinceLastInput() const override;

private:
    std::shared_ptr<XcbConnection> m_x;
    bool m_hasScreenSaver = false;
};

} // namespace morvane
