/*
 * Builds a real jiggle engine, stores, view host, updater and zone picker over fake desktop
 * services, a still clock and a seeded random source, and lets tests drive them. The platform
 * services own the fakes and the updater owns its framework, so the fixture keeps raw pointers to
 * set their answers and read their counters. enterState always calls reset first, and translators
 * are stacked so replaced texts are asked before the catalogue.
 */
#include "ViewFixture.h"

#include "UI/ViewEngine.h"

#include <QCoreApplication>
#include <QMetaProperty>
#include <QTimeZone>

namespace morvane::test {

ViewFixture::ViewFixture(QObject *parent)
    : QObject(parent)
    , m_clock(QDateTime(QDate(2026, 3, 2), QTime(9, 41)))
{
    auto idle = std::make_unique<FakeIdleClock>();
    auto permission = std::make_unique<FakePostingPermission>();
    auto session = std::make_unique<FakeSessionSignals>();
    auto apps = std::make_unique<FakeRunningApplications>();
    // Raw pointers are taken before the moves below, because each unique_ptr is empty once moved
    // into the platform services.
    m_idle = idle.get();
    m_permission = permission.get();
    m_session = session.get();
    m_apps = apps.get();
    m_platform.idleClock = std::move(idle);
    m_platform.postingPermission = std::move(permission);
    m_platform.sessionSignals = std::move(session);
    m_platform.runningApplications = std::move(apps);

    m_defaults = std::make_unique<UserDefaults>();
    // Dropping both stored keys makes each store start from its defaults instead of what an
    // earlier run saved.
    m_defaults->remove(QString::fromLatin1(ConfigStore::key));
    m_defaults->remove(StatsStore::key);
    m_configStore = std::make_unique<ConfigStore>(*m_defaults);
    m_stats = std::make_unique<StatsStore>(m_clock, *m_defaults, QTimeZone::systemTimeZone());
    m_engine = std::make_unique<JiggleEngine>(*m_configStore, *m_stats, m_platform, m_clock,
                                              m_random);
    m_host = std::make_unique<ViewHost>(m_shell, m_permission);
    // m_updates is set only when the updater calls this factory; reset and updateChecks
    // dereference it, so they rely on that call having happened.
    m_updater = std::make_unique<Updater>(m_shell, [this](UpdateUserDriverDelegate &) {
        auto framework = std::make_unique<FakeUpdateFramework>();
        m_updates = framework.get();
        return framework;
    });
    m_updater->start();
    m_displays.list.clear();
    m_zonePicker = std::make_unique<ZonePicker>(m_shell, &m_displays, nullptr);
    m_viewEngine = qobject_cast<QQmlEngine *>(parent);
    if (!m_viewEngine) {
        m_ownEngine = std::make_unique<QQmlEngine>();
        m_viewEngine = m_ownEngine.get();
    }
    provideViewContext(*m_viewEngine,
                        ViewContext{&m_clock, m_apps, nullptr, nullptr, m_zonePicker.get()});
}

ViewFixture::~ViewFixture()
{
    // Releases the engine before any other member; by reverse declaration order it would otherwise
    // outlive the host, updater, zone picker and own view engine.
    m_engine.reset();
}

void ViewFixture::adopt(QObject &view)
{
    QQmlEngine::setContextForObject(&view, m_viewEngine->rootContext());
}

void ViewFixture::reset()
{
    // Settings first: a schedule left on would switch the engine on again at the stop's tick.
    m_configStore->setConfig(Config());
    m_session->unlock();
    m_session->wake();
    m_engine->stop();
    // Leave the engine's own start behind, so idle times count from the desktop's input.
    m_clock.advance(600);
    m_permission->granted = true;
    m_permission->requests = 0;
    m_shell.popoverCloses = 0;
    m_shell.settingsShows = 0;
    m_shell.quits = 0;
    m_engine->setTrusted(true);
    m_idle->seconds = 0.0;
    m_updates->checksAutomatically = false;
    m_updates->downloadsAutomatically = false;
    m_updates->checks = 0;
    // An invalid date is passed on as std::nullopt, so the framework reports that no check can
    // start and none has run.
    reportUpdateState(false, QDateTime());
    QCoreApplication::removeTranslator(&m_catalogue);
    QCoreApplication::removeTranslator(&m_replacedTexts);
    m_replacedTexts.texts.clear();
}

bool ViewFixture::setLanguage(const QString &code)
{
    // Removing before loading means a failed load, say of ":/i18n/morvane_fr.qm" for "fr", returns
    // false with no catalogue installed.
    QCoreApplication::removeTranslator(&m_catalogue);
    if (!m_catalogue.load(QStringLiteral(":/i18n/morvane_%1.qm").arg(code)))
        return false;
    QCoreApplication::installTranslator(&m_catalogue);
    // Replaced texts stay in front of the catalogue.
    if (!m_replacedTexts.isEmpty()) {
        // Qt asks the most recently installed translator first, so removing and reinstalling puts
        // the replacements ahead of the new catalogue.
        QCoreApplication::removeTranslator(&m_replacedTexts);
        QCoreApplication::installTranslator(&m_replacedTexts);
    }
    return true;
}

void ViewFixture::replaceText(const QString &source, const QString &text)
{
    QCoreApplication::removeTranslator(&m_replacedTexts);
    m_replacedTexts.texts.insert(source, text);
    QCoreApplication::installTranslator(&m_replacedTexts);
}

void ViewFixture::reportUpdateState(bool canCheck, const QDateTime &lastCheck)
{
    m_updates->report(canCheck, lastCheck.isValid() ? std::optional<QDateTime>(lastCheck)
                                                    : std::nullopt);
}

void ViewFixture::setPermission(bool granted)
{
    m_permission->granted = granted;
    m_engine->setTrusted(granted);
}

void ViewFixture::setIdleSeconds(double seconds)
{
    m_idle->seconds = seconds;
}

void ViewFixture::setConfigValue(const QString &field, const QVariant &value)
{
    Config config = m_configStore->config();
    const QMetaObject &meta = Config::staticMetaObject;
    // An unknown field gives index -1 and nothing is written, yet the config is still stored back;
    // "batteryRuleEnabled" with true turns that rule on.
    const int index = meta.indexOfProperty(field.toUtf8().constData());
    if (index >= 0)
        meta.property(index).writeOnGadget(&config, value);
    m_configStore->setConfig(config);
}

void ViewFixture::setHotKeyLabel(const QString &label)
{
    Config config = m_configStore->config();
    config.hotKey.keyLabel = label;
    m_configStore->setConfig(config);
}

void ViewFixture::recordMoves(int count)
{
    // All moves land on the same clock instant; a count of zero or less records none.
    for (int i = 0; i < count; ++i)
        m_stats->recordMove(m_clock.now());
}

void ViewFixture::launchApp(const QString &id, const QString &name)
{
    m_apps->launch(id, name);
}

void ViewFixture::addAwake(double seconds, int daysAgo)
{
    m_stats->addAwake(seconds, m_clock.now().addDays(-daysAgo));
    m_stats->flush();
}

void ViewFixture::enterState(const QString &state)
{
    // Names matched by no branch below, such as "waiting", end in a plain start with no deadline
    // and idle 0 s.
    reset();
    if (state == QLatin1String("off"))
        return;
    if (state == QLatin1String("offWithoutPermission")) {
        setPermission(false);
        return;
    }
    if (state == QLatin1String("offAfterTimer")) {
        m_engine->start(std::optional<double>(60.0));
        // One second past the 60 s deadline, so the tick below finds the timer run out.
        m_clock.advance(61);
        m_engine->focusChanged(false); // only runs a tick: the engine was not started by a focus
        return;
    }
    if (state == QLatin1String("noPermission")) {
        setPermission(false);
        m_engine->start(std::optional<double>());
        return;
    }
    if (state == QLatin1String("screenLocked"))
        m_session->lock();
    if (state == QLatin1String("systemAsleep"))
        m_session->sleep();
    if (state == QLatin1String("appCondition")) {
        Config config = m_configStore->config();
        config.appRuleEnabled = true;
        config.appRuleApps = {WatchedApp{QStringLiteral("org.example.Meeting.desktop"),
                                         QStringLiteral("Meeting"), QString()}};
        m_configStore->setConfig(config);
    }
    if (state == QLatin1String("active") || state == QLatin1String("activeWithDeadline")) {
        m_clock.advance(120);
        m_idle->seconds = 120.0;
    }
    if (state == QLatin1String("activeWithDeadline"))
        m_engine->start(std::optional<double>(3600.0));
    else
        m_engine->start(std::optional<double>());
}

} // namespace morvane::test
