/*
 * Opens the X connection, keeps its root window and screen number, and caches interned atoms by
 * name.
 */
#include "Platform/x11/XcbConnection.h"

#include <xcb/xcb.h>

#include <cstdlib>

namespace morvane {

std::shared_ptr<XcbConnection> XcbConnection::open(const QByteArray &display)
{
    // A failed open still returns an object with a null connection, so callers test isValid()
    // rather than the pointer.
    std::shared_ptr<XcbConnection> result(new XcbConnection);
    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screenNumber);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return result;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    // Walks the screen list to the display's screen; if the list runs out first, the connection is
    // dropped and the object stays invalid.
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem) {
        xcb_disconnect(c);
        return result;
    }
    result->m_connection = c;
    result->m_root = it.data->root;
    result->m_screenNumber = screenNumber;
    return result;
}

XcbConnection::~XcbConnection()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

quint32 XcbConnection::atom(const QByteArray &name)
{
    if (!m_connection)
        return 0;
    if (const auto it = m_atoms.constFind(name); it != m_atoms.constEnd())
        return *it;
    const auto cookie = xcb_intern_atom(m_connection, 0, quint16(name.size()), name.constData());
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(m_connection, cookie, nullptr);
    const quint32 value = reply ? reply->atom : 0;
    std::free(reply);
    // Failures are not cached, so a later call for the same name asks the server again.
    if (value)
        m_atoms.insert(name, value);
    return value;
}

} // namespace morvane
