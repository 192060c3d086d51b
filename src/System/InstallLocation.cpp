#include "System/InstallLocation.h"

#include "Model/UserDefaults.h"
#include "System/AppEnvironment.h"
#include "System/QuitRequest.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include <pwd.h>
#include <unistd.h>

namespace morvane {

const QString InstallLocation::dismissedKey = QStringLiteral("installLocation.dismissed");

namespace {

InstallLocation::Choice askUser()
{
    QMessageBox box;
    box.setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
    //: Hinweis beim Start aus „Downloads“ oder von einem Wechseldatenträger
    box.setText(QCoreApplication::translate("InstallLocation", "Morvane in den Ordner „Applications“ verschieben"));
    //: Hinweis beim Start aus „Downloads“ oder von einem Wechseldatenträger
    box.setInformativeText(QCoreApplication::translate(
        "InstallLocation",
        "Morvane läuft gerade aus „Downloads“ oder von einem Wechseldatenträger. Verschieb es bitte "
        "in den Ordner „Applications“ in deinem Benutzerordner und starte es von dort – sonst "
        "findet die Anmeldung es nicht mehr, sobald es hier verschwindet."));
    //: Knopf im Hinweis beim Start aus „Downloads“
    QPushButton *move = box.addButton(QCoreApplication::translate("InstallLocation", "Ordner „Applications“ öffnen und beenden"),
                                      QMessageBox::AcceptRole);
    //: Knopf im Hinweis beim Start aus „Downloads“
    box.addButton(QCoreApplication::translate("InstallLocation", "Trotzdem hier starten"), QMessageBox::RejectRole);
    box.setDefaultButton(move);
    box.activateWindow();
    box.exec();
    // A quit request closes the box as if its escape button had been clicked.
    if (QuitRequest::isPending())
        return InstallLocation::Choice::quit;
    return box.clickedButton() == move ? InstallLocation::Choice::openFolderAndQuit : InstallLocation::Choice::runHere;
}

void openInFileManager(const QString &folder)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

} // namespace

bool InstallLocation::isInstalled(const QString &programPath, const QString &home, const QString &installPrefix)
{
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
    if (!installPrefix.isEmpty() && prefix != u'/' && path.startsWith(prefix + QStringLiteral("/bin/")))
        return true;
    QString homeFolder = QDir::cleanPath(home);
    if (homeFolder.endsWith(u'/'))
        homeFolder.chop(1);
    if (homeFolder.isEmpty())
        return false;
    return path.startsWith(homeFolder + QStringLiteral("/Applications/"))
           || path.startsWith(homeFolder + QStringLiteral("/.local/"));
}

QString InstallLocation::realHome()
{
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
    if (!suggestMoveIfNeeded(AppEnvironment::programPath(), realHome(), askUser, openInFileManager))
        return false;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    return true;
}

bool InstallLocation::suggestMoveIfNeeded(const QString &programPath, const QString &home,
                                          const std::function<Choice()> &ask,
                                          const std::function<void(const QString &)> &openFolder)
{
    if (isInstalled(programPath, home, QStringLiteral(MORVANE_INSTALL_PREFIX)))
        return false;
    if (UserDefaults::standard().value(dismissedKey, false).toBool())
        return false;
    const Choice choice = ask();
    if (choice == Choice::quit)
        return true;
    if (choice == Choice::runHere) {
        UserDefaults::standard().setValue(dismissedKey, true);
        UserDefaults::standard().sync();
        return false;
    }
    const QString folder = QDir::cleanPath(home) + QStringLiteral("/Applications");
    QDir().mkpath(folder);
    openFolder(folder);
    return true;
}

} // namespace morvane
