#pragma once

#include <QObject>
#include <QString>

namespace morvane {

// Whether the desktop asks applications for a dark or a light appearance, followed live.
class ColorSchemePreference : public QObject
{
    Q_OBJECT

public:
    enum class Scheme { noPreference, dark, light };

    using QObject::QObject;
    virtual Scheme scheme() const = 0;

    // Whether a GTK theme's name says it is the dark one ("Adwaita-dark", "Adwaita:dark").
    static bool isDarkThemeName(const QString &theme)
    {
        for (const char *suffix : {"-dark", ":dark", "_dark"}) {
            if (theme.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
                return true;
        }
        return false;
    }

signals:
    void schemeChanged();
};

} // namespace morvane
