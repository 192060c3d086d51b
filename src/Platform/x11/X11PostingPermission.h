#pragma once

#include "Platform/PostingPermission.h"

#include <memory>

namespace morvane {

class XcbConnection;

// On X11 anyone may post input once the server offers XTest; there is nobody to ask.
class X11PostingPermission final : public PostingPermission
{
public:
    explicit X11PostingPermission(std::shared_ptr<XcbConnection> connection);
    bool isGranted() const override;
    void request() override {}

private:
    std::shared_ptr<XcbConnection> m_x;
};

} // namespace morvane
