#pragma once

#include <QByteArray>
#include <QString>

struct xcb_connection_t;

namespace morvane::test {

// An XSETTINGS manager on the test display, as xfsettingsd runs one: it owns the screen's
// _XSETTINGS_S selection, keeps the settings in a property of its window and rewrites that
// property when a setting changes.
class FakeXSettingsManager final
{
public:
    // Takes the selection of screen 0 and announces itself to the root window.
    explicit FakeXSettingsManager(const QString &themeName);
    ~FakeXSettingsManager();
    FakeXSettingsManager(const FakeXSettingsManager &) = delete;
    FakeXSettingsManager &operator=(const FakeXSettingsManager &) = delete;

    bool isRunning() const { return m_window != 0; }
    void setThemeName(const QString &themeName);

    // The settings property with an integer, a colour and Net/ThemeName (left out when empty),
    // in the given byte order.
    static QByteArray settings(const QString &themeName, bool bigEndian, quint32 serial = 0);

private:
    xcb_connection_t *m_connection = nullptr;
    quint32 m_window = 0;
    quint32 m_serial = 0;
};

} // namespace morvane::test
