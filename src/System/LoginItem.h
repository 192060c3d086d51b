#pragma once

namespace morvane {

class Autostart;

// Launch at login, kept by the desktop's autostart mechanism rather than in our settings.
class LoginItem
{
public:
    // Without an autostart backend nothing is on and changes fail quietly. It must outlive
    // the login item.
    explicit LoginItem(Autostart *autostart);

    // Switches launch at login on or off; a refusal is only logged.
    void set(bool enabled);
    bool isEnabled() const;

private:
    Autostart *m_autostart;
};

} // namespace morvane
