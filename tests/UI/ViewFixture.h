#pragma once

#include "Core/RandomSource.h"
#include "Engine/JiggleEngine.h"
#include "support/FakeClock.h"
#include "Model/ConfigStore.h"
#include "Model/StatsStore.h"
#include "Model/UserDefaults.h"
#include "Platform/PlatformServices.h"
#include "UI/ViewHost.h"
#include "UI/ZonePicker.h"
#include "support/fakes/FakeDisplayLayout.h"
#include "support/fakes/FakeIdleClock.h"
#include "support/fakes/FakePostingPermission.h"
#include "support/fakes/FakeRunningApplications.h"
#include "support/fakes/FakeSessionSignals.h"
#include "support/fakes/FakeShell.h"
#include "support/fakes/FakeUpdateFramework.h"
#include "System/Updater.h"

#include "ReplacedTexts.h"

#include <QObject>
#include <QQmlEngine>
#include <QTranslator>

#include <memory>

namespace morvane::test {

// A real engine, stores and settings on fake desktop services and a clock that stands still,
// brought into any state the popover shows. Its clock, applications and zone picker are the
// view services of its parent when that is a QML engine, else of an engine of its own.
class ViewFixture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *engine READ engineObject CONSTANT)
    Q_PROPERTY(QObject *configStore READ configStoreObject CONSTANT)
    Q_PROPERTY(QObject *stats READ statsObject CONSTANT)
    Q_PROPERTY(morvane::ViewHost *host READ hostObject CONSTANT)
    // What the views asked of their host: the desktop's permission and the shell's actions.
    Q_PROPERTY(bool permitted READ permitted WRITE setPermitted)
    Q_PROPERTY(int permissionRequests READ permissionRequests)
    Q_PROPERTY(int closed READ closed)
    Q_PROPERTY(int settingsShown READ settingsShown)
    Q_PROPERTY(int quits READ quits)
    // An updater on a framework the test drives.
    Q_PROPERTY(morvane::Updater *updater READ updater CONSTANT)
    Q_PROPERTY(int updateChecks READ updateChecks)

public:
    explicit ViewFixture(QObject *parent = nullptr);
    ~ViewFixture() override;

    QObject *engineObject() const { return m_engine.get(); }
    QObject *configStoreObject() const { return m_configStore.get(); }
    QObject *statsObject() const { return m_stats.get(); }
    ViewHost *hostObject() const { return m_host.get(); }
    bool permitted() const { return m_permission->granted; }
    // The desktop's answer only; the engine learns it when a view asks.
    void setPermitted(bool granted) { m_permission->granted = granted; }
    int permissionRequests() const { return m_permission->requests; }
    int closed() const { return m_shell.popoverCloses; }
    int settingsShown() const { return m_shell.settingsShows; }
    int quits() const { return m_shell.quits; }
    Updater *updater() const { return m_updater.get(); }
    int updateChecks() const { return m_updates->checks; }
    JiggleEngine &engine() { return *m_engine; }
    ConfigStore &configStore() { return *m_configStore; }
    StatsStore &stats() { return *m_stats; }
    FakeClock &clock() { return m_clock; }
    // The displays the zone picker knows; none at first.
    FakeDisplayLayout &displays() { return m_displays; }
    ZonePicker &zonePicker() { return *m_zonePicker; }
    // The engine whose views read this fixture's clock, applications and zone picker.
    QQmlEngine &viewEngine() { return *m_viewEngine; }
    // Makes `view`, made in C++, one of the view engine's objects.
    void adopt(QObject &view);

    // Back to factory settings, the engine off, permission granted, idle 0 s, texts in German.
    Q_INVOKABLE void reset();
    // "off", "waiting", "active", "activeWithDeadline", "noPermission", "screenLocked",
    // "systemAsleep", "appCondition", "offWithoutPermission", "offAfterTimer"
    Q_INVOKABLE void enterState(const QString &state);
    Q_INVOKABLE void setPermission(bool granted);
    Q_INVOKABLE void setIdleSeconds(double seconds);
    Q_INVOKABLE void advance(double seconds) { m_clock.advance(seconds); }
    Q_INVOKABLE void setConfigValue(const QString &field, const QVariant &value);
    // What the update framework reports: whether a check can start and when the last ran.
    Q_INVOKABLE void reportUpdateState(bool canCheck, const QDateTime &lastCheck);
    Q_INVOKABLE void setHotKeyLabel(const QString &label);
    Q_INVOKABLE void recordMoves(int count);
    // Installs and starts an application the rules tab then lists as running.
    Q_INVOKABLE void launchApp(const QString &id, const QString &name);
    // Counts awake time on the day that many days before today.
    Q_INVOKABLE void addAwake(double seconds, int daysAgo);
    // Texts from then on in one of the catalogue's languages (those of a test that links the
    // catalogue); false when there is none. Views show it from their next refresh.
    Q_INVOKABLE bool setLanguage(const QString &code);
    // The German source text `source` shown as `text` from then on, in every language.
    Q_INVOKABLE void replaceText(const QString &source, const QString &text);

private:
    FakeClock m_clock;
    MersenneRandom m_random{7};
    PlatformServices m_platform;
    FakeIdleClock *m_idle = nullptr;
    FakePostingPermission *m_permission = nullptr;
    FakeSessionSignals *m_session = nullptr;
    FakeRunningApplications *m_apps = nullptr;
    std::unique_ptr<UserDefaults> m_defaults;
    std::unique_ptr<ConfigStore> m_configStore;
    std::unique_ptr<StatsStore> m_stats;
    std::unique_ptr<JiggleEngine> m_engine;
    FakeShell m_shell;
    std::unique_ptr<ViewHost> m_host;
    FakeUpdateFramework *m_updates = nullptr;
    std::unique_ptr<Updater> m_updater;
    FakeDisplayLayout m_displays;
    std::unique_ptr<ZonePicker> m_zonePicker;
    std::unique_ptr<QQmlEngine> m_ownEngine;
    QQmlEngine *m_viewEngine = nullptr;
    QTranslator m_catalogue;
    ReplacedTexts m_replacedTexts;
};

} // namespace morvane::test
