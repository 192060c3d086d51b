#pragma once

#include <QObject>

#include <memory>

namespace morvane {

class ConfigStore;
class JiggleEngine;
class RootViewWindow;
class Shell;
class Updater;
class ViewModuleLoader;

// The one settings window: made on the first show(), centred then, and kept when closed, so
// it comes back where the user left it, with its view state.
class SettingsWindow
{
public:
    // The view comes from `views`.
    SettingsWindow(Shell &shell, ViewModuleLoader &views, ConfigStore &store, JiggleEngine &engine,
                   Updater &updater);
    ~SettingsWindow();

    // Closes the popover, then brings the window to the front as the active window.
    void show();
    // The window's host, none before the first show().
    RootViewWindow *window() const { return m_window.get(); }

private:
    void create();

    Shell &m_shell;
    ViewModuleLoader &m_views;
    ConfigStore &m_store;
    JiggleEngine &m_engine;
    Updater &m_updater;
    std::unique_ptr<RootViewWindow> m_window;
};

} // namespace morvane
