/*
 * Sends synthetic key presses through XTest on its own connection, with a keysym table loaded once
 * at construction. Every press and release waits for a server round trip, so events are handled in
 * call order before the next call. setRepeat changes XKB key repeat and returns the old per-key
 * mask, so a test can restore it.
 */
#include "support/XKeyboard.h"

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>
// xkb.h names a field explicit, which is a C++ keyword, so the word is renamed while the header is
// read.
#define explicit xkb_explicit
#include <xcb/xkb.h>
#undef explicit

#include <cstdlib>

namespace morvane::test {

Keyboard::Keyboard()
    : m_connection(xcb_connect(nullptr, nullptr))
    , m_symbols(xcb_key_symbols_alloc(m_connection))
{
}

Keyboard::~Keyboard()
{
    xcb_key_symbols_free(m_symbols);
    xcb_disconnect(m_connection);
}

quint8 Keyboard::code(quint32 keysym) const
{
    xcb_keycode_t *codes = xcb_key_symbols_get_keycode(m_symbols, keysym);
    // 0 when no key carries the symbol. Sending code 0 then presses no real key.
    const xcb_keycode_t first = codes ? codes[0] : 0;
    std::free(codes);
    return first;
}

quint32 Keyboard::symbolAt(quint8 code) const
{
    // Column 0 is the unshifted symbol of the key.
    return xcb_key_symbols_get_keysym(m_symbols, code, 0);
}

void Keyboard::down(quint8 code)
{
    send(XCB_KEY_PRESS, code);
}

void Keyboard::up(quint8 code)
{
    send(XCB_KEY_RELEASE, code);
}

void Keyboard::tap(quint8 code)
{
    down(code);
    up(code);
}

// Modifiers go down in the order given and come up in that same order, after one tap of the key.
void Keyboard::chord(std::initializer_list<quint32> modifiers, quint8 key)
{
    for (quint32 m : modifiers)
        down(code(m));
    tap(key);
    for (quint32 m : modifiers)
        up(code(m));
}

void Keyboard::send(quint8 type, quint8 code)
{
    xcb_test_fake_input(m_connection, type, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    // A round trip, so the server has handled the event when this returns.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

QByteArray Keyboard::setRepeat(quint16 delayMs, quint16 intervalMs, quint8 key,
                               const QByteArray &perKey)
{
    // XKB requests need this handshake first. The reply is only awaited and dropped.
    std::free(xcb_xkb_use_extension_reply(m_connection, xcb_xkb_use_extension(m_connection, 1, 0),
                                          nullptr));
    xcb_xkb_get_controls_reply_t *now = xcb_xkb_get_controls_reply(
        m_connection, xcb_xkb_get_controls(m_connection, XCB_XKB_ID_USE_CORE_KBD), nullptr);
    if (!now)
        return {};
    // The old mask is 32 bytes, one bit per keycode 0 to 255.
    QByteArray previous(reinterpret_cast<const char *>(now->perKeyRepeat), 32);
    QByteArray keys = perKey;
    if (keys.size() != 32) {
        keys = QByteArray(32, 0);
        // Only the bit of key is set. For key 38 that is byte 4, bit 6 (38 = 4*8 + 6).
        keys[key / 8] = char(1 << (key % 8));
    }
    const quint32 repeat = XCB_XKB_BOOL_CTRL_REPEAT_KEYS;
    // REPEAT_KEYS is passed as the changed, affected and enabled control, so repeat is switched on
    // with the new delay and interval. The other fields are written back as read. A checked
    // request makes a refusal show up as an error here.
    xcb_generic_error_t *error = xcb_request_check(
        m_connection,
        xcb_xkb_set_controls_checked(
            m_connection, XCB_XKB_ID_USE_CORE_KBD, 0, 0, 0, 0, 0, 0, 0, 0, now->mouseKeysDfltBtn,
            now->groupsWrap, now->accessXOption, repeat, repeat, repeat, delayMs, intervalMs,
            now->slowKeysDelay, now->debounceDelay, now->mouseKeysDelay, now->mouseKeysInterval,
            now->mouseKeysTimeToMax, now->mouseKeysMaxSpeed, now->mouseKeysCurve,
            now->accessXTimeout, now->accessXTimeoutMask, now->accessXTimeoutValues,
            now->accessXTimeoutOptionsMask, now->accessXTimeoutOptionsValues,
            reinterpret_cast<const quint8 *>(keys.constData())));
    std::free(now);
    if (error) {
        std::free(error);
        return {};
    }
    return previous;
}

} // namespace morvane::test
