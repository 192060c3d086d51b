#pragma once

#include "Platform/ColorSchemePreference.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class QSocketNotifier;

namespace morvane {

class XcbConnection;

// The desktop's colour scheme as its XSETTINGS manager (xfsettingsd, gsd-xsettings, ...)
// announces it: a dark theme named in Net/ThemeName, followed as the theme is switched and as
// the manager restarts.
class XSettingsColorScheme final : public ColorSchemePreference
{
    Q_OBJECT

public:
    // A connection of its own: this object reads that connection's events.
    explicit XSettingsColorScheme(std::shared_ptr<XcbConnection> x, QObject *parent = nullptr);
    ~XSettingsColorScheme() override;

    Scheme scheme() const override { return m_scheme; }
    QString themeName() const { return m_themeName; }

    // Net/ThemeName in the manager's settings property; none when missing or malformed.
    static std::optional<QString> themeName(const QByteArray &settings);

private:
    void findManager();
    void readSettings();
    void readEvents();

    std::shared_ptr<XcbConnection> m_x;
    std::unique_ptr<QSocketNotifier> m_notifier;
    quint32 m_selection = 0;
    quint32 m_settingsAtom = 0;
    quint32 m_manager = 0;
    QString m_themeName;
    Scheme m_scheme = Scheme::noPreference;
};

} // namespace morvane
