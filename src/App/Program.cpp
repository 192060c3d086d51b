#include "App/Program.h"

#include "App/UpdateWindows.h"
#include "Engine/JiggleEngine.h"
#include "Model/UserDefaults.h"
#include "Platform/PlatformServices.h"
#include "System/AppEnvironment.h"
#include "System/FeedUpdater.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace morvane {

namespace {

// The update framework as the program uses it: the feed, real windows, the user's cache.
std::unique_ptr<UpdateFramework> feedUpdater(const Clock &clock, UpdateUserDriverDelegate &delegate)
{
    FeedUpdaterOptions options{Updater::installedVersion(), Updater::defaultFeedUrl(),
                               QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                                   + QStringLiteral("/updates"),
                               AppEnvironment::website()};
    return std::make_unique<FeedUpdater>(UserDefaults::standard(), clock, std::make_unique<UpdateWindows>(),
                                         delegate, std::move(options));
}

} // namespace

Program::Program(PlatformServices &platform, Clock &clock, RandomSource &random,
                 LoginItem &loginItem, Shell &shell)
    : store(UserDefaults::standard())
    , stats(clock, UserDefaults::standard())
    // Parented to the application, so it goes (and lets the display sleep again) when the
    // event loop's application does; the rest lives until the process ends.
    , engine(*new JiggleEngine(store, stats, platform, clock, random, QCoreApplication::instance()))
    , updater(shell, [&clock](UpdateUserDriverDelegate &delegate) { return feedUpdater(clock, delegate); })
    , hotKeys(platform.hotKeyGrabber.get())
    , views(ViewServices{&clock, platform.runningApplications.get(), platform.displayLayout.get(),
                         platform.compositingManager.get(), &shell, &loginItem, &hotKeys,
                         platform.postingPermission.get()})
    , statusBar(store, engine, stats, updater, views, clock, shell, platform.panelStyle.get())
    , settings(shell, views, store, engine, updater)
    , actions(engine, shell)
    , intents(actions, clock)
{
}

} // namespace morvane
