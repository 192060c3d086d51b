#pragma once

#include <QObject>
#include <QPalette>

namespace morvane {

class ColorSchemePreference;

// The current appearance of the Theme: the desktop's dark or light preference, applied to the
// application's palette (which the Theme, the menus and the windows read) as it changes.
class ThemeAppearance final : public QObject
{
    Q_OBJECT

public:
    explicit ThemeAppearance(ColorSchemePreference &preference, QObject *parent = nullptr);

    static QPalette darkPalette();
    static QPalette lightPalette();

private:
    void apply();

    ColorSchemePreference &m_preference;
    // The platform's own palette, kept while the desktop states no preference or agrees with it.
    QPalette m_platformPalette;
};

} // namespace morvane
