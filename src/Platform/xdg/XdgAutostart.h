#pragma once

#include "Platform/Autostart.h"

namespace morvane {

// The XDG autostart entry $XDG_CONFIG_HOME/autostart/app.morvane.Morvane.desktop.
class XdgAutostart final : public Autostart
{
public:
    // Starts this program: the AppImage file when run as one, else this executable.
    XdgAutostart();
    // Starts program instead.
    explicit XdgAutostart(QString program);

    bool isEnabled() const override;
    bool setEnabled(bool enabled, QString *error) override;

    QString entryPath() const;
    // One Exec= argument, quoted and escaped as the desktop-entry format requires.
    static QString execArgument(const QString &argument);

private:
    QString m_program;
};

} // namespace morvane
