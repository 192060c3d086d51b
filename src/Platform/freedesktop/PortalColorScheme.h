#pragma once

#include "Platform/ColorSchemePreference.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace morvane {

// The desktop's colour scheme from the settings portal: the freedesktop appearance setting,
// else GNOME's colour scheme, else a dark GTK theme; then the desktop's theme as another source
// announces it; then GTK's own settings file.
class PortalColorScheme final : public ColorSchemePreference
{
    Q_OBJECT

public:
    // `gtkSettingsFile` is GTK 3's settings.ini, asked when neither the portal nor
    // `desktopTheme` (optional) has an opinion.
    PortalColorScheme(QDBusConnection sessionBus, QString gtkSettingsFile,
                      std::unique_ptr<ColorSchemePreference> desktopTheme = nullptr,
                      QObject *parent = nullptr);

    Scheme scheme() const override { return m_scheme; }

    // The scheme the three settings give, the first that has an opinion winning.
    static Scheme decide(std::optional<uint> appearance, const QString &gnomeScheme,
                         const QString &gtkTheme);
    // The scheme of a GTK settings.ini and the GTK_THEME variable.
    static Scheme fromGtkSettings(const QString &settingsFile, const QString &gtkThemeVariable);

private slots:
    void settingChanged(const QDBusMessage &message);

private:
    void read(const QString &nameSpace, const QString &key);
    void store(const QString &nameSpace, const QString &key, const QVariant &value);
    void update();

    QDBusConnection m_bus;
    QString m_gtkSettingsFile;
    std::unique_ptr<ColorSchemePreference> m_desktopTheme;
    std::optional<uint> m_appearance;
    QString m_gnomeScheme;
    QString m_gtkTheme;
    Scheme m_scheme = Scheme::noPreference;
};

} // namespace morvane
