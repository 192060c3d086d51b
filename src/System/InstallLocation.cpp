/*
 * Decides at start-up whether the running program sits in an installed place and, if not and the
 * hint was never dismissed, asks whether to open the install folder and quit or to run here. The
 * parameterless suggestMoveIfNeeded gathers the program path, $HOME and the user database's home,
 * wraps askUser so both folders show in the "~" form, and passes these to the overload that holds
 * the decision. That overload checks isInstalled against both homes, reads the dismissed flag from
 * UserDefaults, asks, and then either stores the flag or creates and opens the folder. askUser
 * consults QuitRequest after its modal loop, so a quit during the question is not taken as the
 * user's choice.
 */
#include "System/InstallLocation.h"

#include "Model/UserDefaults.h"
#include "System/AppEnvironment.h"
#include "System/QuitRequest.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include <pwd.h>
#include <unistd.h>

namespace morvane {

const QString InstallLocation::dismissedKey = QStringLiteral("installLocation.dismissed");

namespace {

// Runs a modal box whose default button is the open-folder one; the caller passes both folders
// already shortened with "~".
InstallLocation::Choice askUser(const QString &here, const QString &folder)
{
    QMessageBox box;
    box.setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
    //: Hinweis beim Start außerhalb eines Installationsordners
    box.setText(QCoreApplication::translate("InstallLocation", "Morvane läuft nicht aus einem Installationsordner"));
    //: Hinweis beim Start außerhalb eines Installationsordners; %1: Ordner, aus dem Morvane gerade läuft; %2: Installationsordner (meist ~/.local/bin)
    box.setInformativeText(QCoreApplication::translate(
        "InstallLocation",
        "Morvane läuft gerade aus %1. Installier es bitte nach %2 (zum Beispiel mit „make install“) und "
        "starte es von dort – sonst findet der Start bei der Anmeldung es nicht mehr, sobald es hier "
        "verschwindet.").arg(here, folder));
    //: Knopf im Hinweis beim Start außerhalb eines Installationsordners; %1: Installationsordner
    QPushButton *move = box.addButton(
        QCoreApplication::translate("InstallLocation", "Ordner %1 öffnen und beenden").arg(folder),
        QMessageBox::AcceptRole);
    //: Knopf im Hinweis beim Start außerhalb eines Installationsordners
    box.addButton(QCoreApplication::translate("InstallLocation", "Trotzdem hier starten"), QMessageBox::RejectRole);
    box.setDefaultButton(move);
    box.activateWindow();
    box.exec();
    // A quit request closes the box as if its escape button had been clicked.
    if (QuitRequest::isPending())
        return InstallLocation::Choice::quit;
    // Anything but the open-folder button, including closing the box with Escape, counts as
    // running here.
    return box.clickedButton() == move ? InstallLocation::Choice::openFolderAndQuit : InstallLocation::Choice::runHere;
}

// A folder as people write it: below the home folder with "~".
QString shownPath(const QString &path, const QString &home)
{
    const QString homeFolder = QDir::cleanPath(home);
    // Example: with home "/home/me", "/home/me/build/bin" becomes "~/build/bin", while
    // "/home/meier/x" stays whole because the match includes the slash; a home of "/" shortens
    // nothing.
    if (homeFolder != u'/' && path.startsWith(homeFolder + u'/'))
        return QStringLiteral("~") + path.mid(homeFolder.size());
    return path;
}

void openInFileManager(const QString &folder)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

} // namespace

bool InstallLocation::isInstalled(const QString &programPath, const QString &home, const QString &installPrefix)
{
    // cleanPath folds ".", ".." and doubled slashes first, so "/usr/../tmp/x" is judged as
    // "/tmp/x" and does not pass as a system folder.
    const QString path = QDir::cleanPath(programPath);
    // A removable volume or a mounted image (an AppImage's own mount) never counts.
    for (const char *volume : {"/media/", "/run/media/", "/mnt/"}) {
        if (path.startsWith(QLatin1String(volume)))
            return false;
    }
    if (path.contains(QLatin1String("/.mount_")))
        return false;
    for (const char *system : {"/usr/", "/opt/", "/app/"}) {
        if (path.startsWith(QLatin1String(system)))
            return true;
    }
    // Where `make install` put it, whatever the prefix.
    const QString prefix = QDir::cleanPath(installPrefix);
    // Example: with prefix "/home/me/tools", a program at "/home/me/tools/bin/morvane" counts as
    // installed; an empty prefix or "/" never matches here.
    if (!installPrefix.isEmpty() && prefix != u'/' && path.startsWith(prefix + QStringLiteral("/bin/")))
        return true;
    QString homeFolder = QDir::cleanPath(home);
    // cleanPath keeps a trailing slash only on "/", so the chop turns a root home into an empty
    // string, and the empty check stops "/.local/" from counting as installed.
    if (homeFolder.endsWith(u'/'))
        homeFolder.chop(1);
    if (homeFolder.isEmpty())
        return false;
    return path.startsWith(homeFolder + QStringLiteral("/Applications/"))
           || path.startsWith(homeFolder + QStringLiteral("/.local/"));
}

QString InstallLocation::installFolder(const QString &installPrefix, const QString &home)
{
    const QString homeFolder = QDir::cleanPath(home);
    const QString prefix = QDir::cleanPath(installPrefix);
    // The prefix's bin is offered only when the prefix is the home folder or lies below it; e.g.
    // prefix "/usr/local" with home "/home/me" yields "/home/me/.local/bin".
    if (!installPrefix.isEmpty() && !homeFolder.isEmpty() && homeFolder != u'/'
        && (prefix == homeFolder || prefix.startsWith(homeFolder + u'/')))
        return prefix + QStringLiteral("/bin");
    return homeFolder + QStringLiteral("/.local/bin");
}

QString InstallLocation::realHome()
{
    // A passwd entry without a home, or with an empty one, falls back to the environment's home.
    if (const passwd *entry = ::getpwuid(::getuid()); entry && entry->pw_dir && *entry->pw_dir)
        return QString::fromLocal8Bit(entry->pw_dir);
    return QDir::homePath();
}

bool InstallLocation::suggestMoveIfNeeded()
{
    // On a display nobody looks at (the virtual one our launcher starts) the question would
    // block start-up for good.
    if (qEnvironmentVariableIsSet("MORVANE_UNSEEN_DISPLAY"))
        return false;
    // $HOME decides both the offered folder and the "~" shortening; realHome only widens what
    // counts as installed.
    const QString home = QDir::homePath();
    const auto ask = [&home](const QString &here, const QString &folder) {
        return askUser(shownPath(here, home), shownPath(folder, home));
    };
    if (!suggestMoveIfNeeded(AppEnvironment::programPath(), home, realHome(), ask, openInFileManager))
        return false;
    // Queued, so the quit runs once the event loop is running, after start-up has seen the true
    // result.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    return true;
}

bool InstallLocation::suggestMoveIfNeeded(const QString &programPath, const QString &home, const QString &otherHome,
                                          const std::function<Choice(const QString &, const QString &)> &ask,
                                          const std::function<void(const QString &)> &openFolder)
{
    const QString prefix = QStringLiteral(MORVANE_INSTALL_PREFIX);
    if (isInstalled(programPath, home, prefix) || isInstalled(programPath, otherHome, prefix))
        return false;
    // A missing key reads as false, so the question is asked on the first start outside an
    // installed place.
    if (UserDefaults::standard().value(dismissedKey, false).toBool())
        return false;
    const QString folder = installFolder(prefix, home);
    // The question is given the folder that holds the program, not the program file itself.
    const Choice choice = ask(QFileInfo(QDir::cleanPath(programPath)).absolutePath(), folder);
    if (choice == Choice::quit)
        return true;
    if (choice == Choice::runHere) {
        // Flushed at once, so the answer survives even if the process ends before the settings
        // would otherwise be written.
        UserDefaults::standard().setValue(dismissedKey, true);
        UserDefaults::standard().sync();
        return false;
    }
    // Created first so the file manager has a folder to open even before anything has been
    // installed there.
    QDir().mkpath(folder);
    openFolder(folder);
    return true;
}

} // namespace morvane
