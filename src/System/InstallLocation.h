#pragma once

#include <QString>

#include <functional>

namespace morvane {

// Warns once at start-up when the program runs from outside an installed place (a build
// folder, a download folder, a removable volume, a mounted image), since the autostart entry
// names the program's path and finds nothing once it is moved.
class InstallLocation
{
public:
    InstallLocation() = delete;

    static const QString dismissedKey; // "installLocation.dismissed"

    // quit: the application was asked to quit while the question was open.
    enum class Choice { openFolderAndQuit, runHere, quit };

    // Under a system folder, the user's ~/Applications or ~/.local, or installPrefix/bin.
    static bool isInstalled(const QString &programPath, const QString &home, const QString &installPrefix = {});

    // Where `make install` puts the program: the prefix's bin where that lies in the home
    // folder, else ~/.local/bin, the prefix it uses by default.
    static QString installFolder(const QString &installPrefix, const QString &home);

    // True when the user chose to quit (the application is quitting), else false.
    static bool suggestMoveIfNeeded();
    // The decision with the question and the folder opener given. `home` is the one the
    // session names ($HOME), where the offered folder goes; `otherHome` (the user database's)
    // counts as installed too. The question is told the program's folder and the offered one.
    // True when the user chose to quit or a quit was asked for meanwhile (nothing is stored
    // then), which the caller then does.
    static bool suggestMoveIfNeeded(const QString &programPath, const QString &home, const QString &otherHome,
                                    const std::function<Choice(const QString &here, const QString &folder)> &ask,
                                    const std::function<void(const QString &folder)> &openFolder);

    // The home folder of the user database, else the one the environment names.
    static QString realHome();
};

} // namespace morvane
