// The logic behind the schedule, rules and statistics tabs, on a real engine and stores.
#include "Core/Fmt.h"
#include "UI/RulesTabModel.h"
#include "UI/ScheduleTabModel.h"
#include "UI/StatsTabModel.h"
#include "UI/ViewEngine.h"
#include "ViewFixture.h"

#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

using namespace morvane;
using morvane::test::FakeRunningApplications;
using morvane::test::ViewFixture;

namespace {

// Wraps a brace list as QList<int>. In the schedule rows, 2 to 6 are the workday preset and 1 to 7
// are every day.
QList<int> days(std::initializer_list<int> numbers)
{
    return QList<int>(numbers);
}

// Builds a desktop entry whose path follows its id under the applications folder. Passing regular
// as false marks an entry the running-apps list must drop.
DesktopApplication desktopApp(const QString &id, const QString &name, bool regular = true)
{
    DesktopApplication app;
    app.id = id;
    app.name = name;
    app.path = QStringLiteral("/usr/share/applications/%1.desktop").arg(id);
    app.regular = regular;
    return app;
}

// Makes one dated stats entry per value, on consecutive days from a Monday at midnight. Only the
// awake seconds are set; the other two counters stay 0.
QList<StatsStore::DatedStats> week(const QList<double> &awakeSeconds)
{
    QList<StatsStore::DatedStats> out;
    const QDate monday(2026, 3, 2);
    for (int i = 0; i < awakeSeconds.size(); ++i)
        out.append({QDateTime(monday.addDays(i), QTime(0, 0)), DayStats{awakeSeconds[i], 0, 0}});
    return out;
}

} // namespace

class TestTabModels : public QObject
{
    Q_OBJECT

private:
    // Built once in initTestCase and reset before each test, so every test starts from clean
    // stores.
    std::unique_ptr<ViewFixture> fixture;

private slots:
    void initTestCase()
    {
        // Set before the fixture is built, so the German texts expected below apply. The test that
        // switches locale sets German back.
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        fixture = std::make_unique<ViewFixture>();
    }
    void init() { fixture->reset(); }
    void cleanupTestCase() { fixture.reset(); }

    // Schedule

    void windowHint_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("hint");
        QTest::newRow("same start and end") << 9 * 60 << 9 * 60 << "Ganztägig";
        QTest::newRow("over midnight") << 22 * 60 << 6 * 60 << "Über Mitternacht";
        QTest::newRow("one minute back") << 9 * 60 + 5 << 9 * 60 << "Über Mitternacht";
        QTest::newRow("a working day") << 9 * 60 << 18 * 60 << "";
        QTest::newRow("the whole day but five minutes") << 0 << 23 * 60 + 55 << "";
    }

    void windowHint()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, hint);
        // Minutes are split into hour and minute, so 9 * 60 + 5 = 545 becomes {9, 5}.
        QCOMPARE(ScheduleTexts::windowHint({start / 60, start % 60}, {end / 60, end % 60}), hint);
    }

    // With no running deadline, the summary comes from the settings. "at" shows the stop time with
    // two-digit hour and minute. "after" with zero minutes asks for a duration; otherwise it shows
    // the Fmt duration after a line break.
    void summaryFromTheSettings_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("summary");
        QTest::newRow("at 18:00") << int(AutoStopMode::at) << 18 * 60 << "Stoppt um 18:00";
        QTest::newRow("at 7:05, two digits each") << int(AutoStopMode::at) << 7 * 60 + 5
                                                  << "Stoppt um 07:05";
        QTest::newRow("at midnight") << int(AutoStopMode::at) << 0 << "Stoppt um 00:00";
        QTest::newRow("after nothing") << int(AutoStopMode::after) << 0 << "Dauer wählen";
        QTest::newRow("after 2 h") << int(AutoStopMode::after) << 120
                                   << "Stoppt nach\n" + Fmt::duration({2, 0});
        QTest::newRow("after 1:30") << int(AutoStopMode::after) << 90
                                    << "Stoppt nach\n" + Fmt::duration({1, 30});
    }

    void summaryFromTheSettings()
    {
        QFETCH(int, mode);
        QFETCH(int, minutes);
        QFETCH(QString, summary);
        const TimeOfDay time{minutes / 60, minutes % 60};
        // The same time is passed as both the at and the after value, so whichever mode is chosen
        // sees it.
        QCOMPARE(ScheduleTexts::summary(std::nullopt, AutoStopMode(mode), time, time), summary);
    }

    // US English's short time is asserted to differ from 18:30. A live deadline therefore shows in
    // the locale's short format, while the configured time keeps the fixed 24-hour text. German is
    // restored afterwards for the other tests.
    void summaryStopTimeIgnoresTheLocaleButTheDeadlineFollowsIt()
    {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        const QDateTime deadline(QDate(2026, 3, 2), QTime(18, 30));
        const QString shortTime = QLocale().toString(QTime(18, 30), QLocale::ShortFormat);
        QVERIFY(shortTime != QLatin1String("18:30"));
        QCOMPARE(ScheduleTexts::summary(deadline, AutoStopMode::at, {18, 0}, {2, 0}),
                 "Stoppt um " + shortTime);
        QCOMPARE(ScheduleTexts::summary(std::nullopt, AutoStopMode::at, {18, 0}, {2, 0}),
                 QStringLiteral("Stoppt um 18:00"));
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    }

    // The tab is set up and then the engine is started. With auto-stop on, the summary shows the
    // running session's stop, but a zero "after" stays the prompt. With auto-stop off, it still
    // reads the settings.
    void summaryShowsTheRunningSessionsStop_data()
    {
        QTest::addColumn<bool>("autoStop");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("summary");
        // An empty summary: two hours from the switch-on, in the short time style.
        QTest::newRow("after 2 h") << true << int(AutoStopMode::after) << 120 << QString();
        QTest::newRow("at 18:00") << true << int(AutoStopMode::at) << 18 * 60 << "Stoppt um 18:00";
        QTest::newRow("after nothing stays a prompt") << true << int(AutoStopMode::after) << 0
                                                      << "Dauer wählen";
        QTest::newRow("auto-stop off reads the settings") << false << int(AutoStopMode::at)
                                                          << 17 * 60 + 5 << "Stoppt um 17:05";
    }

    void summaryShowsTheRunningSessionsStop()
    {
        QFETCH(bool, autoStop);
        QFETCH(int, mode);
        QFETCH(int, minutes);
        QFETCH(QString, summary);
        ScheduleTabModel model;
        model.setConfigStore(&fixture->configStore());
        model.setEngine(&fixture->engine());
        model.setAutoStopEnabled(autoStop);
        model.setAutoStopMode(mode == int(AutoStopMode::at) ? "at" : "after");
        model.setAutoStopMinutes(minutes);
        // For the empty row, the expected text is the fixture clock's now plus 7200 s, the two
        // hours, in the locale's short time.
        if (summary.isEmpty())
            summary = "Stoppt um "
                      + QLocale().toString(fixture->clock().now().addSecs(7200).time(),
                                           QLocale::ShortFormat);

        QSignalSpy changed(&model, &ScheduleTabModel::changed);
        // start gets an empty optional, and changed must fire so the view learns of the running
        // session.
        fixture->engine().start(std::optional<double>());
        QVERIFY(changed.count() > 0);
        QCOMPARE(model.summary(), summary);
        fixture->engine().stop();
        // After stopping, the two-hour row must go back to the settings text.
        if (mode == int(AutoStopMode::after) && minutes == 120)
            QCOMPARE(model.summary(), "Stoppt nach\n" + Fmt::duration({2, 0}));
    }

    // Five setters give five announcements, each writing one field. The 22:30 to 6:00 window then
    // yields the over-midnight hint.
    void eachControlWritesItsOneField()
    {
        ScheduleTabModel model;
        model.setConfigStore(&fixture->configStore());
        QSignalSpy assigned(&fixture->configStore(), &ConfigStore::configChanged);
        Config expected = fixture->configStore().config();

        model.setScheduleEnabled(true);
        expected.scheduleEnabled = true;
        QCOMPARE(fixture->configStore().config(), expected);
        model.setScheduleStart(22 * 60 + 30);
        expected.scheduleStart = {22, 30};
        model.setScheduleEnd(6 * 60);
        expected.scheduleEnd = {6, 0};
        model.setScheduleDays(days({2, 3, 4, 5}));
        // The expected days go through setScheduleDayNumbers, so the comparison uses Config's own
        // encoding of days.
        expected.setScheduleDayNumbers({2, 3, 4, 5});
        model.setAutoStopEnabled(true);
        expected.autoStopEnabled = true;
        QCOMPARE(fixture->configStore().config(), expected);
        QCOMPARE(assigned.count(), 5);
        QCOMPARE(model.windowHint(), QStringLiteral("Über Mitternacht"));
    }

    // The dial shows autoStopAt in "at" mode and autoStopAfter in "after" mode, which reads 120
    // here. The 45 minutes written in "after" mode land in autoStopAfter as 0:45, and autoStopAt
    // keeps 19:15. Switching back shows 19 * 60 + 15 = 1155 again. An unknown mode name writes
    // nothing.
    void theAutoStopDialFollowsTheMode()
    {
        ScheduleTabModel model;
        model.setConfigStore(&fixture->configStore());
        QCOMPARE(model.autoStopMode(), QStringLiteral("at"));
        model.setAutoStopMinutes(19 * 60 + 15);
        model.setAutoStopMode("after");
        QCOMPARE(model.autoStopMinutes(), 120);
        model.setAutoStopMinutes(45);
        const Config config = fixture->configStore().config();
        QCOMPARE(config.autoStopAt, (TimeOfDay{19, 15}));
        QCOMPARE(config.autoStopAfter, (TimeOfDay{0, 45}));
        model.setAutoStopMode("at");
        QCOMPARE(model.autoStopMinutes(), 19 * 60 + 15);

        QSignalSpy assigned(&fixture->configStore(), &ConfigStore::configChanged);
        model.setAutoStopMode("sometime");
        QCOMPARE(assigned.count(), 0);
    }

    // A preset is active only on an exact match: 2 to 6 for workdays, all seven for every day. A
    // subset or an empty set matches neither.
    void presetsMatchTheWholeSetOfDays_data()
    {
        QTest::addColumn<QList<int>>("chosen");
        QTest::addColumn<bool>("workdays");
        QTest::addColumn<bool>("everyDay");
        QTest::newRow("Monday to Friday") << days({2, 3, 4, 5, 6}) << true << false;
        QTest::newRow("all seven") << days({1, 2, 3, 4, 5, 6, 7}) << false << true;
        QTest::newRow("Monday to Thursday") << days({2, 3, 4, 5}) << false << false;
        QTest::newRow("none") << days({}) << false << false;
    }

    void presetsMatchTheWholeSetOfDays()
    {
        QFETCH(QList<int>, chosen);
        QFETCH(bool, workdays);
        QFETCH(bool, everyDay);
        ScheduleTabModel model;
        model.setConfigStore(&fixture->configStore());
        model.setScheduleDays(chosen);
        QCOMPARE(model.workdaysActive(), workdays);
        QCOMPARE(model.everyDayActive(), everyDay);
    }

    // Starting from {1, 7}, each preset replaces the whole set in one write, so two presets give
    // exactly two announcements.
    void aPresetReplacesTheDaysInOneWrite()
    {
        ScheduleTabModel model;
        model.setConfigStore(&fixture->configStore());
        model.setScheduleDays(days({1, 7}));
        QSignalSpy assigned(&fixture->configStore(), &ConfigStore::configChanged);
        model.chooseEveryDay();
        QCOMPARE(model.scheduleDays(), days({1, 2, 3, 4, 5, 6, 7}));
        model.chooseWorkdays();
        QCOMPARE(model.scheduleDays(), days({2, 3, 4, 5, 6}));
        QCOMPARE(assigned.count(), 2);
    }

    // Rules

    void runningAppsAreRegularOthersSortedByName()
    {
        // Kept are regular entries with an id, other than the program's own. An empty name falls
        // back to the id. The order ignores case, which puts the id-named entry first and the
        // lowercase z name last.
        const QList<DesktopApplication> running{
            desktopApp("org.zoom.Zoom", "zoom"),
            desktopApp("app.morvane.Morvane", "Morvane"),
            desktopApp("org.example.Tray", "Tray helper", false),
            desktopApp("", "No id"),
            desktopApp("com.slack.Slack", "Slack"),
            desktopApp("org.example.Nameless", ""),
            desktopApp("com.example.slack2", "slack"),
            desktopApp("ms.Teams", "Teams"),
        };
        QStringList ids;
        for (const WatchedApp &app : RulesLogic::runningApps(running))
            ids.append(app.bundleID + "=" + app.name);
        QCOMPARE(ids, (QStringList{"org.example.Nameless=org.example.Nameless",
                                   "com.slack.Slack=Slack", "com.example.slack2=slack",
                                   "ms.Teams=Teams", "org.zoom.Zoom=zoom"}));
    }

    // The first add writes twice, once for the list and once to switch the rule on. A second add
    // of the same id, under another name, writes nothing, leaves the rule off and keeps the first
    // name.
    void addingAppendsOnceAndSwitchesTheRuleOn()
    {
        RulesTabModel model;
        model.setConfigStore(&fixture->configStore());
        QSignalSpy assigned(&fixture->configStore(), &ConfigStore::configChanged);
        model.add("com.slack.Slack", "Slack", "/usr/share/applications/com.slack.Slack.desktop");
        QCOMPARE(assigned.count(), 2);
        QVERIFY(fixture->configStore().config().appRuleEnabled);

        model.setAppRuleEnabled(false);
        assigned.clear();
        model.add("com.slack.Slack", "Slack again", "");
        QCOMPARE(assigned.count(), 0);
        QVERIFY(!fixture->configStore().config().appRuleEnabled);

        model.add("ms.Teams", "Teams", "");
        const auto apps = fixture->configStore().config().appRuleApps;
        QCOMPARE(apps.size(), 2);
        QCOMPARE(apps[0].name, QStringLiteral("Slack"));
        QCOMPARE(apps[1].bundleID, QStringLiteral("ms.Teams"));
    }

    // remove drops every entry with the id, twins included, in one write. Emptying the list leaves
    // appRuleEnabled on.
    void removingDropsEveryEntryOfTheIdAndKeepsTheRule()
    {
        Config config = fixture->configStore().config();
        config.appRuleEnabled = true;
        config.appRuleApps = {{"a", "A", ""}, {"b", "B", ""}, {"a", "A twin", ""}, {"c", "C", ""}};
        fixture->configStore().setConfig(config);
        RulesTabModel model;
        model.setConfigStore(&fixture->configStore());
        QSignalSpy assigned(&fixture->configStore(), &ConfigStore::configChanged);
        model.remove("a");
        QCOMPARE(assigned.count(), 1);
        QCOMPARE(fixture->configStore().config().appRuleApps,
                 (QList<WatchedApp>{{"b", "B", ""}, {"c", "C", ""}}));
        model.remove("b");
        model.remove("c");
        QVERIFY(fixture->configStore().config().appRuleApps.isEmpty());
        QVERIFY(fixture->configStore().config().appRuleEnabled);
    }

    // addDesktopFiles resolves each path among the installed apps and keeps the pick order. It
    // skips a path no installed app has, and an app with an empty id. A trailing ".desktop" is cut
    // from the name, and the rule is switched on.
    void pickedDesktopFilesAreAddedInOrderSkippingOthers()
    {
        FakeRunningApplications apps;
        DesktopApplication editor = desktopApp("org.example.Editor", "Editor.desktop");
        DesktopApplication viewer = desktopApp("org.example.Viewer", "Viewer");
        DesktopApplication broken = desktopApp("", "Broken");
        broken.path = "/tmp/broken.desktop";
        apps.installed = {editor, viewer, broken};
        QQmlEngine engine;
        // The view context carries the fake apps; the adopted model looks up installed entries
        // there.
        provideViewContext(engine, ViewContext{&fixture->clock(), &apps});

        RulesTabModel model;
        QQmlEngine::setContextForObject(&model, engine.rootContext());
        model.setConfigStore(&fixture->configStore());
        model.addDesktopFiles({viewer.path, "/etc/passwd", broken.path, editor.path});
        const auto watched = fixture->configStore().config().appRuleApps;
        QCOMPARE(watched.size(), 2);
        QCOMPARE(watched[0], (WatchedApp{"org.example.Viewer", "Viewer", viewer.path}));
        QCOMPARE(watched[1], (WatchedApp{"org.example.Editor", "Editor", editor.path}));
        QVERIFY(fixture->configStore().config().appRuleEnabled);
    }

    // The rules list shows the icon the desktop gives for an application, found by its id or,
    // for an id the desktop no longer knows, by its stored desktop file.
    void applicationIconsComeFromTheDesktop_data()
    {
        // An image id is the app id, a slash, then the percent-encoded desktop file path, which is
        // empty for a lookup by id. The rows are a known id with an icon, an unknown id whose path
        // names a known app, and a known app without an icon.
        QTest::addColumn<QString>("imageID");
        QTest::addColumn<bool>("desktopIcon");
        const QString path = QUrl::toPercentEncoding("/usr/share/applications/org.example.Editor.desktop");
        QTest::newRow("by id") << "org.example.Editor/" << true;
        QTest::newRow("by desktop file") << "org.example.Gone/" + path << true;
        QTest::newRow("icon the desktop lacks") << "org.example.Viewer/" << false;
    }

    void applicationIconsComeFromTheDesktop()
    {
        QFETCH(QString, imageID);
        QFETCH(bool, desktopIcon);
        FakeRunningApplications apps;
        apps.installed = {desktopApp("org.example.Editor", "Editor"), desktopApp("org.example.Viewer", "Viewer")};
        QPixmap red(32, 32);
        red.fill(Qt::red);
        apps.icons.insert("org.example.Editor", QIcon(red));

        QQmlEngine engine;
        provideViewContext(engine, ViewContext{&fixture->clock(), &apps});
        RulesTabModel model;
        QQmlEngine::setContextForObject(&model, engine.rootContext());
        // Called by hand as QML would call it; after this call the "appicon" provider must be
        // installed.
        model.classBegin();
        auto *provider = dynamic_cast<QQuickImageProvider *>(engine.imageProvider("appicon"));
        QVERIFY(provider);
        QSize size;
        // Asked for 16×16, the red 32×32 icon must come back at that size. The centre pixel is red
        // only when the desktop's icon was used.
        const QImage image = provider->requestImage(imageID, &size, QSize(16, 16));
        QCOMPARE(size, QSize(16, 16));
        QCOMPARE(image.pixelColor(8, 8) == QColor(Qt::red), desktopIcon);
    }

    void batteryText_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("onBattery");
        QTest::addColumn<bool>("charging");
        QTest::addColumn<QString>("text");
        // Level 42 is shown as Fmt::percent(0.42) in every row with a battery.
        const QString pct = Fmt::percent(0.42);
        // No battery gives a fixed note. Otherwise the text shows the level and the power state,
        // and being on battery wins over charging.
        QTest::newRow("no battery") << false << 0 << false << false
                                    << "Kein Akku erkannt – die Regel greift nur auf Laptops.";
        QTest::newRow("on battery") << true << 42 << true << false
                                    << "Akku jetzt: " + pct + " · Akkubetrieb";
        QTest::newRow("on battery, charging") << true << 42 << true << true
                                              << "Akku jetzt: " + pct + " · Akkubetrieb";
        QTest::newRow("charging") << true << 42 << false << true << "Akku jetzt: " + pct + " · lädt";
        QTest::newRow("mains, full") << true << 42 << false << false
                                     << "Akku jetzt: " + pct + " · Netzteil";
    }

    void batteryText()
    {
        QFETCH(bool, present);
        QFETCH(int, level);
        QFETCH(bool, onBattery);
        QFETCH(bool, charging);
        QFETCH(QString, text);
        const auto status = present ? std::optional(BatteryStatus{level, onBattery, charging})
                                    : std::nullopt;
        QCOMPARE(RulesLogic::batteryText(status), text);
    }

    void thresholdWritesWholePercentAndShowsTheStoredValue()
    {
        RulesTabModel model;
        model.setConfigStore(&fixture->configStore());
        // 27.9 is stored as 27, cut rather than rounded, and the text is built from the stored
        // value.
        model.setBatteryThreshold(27.9);
        QCOMPARE(fixture->configStore().config().batteryThreshold, 27);
        QCOMPARE(model.thresholdText(), "unter " + Fmt::percent(0.27));
        QVERIFY(model.thresholdText().contains("27"));
    }

    // Statistics

    void chartScale_data()
    {
        // Columns are a week of awake seconds, the chart top in hours, its marks and whether the
        // week counts as empty. Days under a minute each count as empty, and the top is at least
        // 1. For example, 2 h gives a top of 2.5, 8 h gives 10 and 24 h gives 30, with marks 1, 5
        // or 10 hours apart.
        QTest::addColumn<QList<double>>("awake");
        QTest::addColumn<double>("top");
        QTest::addColumn<QList<double>>("marks");
        QTest::addColumn<bool>("empty");
        QTest::newRow("no days") << QList<double>{} << 1.0 << QList<double>{0, 1} << true;
        QTest::newRow("below a minute each") << QList<double>{59, 0, 30, 59.9, 0, 0, 12} << 1.0
                                             << QList<double>{0, 1} << true;
        QTest::newRow("one day of a minute") << QList<double>{0, 0, 60, 0, 0, 0, 0} << 1.0
                                             << QList<double>{0, 1} << false;
        QTest::newRow("largest 30 min") << QList<double>{1800, 600, 0, 0, 0, 0, 0} << 1.0
                                        << QList<double>{0, 1} << false;
        QTest::newRow("largest 2 h") << QList<double>{3600, 7200, 0, 0, 0, 0, 0} << 2.5
                                     << QList<double>{0, 1, 2} << false;
        QTest::newRow("largest 8 h") << QList<double>{8 * 3600.0, 0, 0, 0, 0, 0, 0} << 10.0
                                     << QList<double>{0, 5, 10} << false;
        QTest::newRow("a whole day") << QList<double>{86400, 0, 0, 0, 0, 0, 0} << 30.0
                                     << QList<double>{0, 10, 20, 30} << false;
    }

    void chartScale()
    {
        QFETCH(QList<double>, awake);
        QFETCH(double, top);
        QFETCH(QList<double>, marks);
        QFETCH(bool, empty);
        const auto days = week(awake);
        QCOMPARE(WeekChartLayout::domainTop(days), top);
        QCOMPARE(WeekChartLayout::marks(top), marks);
        QCOMPARE(WeekChartLayout::isEmpty(days), empty);
    }

    void markLabelsAreWholeHours()
    {
        const QLocale english(QStringLiteral("en_US"));
        QCOMPARE(WeekChartLayout::markLabel(2.0, english), QStringLiteral("2h"));
        QCOMPARE(WeekChartLayout::markLabel(2.9, english), QStringLiteral("2h"));
        QVERIFY(WeekChartLayout::markLabel(10.0).startsWith("10"));
        QVERIFY(WeekChartLayout::markLabel(std::nan("")).isEmpty());
    }

    void barsRunOldestFirstWithWeekdayTexts()
    {
        const QLocale german(QStringLiteral("de_DE"));
        const auto bars = WeekChartLayout::bars(week({0, 3600, 0, 0, 0, 0, 5400}), german);
        QCOMPARE(bars.size(), 7);
        QCOMPARE(bars[0].wideName, QStringLiteral("Montag"));
        QCOMPARE(bars[6].wideName, QStringLiteral("Sonntag"));
        QCOMPARE(bars[1].weekday, german.dayName(2, QLocale::ShortFormat));
        QCOMPARE(bars[1].hours, 1.0);
        QCOMPARE(bars[6].awakeText, Fmt::awake(5400, german));
        QSet<QString> labels;
        for (const auto &bar : bars)
            labels.insert(bar.weekday);
        QCOMPARE(labels.size(), 7);
    }

    void tabFiguresFollowTheStoreAndItsReset()
    {
        StatsStore &stats = *qobject_cast<StatsStore *>(fixture->statsObject());
        stats.resetHistory();
        StatsTabModel model;
        fixture->adopt(model);
        model.setStats(&stats);
        QVERIFY(model.isEmpty());
        QCOMPARE(model.streak(), 0);
        QCOMPARE(model.bars().size(), 7);

        const QDateTime now = fixture->clock().now();
        stats.addAwake(7200, now.addDays(-1));
        stats.addAwake(3600, now);
        stats.recordMove(now);
        stats.recordSession(now);
        // The store is flushed before the model's figures are read.
        stats.flush();
        QCOMPARE(model.movesToday(), 1);
        QCOMPARE(model.sessionsToday(), 1);
        QCOMPARE(model.streak(), 2);
        QCOMPARE(model.streakText(), QStringLiteral("2 Tage"));
        QCOMPARE(model.todayText(), Fmt::awakeShort(3600));
        QCOMPARE(model.weekText(), Fmt::awakeShort(10800));
        QVERIFY(!model.isEmpty());
        QCOMPARE(model.domainTop(), 2.5);
        const QVariantList bars = model.bars();
        QCOMPARE(bars[6].toMap()["fraction"].toDouble(), 1.0 / 2.5);
        QCOMPARE(bars[5].toMap()["fraction"].toDouble(), 2.0 / 2.5);

        QSignalSpy changed(&model, &StatsTabModel::changed);
        model.resetHistory();
        QVERIFY(changed.count() > 0);
        QVERIFY(model.isEmpty());
        QCOMPARE(model.movesToday(), 0);
        QCOMPARE(model.streak(), 0);
        QCOMPARE(model.todayText(), Fmt::awakeShort(0));
    }
};

// Application icons are pixmaps, which need the GUI.
QTEST_MAIN(TestTabModels)
#include "test_tab_models.moc"
