/*
 * Exercises SettingsFrame against a real ConfigStore over UserDefaults, and a FakeAutostart behind
 * a LoginItem. Frames that must reach the login item are placed in a LoginItemEngine's root
 * context, whose view context carries the clock and login item. Frames that only edit settings get
 * the store through setConfigStore. Setters are called by name the way QML calls them, and each
 * test checks the store, its change signal and the frame's read-back properties. The helpers
 * languageRestartPending and lastCheckText are tested directly.
 */
#include "UI/SettingsFrame.h"

#include "Model/ConfigStore.h"
#include "Model/UserDefaults.h"
#include "Core/Clock.h"
#include "System/AppLanguage.h"
#include "System/LoginItem.h"
#include "UI/RootViewLayout.h"
#include "UI/ViewEngine.h"
#include "support/fakes/FakeAutostart.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

using namespace morvane;

namespace {

// A view engine whose login item keeps `autostart`, for frames made as its views.
struct LoginItemEngine
{
    // The ViewContext is given the addresses of clock and item. Both are declared before engine,
    // so both are already built when this body runs.
    explicit LoginItemEngine(Autostart &autostart)
        : item(&autostart)
    {
        provideViewContext(engine, ViewContext{&clock, nullptr, &item});
    }
    // Gives the view the engine's root context, its route to the login item. Tests call this right
    // after building the frame and before reading launchAtLogin.
    void adopt(QObject &view) { QQmlEngine::setContextForObject(&view, engine.rootContext()); }

    SystemClock clock;
    LoginItem item;
    // Declared last, so it is destroyed first, before the clock and login item whose addresses its
    // context holds.
    QQmlEngine engine;
};

} // namespace
using morvane::test::FakeAutostart;

class TestSettingsFrame : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Both a fresh UserDefaults and the standard one are cleared, so each test starts with no
        // stored config or language choice.
        UserDefaults().clear();
        UserDefaults::standard().clear();
    }

    // setWorkdayEnd takes raw hour and minute, and the stored time is expected folded into one
    // day, as total minutes modulo 1440. For example, 17:75 is 1095 minutes, which is 18:15. 24:00
    // becomes 00:00, and 0:-15 is -15 minutes, which wraps to 1425, that is 23:45.
    void workdayEndWraps_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("storedHour");
        QTest::addColumn<int>("storedMinute");
        QTest::newRow("18:45") << 18 << 45 << 18 << 45;
        QTest::newRow("midnight") << 0 << 0 << 0 << 0;
        QTest::newRow("24:00 wraps") << 24 << 0 << 0 << 0;
        QTest::newRow("minute 75 carries") << 17 << 75 << 18 << 15;
        QTest::newRow("negative wraps back") << 0 << -15 << 23 << 45;
    }

    void workdayEndWraps()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, storedHour);
        QFETCH(int, storedMinute);
        UserDefaults defaults;
        ConfigStore store(defaults);
        SettingsFrame frame;
        frame.setConfigStore(&store);
        frame.setWorkdayEnd(hour, minute);
        // The in-memory config is checked first; the next check decodes the bytes in defaults.
        QCOMPARE(store.config().workdayEnd, TimeOfDay(storedHour, storedMinute));
        // Saved at once under the settings key.
        QCOMPARE(ConfigStore::decode(defaults.data(ConfigStore::key)).workdayEnd,
                 TimeOfDay(storedHour, storedMinute));
    }

    // Moves every config field away from its default and stores two unrelated keys, a statistics
    // entry and the key RootViewLayout::settings() names. Autostart is also enabled. resetConfig
    // must then announce once and restore a default Config, whose hot key reads Ctrl+Super+J. The
    // other keys and the login item must stay untouched.
    void resetRestoresFactorySettingsOnly()
    {
        UserDefaults defaults;
        ConfigStore store(defaults);
        Config changed = store.config();
        // 0x28 is the key code the recorder tests tie to K, so the label matches it.
        changed.hotKey = HotKey{0x28, HotKey::optionMask, QStringLiteral("K")};
        changed.hotKeyEnabled = false;
        changed.activateOnLaunch = true;
        changed.menuIcon = MenuIcon::sun;
        store.setConfig(changed);
        defaults.setValue(QStringLiteral("stats.days.v1"), QStringLiteral("{\"x\":1}"));
        defaults.setValue(RootViewLayout::settings().key, QStringLiteral("about"));
        FakeAutostart autostart;
        autostart.enabled = true;
        LoginItemEngine views(autostart);

        SettingsFrame frame;
        // Adopted so the frame can reach the login item; the last check shows that a reset leaves
        // it enabled.
        views.adopt(frame);
        frame.setConfigStore(&store);
        QSignalSpy announced(&store, &ConfigStore::configChanged);
        frame.resetConfig();
        QCOMPARE(announced.count(), 1);
        QVERIFY(store.config() == Config());
        QCOMPARE(store.config().hotKey.display(), QStringLiteral("Ctrl+Super+J"));
        QCOMPARE(defaults.value(QStringLiteral("stats.days.v1")).toString(), QStringLiteral("{\"x\":1}"));
        QCOMPARE(defaults.value(RootViewLayout::settings().key).toString(), QStringLiteral("about"));
        QVERIFY(autostart.enabled);
    }

    // Each switch of the window writes its own field and nothing else, and the frame reads it
    // back; a raw menu icon that names no case writes nothing.
    void settersWriteTheirOwnField_data()
    {
        // Columns are the slot name, the value QML would pass, the property that must read it
        // back, and the whole Config expected afterwards. The property is empty when nothing
        // should be written.
        QTest::addColumn<QString>("setter");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("property");
        QTest::addColumn<Config>("expected");
        // Starts from a default Config and applies one edit, so each expected value differs from
        // the defaults in exactly one field. Comparing the whole Config then proves that no other
        // field was written.
        const auto with = [](auto edit) {
            Config c;
            edit(c);
            return c;
        };
        QTest::newRow("activate on launch") << "setActivateOnLaunch" << QVariant(true) << "activateOnLaunch"
            << with([](Config &c) { c.activateOnLaunch = true; });
        QTest::newRow("hot key") << "setHotKeyEnabled" << QVariant(false) << "hotKeyEnabled"
            << with([](Config &c) { c.hotKeyEnabled = false; });
        QTest::newRow("countdown") << "setShowMenuBarCountdown" << QVariant(false) << "showMenuBarCountdown"
            << with([](Config &c) { c.showMenuBarCountdown = false; });
        QTest::newRow("animation") << "setAnimateMenuIcon" << QVariant(false) << "animateMenuIcon"
            << with([](Config &c) { c.animateMenuIcon = false; });
        QTest::newRow("menu icon") << "setMenuIcon" << QVariant(QStringLiteral("sun")) << "menuIcon"
            << with([](Config &c) { c.menuIcon = MenuIcon::sun; });
        // "Sun" differs from the valid "sun" only in case, so icon names are matched
        // case-sensitively. The default Config is expected and the property is empty, so no
        // read-back is checked.
        QTest::newRow("unknown menu icon") << "setMenuIcon" << QVariant(QStringLiteral("Sun")) << ""
            << Config();
    }

    void settersWriteTheirOwnField()
    {
        QFETCH(QString, setter);
        QFETCH(QVariant, value);
        QFETCH(QString, property);
        QFETCH(Config, expected);
        UserDefaults defaults;
        ConfigStore store(defaults);
        SettingsFrame frame;
        frame.setConfigStore(&store);
        QSignalSpy announced(&store, &ConfigStore::configChanged);
        QSignalSpy changed(&frame, &SettingsFrame::changed);
        // Called the way QML calls them: by name, with the value QML holds.
        const QByteArray name = setter.toLatin1();
        // invokeMethod by name needs argument types that match the slot's signature. A bool
        // QVariant is therefore passed as bool and anything else as QString.
        const bool called = value.typeId() == QMetaType::Bool
            ? QMetaObject::invokeMethod(&frame, name.constData(), Q_ARG(bool, value.toBool()))
            : QMetaObject::invokeMethod(&frame, name.constData(), Q_ARG(QString, value.toString()));
        QVERIFY(called);
        QVERIFY(store.config() == expected);
        // A row whose expected config is the default has written nothing and must not announce.
        // Every other row announces exactly once.
        QCOMPARE(announced.count(), expected == Config() ? 0 : 1);
        if (!property.isEmpty()) {
            // The read-back is compared with the QVariant that went in, so menuIcon must read back
            // as the string "sun".
            QCOMPARE(frame.property(property.toLatin1().constData()), value);
            QCOMPARE(changed.count(), 1);
        }
    }

    // Columns are the autostart's starting state, the refusal text the fake gives (empty means it
    // accepts), the value asked for and what the frame then shows. In the refused row, switching
    // on fails and the switch reads false.
    void launchAtLoginShowsWhatTheDesktopKept_data()
    {
        QTest::addColumn<bool>("startsOn");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<bool>("wanted");
        QTest::addColumn<bool>("shown");
        QTest::newRow("switch on") << false << QString() << true << true;
        QTest::newRow("switch off") << true << QString() << false << false;
        QTest::newRow("refused: flips back") << false << QStringLiteral("no autostart folder")
                                             << true << false;
    }

    void launchAtLoginShowsWhatTheDesktopKept()
    {
        QFETCH(bool, startsOn);
        QFETCH(QString, refusal);
        QFETCH(bool, wanted);
        QFETCH(bool, shown);
        FakeAutostart autostart;
        autostart.enabled = startsOn;
        autostart.refusal = refusal;
        LoginItemEngine views(autostart);
        SettingsFrame frame;
        views.adopt(frame);
        QCOMPARE(frame.launchAtLogin(), startsOn);
        QSignalSpy changed(&frame, &SettingsFrame::launchAtLoginChanged);
        frame.setLaunchAtLogin(wanted);
        // The shown value is also compared with the fake's own state, so the frame must report
        // what the login item holds, not the value it was asked for.
        QCOMPARE(frame.launchAtLogin(), shown);
        QCOMPARE(autostart.enabled, shown);
        QVERIFY(changed.count() >= 1); // the switch re-reads, also after a refusal
    }

    // refreshLaunchAtLogin must pick up a change made to the login item outside the frame.
    void launchAtLoginReReadOnAppear()
    {
        FakeAutostart autostart;
        LoginItemEngine views(autostart);
        SettingsFrame frame;
        views.adopt(frame);
        QVERIFY(!frame.launchAtLogin());
        autostart.enabled = true; // switched on elsewhere, e.g. in the desktop's settings
        frame.refreshLaunchAtLogin();
        QVERIFY(frame.launchAtLogin());
    }

    // The language picked now is an empty QString for the system language; the one in force at
    // launch is nullopt for the system. A restart is pending whenever the two differ. "pt-br"
    // against "pt-BR" counts as a difference, so codes are not case-folded.
    void restartPending_data()
    {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<std::optional<QString>>("atLaunch");
        QTest::addColumn<bool>("pending");
        const std::optional<QString> system;
        QTest::newRow("system, launched with system") << QString() << system << false;
        QTest::newRow("French, launched with system") << "fr" << system << true;
        QTest::newRow("system, launched in French") << QString() << std::optional<QString>("fr") << true;
        QTest::newRow("French again") << "fr" << std::optional<QString>("fr") << false;
        QTest::newRow("other language") << "de" << std::optional<QString>("fr") << true;
        QTest::newRow("codes compared exactly") << "pt-br" << std::optional<QString>("pt-BR") << true;
    }

    void restartPending()
    {
        QFETCH(QString, picked);
        QFETCH(std::optional<QString>, atLaunch);
        QFETCH(bool, pending);
        QCOMPARE(languageRestartPending(picked, atLaunch), pending);
    }

    // init cleared the stored choice, so the launch snapshot is the system language. Choosing
    // French makes a restart pending and choosing the system again clears it. The stored selection
    // follows each step.
    void languageChoiceIsStoredAndShowsTheRestart()
    {
        AppLanguage::recordSelectionAtLaunch(); // nothing stored: the system's language
        SettingsFrame frame;
        QCOMPARE(frame.language(), QString());
        QVERIFY(!frame.restartPending());
        frame.setLanguage(QStringLiteral("fr"));
        QVERIFY(frame.restartPending());
        QCOMPARE(AppLanguage::selection(), std::optional<QString>(QStringLiteral("fr")));
        frame.setLanguage(QString());
        QVERIFY(!frame.restartPending());
        QCOMPARE(AppLanguage::selection(), std::nullopt);
        // The language list is expected to hold 12 entries.
        QCOMPARE(frame.languages()->count(), 12);
    }

    // For nullopt, lastCheckText gives the locale's fixed "never" text. For a time, only parts are
    // checked: the year, the 24-hour time, the day and the abbreviated month in German, and the
    // 12-hour time with PM in English.
    void lastCheckText()
    {
        const QLocale german(QStringLiteral("de_DE"));
        QCOMPARE(morvane::lastCheckText(std::nullopt, german), QStringLiteral("Noch nie"));
        const QDateTime when(QDate(2026, 3, 7), QTime(14, 5));
        const QString text = morvane::lastCheckText(when, german);
        QVERIFY2(text.contains(QStringLiteral("2026")) && text.contains(QStringLiteral("14:05"))
                     && text.contains(QStringLiteral("7")) && text.contains(QStringLiteral("Mär")),
                 qPrintable(text));
        const QString english = morvane::lastCheckText(when, QLocale(QStringLiteral("en_US")));
        QVERIFY2(english.contains(QStringLiteral("Mar")) && english.contains(QStringLiteral("2:05"))
                     && english.contains(QStringLiteral("PM")),
                 qPrintable(english));
    }

    void copyPutsExactlyTheUrlOnTheClipboard()
    {
        // Seeded with other text, so a copy that failed would leave "earlier" and fail the
        // comparison.
        QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
        SettingsFrame::copyToClipboard(QStringLiteral("morvane://start?min=30"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("morvane://start?min=30"));
    }

    // Each row must make openUrl return false: empty text, words with no scheme, and a host with
    // an unclosed bracket.
    void invalidUrlsAreNotOpened_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("no scheme") << QStringLiteral("just words");
        QTest::newRow("broken") << QStringLiteral("http://[::1");
    }

    void invalidUrlsAreNotOpened()
    {
        QFETCH(QString, text);
        QVERIFY(!SettingsFrame::openUrl(text));
    }

    // The second example must be the 30-minute start URL. The icon model holds seven choices in a
    // fixed order, and symbolOf maps the stored name "sun" to its symbol.
    void urlExamplesAndMenuIcons()
    {
        SettingsFrame frame;
        const QVariantList examples = frame.urlExamples();
        QVERIFY(!examples.isEmpty());
        QCOMPARE(examples.at(1).toMap().value("url").toString(), QStringLiteral("morvane://start?min=30"));
        const ChoiceModel &icons = *frame.menuIcons();
        QCOMPARE(icons.count(), 7);
        QCOMPARE(icons.choices().first().symbol, QStringLiteral("cursorarrow.motionlines"));
        QCOMPARE(icons.choices().last().symbol, QStringLiteral("sun.max.fill"));
        QCOMPARE(icons.symbolOf(QStringLiteral("sun")), QStringLiteral("sun.max.fill"));
    }
};

QTEST_MAIN(TestSettingsFrame)
#include "test_settings_frame.moc"
