#include "Platform/x11/X11PostingPermission.h"

#include "Platform/x11/XcbConnection.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace morvane {

X11PostingPermission::X11PostingPermission(std::shared_ptr<XcbConnection> connection)
    : m_x(std::move(connection))
{
}

bool X11PostingPermission::isGranted() const
{
    if (!m_x || !m_x->isValid())
        return false;
    const auto *ext = xcb_get_extension_data(m_x->get(), &xcb_test_id);
    return ext && ext->present;
}

} // namespace morvane
