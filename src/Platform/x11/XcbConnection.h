#pragma once

#include <QByteArray>
#include <QHash>

#include <memory>

struct xcb_connection_t;

namespace morvane {

// One connection to the X server, shared by the backends that need it. Opening it may fail
// (no X display); every user checks isValid() and then does nothing.
class XcbConnection final
{
public:
    // The display named by $DISPLAY when empty.
    static std::shared_ptr<XcbConnection> open(const QByteArray &display = {});
    ~XcbConnection();
    XcbConnection(const XcbConnection &) = delete;
    XcbConnection &operator=(const XcbConnection &) = delete;

    bool isValid() const { return m_connection != nullptr; }
    xcb_connection_t *get() const { return m_connection; }
    quint32 root() const { return m_root; }
    // The screen the connection's display names (the n of ":0.n").
    int screenNumber() const { return m_screenNumber; }
    // Interned once and remembered; 0 when the server refuses.
    quint32 atom(const QByteArray &name);

private:
    XcbConnection() = default;

    xcb_connection_t *m_connection = nullptr;
    quint32 m_root = 0;
    int m_screenNumber = 0;
    QHash<QByteArray, quint32> m_atoms;
};

} // namespace morvane
