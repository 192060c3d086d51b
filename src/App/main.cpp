#include "App/StatusBarController.h"
#include "App/ViewHost.h"
#include "Engine/JiggleEngine.h"
#include "Model/ConfigStore.h"
#include "Model/StatsStore.h"
#include "Platform/LinuxPlatform.h"
#include "System/HotKeyCenter.h"

#include <QApplication>

#include <optional>
#include <utility>

using namespace morvane;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Morvane"));
    QApplication::setApplicationName(QStringLiteral("Morvane"));
    QApplication::setQuitOnLastWindowClosed(false);

    PlatformServices platform = createLinuxPlatform();
    JiggleEngine &engine = JiggleEngine::createShared(platform);
    ViewHost::shared().setPostingPermission(platform.postingPermission.get());
    StatusBarController::shared().install();

    HotKeyCenter &hotKey = HotKeyCenter::shared();
    hotKey.setGrabber(platform.hotKeyGrabber.get());
    hotKey.onPress = [&engine] { engine.toggle(); };
    std::optional<std::pair<bool, HotKey>> lastHotKey;
    ConfigStore::shared().subscribe(&app, [&](const Config &config) {
        const std::pair current(config.hotKeyEnabled, config.hotKey);
        if (current == lastHotKey)
            return;
        lastHotKey = current;
        hotKey.apply(current.first, current.second);
    });

    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { StatsStore::shared().flush(); });
    engine.launch();
    return QApplication::exec();
}
