#include "App/AppDelegate.h"

#include "App/SettingsWindow.h"
#include "App/SingleInstance.h"
#include "App/StatusBarController.h"
#include "App/ViewHost.h"
#include "App/ViewModuleLoader.h"
#include "Core/Clock.h"
#include "Engine/JiggleEngine.h"
#include "Model/ConfigStore.h"
#include "Model/StatsStore.h"
#include "Model/UserDefaults.h"
#include "Platform/freedesktop/FeedUpdater.h"
#include "Platform/linux/LinuxPlatform.h"
#include "System/AppActions.h"
#include "System/AppEnvironment.h"
#include "System/AppLanguage.h"
#include "System/HotKeyCenter.h"
#include "System/InstallLocation.h"
#include "System/Intents.h"
#include "System/LoginItem.h"
#include "System/QuitRequest.h"
#include "System/Updater.h"
#include "System/URLCommand.h"
#include "App/ThemeAppearance.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <optional>
#include <utility>

namespace morvane {

const QString AppDelegate::didPromptAccessibilityKey = QStringLiteral("didPromptAccessibility");

namespace {

// The running program as the URL commands and the D-Bus actions see it.
class ShellActions final : public AppActions
{
public:
    void start(std::optional<qint64> seconds) override
    {
        JiggleEngine::shared().start(seconds ? std::optional<double>(double(*seconds)) : std::nullopt);
    }
    void startUntil(const QDateTime &until) override { JiggleEngine::shared().start(until); }
    void stop() override { JiggleEngine::shared().stop(); }
    void toggle() override { JiggleEngine::shared().toggle(); }
    bool isEnabled() const override { return JiggleEngine::shared().isEnabled(); }
    void focusChanged(bool active) override { JiggleEngine::shared().focusChanged(active); }
    void showPopover() override { StatusBarController::shared().showPopover(); }
    void togglePopover() override { StatusBarController::shared().togglePopover(); }
    void showSettings() override { SettingsWindow::show(); }
};

void quitApplication()
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

} // namespace

AppDelegate::AppDelegate(QStringList arguments, QObject *parent)
    : QObject(parent)
    , m_arguments(std::move(arguments))
    , m_platform(createLinuxPlatform())
{
    LoginItem::use(m_platform.autostart.get());
    if (m_platform.colorScheme)
        m_appearance = std::make_unique<ThemeAppearance>(*m_platform.colorScheme);
    ViewHost::shared().setPostingPermission(m_platform.postingPermission.get());
    HotKeyCenter::shared().setGrabber(m_platform.hotKeyGrabber.get());
    Updater::useFramework([](UpdateUserDriverDelegate &delegate) {
        return createFeedUpdateFramework(UserDefaults::standard(), Updater::installedVersion(),
                                         Updater::defaultFeedUrl(), AppEnvironment::website(), delegate);
    });
    Updater::setClosePopover([] { StatusBarController::shared().closePopover(); });
    m_views = std::make_unique<ViewModuleLoader>(ViewServices{
        m_platform.runningApplications.get(),
        m_platform.displayLayout.get(),
        m_platform.compositingManager.get(),
        [] { StatusBarController::shared().closePopover(); },
        [] { StatusBarController::shared().showPopover(); },
    });
    ViewModuleLoader::install(m_views.get());
}

AppDelegate::~AppDelegate()
{
    LoginItem::use(nullptr);
    ViewModuleLoader::install(nullptr);
}

void AppDelegate::applicationDidFinishLaunching()
{
    // 1-2: after a language relaunch the old instance goes first; then the language is fixed.
    AppLanguage::waitForPreviousInstance(m_arguments, *m_platform.processes);
    if (QuitRequest::isPending())
        return;
    AppLanguage::recordSelectionAtLaunch();
    AppLanguage::apply(*QCoreApplication::instance());

    // 3: a newcomer yields to the instance launched first. It hands over its URLs, or asks
    // that instance to show itself when it carries none.
    const QStringList urls = launchURLs(m_arguments);
    if (!SingleInstance::claim(*m_platform.processes, *m_platform.notificationBus, urls.isEmpty())) {
        if (!urls.isEmpty() && !forwardToRunningInstance(urls) && !QuitRequest::isPending()) {
            // The caller (a script, the desktop) must learn that its command was not run.
            std::fprintf(stderr, "morvane: the running instance did not take the URLs over the session bus; "
                                 "not run: %s\n", qUtf8Printable(urls.join(u' ')));
            QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(1); },
                                      Qt::QueuedConnection);
            return;
        }
        quitApplication();
        return;
    }

    // 4: later newcomers open this instance's popover; a show request before the status item
    // exists has nothing to open.
    SingleInstance::listen(
        *m_platform.notificationBus,
        [this] {
            if (m_storesExist)
                StatusBarController::shared().showPopover();
        },
        quitApplication);

    // 5
    if (InstallLocation::suggestMoveIfNeeded())
        return;

    // 6
    ConfigStore &store = ConfigStore::shared();
    JiggleEngine &engine = JiggleEngine::createShared(m_platform);
    m_storesExist = true;
    m_actions = std::make_unique<ShellActions>();

    // 7-8
    StatusBarController::shared().install(std::move(m_platform.statusItem));
    Updater::shared().start();

    // 9-10
    HotKeyCenter::shared().onPress = [&engine] { engine.toggle(); };
    m_cancellables.append(followHotKey(store, this, [](bool enabled, const HotKey &hotKey) {
        HotKeyCenter::shared().apply(enabled, hotKey);
    }));

    // 11: the URL handler and the D-Bus actions.
    m_intents = std::make_unique<Intents>(*m_actions, SystemClock::shared());
    m_intents->registerOn(QDBusConnection::sessionBus());

    // 12
    engine.launch();

    // 13
    if (AppLanguage::wasRelaunched(m_arguments))
        SettingsWindow::show();

    // 14: ask for the permission to post input once per user, ever.
    UserDefaults &defaults = UserDefaults::standard();
    PostingPermission *permission = m_platform.postingPermission.get();
    if (permission && !permission->isGranted() && !defaults.value(didPromptAccessibilityKey, false).toBool()) {
        defaults.setValue(didPromptAccessibilityKey, true);
        defaults.sync();
        permission->request();
    }

    // URLs of the first launch arrive once start-up is over.
    for (const QString &url : urls)
        QTimer::singleShot(0, this, [this, url] { handleURL(url); });
}

void AppDelegate::applicationWillTerminate()
{
    if (m_terminated)
        return;
    m_terminated = true;
    // An instance that stopped before the stores existed leaves the statistics to the
    // running one: writing back a history loaded moments ago could undo its latest save.
    if (!m_storesExist)
        return;
    // The moves holding a button or key down never resume once the event loop has ended.
    JiggleEngine::shared().releaseHeldInput();
    StatsStore::shared().flush();
}

void AppDelegate::handleURL(const QString &text)
{
    if (!m_actions)
        return;
    if (const std::optional<URLCommand> command = URLCommand::fromText(text))
        command->run(*m_actions, SystemClock::shared());
}

QStringList AppDelegate::launchURLs(const QStringList &arguments)
{
    QStringList urls;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == AppLanguage::relaunchArgument) {
            ++i; // its process number
            continue;
        }
        if (arguments[i].startsWith(u'-'))
            continue;
        urls.append(arguments[i]);
    }
    return urls;
}

QMetaObject::Connection AppDelegate::followHotKey(ConfigStore &store, QObject *context,
                                                  std::function<void(bool, const HotKey &)> apply)
{
    auto last = std::make_shared<std::optional<std::pair<bool, HotKey>>>();
    return store.subscribe(context, [last, apply = std::move(apply)](const Config &config) {
        std::pair current(config.hotKeyEnabled, config.hotKey);
        if (*last == current)
            return;
        *last = current;
        apply(current.first, current.second);
    });
}

bool AppDelegate::forwardToRunningInstance(const QStringList &urls)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // The running instance takes its bus name late in its start-up; give it time.
    const QDeadlineTimer deadline(10000);
    while (!bus.interface()->isServiceRegistered(Intents::serviceName)) {
        if (deadline.hasExpired() || QuitRequest::isPending())
            return false;
        QEventLoop slice;
        QTimer::singleShot(50, &slice, &QEventLoop::quit);
        slice.exec();
    }
    QDBusMessage open = QDBusMessage::createMethodCall(Intents::serviceName, Intents::objectPath,
                                                       QStringLiteral("org.freedesktop.Application"),
                                                       QStringLiteral("Open"));
    open << urls << QVariantMap();
    // Never start another instance through bus activation from here.
    open.setAutoStartService(false);
    return bus.call(open, QDBus::Block, 5000).type() == QDBusMessage::ReplyMessage;
}

} // namespace morvane
