/*
 * Suspends and resets the X screen saver through the shared xcb connection, and does nothing when
 * that connection is missing or invalid. The suspend class hands out its own cookie for each
 * successful suspend request and records it in a set. Each uninhibit undoes one held request, an
 * unknown or already released cookie does nothing, and the destructor releases whatever is left.
 * The reset class forces the saver's timer back to its start.
 */
#include "Platform/x11/X11ScreenSaver.h"

#include "Platform/x11/XcbConnection.h"

#include <xcb/screensaver.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace morvane {

namespace {

// Returns false without a request when the server lacks the screensaver extension; otherwise it
// waits on the checked request, so a server error also reads as failure.
bool setSuspended(xcb_connection_t *c, bool suspend)
{
    const xcb_query_extension_reply_t *ext = xcb_get_extension_data(c, &xcb_screensaver_id);
    if (!ext || !ext->present)
        return false;
    xcb_generic_error_t *error = xcb_request_check(c, xcb_screensaver_suspend_checked(c, suspend ? 1 : 0));
    const bool ok = error == nullptr;
    std::free(error);
    return ok;
}

} // namespace

X11ScreenSaverSuspend::X11ScreenSaverSuspend(std::shared_ptr<XcbConnection> connection)
    : m_connection(std::move(connection))
{
}

X11ScreenSaverSuspend::~X11ScreenSaverSuspend()
{
    // The server counts suspensions per client: undo every one still held.
    for (const quint32 cookie : QSet<quint32>(m_held))
        uninhibit(cookie);
}

std::optional<quint32> X11ScreenSaverSuspend::inhibit(const QString &, const QString &)
{
    if (!m_connection || !m_connection->isValid() || !setSuspended(m_connection->get(), true))
        return std::nullopt;
    const quint32 cookie = m_nextCookie++;
    m_held.insert(cookie);
    return cookie;
}

void X11ScreenSaverSuspend::uninhibit(quint32 cookie)
{
    if (!m_held.remove(cookie) || !m_connection || !m_connection->isValid())
        return;
    setSuspended(m_connection->get(), false);
}

X11ScreenSaverReset::X11ScreenSaverReset(std::shared_ptr<XcbConnection> connection)
    : m_connection(std::move(connection))
{
}

void X11ScreenSaverReset::declare(const QString &)
{
    if (!m_connection || !m_connection->isValid())
        return;
    xcb_force_screen_saver(m_connection->get(), XCB_SCREEN_SAVER_RESET);
    xcb_flush(m_connection->get());
}

} // namespace morvane
