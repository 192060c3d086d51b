#pragma once

#include "App/URLHandOver.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QStringList>

#include <functional>

namespace morvane {

class Application;
class ConfigStore;
struct HotKey;

// Runs the start-up sequence once the event loop runs, handles morvane:// URLs for the whole
// run and saves the statistics when the program quits. The root builds what it runs.
class AppDelegate final : public QObject
{
    Q_OBJECT

public:
    static const QString didPromptAccessibilityKey; // "didPromptAccessibility"

    AppDelegate(QStringList arguments, Application &application, QObject *parent = nullptr);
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
    // Hands the URLs to the running instance over the session bus, in calls it accepts; says
    // which of them it did not take.
    static URLHandOver::Result forwardToRunningInstance(const QStringList &urls);

    QStringList m_arguments;
    Application &m_application;
    QList<QMetaObject::Connection> m_cancellables;
    bool m_terminated = false;
};

} // namespace morvane
