#include "Platform/freedesktop/StatusIconForm.h"

#include "Platform/freedesktop/DBusMenuExporter.h"
#include "Platform/freedesktop/StatusNotifierItem.h"

#include <QFileInfo>

namespace morvane {

StatusIconForm StatusIconForm::choose(const StatusHostHabits &host, const QString &name,
                                      const QString &iconThemePath)
{
    // A name the host cannot find becomes its missing-icon sign (LXQt never asks for the
    // pictures then): a name only for the program's own installed icons.
    const QString file = StatusNotifierItem::themeIconFile(iconThemePath, name);
    if (file.isEmpty() || !QFileInfo::exists(file) || !host.recoloursSymbolicNames)
        return {};
    // Where the desktop finds the icon itself, no folder: with one, XFCE's panel builds a
    // new icon theme at every change of the icon, and Cinnamon's needs the desktop's own.
    if (isInstalledThemeIcon(name))
        return {name, QString()};
    if (!host.takesSymbolicNamesFromTheItemsFolder)
        return {};
    return {name, iconThemePath};
}

} // namespace morvane
