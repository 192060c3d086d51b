#pragma once

#include <QSettings>
#include <QString>

// The settings of a user who has been through the first run (no install-location question, no
// permission prompt, no update check), with `config` as the stored configuration.
inline void writeFirstRunUserSettings(const QString &config)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Morvane"),
                       QStringLiteral("Morvane"));
    settings.setValue(QStringLiteral("installLocation.dismissed"), true);
    settings.setValue(QStringLiteral("didPromptAccessibility"), true);
    settings.setValue(QStringLiteral("updates.automaticallyChecks"), false);
    settings.setValue(QStringLiteral("config.v1"), config);
    settings.sync();
}
