#pragma once

#include "Platform/PlatformServices.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

namespace morvane {

class AppActions;
class ConfigStore;
class Intents;
class ThemeAppearance;
class ViewModuleLoader;
struct HotKey;

// Runs the start-up sequence once the event loop runs, handles morvane:// URLs for the whole
// run and saves the statistics when the program quits.
class AppDelegate final : public QObject
{
    Q_OBJECT

public:
    static const QString didPromptAccessibilityKey; // "didPromptAccessibility"

    explicit AppDelegate(QStringList arguments, QObject *parent = nullptr);
    ~AppDelegate() override;

    void applicationDidFinishLaunching();
    // The quit step, run once however the program ends: lets go of held buttons and keys,
    // commits and saves the statistics.
    void applicationWillTerminate();
    // Runs the command of a morvane:// URL; anything else is ignored without a trace.
    void handleURL(const QString &text);

    // The URLs among the launch arguments (the desktop starts us as `morvane %u`).
    static QStringList launchURLs(const QStringList &arguments);
    // Calls apply with the hot-key fields now and again whenever one of them changes.
    static QMetaObject::Connection followHotKey(ConfigStore &store, QObject *context,
                                                std::function<void(bool enabled, const HotKey &hotKey)> apply);

private:
    // Hands the URLs to the running instance over the session bus; false when none answers.
    static bool forwardToRunningInstance(const QStringList &urls);

    QStringList m_arguments;
    PlatformServices m_platform;
    std::unique_ptr<AppActions> m_actions;
    std::unique_ptr<Intents> m_intents;
    std::unique_ptr<ThemeAppearance> m_appearance;
    std::unique_ptr<ViewModuleLoader> m_views;
    QList<QMetaObject::Connection> m_cancellables;
    bool m_storesExist = false;
    bool m_terminated = false;
};

} // namespace morvane
