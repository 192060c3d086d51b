#pragma once

#include "App/ViewModuleLoader.h"
#include "App/SettingsWindow.h"
#include "App/ShellActions.h"
#include "App/StatusBarController.h"
#include "Model/ConfigStore.h"
#include "Model/SharedInstance.h"
#include "Model/StatsStore.h"
#include "System/HotKeyCenter.h"
#include "System/Intents.h"
#include "System/Updater.h"

namespace morvane {

class Clock;
class JiggleEngine;
class LoginItem;
class RandomSource;
class Shell;
struct PlatformServices;

// The running program, built in this order once this instance is the one that runs: the
// stores, the engine, the updater, the hot key, the loader of the views' module (loaded on the
// first view), the panel icon, the settings window and the actions the URLs
// and D-Bus reach. The desktop services, clock, randomness, login item and shell must outlive it. Nothing here starts before the start-up
// sequence says so.
struct Program
{
    Program(PlatformServices &platform, Clock &clock, RandomSource &random, LoginItem &loginItem,
            Shell &shell);

    ConfigStore store;
    StatsStore stats;
    JiggleEngine &engine;
    Updater updater;
    HotKeyCenter hotKeys;
    ViewModuleLoader views;
    StatusBarController statusBar;
    SettingsWindow settings;
    ShellActions actions;
    Intents intents;

private:
    SharedInstance<ConfigStore> m_sharedStore{store};
    SharedInstance<StatsStore> m_sharedStats{stats};
    SharedInstance<JiggleEngine> m_sharedEngine{engine};
    SharedInstance<Updater> m_sharedUpdater{updater};
    SharedInstance<HotKeyCenter> m_sharedHotKeys{hotKeys};
};

} // namespace morvane
