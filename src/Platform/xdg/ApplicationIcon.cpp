/*
 * Resolves a desktop entry's icon in order: an existing absolute file, a theme icon, a file in a
 * pixmaps folder, and last a generic executable icon.
 */
#include "Platform/xdg/ApplicationIcon.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace morvane {

QIcon applicationIcon(const DesktopApplication &app)
{
    const QString &name = app.iconName;
    // An absolute path that does not exist falls straight to the generic icon, without trying the
    // theme.
    if (QFileInfo(name).isAbsolute()) {
        if (QFileInfo::exists(name))
            return QIcon(name);
    } else if (!name.isEmpty()) {
        if (QIcon::hasThemeIcon(name))
            return QIcon::fromTheme(name);
        // Older programs put their icon straight into the pixmaps folder.
        for (const char *suffix : {".png", ".svg", ".xpm"}) {
            const QString file = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                        QStringLiteral("pixmaps/") + name + QLatin1String(suffix));
            if (!file.isEmpty())
                return QIcon(file);
        }
    }
    return QIcon::fromTheme(QStringLiteral("application-x-executable"));
}

} // namespace morvane
