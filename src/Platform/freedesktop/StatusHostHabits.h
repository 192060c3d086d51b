#pragma once

#include <QString>

namespace morvane {

// What a panel program makes of a status item's icon name.
struct StatusHostHabits
{
    // Draws an icon named "…-symbolic" in its own text colour, as GTK's and Plasma's panels do;
    // MATE's and LXQt's draw the file as it is.
    bool recoloursSymbolicNames = true;
    // Takes a symbolic name found only in the item's own icon folder as a symbolic icon.
    // Cinnamon's xapp-sn-watcher hands such a name on as the file's path, which the applet,
    // seeing "symbolic" in it, looks up as a theme name and does not find.
    bool takesSymbolicNamesFromTheItemsFolder = true;
    // Draws the icon named by a menu row in its menu's colours. LXQt's draws the file as it
    // is, and finds one installed after it started only once it restarts.
    bool recoloursMenuIconNames = true;
    // Draws the menus of items light or dark as the panel itself: LXQt's themes style the
    // panel and its menus alike.
    bool menusLookLikeThePanel = false;

    // The habits of a panel program by its process name; an unknown one is taken to behave
    // as most panels do.
    static StatusHostHabits of(const QString &program);

    bool operator==(const StatusHostHabits &) const = default;
};

} // namespace morvane
