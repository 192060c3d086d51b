#include "Platform/linux/LinuxPlatform.h"

#include "Platform/freedesktop/BusOwnerProgram.h"
#include "Platform/freedesktop/DconfWriterSignal.h"
#include "Platform/freedesktop/DBusNotificationBus.h"
#include "Platform/freedesktop/DesktopIdleInhibitor.h"
#include "Platform/freedesktop/PortalColorScheme.h"
#include "Platform/freedesktop/ScreenSaverService.h"
#include "Platform/freedesktop/SessionWatcher.h"
#include "Platform/freedesktop/StatusNotifierItem.h"
#include "Platform/FirstStatedColorScheme.h"
#include "Platform/procfs/ProcfsProcessTable.h"
#include "Platform/sysfs/SysfsPowerSource.h"
#include "Platform/x11/X11CompositingManager.h"
#include "Platform/x11/X11HotKeyGrabber.h"
#include "Platform/x11/X11RunningApplications.h"
#include "Platform/x11/X11ScreenSaver.h"
#include "Platform/x11/XcbConnection.h"
#include "Platform/x11/X11DisplayLayout.h"
#include "Platform/x11/X11EventSink.h"
#include "Platform/x11/X11IdleClock.h"
#include "Platform/x11/X11PopupMenuWatcher.h"
#include "Platform/x11/X11PostingPermission.h"
#include "Platform/x11/XEmbedStatusItem.h"
#include "Platform/x11/XSettingsColorScheme.h"
#include "Platform/xdg/KdeGlobalsColorScheme.h"
#include "Platform/xdg/LxqtThemeFile.h"
#include "Platform/xdg/XdgAutostart.h"

#include <QStandardPaths>

namespace morvane {

PlatformServices createLinuxPlatform()
{
    PlatformServices services;

    // Power and session.
    const auto x = XcbConnection::open();
    const QDBusConnection session = QDBusConnection::sessionBus();
    services.displaySleepInhibitor =
        std::make_unique<DesktopIdleInhibitor>(session, std::make_unique<X11ScreenSaverSuspend>(x));
    services.userActivity = std::make_unique<ScreenSaverActivity>(session, std::make_unique<X11ScreenSaverReset>(x));
    services.powerSource = std::make_unique<SysfsPowerSource>();
    services.sessionSignals = std::make_unique<SessionWatcher>(session, QDBusConnection::systemBus());
    services.runningApplications = std::make_unique<X11RunningApplications>(x);

    // Panel icon and hot key.
    services.statusItem = std::make_unique<StatusNotifierItem>(
        session, StatusNotifierItem::installedIconThemePath(), std::make_unique<XEmbedStatusItem>(),
        // Its own connection: it reads that connection's events.
        std::make_unique<X11PopupMenuWatcher>(XcbConnection::open()), WatcherRegistration::Timing{},
        // The panel that owns the watcher draws the items (XFCE, MATE, LXQt, GNOME), or stands
        // for the one that does (kded5 for Plasma, xapp-sn-watcher for Cinnamon).
        std::make_unique<BusOwnerProgram>(session, QString::fromLatin1(StatusNotifierItem::watcherService)));
    // Theme switches of desktops whose panel restyles without a palette change for the program.
    const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    if (desktop.contains(QLatin1String("LXQt"), Qt::CaseInsensitive))
        services.panelStyle = std::make_unique<LxqtThemeFile>(LxqtThemeFile::standardFiles());
    else if (desktop.contains(QLatin1String("Cinnamon"), Qt::CaseInsensitive))
        services.panelStyle = std::make_unique<DconfWriterSignal>(session, QStringLiteral("/org/cinnamon/theme/"));
    const QString configFolder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    std::vector<std::unique_ptr<ColorSchemePreference>> desktopThemes;
    // Its own connection: it reads that connection's events.
    desktopThemes.push_back(std::make_unique<XSettingsColorScheme>(XcbConnection::open()));
    // Plasma without its portal says it nowhere else; elsewhere the file may be left over.
    if (desktop.contains(QLatin1String("KDE"), Qt::CaseInsensitive))
        desktopThemes.push_back(std::make_unique<KdeGlobalsColorScheme>(configFolder + QStringLiteral("/kdeglobals")));
    services.colorScheme = std::make_unique<PortalColorScheme>(
        session, configFolder + QStringLiteral("/gtk-3.0/settings.ini"),
        std::make_unique<FirstStatedColorScheme>(std::move(desktopThemes)));
    services.hotKeyGrabber = x11::X11HotKeyGrabber::create();

    // Input and displays, on the same X connection. Without a server they answer quietly:
    // no pointer, no display, no idle time, no permission.
    services.eventSink = std::make_unique<X11EventSink>(x);
    services.displayLayout = std::make_unique<X11DisplayLayout>(x);
    // Its own connection: the idle clock reads that connection's events.
    services.idleClock = std::make_unique<X11IdleClock>(XcbConnection::open());
    services.postingPermission = std::make_unique<X11PostingPermission>(x);
    services.compositingManager = std::make_unique<X11CompositingManager>(x);

    // Application shell.
    services.processes = std::make_unique<ProcfsProcessTable>();
    services.notificationBus = std::make_unique<DBusNotificationBus>(session);
    services.autostart = std::make_unique<XdgAutostart>();
    return services;
}

} // namespace morvane
