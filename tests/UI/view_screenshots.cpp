// Renders the popover in each state it can show, and each tab of the settings window, into
// PNG files, for people to look at:
//   view_screenshots <folder>
// in German; with MORVANE_LANG set to another of the catalogue's languages (fr, ja, pt_BR, …)
// in that language, into <folder>/<language>.
#include "UI/ViewEngine.h"
#include "UI/ZonePicker.h"
#include "UI/ZoneSelectView.h"
#include "ViewFixture.h"
#include "Model/UserDefaults.h"
#include "UI/RootViewLayout.h"
#include "support/fakes/FakeDisplayLayout.h"

#include <QDir>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTranslator>

#include <cstdio>
#include <memory>

using morvane::UserDefaults;
using morvane::test::ViewFixture;

namespace {

// One picture to take: the PNG file name inside the output folder, the state handed to the
// fixture, and the popover tab written to user defaults before the view is built. The tab is
// "motion" unless the entry names another.
struct Shot
{
    const char *file;
    // For popover shots this is passed to fixture.enterState. In settingsShots the second value is
    // instead the settings tab name, which main reads as shot.state.
    const char *state;
    const char *tab = "motion";
};

// Each entry is rendered in this order. The first entry also records the moves (see main), and one
// state can appear again with a different tab.
const Shot shots[] = {
    {"popover-off.png", "off"},
    {"popover-waiting.png", "waiting"},
    {"popover-active-deadline.png", "activeWithDeadline"},
    {"popover-paused-permission.png", "noPermission"},
    {"popover-paused-locked.png", "screenLocked"},
    {"popover-paused-asleep.png", "systemAsleep"},
    {"popover-paused-apps.png", "appCondition"},
    {"popover-no-permission.png", "offWithoutPermission"},
    {"popover-schedule.png", "activeWithDeadline", "schedule"},
    {"popover-rules.png", "waiting", "rules"},
    {"popover-stats.png", "waiting", "stats"},
    {"popover-stats-empty.png", "off", "stats"},
};

// What the tabs show: an auto-stop, watched applications with the battery rule, a week of use.
void prepareTab(ViewFixture &fixture, const Shot &shot)
{
    const QString tab = QString::fromLatin1(shot.tab);
    // The popover opens on whichever tab is stored under its layout key, so this must be written
    // before the view is created.
    morvane::UserDefaults().setValue(morvane::RootViewLayout::popover().key, tab);
    // The config is copied, changed only for the schedule and rules tabs, and written back once by
    // setConfig below.
    morvane::Config config = fixture.configStore().config();
    if (tab == QLatin1String("schedule")) {
        config.autoStopEnabled = true;
        config.autoStopMode = morvane::AutoStopMode::after;
        config.autoStopAfter = {2, 30};
        config.scheduleStart = {8, 30};
        config.scheduleEnd = {17, 45};
    } else if (tab == QLatin1String("rules")) {
        config.appRuleEnabled = true;
        config.batteryRuleEnabled = true;
        config.batteryThreshold = 25;
        // Each application is launched in the fixture and also added to appRuleApps with an empty
        // third member, so the rules tab shows watched applications that the fixture has running.
        for (const auto &[id, name] : {std::pair{"org.mozilla.firefox", "Firefox"},
                                       std::pair{"com.slack.Slack", "Slack"},
                                       std::pair{"us.zoom.Zoom", "Zoom"}}) {
            fixture.launchApp(QString::fromLatin1(id), QString::fromLatin1(name));
            config.appRuleApps.append({QString::fromLatin1(id), QString::fromLatin1(name), {}});
        }
    }
    fixture.configStore().setConfig(config);
    // The empty stats picture clears the history. The other stats picture adds a week of awake
    // time on top of whatever the fixture already holds.
    if (tab == QLatin1String("stats") && QLatin1String(shot.state) == QLatin1String("off"))
        qobject_cast<morvane::StatsStore *>(fixture.statsObject())->resetHistory();
    else if (tab == QLatin1String("stats")) {
        // Hours for each day. Index i is added with 6 - i as its second argument, so 3.2 h (11520
        // s) goes in with 6 and 2.4 h (8640 s) with 0. The zero day adds 0 seconds.
        const double hours[] = {3.2, 5.5, 0, 7.25, 4.1, 1.5, 2.4};
        for (int i = 0; i < 7; ++i)
            fixture.addAwake(hours[i] * 3600, 6 - i);
    }
}

// The Shot fields are reused here: the second value is the settings tab name and the tab member is
// unused.
const Shot settingsShots[] = {
    {"settings-general.png", "general"},
    {"settings-panel.png", "menuBar"},
    {"settings-automation.png", "automation"},
    {"settings-about.png", "about"},
};

// Shows a root view in a window of its preferred size, waits for it to settle and saves it.
bool shoot(QQuickItem &view, const QString &path)
{
    // The window is local, so the view is taken off its content item before returning. The
    // caller's unique_ptr still holds the item after the window is gone.
    QQuickWindow window;
    // Any area the view does not paint stays transparent in the saved PNG.
    window.setColor(Qt::transparent);
    view.setParentItem(window.contentItem());
    QMetaObject::invokeMethod(&view, "appeared");
    // Sizes both the item and the window to the view's implicit size. Because it is connected to
    // implicitHeightChanged, the window keeps following the content while it settles, until the
    // grab.
    auto fit = [&] {
        view.setSize({view.implicitWidth(), view.implicitHeight()});
        window.resize(int(view.implicitWidth()), int(view.implicitHeight()));
    };
    QObject::connect(&view, &QQuickItem::implicitHeightChanged, &window, fit);
    fit();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    QTest::qWait(700); // layout, the height measurement and the fades settle
    const QImage image = window.grabWindow();
    view.setParentItem(nullptr);
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// A desktop to draw the zone over: a gradient wallpaper with a grid, so the picture beneath the
// dimming is easy to recognise.
class Wallpaper final : public QRasterWindow
{
protected:
    // Draws a diagonal gradient from the top-left to the bottom-right corner, with white lines at
    // alpha 60 every 80 pixels in both directions.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QLinearGradient gradient(0, 0, width(), height());
        gradient.setColorAt(0, QColor(0x2b, 0x5f, 0xa8));
        gradient.setColorAt(1, QColor(0xe0, 0x8a, 0x3c));
        p.fillRect(QRect(QPoint(), size()), gradient);
        p.setPen(QColor(255, 255, 255, 60));
        for (int x = 0; x < width(); x += 80)
            p.drawLine(x, 0, x, height());
        for (int y = 0; y < height(); y += 80)
            p.drawLine(0, y, width(), y);
    }
};

bool saveScreen(const QString &path)
{
    // Grabbing window 0 takes the whole primary screen, so the picture shows the wallpaper, the
    // overlay and the tab as the X server composes them.
    const QImage image = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: [MORVANE_LANG=<language>] view_screenshots <folder>\n");
        return 2;
    }
    // Without MORVANE_LANG the language is German. The catalogue is loaded from
    // :/i18n/morvane_<language>.qm, and the program exits with 2 if it is missing.
    const QString language = qEnvironmentVariable("MORVANE_LANG", QStringLiteral("de"));
    QTranslator catalogue;
    if (!catalogue.load(QStringLiteral(":/i18n/morvane_%1.qm").arg(language))) {
        std::fprintf(stderr, "no catalogue for the language %s\n", qPrintable(language));
        return 2;
    }
    QCoreApplication::installTranslator(&catalogue);
    // Sets the default locale to the same language, so numbers and dates are formatted to match
    // the translated texts.
    QLocale::setDefault(QLocale(language));
    QString folderPath = QString::fromLocal8Bit(argv[1]);
    // German pictures go straight into the folder; any other language goes into a subfolder, e.g.
    // "shots" with fr becomes "shots/fr".
    if (language != QLatin1StringView("de"))
        folderPath += u'/' + language;
    const QDir folder(folderPath);
    QDir().mkpath(folder.absolutePath());

    ViewFixture fixture;
    QQmlEngine &engine = fixture.viewEngine();
    for (const Shot &shot : shots) {
        fixture.enterState(QString::fromLatin1(shot.state));
        // Recorded only before the first shot, so the moves are added once rather than once per
        // state.
        if (&shot == &shots[0])
            fixture.recordMoves(37);
        // Switched on for every popover shot, before prepareTab makes its own changes to the
        // config.
        fixture.setConfigValue(QStringLiteral("scheduleEnabled"), true);
        prepareTab(fixture, shot);
        fixture.advance(2); // the card's countdowns run a little from the switch-on

        // Creates the popover with the four objects it is given. If the view cannot be created or
        // cannot be saved, the program exits with 1.
        std::unique_ptr<QQuickItem> view(morvane::createRootView(
            engine, QStringLiteral("PopoverView"),
            {{QStringLiteral("configStore"), QVariant::fromValue(fixture.configStoreObject())},
             {QStringLiteral("engine"), QVariant::fromValue(fixture.engineObject())},
             {QStringLiteral("stats"), QVariant::fromValue(fixture.statsObject())},
             {QStringLiteral("host"), QVariant::fromValue(fixture.hostObject())}}));
        if (!view || !shoot(*view, folder.filePath(QString::fromLatin1(shot.file))))
            return 1;
        // Released at the end of each pass, so only one popover exists at a time.
        view.reset();
    }

    // The settings pictures are taken switched off and without permission.
    fixture.enterState(QStringLiteral("off"));
    fixture.setPermission(false);
    for (const Shot &shot : settingsShots) {
        // Selects the settings tab through user defaults before the view is built, in the same way
        // prepareTab selects a popover tab.
        UserDefaults().setValue(morvane::RootViewLayout::settings().key, QString::fromLatin1(shot.state));
        std::unique_ptr<QQuickItem> view(morvane::createRootView(
            engine, QStringLiteral("SettingsView"),
            {{QStringLiteral("configStore"), QVariant::fromValue(fixture.configStoreObject())},
             {QStringLiteral("engine"), QVariant::fromValue(fixture.engineObject())},
             {QStringLiteral("host"), QVariant::fromValue(fixture.hostObject())}}));
        if (!view || !shoot(*view, folder.filePath(QString::fromLatin1(shot.file))))
            return 1;
    }

    // The motion tab alone at its full height, with a zone and the extra actions switched on.
    morvane::test::FakeDisplayLayout &displays = fixture.displays();
    // Starts again from the default display list, then makes the first display's bounds match the
    // primary screen. The zone's fractions then fall onto the real screen that gets grabbed.
    displays.list = morvane::test::FakeDisplayLayout().list;
    displays.list.first().bounds = QRectF(QGuiApplication::primaryScreen()->geometry());
    morvane::ZonePicker &picker = fixture.zonePicker();
    fixture.enterState(QStringLiteral("off"));
    fixture.setConfigValue(QStringLiteral("zone"), QVariant::fromValue(morvane::ZoneConfig{
        displays.list.first().uuid, 0.5, 0.1, 0.45, 0.6}));
    fixture.setConfigValue(QStringLiteral("zoneEnabled"), true);
    fixture.setConfigValue(QStringLiteral("clickCount"), 2);
    fixture.setConfigValue(QStringLiteral("keyPressEnabled"), true);
    // This window is reused below to sit over the wallpaper while the zone is picked.
    QQuickWindow window;
    window.setColor(QColor(0xf2, 0xf2, 0xf2));
    std::unique_ptr<QQuickItem> tab(morvane::createRootView(
        engine, QStringLiteral("MotionTab"),
        {{QStringLiteral("configStore"), QVariant::fromValue(fixture.configStoreObject())}}));
    if (!tab)
        return 1;
    tab->setParentItem(window.contentItem());
    // As in the popover: its width less a margin of 14 on each side.
    const int popoverWidth = int(morvane::RootViewLayout::popover().width);
    // With a popover width of 360, the tab would be 332 wide and the window 28 taller than the
    // tab.
    tab->setPosition({14, 14});
    tab->setWidth(popoverWidth - 28);
    window.resize(popoverWidth, int(tab->implicitHeight()) + 28);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QTest::qWait(400);
    // Resized again because the tab's implicit height can change once its layout has settled; the
    // second wait lets the larger window repaint.
    window.resize(popoverWidth, int(tab->implicitHeight()) + 28);
    QTest::qWait(300);
    const QString path = folder.filePath(QStringLiteral("popover-motion-tab.png"));
    if (!window.grabWindow().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("%s\n", qPrintable(path));

    // The zone picker over that desktop as the X server shows it without a compositing
    // manager: the stored zone, a drag under way and the hint, over the screen's own picture.
    Wallpaper wallpaper;
    // Bypassing the window manager leaves the wallpaper frameless and lets it cover the whole
    // primary screen.
    wallpaper.setFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    wallpaper.setGeometry(QGuiApplication::primaryScreen()->geometry());
    wallpaper.show();
    window.setFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    window.setPosition(120, 120);
    // Hidden and shown again so that the new flags take effect on a window that is already mapped.
    window.hide();
    window.show();
    if (!QTest::qWaitForWindowExposed(&wallpaper) || !QTest::qWaitForWindowExposed(&window))
        return 1;
    // Raised so the tab sits above the full-screen wallpaper.
    window.raise();
    QTest::qWait(500);
    // Starts from the stored zone, with a callback that ignores the result.
    picker.begin(fixture.configStore().config().zone, [](const std::optional<morvane::ZoneConfig> &) {});
    // Waits until the picker has created its overlay windows; the overlay used is the first one.
    if (!QTest::qWaitFor([&] { return !picker.windows().isEmpty(); }))
        return 1;
    morvane::ZoneSelectView *overlay = picker.windows().first();
    if (!QTest::qWaitForWindowExposed(overlay))
        return 1;
    // Presses at (80, 500) and moves to (420, 700) without releasing, so a 340 by 200 drag is
    // still under way when the screen is grabbed.
    QTest::mousePress(overlay, Qt::LeftButton, {}, QPoint(80, 500));
    QTest::mouseMove(overlay, QPoint(420, 700));
    QTest::qWait(400);
    if (!saveScreen(folder.filePath(QStringLiteral("zone-picker-nocomp.png"))))
        return 1;
    // Escape ends the picking after the screen has been saved.
    QTest::keyClick(overlay, Qt::Key_Escape);
    return 0;
}
