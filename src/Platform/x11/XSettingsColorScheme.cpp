/*
 * Follows the desktop's theme name through XSETTINGS, on a connection whose events this object
 * reads itself. The constructor interns the per-screen selection and settings atoms, watches the
 * root window and the connection's socket, then calls findManager. findManager looks up the
 * selection owner, subscribes to its property and destroy events and reads its settings. On each
 * socket wakeup readEvents drains the queue and either finds the manager again or only rereads the
 * settings. readSettings parses the property with themeName and emits schemeChanged only when the
 * scheme flips.
 */
#include "Platform/x11/XSettingsColorScheme.h"

#include "Platform/x11/XcbConnection.h"

#include <QSocketNotifier>
#include <QtEndian>

#include <xcb/xcb.h>

#include <cstdlib>

namespace morvane {

namespace {

// Reads the settings property as the manager wrote it, in the byte order it names.
class SettingsReader
{
public:
    // Holds a reference, so the byte array must outlive the reader; every read checks bounds first
    // and leaves the position unchanged on failure.
    explicit SettingsReader(const QByteArray &data) : m_data(data) {}

    bool bigEndian = false;

    bool skip(qsizetype n)
    {
        if (n < 0 || m_at + n > m_data.size())
            return false;
        m_at += n;
        return true;
    }
    std::optional<quint8> byte()
    {
        if (m_at + 1 > m_data.size())
            return std::nullopt;
        return quint8(m_data.at(m_at++));
    }
    // Callers pass 2 for a 16-bit value and 4 for a 32-bit one, read in the order that bigEndian
    // selects.
    std::optional<quint32> card(int bytes)
    {
        if (m_at + bytes > m_data.size())
            return std::nullopt;
        const auto *p = reinterpret_cast<const uchar *>(m_data.constData() + m_at);
        m_at += bytes;
        if (bytes == 2)
            return bigEndian ? qFromBigEndian<quint16>(p) : qFromLittleEndian<quint16>(p);
        return bigEndian ? qFromBigEndian<quint32>(p) : qFromLittleEndian<quint32>(p);
    }
    // `n` bytes, then padding to a multiple of four.
    std::optional<QByteArray> padded(quint32 n)
    {
        // Rounds up to a multiple of four: n = 5 gives a total of 8, so five bytes are returned
        // and the position also moves past three bytes of padding.
        const qsizetype total = (qsizetype(n) + 3) & ~qsizetype(3);
        if (m_at + total > m_data.size())
            return std::nullopt;
        const QByteArray out = m_data.mid(m_at, n);
        m_at += total;
        return out;
    }

private:
    const QByteArray &m_data;
    qsizetype m_at = 0;
};

} // namespace

std::optional<QString> XSettingsColorScheme::themeName(const QByteArray &settings)
{
    enum : quint8 { integer = 0, string = 1, color = 2 };
    SettingsReader in(settings);
    // Header: one byte-order byte (0 little, 1 big endian), three unused bytes, then the serial
    // and the setting count.
    const std::optional<quint8> order = in.byte();
    if (!order || *order > 1 || !in.skip(3))
        return std::nullopt;
    in.bigEndian = *order == 1;
    const std::optional<quint32> serial = in.card(4);
    const std::optional<quint32> count = in.card(4);
    if (!serial || !count)
        return std::nullopt;
    // Each setting: a type byte, one unused byte, a 16-bit name length, the padded name and its
    // last-change serial, then a value whose layout depends on the type.
    for (quint32 i = 0; i < *count; ++i) {
        const std::optional<quint8> type = in.byte();
        std::optional<quint32> nameLength;
        if (!type || !in.skip(1) || !(nameLength = in.card(2)))
            return std::nullopt;
        const std::optional<QByteArray> name = in.padded(*nameLength);
        if (!name || !in.skip(4)) // the serial of its last change
            return std::nullopt;
        switch (*type) {
        // Only strings are read; integer and colour values are skipped by their fixed sizes of 4
        // and 8 bytes.
        case integer:
            if (!in.skip(4))
                return std::nullopt;
            break;
        case color:
            if (!in.skip(8))
                return std::nullopt;
            break;
        case string: {
            const std::optional<quint32> length = in.card(4);
            const std::optional<QByteArray> value = length ? in.padded(*length) : std::nullopt;
            if (!value)
                return std::nullopt;
            // Returns at the first Net/ThemeName, so settings after it are never checked.
            if (*name == "Net/ThemeName")
                return QString::fromUtf8(*value);
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

XSettingsColorScheme::XSettingsColorScheme(std::shared_ptr<XcbConnection> x, QObject *parent)
    : ColorSchemePreference(parent)
    , m_x(std::move(x))
{
    // Without a valid connection or both atoms, the object keeps the no-preference scheme and
    // never watches for changes.
    if (!m_x || !m_x->isValid())
        return;
    xcb_connection_t *c = m_x->get();
    m_selection = m_x->atom("_XSETTINGS_S" + QByteArray::number(m_x->screenNumber()));
    m_settingsAtom = m_x->atom("_XSETTINGS_SETTINGS");
    if (!m_selection || !m_settingsAtom)
        return;
    // A manager that starts announces itself to the root window.
    const quint32 rootEvents = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, m_x->root(), XCB_CW_EVENT_MASK, &rootEvents);
    m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c), QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &XSettingsColorScheme::readEvents);
    findManager();
}

XSettingsColorScheme::~XSettingsColorScheme() = default;

void XSettingsColorScheme::findManager()
{
    xcb_connection_t *c = m_x->get();
    xcb_grab_server(c); // the owner cannot vanish between asking and watching it
    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, m_selection), nullptr);
    // 0 means no manager is running; then no window is watched and readSettings leaves the theme
    // empty.
    m_manager = owner ? owner->owner : 0;
    std::free(owner);
    if (m_manager) {
        const quint32 events = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, m_manager, XCB_CW_EVENT_MASK, &events);
    }
    xcb_ungrab_server(c);
    // Sends the ungrab even when there is no manager and readSettings makes no request of its own.
    xcb_flush(c);
    readSettings();
}

void XSettingsColorScheme::readSettings()
{
    QString theme;
    if (m_manager) {
        xcb_connection_t *c = m_x->get();
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            c, xcb_get_property(c, 0, m_manager, m_settingsAtom, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20),
            nullptr);
        // Only 8-bit data is parsed; a missing or differently formatted property leaves the theme
        // empty.
        if (reply && reply->format == 8) {
            const QByteArray data(static_cast<const char *>(xcb_get_property_value(reply)),
                                  xcb_get_property_value_length(reply));
            theme = themeName(data).value_or(QString());
        }
        std::free(reply);
    }
    m_themeName = theme;
    const Scheme scheme = isDarkThemeName(theme) ? Scheme::dark : Scheme::noPreference;
    if (scheme == m_scheme)
        return;
    m_scheme = scheme;
    emit schemeChanged();
}

void XSettingsColorScheme::readEvents()
{
    xcb_connection_t *c = m_x->get();
    bool ownerChanged = false;
    bool settingsChanged = false;
    while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
        // The top bit flags events sent by another client, so masking it lets a manager's sent
        // announcement on the root window match too.
        switch (event->response_type & 0x7f) {
        case XCB_CLIENT_MESSAGE: {
            const auto *message = reinterpret_cast<xcb_client_message_event_t *>(event);
            // The second data word names the announced selection; only this screen's XSETTINGS
            // selection counts.
            if (message->format == 32 && message->data.data32[1] == m_selection)
                ownerChanged = true;
            break;
        }
        case XCB_DESTROY_NOTIFY:
            if (reinterpret_cast<xcb_destroy_notify_event_t *>(event)->window == m_manager)
                ownerChanged = true;
            break;
        case XCB_PROPERTY_NOTIFY: {
            const auto *property = reinterpret_cast<xcb_property_notify_event_t *>(event);
            if (property->window == m_manager && property->atom == m_settingsAtom)
                settingsChanged = true;
            break;
        }
        default:
            break;
        }
        std::free(event);
    }
    // findManager rereads the settings too, so an owner change also covers a settings change in
    // the same batch.
    if (ownerChanged)
        findManager();
    else if (settingsChanged)
        readSettings();
}

} // namespace morvane
