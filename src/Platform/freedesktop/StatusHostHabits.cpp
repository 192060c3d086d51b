#include "Platform/freedesktop/StatusHostHabits.h"

namespace morvane {

namespace {

// Whether `program`, as the kernel shortens process names, is `name`.
bool is(const QString &program, QLatin1StringView name)
{
    constexpr qsizetype kKeptLength = 15;
    return !program.isEmpty() && program == name.left(kKeptLength);
}

} // namespace

StatusHostHabits StatusHostHabits::of(const QString &program)
{
    StatusHostHabits habits;
    // MATE's notification area (a process of its own, or inside mate-panel) and LXQt's panel
    // load the named file without recolouring it.
    for (QLatin1StringView grey : {QLatin1StringView("notification-area-applet"),
                                   QLatin1StringView("mate-panel"), QLatin1StringView("lxqt-panel")}) {
        if (is(program, grey))
            habits.recoloursSymbolicNames = false;
    }
    if (is(program, QLatin1StringView("lxqt-panel"))) {
        habits.recoloursMenuIconNames = false;
        habits.menusLookLikeThePanel = true;
    }
    if (is(program, QLatin1StringView("xapp-sn-watcher")))
        habits.takesSymbolicNamesFromTheItemsFolder = false;
    return habits;
}

} // namespace morvane
