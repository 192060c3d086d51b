#include "Platform/x11/X11CompositingManager.h"

#include "Platform/x11/XcbConnection.h"

#include <xcb/xcb.h>

#include <cstdlib>

namespace morvane {

X11CompositingManager::X11CompositingManager(std::shared_ptr<XcbConnection> connection)
    : m_x(std::move(connection))
{
}

bool X11CompositingManager::isRunning() const
{
    if (!m_x || !m_x->isValid())
        return false;
    const quint32 selection = m_x->atom("_NET_WM_CM_S" + QByteArray::number(m_x->screenNumber()));
    if (!selection)
        return false;
    const auto cookie = xcb_get_selection_owner(m_x->get(), selection);
    xcb_get_selection_owner_reply_t *reply = xcb_get_selection_owner_reply(m_x->get(), cookie, nullptr);
    const bool owned = reply && reply->owner != XCB_NONE;
    std::free(reply);
    return owned;
}

} // namespace morvane
