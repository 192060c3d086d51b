#include "Platform/x11/X11IdleClock.h"

#include "Platform/x11/XcbConnection.h"

#include <xcb/screensaver.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace morvane {

X11IdleClock::X11IdleClock(std::shared_ptr<XcbConnection> connection)
    : m_x(std::move(connection))
{
    if (m_x && m_x->isValid()) {
        const auto *ext = xcb_get_extension_data(m_x->get(), &xcb_screensaver_id);
        m_hasScreenSaver = ext && ext->present;
    }
}

std::optional<double> X11IdleClock::secondsSinceLastInput() const
{
    if (!m_hasScreenSaver || !m_x->isValid())
        return std::nullopt;
    xcb_connection_t *c = m_x->get();
    auto *info = xcb_screensaver_query_info_reply(c, xcb_screensaver_query_info(c, m_x->root()), nullptr);
    if (!info)
        return std::nullopt;
    const double seconds = info->ms_since_user_input / 1000.0;
    std::free(info);
    return seconds;
}

} // namespace morvane
