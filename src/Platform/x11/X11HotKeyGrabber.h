#pragma once

#include "Platform/HotKeyGrabber.h"

#include <QtGlobal>

#include <memory>
#include <vector>

struct xcb_connection_t;
class QSocketNotifier;

namespace morvane::x11 {

// A passive key grab on the root window, over every Caps Lock / Num Lock state, on a
// connection of its own so it works whatever the toolkit does with its own.
class X11HotKeyGrabber final : public HotKeyGrabber
{
public:
    // None when no X display can be reached.
    static std::unique_ptr<X11HotKeyGrabber> create(const char *display = nullptr);
    ~X11HotKeyGrabber() override;

    bool grab(quint32 keyCode, quint32 modifiers) override;
    void release() override;
    std::optional<quint32> keyCodeForNativeScanCode(quint32 nativeScanCode) const override;

    // The X modifier mask of a stored mask on this display's modifier mapping.
    quint16 xModifiers(quint32 modifiers) const;

private:
    explicit X11HotKeyGrabber(xcb_connection_t *connection, int screen);
    void readModifierMapping();
    void readEvents();

    xcb_connection_t *m_connection = nullptr;
    quint32 m_root = 0;
    std::unique_ptr<QSocketNotifier> m_notifier;
    quint16 m_altMask = 0;
    quint16 m_superMask = 0;
    quint16 m_numLockMask = 0;
    quint8 m_keyCode = 0;              // 0 while nothing is grabbed
    std::vector<quint16> m_grabbedMasks;
    bool m_held = false;
    bool m_detectableRepeat = false;
};

} // namespace morvane::x11
