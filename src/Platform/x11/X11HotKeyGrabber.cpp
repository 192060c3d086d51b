#include "Platform/x11/X11HotKeyGrabber.h"

#include "Platform/x11/KeyCodes.h"

#include <QSocketNotifier>
#include <QTimer>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
// xkb.h names a field "explicit"; keep it from meeting the C++ keyword.
#define explicit xkb_explicit
#include <xcb/xkb.h>
#undef explicit

#include <cstdlib>

namespace morvane::x11 {

namespace {

constexpr quint32 kCommand = 0x100;
constexpr quint32 kShift = 0x200;
constexpr quint32 kOption = 0x800;
constexpr quint32 kControl = 0x1000;

// X keysyms of the keys whose modifier bit we look up.
constexpr xcb_keysym_t kAltL = 0xffe9, kAltR = 0xffea, kMetaL = 0xffe7, kMetaR = 0xffe8;
constexpr xcb_keysym_t kSuperL = 0xffeb, kSuperR = 0xffec, kNumLock = 0xff7f;

} // namespace

std::unique_ptr<X11HotKeyGrabber> X11HotKeyGrabber::create(const char *display)
{
    int screen = 0;
    xcb_connection_t *connection = xcb_connect(display, &screen);
    if (!connection || xcb_connection_has_error(connection)) {
        if (connection)
            xcb_disconnect(connection);
        return nullptr;
    }
    return std::unique_ptr<X11HotKeyGrabber>(new X11HotKeyGrabber(connection, screen));
}

X11HotKeyGrabber::X11HotKeyGrabber(xcb_connection_t *connection, int screen)
    : m_connection(connection)
{
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screen && it.rem; ++i)
        xcb_screen_next(&it);
    m_root = it.data->root;

    // Without this, a held key arrives as press-release pairs and would toggle repeatedly.
    xcb_xkb_use_extension_reply_t *xkb = xcb_xkb_use_extension_reply(
        connection, xcb_xkb_use_extension(connection, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION),
        nullptr);
    if (xkb && xkb->supported) {
        const quint32 flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
        xcb_xkb_per_client_flags_reply_t *flags = xcb_xkb_per_client_flags_reply(
            connection,
            xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0),
            nullptr);
        m_detectableRepeat = flags && (flags->value & flag);
        std::free(flags);
    }
    std::free(xkb);

    readModifierMapping();
    m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection),
                                                   QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(),
                     [this] { readEvents(); });
}

X11HotKeyGrabber::~X11HotKeyGrabber()
{
    m_notifier.reset();
    xcb_disconnect(m_connection);
}

void X11HotKeyGrabber::readModifierMapping()
{
    // Usual defaults, kept where the mapping names no such key.
    m_altMask = XCB_MOD_MASK_1;
    m_superMask = XCB_MOD_MASK_4;
    m_numLockMask = XCB_MOD_MASK_2;

    xcb_get_modifier_mapping_reply_t *reply = xcb_get_modifier_mapping_reply(
        m_connection, xcb_get_modifier_mapping(m_connection), nullptr);
    xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(m_connection);
    if (reply && symbols) {
        const xcb_keycode_t *codes = xcb_get_modifier_mapping_keycodes(reply);
        const int perModifier = reply->keycodes_per_modifier;
        bool alt = false, super = false, numLock = false;
        // Modifier rows 3 to 7 are Mod1 to Mod5; shift, lock and control are fixed.
        for (int row = 3; row < 8; ++row) {
            const quint16 mask = quint16(1u << row);
            for (int k = 0; k < perModifier; ++k) {
                const xcb_keycode_t code = codes[row * perModifier + k];
                if (code == 0)
                    continue;
                for (int col = 0; col < 4; ++col) {
                    const xcb_keysym_t sym = xcb_key_symbols_get_keysym(symbols, code, col);
                    if (!alt && (sym == kAltL || sym == kAltR || sym == kMetaL || sym == kMetaR)) {
                        m_altMask = mask;
                        alt = true;
                    } else if (!super && (sym == kSuperL || sym == kSuperR)) {
                        m_superMask = mask;
                        super = true;
                    } else if (!numLock && sym == kNumLock) {
                        m_numLockMask = mask;
                        numLock = true;
                    }
                }
            }
        }
    }
    if (symbols)
        xcb_key_symbols_free(symbols);
    std::free(reply);
}

quint16 X11HotKeyGrabber::xModifiers(quint32 modifiers) const
{
    quint16 mask = 0;
    if (modifiers & kCommand)
        mask |= m_superMask;
    if (modifiers & kShift)
        mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers & kOption)
        mask |= m_altMask;
    if (modifiers & kControl)
        mask |= XCB_MOD_MASK_CONTROL;
    return mask;
}

bool X11HotKeyGrabber::grab(quint32 keyCode, quint32 modifiers)
{
    release();
    const std::optional<quint8> code = xKeyCode(keyCode);
    if (!code)
        return false;
    const quint16 base = xModifiers(modifiers);
    const quint16 locks[] = {0, XCB_MOD_MASK_LOCK, m_numLockMask,
                             quint16(XCB_MOD_MASK_LOCK | m_numLockMask)};

    m_keyCode = *code;
    bool refused = false;
    for (quint16 lock : locks) {
        const quint16 mask = base | lock;
        xcb_generic_error_t *error = xcb_request_check(
            m_connection, xcb_grab_key_checked(m_connection, 1, m_root, mask, *code,
                                               XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        if (error) {
            std::free(error);
            refused = true;
            break;
        }
        m_grabbedMasks.push_back(mask);
    }
    // Events read while waiting for the replies sit in the queue, not on the socket.
    QTimer::singleShot(0, m_notifier.get(), [this] { readEvents(); });
    if (refused) {
        release();
        return false;
    }
    return true;
}

void X11HotKeyGrabber::release()
{
    for (quint16 mask : m_grabbedMasks)
        xcb_ungrab_key(m_connection, m_keyCode, m_root, mask);
    if (!m_grabbedMasks.empty())
        xcb_flush(m_connection);
    m_grabbedMasks.clear();
    m_keyCode = 0;
    m_held = false;
}

std::optional<quint32> X11HotKeyGrabber::keyCodeForNativeScanCode(quint32 nativeScanCode) const
{
    if (nativeScanCode > 255)
        return std::nullopt;
    return virtualKeyCode(quint8(nativeScanCode));
}

void X11HotKeyGrabber::readEvents()
{
    int presses = 0;
    xcb_generic_event_t *next = nullptr;
    while (xcb_generic_event_t *event = next ? next : xcb_poll_for_event(m_connection)) {
        next = nullptr;
        const quint8 type = event->response_type & 0x7f;
        if (type == XCB_KEY_PRESS) {
            const auto *press = reinterpret_cast<xcb_key_press_event_t *>(event);
            if (m_keyCode != 0 && press->detail == m_keyCode && !m_held) {
                m_held = true;
                ++presses;
            }
        } else if (type == XCB_KEY_RELEASE) {
            const auto *up = reinterpret_cast<xcb_key_release_event_t *>(event);
            if (!m_detectableRepeat)
                next = xcb_poll_for_queued_event(m_connection);
            const auto *again = reinterpret_cast<xcb_key_press_event_t *>(next);
            // Where the server cannot flag repeats, a repeat is a release and a press at one time.
            if (!m_detectableRepeat && next && (next->response_type & 0x7f) == XCB_KEY_PRESS
                && again->detail == up->detail && again->time == up->time) {
                std::free(next);
                next = nullptr;
            } else if (up->detail == m_keyCode) {
                m_held = false;
            }
        }
        std::free(event);
    }
    if (xcb_connection_has_error(m_connection))
        m_notifier->setEnabled(false);
    for (int i = 0; i < presses && onPressed; ++i)
        onPressed();
}

} // namespace morvane::x11
