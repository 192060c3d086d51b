#include "App/AppDelegate.h"

#include "App/Application.h"
#include "App/Program.h"
#include "App/SingleInstance.h"
#include "App/URLHandOver.h"
#include "Engine/JiggleEngine.h"
#include "Model/ConfigStore.h"
#include "Model/UserDefaults.h"
#include "System/AppLanguage.h"
#include "System/HotKeyCenter.h"
#include "System/InstallLocation.h"
#include "System/Intents.h"
#include "System/QuitRequest.h"
#include "System/URLCommand.h"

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

void quitApplication()
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

} // namespace

AppDelegate::AppDelegate(QStringList arguments, Application &application, QObject *parent)
    : QObject(parent)
    , m_arguments(std::move(arguments))
    , m_application(application)
{
}

AppDelegate::~AppDelegate() = default;

void AppDelegate::applicationDidFinishLaunching()
{
    PlatformServices &platform = m_application.platform();
    // 1-2: after a language relaunch the old instance goes first; then the language is fixed.
    AppLanguage::waitForPreviousInstance(m_arguments, *platform.processes);
    if (QuitRequest::isPending())
        return;
    AppLanguage::recordSelectionAtLaunch();
    AppLanguage::apply(*QCoreApplication::instance());

    // 3: a newcomer yields to the instance launched first. It hands over its URLs, or asks
    // that instance to show itself when it carries none.
    const QStringList urls = launchURLs(m_arguments);
    if (!SingleInstance::claim(*platform.processes, *platform.notificationBus, urls.isEmpty())) {
        const URLHandOver::Result handedOver = urls.isEmpty() ? URLHandOver::Result() : forwardToRunningInstance(urls);
        if (!handedOver.complete()) {
            // The caller (a script, the desktop) must learn which of its commands did not run.
            std::fputs(qUtf8Printable(URLHandOver::report(handedOver)), stderr);
            if (!QuitRequest::isPending()) {
                QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(1); },
                                          Qt::QueuedConnection);
                return;
            }
        }
        quitApplication();
        return;
    }

    // 4: later newcomers open this instance's popover; a show request before the status item
    // exists has nothing to open.
    SingleInstance::listen(
        *platform.notificationBus, [this] { m_application.showPopover(); },
        quitApplication);

    // 5
    if (InstallLocation::suggestMoveIfNeeded())
        return;

    // 6
    Program &program = m_application.buildProgram();
    JiggleEngine &engine = program.engine;

    // 7-8
    program.statusBar.install(std::move(platform.statusItem));
    program.updater.start();

    // 9-10
    HotKeyCenter &hotKeys = program.hotKeys;
    hotKeys.onPress = [&engine] { engine.toggle(); };
    m_cancellables.append(followHotKey(program.store, this, [&hotKeys](bool enabled, const HotKey &hotKey) {
        hotKeys.apply(enabled, hotKey);
    }));

    // 11: the URL handler and the D-Bus actions.
    program.intents.registerOn(QDBusConnection::sessionBus());

    // 12
    engine.launch();

    // 13
    if (AppLanguage::wasRelaunched(m_arguments))
        m_application.showSettings();

    // 14: ask for the permission to post input once per user, ever.
    UserDefaults &defaults = UserDefaults::standard();
    PostingPermission *permission = platform.postingPermission.get();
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
    Program *program = m_application.program();
    if (!program)
        return;
    // The moves holding a button or key down never resume once the event loop has ended.
    program->engine.releaseHeldInput();
    program->stats.flush();
}

void AppDelegate::handleURL(const QString &text)
{
    Program *program = m_application.program();
    if (!program)
        return;
    if (const std::optional<URLCommand> command = URLCommand::fromText(text))
        command->run(program->actions, m_application.clock());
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

URLHandOver::Result AppDelegate::forwardToRunningInstance(const QStringList &urls)
{
    const URLHandOver::Result noneTaken{urls, {}};
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return noneTaken;
    // The running instance takes its bus name late in its start-up; give it time.
    const QDeadlineTimer deadline(10000);
    while (!bus.interface()->isServiceRegistered(Intents::serviceName)) {
        if (deadline.hasExpired() || QuitRequest::isPending())
            return noneTaken;
        QEventLoop slice;
        QTimer::singleShot(50, &slice, &QEventLoop::quit);
        slice.exec();
    }
    // The instance takes a bounded number per call and refuses a longer call as a whole.
    return URLHandOver::deliver(urls, Intents::maxURLsPerCall, [&bus](const QStringList &some) {
        if (QuitRequest::isPending())
            return URLHandOver::Answer::refused;
        QDBusMessage open = QDBusMessage::createMethodCall(Intents::serviceName, Intents::objectPath,
                                                           QStringLiteral("org.freedesktop.Application"),
                                                           QStringLiteral("Open"));
        open << some << QVariantMap();
        // Never start another instance through bus activation from here.
        open.setAutoStartService(false);
        const QDBusMessage reply = bus.call(open, QDBus::Block, 5000);
        if (reply.type() == QDBusMessage::ReplyMessage)
            return URLHandOver::Answer::taken;
        // Sent, but no answer came: the instance may have run them all the same.
        if (reply.errorName() == u"org.freedesktop.DBus.Error.NoReply"
            || reply.errorName() == u"org.freedesktop.DBus.Error.Timeout")
            return URLHandOver::Answer::unanswered;
        return URLHandOver::Answer::refused;
    });
}

} // namespace morvane
