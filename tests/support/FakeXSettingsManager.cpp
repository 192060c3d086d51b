/*
 * Serializes XSETTINGS data and publishes it from a hidden X window, so that code under test reads
 * a chosen theme name. settings() builds the blob: a byte-order byte, three unused bytes, a
 * serial, a setting count, then each setting's header and value. The constructor creates an
 * input-only window, writes the property through setThemeName, claims the _XSETTINGS_S0 selection
 * and announces it with a MANAGER message. Later setThemeName calls replace the property under a
 * higher serial.
 */
#include "support/FakeXSettingsManager.h"

#include <QtEndian>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace morvane::test {

namespace {

// Returns 0 when the server gives no reply; the reply is freed either way.
quint32 atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, quint16(std::strlen(name)), name), nullptr);
    const quint32 value = reply ? reply->atom : 0;
    std::free(reply);
    return value;
}

// Appends integers in the byte order chosen at construction; callers take the bytes from data.
class Writer
{
public:
    explicit Writer(bool bigEndian) : m_big(bigEndian) {}
    QByteArray data;

    void card8(quint8 v) { data.append(char(v)); }
    void card16(quint16 v)
    {
        uchar b[2];
        m_big ? qToBigEndian(v, b) : qToLittleEndian(v, b);
        data.append(reinterpret_cast<const char *>(b), 2);
    }
    void card32(quint32 v)
    {
        uchar b[4];
        m_big ? qToBigEndian(v, b) : qToLittleEndian(v, b);
        data.append(reinterpret_cast<const char *>(b), 4);
    }
    void padded(const QByteArray &bytes)
    {
        data.append(bytes);
        // Zero-pads to a multiple of four: "Sans 10" (7 bytes) gets 1 byte, an 8-byte name gets
        // none.
        data.append(QByteArray((4 - bytes.size() % 4) % 4, '\0'));
    }
    // Each setting: type byte, zero byte, name length, padded name, then a last-change serial left
    // at 0.
    void header(quint8 type, const QByteArray &name)
    {
        card8(type);
        card8(0);
        card16(quint16(name.size()));
        padded(name);
        card32(0); // last change
    }

private:
    bool m_big;
};

} // namespace

QByteArray FakeXSettingsManager::settings(const QString &themeName, bool bigEndian, quint32 serial)
{
    Writer out(bigEndian);
    out.card8(bigEndian ? 1 : 0);
    out.data.append(QByteArray(3, '\0'));
    out.card32(serial);
    // Must equal the settings written below: three fixed ones, plus the theme name when it is not
    // empty.
    out.card32(themeName.isEmpty() ? 3 : 4);
    out.header(0, "Net/CursorBlink");
    out.card32(1);
    out.header(2, "Gtk/Color");
    for (int i = 0; i < 4; ++i)
        out.card16(0xffff);
    out.header(1, "Gtk/FontName");
    out.card32(7);
    out.padded("Sans 10");
    if (!themeName.isEmpty()) {
        const QByteArray theme = themeName.toUtf8();
        out.header(1, "Net/ThemeName");
        out.card32(quint32(theme.size()));
        out.padded(theme);
    }
    return out.data;
}

FakeXSettingsManager::FakeXSettingsManager(const QString &themeName)
{
    int screenNumber = 0;
    m_connection = xcb_connect(nullptr, &screenNumber);
    // On a failed connection it returns before any window or property exists.
    if (xcb_connection_has_error(m_connection))
        return;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    m_window = xcb_generate_id(m_connection);
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    // The property is written before the selection is claimed, so a client that reacts to the
    // announcement finds settings already there.
    setThemeName(themeName);
    const quint32 selection = atom(m_connection, "_XSETTINGS_S0");
    xcb_set_selection_owner(m_connection, m_window, selection, XCB_CURRENT_TIME);

    xcb_client_message_event_t manager{};
    manager.response_type = XCB_CLIENT_MESSAGE;
    manager.format = 32;
    manager.window = screen->root;
    manager.type = atom(m_connection, "MANAGER");
    manager.data.data32[0] = XCB_CURRENT_TIME;
    manager.data.data32[1] = selection;
    manager.data.data32[2] = m_window;
    xcb_send_event(m_connection, 0, screen->root, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&manager));
    xcb_flush(m_connection);
}

FakeXSettingsManager::~FakeXSettingsManager()
{
    if (m_window)
        xcb_destroy_window(m_connection, m_window);
    xcb_disconnect(m_connection);
}

void FakeXSettingsManager::setThemeName(const QString &themeName)
{
    if (!m_window)
        return;
    const quint32 property = atom(m_connection, "_XSETTINGS_SETTINGS");
    // Always little-endian; the pre-increment gives each write a higher serial than the last.
    const QByteArray data = settings(themeName, false, ++m_serial);
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, property, property, 8,
                        quint32(data.size()), data.constData());
    xcb_flush(m_connection);
}

} // namespace morvane::test
