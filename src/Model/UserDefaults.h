#pragma once

#include <QSettings>

namespace morvane {

// The user's settings and statistics: one INI file under $XDG_CONFIG_HOME/Morvane.
class UserDefaults : public QSettings
{
public:
    UserDefaults()
        : QSettings(QStringLiteral("Morvane"), QStringLiteral("Morvane"))
    {
    }
};

} // namespace morvane
