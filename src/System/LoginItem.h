#pragma once

namespace morvane {

class Autostart;

// Launch at login, kept by the desktop's autostart mechanism rather than in our settings.
class LoginItem
{
public:
    LoginItem() = delete;

    // The backend the application uses; until set, nothing is on and changes fail quietly.
    static void use(Autostart *autostart);

    // Switches launch at login on or off; a refusal is only logged.
    static void set(bool enabled);
    static bool isEnabled();
};

} // namespace morvane
