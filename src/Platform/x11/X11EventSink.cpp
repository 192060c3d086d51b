#include "Platform/x11/X11EventSink.h"

#include "Platform/x11/DeviceScale.h"
#include "Platform/x11/KeyCodes.h"
#include "Platform/x11/XcbConnection.h"

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <X11/keysym.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace morvane {

namespace {

constexpr quint8 wheelUp = 4;
constexpr quint8 wheelDown = 5;

quint8 xButton(SyntheticEvent::Button button)
{
    switch (button) {
    case SyntheticEvent::Button::Left: return 1;
    case SyntheticEvent::Button::Center: return 2;
    case SyntheticEvent::Button::Right: return 3;
    }
    return 1;
}

} // namespace

X11EventSink::X11EventSink(std::shared_ptr<XcbConnection> connection)
    : m_x(std::move(connection))
{
    if (m_x && m_x->isValid()) {
        const auto *ext = xcb_get_extension_data(m_x->get(), &xcb_test_id);
        m_hasXTest = ext && ext->present;
    }
}

X11EventSink::~X11EventSink() = default;

bool X11EventSink::fake(quint8 type, quint8 detail, QPointF logical)
{
    if (!m_hasXTest || !m_x->isValid())
        return false;
    const QPointF device = toDevice(logical);
    xcb_test_fake_input(m_x->get(), type, detail, XCB_CURRENT_TIME,
                        type == XCB_MOTION_NOTIFY ? m_x->root() : XCB_NONE,
                        qint16(std::lround(device.x())), qint16(std::lround(device.y())), 0);
    return true;
}

// Above F12 the key positions mostly carry launcher or media symbols, so these keys go by
// their symbol in the keyboard map rather than by position.
static std::optional<quint32> functionKeySymbol(int virtualKey)
{
    switch (virtualKey) {
    case 0x69: return XK_F13;
    case 0x6B: return XK_F14;
    case 0x71: return XK_F15;
    case 0x6A: return XK_F16;
    case 0x40: return XK_F17;
    case 0x4F: return XK_F18;
    case 0x50: return XK_F19;
    case 0x5A: return XK_F20;
    default: return std::nullopt;
    }
}

bool X11EventSink::fakeKey(int virtualKey, bool down)
{
    if (!m_hasXTest || virtualKey < 0)
        return false;
    quint8 code = XCB_NO_SYMBOL;
    if (const auto keysym = functionKeySymbol(virtualKey)) {
        // Read the keyboard map afresh each time: the user may switch layouts at any moment.
        xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(m_x->get());
        if (!symbols)
            return false;
        xcb_keycode_t *codes = xcb_key_symbols_get_keycode(symbols, *keysym);
        code = codes ? codes[0] : XCB_NO_SYMBOL;
        std::free(codes);
        xcb_key_symbols_free(symbols);
        if (code == XCB_NO_SYMBOL)
            code = bindSpareKeycode(*keysym);
    } else if (const auto position = x11::xKeyCode(quint32(virtualKey))) {
        code = *position;
    }
    if (code == XCB_NO_SYMBOL)
        return false;
    return fake(down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, code);
}

quint8 X11EventSink::bindSpareKeycode(quint32 keysym)
{
    // Many layouts lack F16 to F19 (their key positions often launch programs instead), so
    // the symbol goes onto a keycode that carries nothing, as input tools commonly do. It
    // stays there: the keycode was unused, and later presses find it in the map.
    xcb_connection_t *c = m_x->get();
    const xcb_setup_t *setup = xcb_get_setup(c);
    const int first = setup->min_keycode;
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto *map = xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, first, quint8(count)), nullptr);
    if (!map)
        return XCB_NO_SYMBOL;
    const int perCode = map->keysyms_per_keycode;
    const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(map);
    quint8 spare = XCB_NO_SYMBOL;
    for (int i = count - 1; i >= 0 && spare == XCB_NO_SYMBOL && perCode > 0; --i) {
        bool empty = true;
        for (int j = 0; j < perCode; ++j)
            empty = empty && syms[i * perCode + j] == XCB_NO_SYMBOL;
        if (empty)
            spare = quint8(first + i);
    }
    std::free(map);
    if (spare == XCB_NO_SYMBOL)
        return XCB_NO_SYMBOL;
    std::vector<xcb_keysym_t> bound(size_t(perCode), XCB_NO_SYMBOL);
    bound[0] = keysym;
    if (perCode > 1)
        bound[1] = keysym;
    auto *error = xcb_request_check(c, xcb_change_keyboard_mapping_checked(c, 1, spare, quint8(perCode), bound.data()));
    if (error) {
        std::free(error);
        return XCB_NO_SYMBOL;
    }
    return spare;
}

bool X11EventSink::post(const SyntheticEvent &event)
{
    if (!m_hasXTest || !m_x->isValid())
        return false;
    bool ok = false;
    switch (event.kind) {
    case SyntheticEvent::Kind::MouseMoved:
        ok = fake(XCB_MOTION_NOTIFY, 0, event.point);
        break;
    // Buttons act where the pointer is; callers hand the current pointer position.
    case SyntheticEvent::Kind::MouseDown:
        ok = fake(XCB_BUTTON_PRESS, xButton(event.button));
        break;
    case SyntheticEvent::Kind::MouseUp:
        ok = fake(XCB_BUTTON_RELEASE, xButton(event.button));
        break;
    case SyntheticEvent::Kind::ScrollWheel: {
        // One wheel step per line, as a wheel notch scrolls one line unit.
        const quint8 button = event.scrollLines > 0 ? wheelUp : wheelDown;
        ok = event.scrollLines != 0;
        for (int i = 0; i < std::abs(event.scrollLines); ++i)
            ok = fake(XCB_BUTTON_PRESS, button) && fake(XCB_BUTTON_RELEASE, button) && ok;
        break;
    }
    case SyntheticEvent::Kind::KeyDown:
        ok = fakeKey(event.keyCode, true);
        break;
    case SyntheticEvent::Kind::KeyUp:
        ok = fakeKey(event.keyCode, false);
        break;
    case SyntheticEvent::Kind::FlagsChanged:
        // A modifier: its flag set means the key went down, no flags that it came up.
        ok = fakeKey(event.keyCode, event.flags != 0);
        break;
    }
    xcb_flush(m_x->get());
    return ok;
}

} // namespace morvane
