#pragma once

#include "Platform/freedesktop/StatusHostHabits.h"

#include <QString>

namespace morvane {

// What a status item hands the panel for its icon: a theme name, with the folder to find it in
// where the desktop does not search that folder itself, or else its pictures.
struct StatusIconForm
{
    // Empty: the pictures.
    QString iconName;
    QString iconThemePath;

    // For the theme icon `name`, installed under `iconThemePath` (empty from the build tree)
    // and maybe in the desktop's own icon folders.
    static StatusIconForm choose(const StatusHostHabits &host, const QString &name,
                                 const QString &iconThemePath);

    bool operator==(const StatusIconForm &) const = default;
};

} // namespace morvane
