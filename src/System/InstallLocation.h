#pragma once

#include <QString>

#include <functional>

namespace morvane {

// Warns once at start-up when the program runs from a place it may later be moved from
// (a download folder, a removable volume, a mounted image), since a move loses the desktop's
// permissions and autostart entry.
class InstallLocation
{
public:
    InstallLocation() = delete;

    static const QString dismissedKey; // "installLocation.dismissed"

    // quit: the application was asked to quit while the question was open.
    enum class Choice { openFolderAndQuit, runHere, quit };

    // Under a system folder, the user's ~/Applications or ~/.local, or installPrefix/bin.
    static bool isInstalled(const QString &programPath, const QString &home, const QString &installPrefix = {});

    // True when the user chose to quit (the application is quitting), else false.
    static bool suggestMoveIfNeeded();
    // The decision with the question and the folder opener given; true when the user chose to
    // quit or a quit was asked for meanwhile (nothing is stored then), which the caller then does.
    static bool suggestMoveIfNeeded(const QString &programPath, const QString &home,
                                    const std::function<Choice()> &ask,
                                    const std::function<void(const QString &folder)> &openFolder);

    // The home folder of the user database, else the one the environment names.
    static QString realHome();
};

} // namespace morvane
