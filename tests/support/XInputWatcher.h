#pragma once

#include <QList>
#include <QtGlobal>

struct xcb_connection_t;

namespace morvane::test {

// A full-screen window on its own X connection that holds the keyboard focus and reports the
// buttons and keys reaching it, as any application would see them.
class XInputWatcher
{
public:
    struct Seen
    {
        quint8 type;    // XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE, XCB_KEY_PRESS or XCB_KEY_RELEASE
        quint32 detail; // button number or keycode
        bool operator==(const Seen &) const = default;
    };

    XInputWatcher();
    ~XInputWatcher();
    XInputWatcher(const XInputWatcher &) = delete;
    XInputWatcher &operator=(const XInputWatcher &) = delete;

    // Button and key events until `count` arrived or half a second passed.
    QList<Seen> collect(int count);
    // The keycode now carrying the symbol (read afresh: a sink may just have bound it).
    quint32 keycode(quint32 keysym) const;

private:
    xcb_connection_t *m_connection;
    quint32 m_window;
};

char *toString(const XInputWatcher::Seen &seen);

} // namespace morvane::test
