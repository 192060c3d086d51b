/*
 * Holds a full-screen input window on its own X connection and reads the key and button events
 * sent to it. collect() polls with a time limit, keycode() reads the current key mapping, and
 * toString() formats an event for test output.
 */
#include "support/XInputWatcher.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QThread>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>
#include <cstring>

namespace morvane::test {

XInputWatcher::XInputWatcher()
    : m_connection(xcb_connect(nullptr, nullptr))
{
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    m_window = xcb_generate_id(m_connection);
    // Values follow the order of their mask bits: override-redirect (1, keeps a window manager
    // from handling the window) comes before the event mask.
    const quint32 values[] = {1, XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE
                                     | XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE};
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0,
                      screen->width_in_pixels, screen->height_in_pixels, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    xcb_map_window(m_connection, m_window);
    // Focus on this window makes key events reach it even when the pointer is elsewhere.
    xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, m_window, XCB_CURRENT_TIME);
    // A round trip, so the window is up before the test posts anything.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

XInputWatcher::~XInputWatcher()
{
    xcb_destroy_window(m_connection, m_window);
    xcb_disconnect(m_connection);
}

QList<XInputWatcher::Seen> XInputWatcher::collect(int count)
{
    QList<Seen> seen;
    QElapsedTimer waited;
    waited.start();
    // Stops at count events or after 500 ms, whichever comes first. Sleeps 2 ms between empty
    // polls rather than spinning.
    while (seen.size() < count && waited.elapsed() < 500) {
        xcb_generic_event_t *e = xcb_poll_for_event(m_connection);
        if (!e) {
            QThread::msleep(2);
            continue;
        }
        // The top bit only marks events sent by another client, so it is stripped before the type
        // is compared.
        const quint8 type = e->response_type & 0x7F;
        if (type == XCB_BUTTON_PRESS || type == XCB_BUTTON_RELEASE || type == XCB_KEY_PRESS
            || type == XCB_KEY_RELEASE)
            seen.append({type, reinterpret_cast<xcb_button_press_event_t *>(e)->detail});
        std::free(e);
    }
    return seen;
}

quint32 XInputWatcher::keycode(quint32 keysym) const
{
    // A fresh table per call, so a remapping done since the last call shows. Returns 0 when no key
    // carries the symbol.
    xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(m_connection);
    xcb_keycode_t *codes = xcb_key_symbols_get_keycode(symbols, keysym);
    const quint32 code = codes ? codes[0] : 0;
    std::free(codes);
    xcb_key_symbols_free(symbols);
    return code;
}

// QTest prints values that fail to compare through this and frees the buffer with delete[], hence
// new[] with room for the terminator.
char *toString(const XInputWatcher::Seen &seen)
{
    const QByteArray text = "(" + QByteArray::number(seen.type) + ", " + QByteArray::number(seen.detail) + ")";
    char *out = new char[size_t(text.size()) + 1];
    std::memcpy(out, text.constData(), size_t(text.size()) + 1);
    return out;
}

} // namespace morvane::test
