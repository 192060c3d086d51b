/*
 * Checks `StatusBarController`: its tray icon, label and tooltip, its refresh timer, the menu it
 * builds, the exported menu and the popover. Each test gets a fresh `EngineRig`, `TrayParts` and
 * bar from `init`, and `cleanup` destroys them in reverse order. Most tests first call
 * `install()`, handing the bar a `FakeStatusItem` that records what the bar sets on it. Refreshes
 * are made deterministic by stopping the bar's timer and announcing the unchanged config, followed
 * by one pass of the event loop.
 */
#include "App/ActionMenuItem.h"
#include "App/StatusBarController.h"
#include "Core/Fmt.h"
#include "Core/Symbols.h"
#include "EngineRig.h"
#include "Model/UserDefaults.h"
#include "TrayParts.h"
#include "System/Updater.h"
#include "support/DrawnColours.h"
#include "support/fakes/FakePanelStyleSignals.h"
#include "support/fakes/FakeStatusItem.h"

#include <QApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

using namespace morvane;
using namespace morvane::test;

namespace {

// One line per menu row: "text", "text [off]", "—" for a separator, "§text" for a section.
QStringList rows(const QMenu &menu)
{
    // Rows are read in menu order. A separator with empty text is a plain divider; one with text
    // is a section heading.
    QStringList out;
    for (const QAction *a : menu.actions()) {
        if (a->isSeparator())
            out << (a->text().isEmpty() ? QStringLiteral("—") : u'§' + a->text());
        else
            out << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" [off]"));
    }
    return out;
}

// Returns the first action whose text matches exactly, escaped ampersands included, or nullptr if
// no row has that text.
QAction *find(const QMenu &menu, const QString &text)
{
    for (QAction *a : menu.actions()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

// The heights a window has each time it is shown, and every height it takes while shown.
class ShownHeights final : public QObject
{
public:
    // The filter sees the window's events before the window itself does.
    explicit ShownHeights(QWindow *window)
        : m_window(window)
    {
        window->installEventFilter(this);
    }

    QList<int> atShow;
    QList<int> whileShown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // `atShow` reads the window's height at the moment it is shown; `whileShown` logs only
        // resizes that arrive while the window is visible.
        if (watched == m_window && event->type() == QEvent::Show)
            atShow << m_window->height();
        else if (watched == m_window && event->type() == QEvent::Resize && m_window->isVisible())
            whileShown << static_cast<QResizeEvent *>(event)->size().height();
        // Returning false lets every event pass on to the window unchanged.
        return false;
    }

private:
    QWindow *m_window;
};

QString clockTime(int h, int m)
{
    // Uses the same default locale and short format as the menu's time rows, so the expected text
    // matches the system's clock format.
    return QLocale().toString(QTime(h, m), QLocale::ShortFormat);
}

} // namespace

class TestStatusBar : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nothingBeforeInstall();
    void iconFollowsEngineAndChosenSymbol();
    void wiggleRunsThroughTheOffsets();
    void timerFollowsWhatIsShown_data();
    void timerFollowsWhatIsShown();
    void countdownLeadsTheTooltip();
    void pastDeadlineCountsDownZero();
    void statusImageShiftsTheSymbol();
    void everyPanelSymbolIsAThemeIconToo();
    void everyFrameHasItsThemeIcon();
    void panelColourTintsTheDrawnIcon_data();
    void panelColourTintsTheDrawnIcon();
    void iconAndMenuFollowTheDesktopsThemeSwitch_data();
    void iconAndMenuFollowTheDesktopsThemeSwitch();

    void menuRows_data();
    void menuRows();
    void menuItemsRunTheirCommands();
    void workdayEndReadAgainWhenChosen();
    void outsideTextMakesNoMnemonic();
    void menuIsBuiltFreshEachOpening();
    void ownMenuRunsTheShortcutsItShows_data();
    void ownMenuRunsTheShortcutsItShows();
    void exportedMenuWaitsForPanelsThatDoNotReadAhead_data();
    void exportedMenuWaitsForPanelsThatDoNotReadAhead();
    void exportedMenuFollowsTheUpdater();

    void popoverIsMadeOnFirstShowAndToggles();
    void popoverOpensAtItsContentsHeight_data();
    void popoverOpensAtItsContentsHeight();
    void rightOrControlClickClosesPopoverAndOpensMenu_data();
    void rightOrControlClickClosesPopoverAndOpensMenu();

private:
    // One pass of the event loop, so queued signals from the engine and store reach the bar before
    // the next check.
    void settle() { QCoreApplication::processEvents(); }
    // The running refresh timer stands still; refreshes come only from announcements.
    void holdTimer()
    {
        // Stops the bar's first `QTimer` child, so the 250 ms refresh cannot step the wiggle
        // between a test's checks.
        if (auto *t = m_bar->findChild<QTimer *>())
            t->stop();
    }
    // Storing the config unchanged is enough for the bar to refresh once; the wiggle test relies
    // on each call advancing exactly one step.
    void announce() { m_rig->store.setConfig(m_rig->store.config()); settle(); }
    void install()
    {
        auto item = std::make_unique<FakeStatusItem>();
        // Keeps a raw pointer to the fake before ownership moves into the bar; it is valid only as
        // long as `m_bar` lives.
        m_item = item.get();
        m_bar->install(std::move(item));
    }

    FakeStatusItem *m_item = nullptr;

    // Declared before the bar, so it is destroyed after it; the bar is given its address in
    // `init`.
    FakePanelStyleSignals m_panelStyle;
    std::unique_ptr<EngineRig> m_rig;
    std::unique_ptr<TrayParts> m_parts;
    std::unique_ptr<StatusBarController> m_bar;
};

void TestStatusBar::init()
{
    m_rig = std::make_unique<EngineRig>();
    m_parts = std::make_unique<TrayParts>(*m_rig);
    m_bar = m_parts->makeBar(&m_panelStyle);
}

void TestStatusBar::cleanup()
{
    // The bar goes first, then the parts, then the rig, the reverse of how they are built from one
    // another.
    m_bar.reset();
    m_parts.reset();
    m_rig.reset();
}

void TestStatusBar::nothingBeforeInstall()
{
    // Before `install()`, no request has any effect: no popover, no menu, no icon key, and no
    // timer even while the engine runs.
    m_bar->showPopover();
    QVERIFY(!m_bar->popover().isCreated());
    m_bar->menuRequested(QPoint());
    QVERIFY(!m_bar->openMenu());
    m_rig->engine->start(std::optional<double>(600));
    settle();
    QVERIFY(m_bar->imageKey().isEmpty());
    QCOMPARE(m_bar->refreshInterval(), 0);
}

void TestStatusBar::iconFollowsEngineAndChosenSymbol()
{
    install();
    settle();
    // The image key is "symbol|offset". At rest, the inactive symbol has offset 0.
    QCOMPARE(m_bar->imageKey(), QStringLiteral("cursorarrow|0"));
    QCOMPARE(m_bar->accessibilityLabel(), QStringLiteral("Morvane aus"));
    QVERIFY(!m_item->icon.isNull());

    // With animation off, the active symbol stays at offset 0 instead of wiggling.
    m_rig->configure([](Config &c) { c.animateMenuIcon = false; });
    m_rig->engine->start(std::optional<double>());
    settle();
    QCOMPARE(m_bar->imageKey(), QStringLiteral("cursorarrow.motionlines|0"));
    QCOMPARE(m_bar->accessibilityLabel(), QStringLiteral("Morvane aktiv"));

    // The sun choice maps to one symbol while active and another while stopped.
    m_rig->configure([](Config &c) { c.menuIcon = MenuIcon::sun; });
    settle();
    QCOMPARE(m_bar->imageKey(), QStringLiteral("sun.max.fill|0"));
    m_rig->engine->stop();
    settle();
    QCOMPARE(m_bar->imageKey(), QStringLiteral("moon.zzz|0"));
    QCOMPARE(m_bar->accessibilityLabel(), QStringLiteral("Morvane aus"));
}

void TestStatusBar::wiggleRunsThroughTheOffsets()
{
    install();
    m_rig->startActive();
    settle();
    QCOMPARE(m_rig->engine->phaseKind(), JiggleEngine::PhaseKind::active);
    // Active with animation on refreshes every 250 ms.
    QCOMPARE(m_bar->refreshInterval(), 250);
    holdTimer();

    // From wherever it stands, each refresh takes the next offset of the swing.
    const double swing[] = {0, 0.6, 1, 0.6, 0, -0.6, -1, -0.6};
    int phase = m_bar->wigglePhase();
    // Ten steps wrap past the end of the eight-entry table: phase 7 is followed by phase 0.
    for (int i = 0; i < 10; ++i) {
        announce();
        phase = (phase + 1) % 8;
        QCOMPARE(m_bar->wigglePhase(), phase);
        QCOMPARE(m_bar->imageKey(),
                 StatusBarController::imageKey(QStringLiteral("cursorarrow.motionlines"), swing[phase]));
    }

    // Leaving the active phase puts the icon back at rest at once.
    m_rig->engine->stop();
    settle();
    // Stopping resets the phase to 0 and ends the timer, without waiting for a refresh.
    QCOMPARE(m_bar->wigglePhase(), 0);
    QCOMPARE(m_bar->imageKey(), QStringLiteral("cursorarrow|0"));
    QCOMPARE(m_bar->refreshInterval(), 0);
}

void TestStatusBar::timerFollowsWhatIsShown_data()
{
    QTest::addColumn<bool>("animate");
    QTest::addColumn<bool>("countdown");
    QTest::addColumn<bool>("deadline");
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("titleShown");
    // Animation sets the 250 ms interval whatever else is shown. Without it, a countdown with a
    // deadline ticks every 1000 ms, and otherwise there is no timer.
    QTest::newRow("wiggle wins") << true << true << true << 250 << true;
    // The countdown is on but there is no deadline, so no title is shown.
    QTest::newRow("wiggle without deadline") << true << true << false << 250 << false;
    QTest::newRow("countdown only") << false << true << true << 1000 << true;
    QTest::newRow("countdown off") << false << false << true << 0 << false;
    // A countdown cannot run without a deadline, so this case has neither a timer nor a title.
    QTest::newRow("nothing to show") << false << true << false << 0 << false;
}

void TestStatusBar::timerFollowsWhatIsShown()
{
    QFETCH(bool, animate);
    QFETCH(bool, countdown);
    QFETCH(bool, deadline);
    QFETCH(int, interval);
    QFETCH(bool, titleShown);
    install();
    m_rig->configure([&](Config &c) {
        c.animateMenuIcon = animate;
        c.showMenuBarCountdown = countdown;
    });
    // The deadline is 1800 seconds ahead, or none at all.
    m_rig->startActive(deadline ? std::optional<double>(1800) : std::nullopt);
    settle();
    QCOMPARE(m_bar->refreshInterval(), interval);
    QCOMPARE(!m_bar->title().isEmpty(), titleShown);
    if (!animate)
        QCOMPARE(m_bar->wigglePhase(), 0);
}

void TestStatusBar::countdownLeadsTheTooltip()
{
    install();
    m_rig->configure([](Config &c) { c.animateMenuIcon = false; });
    m_rig->engine->start(std::optional<double>(1800));
    settle();
    // 1800 seconds reads as 30:00.
    QCOMPARE(m_bar->title(), QStringLiteral("30:00"));
    // The tooltip's time comes from the engine's effective deadline in local time, in the same
    // short format the bar uses.
    const QString end = QLocale().toString(m_rig->engine->effectiveDeadline()->toLocalTime().time(),
                                           QLocale::ShortFormat);
    const QString running = QStringLiteral("Läuft bis %1\nMorvane aktiv").arg(end);
    QCOMPARE(m_item->toolTip, running);

    // The seconds run in the label; the tooltip stays as it is.
    m_rig->clock.advance(61);
    announce();
    // 1800 - 61 = 1739 seconds, which is 28 minutes and 59 seconds.
    QCOMPARE(m_bar->title(), QStringLiteral("28:59"));
    QCOMPARE(m_item->label, QStringLiteral("28:59"));
    QCOMPARE(m_item->toolTip, running);

    // With the countdown off, the title empties and the tooltip and accessible name hold only the
    // state.
    m_rig->configure([](Config &c) { c.showMenuBarCountdown = false; });
    settle();
    QCOMPARE(m_bar->title(), QString());
    QCOMPARE(m_item->toolTip, QStringLiteral("Morvane aktiv"));
    QCOMPARE(m_item->accessibleName, QStringLiteral("Morvane aktiv"));
}

void TestStatusBar::pastDeadlineCountsDownZero()
{
    install();
    m_rig->configure([](Config &c) { c.animateMenuIcon = false; });
    m_rig->engine->start(std::optional<double>(60));
    settle();
    m_rig->clock.advance(90); // the engine has not ticked past it yet
    announce();
    // The session has 60 seconds but 90 have passed, so the title is clamped to 0:00 rather than
    // showing a negative time.
    QCOMPARE(m_bar->title(), QStringLiteral("0:00"));
}

void TestStatusBar::statusImageShiftsTheSymbol()
{
    // The mean column of the drawn pixels moves right with a positive offset, left with a
    // negative one.
    auto centre = [](double offset) {
        const QImage img = StatusBarController::statusImage(QStringLiteral("bolt.fill"), offset,
                                                            Qt::black)
                               .pixmap(48, 48)
                               .toImage();
        double sum = 0, weight = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const int a = qAlpha(img.pixel(x, y));
                sum += a * x;
                weight += a;
            }
        return sum / weight;
    };
    const double rest = centre(0);
    // A full offset of ±1 moves the mean by more than 1.5 pixels at this size; 0.6 moves it less
    // than a full offset does.
    QVERIFY(centre(1) > rest + 1.5);
    QVERIFY(centre(-1) < rest - 1.5);
    QVERIFY(std::abs(centre(0.6) - rest) < std::abs(centre(1) - rest));
    // An unknown symbol name gives a null icon.
    QVERIFY(StatusBarController::statusImage(QStringLiteral("no.such"), 0, Qt::black).isNull());
}

void TestStatusBar::everyPanelSymbolIsAThemeIconToo()
{
    // Installed from the build's data folder, every step of the wiggle too; each must exist
    // and draw what statusImage() draws: the same place and size, whichever a panel shows.
    const QString folder = qEnvironmentVariable("MORVANE_BINARY_DIR") + QStringLiteral("/data/symbolic/");
    const QMetaEnum icons = QMetaEnum::fromType<MenuIcon>();
    QVERIFY(icons.keyCount() > 0);
    constexpr int size = 48;
    // Column and row bounds of the pixels at least half covered.
    auto bounds = [](const QImage &image) {
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) >= 128)
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    // Checks every `MenuIcon` value, both inactive and active, at every wiggle offset.
    for (int i = 0; i < icons.keyCount(); ++i) {
        for (bool active : {false, true}) {
            const QString symbol = morvane::symbol(MenuIcon(icons.value(i)), active);
            for (double offset : StatusBarController::wiggleTable) {
                const QString name = StatusBarController::themeIconName(symbol, offset);
                QVERIFY2(name.endsWith(QLatin1String("-symbolic")), qPrintable(name));
                QSvgRenderer file(folder + name + QStringLiteral(".svg"));
                QVERIFY2(file.isValid(), qPrintable(name));
                QImage themed(size, size, QImage::Format_ARGB32);
                themed.fill(Qt::transparent);
                QPainter painter(&themed);
                // `render()` draws the whole SVG into the painter's viewport, here the full 48×48
                // image, just as `statusImage` is rendered at 48×48.
                file.render(&painter);
                painter.end();
                const QRect named = bounds(themed);
                const QRect drawn = bounds(StatusBarController::statusImage(symbol, offset, Qt::black)
                                               .pixmap(size, size)
                                               .toImage());
                QVERIFY2(!named.isEmpty(), qPrintable(name));
                // Each of the four edges of the two boxes may differ by at most one pixel.
                for (int edge = 0; edge < 4; ++edge) {
                    const int a[] = {named.left(), named.top(), named.right(), named.bottom()};
                    const int b[] = {drawn.left(), drawn.top(), drawn.right(), drawn.bottom()};
                    QVERIFY2(std::abs(a[edge] - b[edge]) <= 1,
                             qPrintable(name + u' ' + QDebug::toString(named) + u' ' + QDebug::toString(drawn)));
                }
            }
        }
    }
}

void TestStatusBar::everyFrameHasItsThemeIcon()
{
    install();
    m_rig->startActive();
    settle();
    holdTimer();
    // Through the whole swing: the name of each step with the drawing of that step.
    QSet<QString> names;
    // Eight announcements walk one full swing. The theme name is checked against the offset of the
    // current phase before each step.
    for (int i = 0; i < 8; ++i) {
        const QString symbol = morvane::symbol(m_rig->store.config().menuIcon, true);
        const double offset = StatusBarController::wiggleTable[size_t(m_bar->wigglePhase())];
        QCOMPARE(m_item->themeName, StatusBarController::themeIconName(symbol, offset));
        QVERIFY(!m_item->icon.isNull());
        names << m_item->themeName;
        announce();
    }
    // The swing {0, 0.6, 1, 0.6, 0, -0.6, -1, -0.6} holds 5 distinct offsets, so 5 distinct names.
    QCOMPARE(names.size(), 5);
}

void TestStatusBar::panelColourTintsTheDrawnIcon_data()
{
    QTest::addColumn<QColor>("panel");
    QTest::addColumn<bool>("lightSymbol");
    QTest::newRow("dark panel") << QColor(0x2b, 0x2b, 0x2b) << true;
    QTest::newRow("light panel") << QColor(0xf0, 0xf0, 0xf0) << false;
}

void TestStatusBar::panelColourTintsTheDrawnIcon()
{
    QFETCH(QColor, panel);
    QFETCH(bool, lightSymbol);
    auto item = std::make_unique<FakeStatusItem>();
    // The fake reports this panel colour to the bar before installation.
    item->panel = panel;
    m_item = item.get();
    m_bar->install(std::move(item));
    settle();
    // The most opaque pixel is the symbol's colour.
    const QImage image = m_item->icon.pixmap(48, 48).toImage();
    // Starts at alpha 0, so the strict comparison keeps the first of the most opaque pixels.
    QRgb symbolPixel = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > qAlpha(symbolPixel))
                symbolPixel = image.pixel(x, y);
    QVERIFY(qAlpha(symbolPixel) > 200);
    // On the dark panel the symbol must be light (lightness above 0.5), and on the light panel
    // dark.
    QCOMPARE(QColor(symbolPixel).lightnessF() > 0.5, lightSymbol);
}

namespace {

// Colours apart by no more than the smoothing of a small drawing.
bool near(const QColor &a, const QColor &b)
{
    // Invalid colours never count as near, so a missing menu row fails the check instead of
    // passing it. The threshold is a sum over the three channels.
    return a.isValid() && b.isValid()
        && std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 24;
}

} // namespace

void TestStatusBar::iconAndMenuFollowTheDesktopsThemeSwitch_data()
{
    QTest::addColumn<bool>("menuLikePanel");
    QTest::newRow("menus as light or dark as the panel (LXQt)") << true;
    QTest::newRow("menus in the program's colours") << false;
}

void TestStatusBar::iconAndMenuFollowTheDesktopsThemeSwitch()
{
    // The desktop restyles its panel without a palette change for the program: only the
    // desktop's own signal says so.
    QFETCH(bool, menuLikePanel);
    auto item = std::make_unique<FakeStatusItem>();
    m_item = item.get();
    m_item->panel = QColor(0xed, 0xec, 0xeb);
    m_item->menuLikePanel = menuLikePanel;
    m_bar->install(std::move(item));
    settle();
    const QColor menuText = QGuiApplication::palette().color(QPalette::WindowText);
    // Looks the row up again on each call, so it reads whatever menu the item holds at that
    // moment.
    const auto menuSymbol = [this] {
        QAction *row = find(*m_item->menu, QStringLiteral("Ohne Zeitlimit"));
        return row ? symbolColour(row->icon().pixmap(16, 16).toImage()) : QColor();
    };
    QVERIFY(symbolColour(m_item->icon.pixmap(48, 48).toImage()).lightnessF() < 0.5);
    // With menus styled like the panel, the row's symbol needs a contrast of at least 3 against
    // the panel; otherwise it must match the program's text colour.
    QVERIFY(menuLikePanel ? contrast(menuSymbol(), *m_item->panel) >= 3 : near(menuSymbol(), menuText));

    // First to black, then back to the starting light colour, so both directions of the switch are
    // checked.
    for (const QColor panel : {QColor(Qt::black), QColor(0xed, 0xec, 0xeb)}) {
        m_item->panel = panel;
        // Only this desktop signal tells the bar that the panel changed; the wait allows up to 10
        // seconds for the icon to follow.
        m_panelStyle.restyle();
        const bool dark = panel.lightnessF() < 0.5;
        QTRY_COMPARE_WITH_TIMEOUT(
            symbolColour(m_item->icon.pixmap(48, 48).toImage()).lightnessF() > 0.5, dark, 10000);
        if (menuLikePanel)
            QTRY_VERIFY(contrast(menuSymbol(), panel) >= 3);
        else
            QTRY_VERIFY(near(menuSymbol(), menuText));
    }
}

void TestStatusBar::menuRows_data()
{
    QTest::addColumn<bool>("on");
    // -1 starts the engine without a session limit.
    QTest::addColumn<int>("sessionMinutes"); // -1 without a limit
    QTest::addColumn<QTime>("workdayEnd");
    QTest::addColumn<QString>("pending");
    QTest::addColumn<bool>("canCheck");
    QTest::addColumn<QStringList>("expected");

    const QString m30 = Fmt::longDuration(30), m60 = Fmt::longDuration(60),
                  m120 = Fmt::longDuration(120), m240 = Fmt::longDuration(240);
    // The quick-start section with its four fixed durations, shared by every row.
    const QStringList starts{QStringLiteral("§Schnellstart"), m30, m60, m120, m240};
    const QString update = QStringLiteral("Nach Updates suchen …");

    // While off, the state row is disabled, there is no "Läuft bis" row and no "Ausschalten" row,
    // and 17:30 is still ahead, so its row is enabled.
    QTest::newRow("off")
        << false << -1 << QTime(17, 30) << QString() << true
        << (QStringList{QStringLiteral("Morvane ist aus [off]"), QStringLiteral("—")} + starts
            + QStringList{QStringLiteral("Bis Feierabend (17:30)"), QStringLiteral("Ohne Zeitlimit"),
                          QStringLiteral("—"), QStringLiteral("Einstellungen …"), update,
                          QStringLiteral("Morvane beenden")});
    // The clock moves 10 minutes before a 30-minute start, so the end time is 40 minutes after the
    // rig's start time.
    QTest::newRow("on for 30 minutes")
        << true << 30 << QTime(17, 30) << QString() << true
        << (QStringList{QStringLiteral("Morvane ist aktiv [off]"),
                        QStringLiteral("Läuft bis %1 [off]").arg(clockTime(9, 40)),
                        QStringLiteral("—")}
            + starts
            + QStringList{QStringLiteral("Bis Feierabend (17:30)"), QStringLiteral("Ohne Zeitlimit"),
                          QStringLiteral("—"), QStringLiteral("Ausschalten"), QStringLiteral("—"),
                          QStringLiteral("Einstellungen …"), update,
                          QStringLiteral("Morvane beenden")});
    // 08:05 has already passed, so that row is disabled. A pending version replaces the check row,
    // but it is disabled because `canCheck` is false.
    QTest::newRow("on without limit, workday over, update pending")
        << true << -1 << QTime(8, 5) << QStringLiteral("2.1") << false
        << (QStringList{QStringLiteral("Morvane ist aktiv [off]"), QStringLiteral("—")} + starts
            + QStringList{QStringLiteral("Bis Feierabend (08:05) [off]"),
                          QStringLiteral("Ohne Zeitlimit"), QStringLiteral("—"),
                          QStringLiteral("Ausschalten"), QStringLiteral("—"),
                          QStringLiteral("Einstellungen …"),
                          QStringLiteral("Update auf 2.1 installieren … [off]"),
                          QStringLiteral("Morvane beenden")});
}

void TestStatusBar::menuRows()
{
    QFETCH(bool, on);
    QFETCH(int, sessionMinutes);
    QFETCH(QTime, workdayEnd);
    QFETCH(QString, pending);
    QFETCH(bool, canCheck);
    QFETCH(QStringList, expected);

    m_rig->configure([&](Config &c) { c.workdayEnd = TimeOfDay{workdayEnd.hour(), workdayEnd.minute()}; });
    if (on) {
        // The clock moves forward 600 seconds before starting; this is the 10 minutes in the
        // expected end time.
        m_rig->clock.advance(600);
        m_rig->engine->start(sessionMinutes < 0 ? std::optional<double>()
                                                : std::optional<double>(sessionMinutes * 60.0));
    }
    m_parts->updater.setCanCheck(canCheck);
    if (!pending.isEmpty())
        m_parts->updater.setPendingVersion(pending);

    const std::unique_ptr<QMenu> menu = m_bar->buildMenu();
    QCOMPARE(rows(*menu), expected);

    // Symbols and shortcuts of the fixed rows.
    QVERIFY(!find(*menu, Fmt::longDuration(30))->icon().isNull());
    QVERIFY(!find(*menu, QStringLiteral("Ohne Zeitlimit"))->icon().isNull());
    QAction *settings = find(*menu, QStringLiteral("Einstellungen …"));
    QCOMPARE(settings->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));
    QVERIFY(!settings->icon().isNull());
    QAction *quit = find(*menu, QStringLiteral("Morvane beenden"));
    QCOMPARE(quit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QVERIFY(quit->icon().isNull());
    // The update row, whichever text it shows, sits second from the end, just above the quit row.
    QAction *update = menu->actions().at(menu->actions().size() - 2);
    QCOMPARE(update->toolTip(),
             QStringLiteral("Fragt %1, ob es eine neuere Version gibt, und installiert sie auf Wunsch.")
                 .arg(Updater::serverHost()));
}

void TestStatusBar::menuItemsRunTheirCommands()
{
    JiggleEngine &engine = *m_rig->engine;
    const QDateTime start = m_rig->clock.now();
    // A fresh menu is built before each trigger, since each one shows the state at the time it is
    // built.
    std::unique_ptr<QMenu> menu = m_bar->buildMenu();
    find(*menu, Fmt::longDuration(60))->trigger();
    QVERIFY(engine.isEnabled());
    // A duration row sets the deadline from the rig clock: 60 minutes is 3600 seconds after
    // `start`.
    QCOMPARE(engine.sessionDeadline(), std::optional(start.addSecs(3600)));

    menu = m_bar->buildMenu();
    find(*menu, QStringLiteral("Ohne Zeitlimit"))->trigger();
    // "Ohne Zeitlimit" keeps the engine running with no deadline.
    QCOMPARE(engine.sessionDeadline(), std::nullopt);

    menu = m_bar->buildMenu();
    find(*menu, QStringLiteral("Bis Feierabend (17:30)"))->trigger();
    QCOMPARE(engine.sessionDeadline(), std::optional(QDateTime(QDate(2026, 3, 2), QTime(17, 30))));

    menu = m_bar->buildMenu();
    find(*menu, QStringLiteral("Ausschalten"))->trigger();
    QVERIFY(!engine.isEnabled());

    QSignalSpy checks(&m_parts->updater, &Updater::checkRequested);
    m_parts->updater.setCanCheck(true);
    menu = m_bar->buildMenu();
    find(*menu, QStringLiteral("Nach Updates suchen …"))->trigger();
    QCOMPARE(checks.count(), 1);

    // The settings and quit rows go through the program's shell, nothing else.
    menu = m_bar->buildMenu();
    find(*menu, QStringLiteral("Einstellungen …"))->trigger();
    QCOMPARE(m_parts->shell.settingsShows, 1);
    QCOMPARE(m_parts->shell.quits, 0);
    find(*menu, QStringLiteral("Morvane beenden"))->trigger();
    QCOMPARE(m_parts->shell.quits, 1);
    QCOMPARE(m_parts->shell.settingsShows, 1);

    // A menu outliving its controller does nothing.
    menu = m_bar->buildMenu();
    m_bar.reset();
    find(*menu, Fmt::longDuration(30))->trigger();
    QVERIFY(!engine.isEnabled());
}

void TestStatusBar::workdayEndReadAgainWhenChosen()
{
    m_rig->configure([](Config &c) { c.workdayEnd = TimeOfDay{9, 30}; });
    const std::unique_ptr<QMenu> menu = m_bar->buildMenu();
    QAction *item = find(*menu, QStringLiteral("Bis Feierabend (09:30)"));
    QVERIFY(item->isEnabled());
    // 45 minutes carries the clock past the 09:30 end shown in the open menu. Triggering the row
    // then starts nothing, because the end is checked when the row is chosen, not when the menu
    // was built.
    m_rig->clock.advance(45 * 60); // the workday ends while the menu is open
    item->trigger();
    QVERIFY(!m_rig->engine->isEnabled());
}

void TestStatusBar::outsideTextMakesNoMnemonic()
{
    m_parts->updater.setPendingVersion(QStringLiteral("2.1 & more"));
    const std::unique_ptr<QMenu> menu = m_bar->buildMenu();
    // The outside "&" shows up as "&&" in the text, so it makes no mnemonic.
    QAction *update = find(*menu, QStringLiteral("Update auf 2.1 && more installieren …"));
    QVERIFY(update);
    // Every ampersand is doubled: three in "a&b&&c" become six.
    QCOMPARE(ActionMenuItem::escaped(QStringLiteral("a&b&&c")), QStringLiteral("a&&b&&&&c"));
}

void TestStatusBar::menuIsBuiltFreshEachOpening()
{
    install();
    m_bar->menuRequested(QPoint());
    // The open menu is held by a `QPointer`, so the test can see when the menu object is
    // destroyed.
    QPointer<QMenu> first = m_bar->openMenu();
    QVERIFY(first);
    QVERIFY(first->isVisible());
    QCOMPARE(first->actions().first()->text(), QStringLiteral("Morvane ist aus"));
    first->hide();
    // Waits for the closed menu to be destroyed, rather than expecting it to happen at once.
    QTRY_VERIFY(!first); // dropped once closed

    m_rig->engine->start(std::optional<double>());
    m_bar->menuRequested(QPoint());
    QVERIFY(m_bar->openMenu());
    // The second opening is a new menu showing the engine state changed in between.
    QCOMPARE(m_bar->openMenu()->actions().first()->text(), QStringLiteral("Morvane ist aktiv"));
    m_bar->openMenu()->hide();
}

void TestStatusBar::ownMenuRunsTheShortcutsItShows_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<int>("settingsShows");
    QTest::addColumn<int>("quits");
    QTest::newRow("settings") << QKeySequence(Qt::CTRL | Qt::Key_Comma) << 1 << 0;
    QTest::newRow("quit") << QKeySequence(Qt::CTRL | Qt::Key_Q) << 0 << 1;
    // Ctrl+W matches no row, so the menu stays open and nothing runs.
    QTest::newRow("a key no row shows") << QKeySequence(Qt::CTRL | Qt::Key_W) << 0 << 0;
}

void TestStatusBar::ownMenuRunsTheShortcutsItShows()
{
    QFETCH(QKeySequence, keys);
    QFETCH(int, settingsShows);
    QFETCH(int, quits);
    install();
    m_bar->menuRequested(QPoint(40, 10));
    QPointer<QMenu> menu = m_bar->openMenu();
    QVERIFY(menu);
    QVERIFY(menu->isVisible());
    // The keys go to the open menu itself.
    QTest::keySequence(menu.data(), keys);
    QCOMPARE(m_parts->shell.settingsShows, settingsShows);
    QCOMPARE(m_parts->shell.quits, quits);
    // Only when no shortcut ran does the test close the menu itself.
    if (settingsShows + quits == 0) {
        QVERIFY(menu->isVisible());
        menu->hide();
    }
    // Closed as after a click.
    QTRY_VERIFY(!menu);
}

void TestStatusBar::exportedMenuWaitsForPanelsThatDoNotReadAhead_data()
{
    QTest::addColumn<bool>("readsAhead");
    QTest::newRow("reads ahead") << true;
    QTest::newRow("asks when it shows it") << false;
}

void TestStatusBar::exportedMenuWaitsForPanelsThatDoNotReadAhead()
{
    QFETCH(bool, readsAhead);
    auto item = std::make_unique<FakeStatusItem>();
    m_item = item.get();
    // Whether the fake panel fetches the exported menu before showing it.
    m_item->menuReadAhead = readsAhead;
    m_bar->install(std::move(item));
    m_rig->engine->start(std::optional<double>());
    settle();
    // A panel that reads ahead has the menu right after install; one that does not gets none until
    // it asks.
    QCOMPARE(m_item->menu != nullptr, readsAhead);

    // Asking produces a menu showing the current state, the engine started after install.
    emit m_item->menuAboutToShow();
    QVERIFY(m_item->menu);
    QCOMPARE(m_item->menu->actions().first()->text(), QStringLiteral("Morvane ist aktiv"));
}

void TestStatusBar::exportedMenuFollowsTheUpdater()
{
    install();
    settle();
    QVERIFY(m_item->menu);
    QAction *check = find(*m_item->menu, QStringLiteral("Nach Updates suchen …"));
    QVERIFY(check);
    // The check row starts disabled until the updater allows checking.
    QVERIFY(!check->isEnabled());

    // A panel that read the menu ahead shows the update row as it is now.
    m_parts->updater.setPendingVersion(QStringLiteral("2.1"));
    m_parts->updater.setCanCheck(true);
    // No `menuAboutToShow` is sent, so the menu already read ahead must be updated in place.
    settle();
    QAction *offer = find(*m_item->menu, QStringLiteral("Update auf 2.1 installieren …"));
    QVERIFY(offer);
    QVERIFY(offer->isEnabled());
}

void TestStatusBar::popoverIsMadeOnFirstShowAndToggles()
{
    install();
    QVERIFY(!m_bar->popover().isCreated()); // nothing of Qt Quick until it is wanted
    m_bar->togglePopover();
    QVERIFY(m_bar->popover().isCreated());
    QVERIFY(m_bar->isPopoverShown());
    QWindow *window = m_bar->popover().window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(m_bar->popover().rootObject()); // the view itself, not the empty frame
    // The window opens at the popover's preferred size.
    QCOMPARE(window->size(), m_bar->popover().preferredSize());

    m_bar->showPopover(); // already shown: nothing
    QVERIFY(m_bar->isPopoverShown());
    m_bar->togglePopover();
    QVERIFY(!m_bar->isPopoverShown());
    // A plain click with no modifiers shows the closed popover again.
    m_bar->clicked(QPoint(), {});
    QVERIFY(m_bar->isPopoverShown());
    QCOMPARE(m_bar->popover().window(), window); // one window, kept
    m_bar->closePopover();
    m_bar->closePopover(); // closing a closed popover does nothing
    QVERIFY(!m_bar->isPopoverShown());
}

void TestStatusBar::popoverOpensAtItsContentsHeight_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<bool>("switchedOn"); // without the permission: the card above the banner
    QTest::addColumn<QString>("tabWhileHidden"); // chosen between the two openings
    QTest::newRow("motion tab") << QStringLiteral("motion") << false << QString();
    QTest::newRow("schedule tab") << QStringLiteral("schedule") << false << QString();
    QTest::newRow("history tab") << QStringLiteral("stats") << false << QString();
    QTest::newRow("taller than the room below the panel")
        << QStringLiteral("motion") << true << QString();
    QTest::newRow("tab changed while hidden")
        << QStringLiteral("schedule") << false << QStringLiteral("motion");
}

void TestStatusBar::popoverOpensAtItsContentsHeight()
{
    QFETCH(QString, tab);
    QFETCH(bool, switchedOn);
    QFETCH(QString, tabWhileHidden);
    // The saved tab is written before install, so the popover opens on it.
    UserDefaults().setValue(QStringLiteral("popover.tab"), tab);
    // A running engine is the case the row's name gives: content taller than the room below the
    // panel.
    if (switchedOn)
        m_rig->engine->start(std::nullopt);
    install();
    // A panel along the top gives the popover its room below the icon.
    m_item->iconGeometry = QRect(1200, 2, 24, 24); // in a panel along the top
    QWindow *window = m_bar->popover().window();
    ShownHeights heights(window);
    auto *view = qobject_cast<QQuickItem *>(m_bar->popover().rootObject());
    QVERIFY(view);
    auto *scroller = view->findChild<QQuickItem *>(QStringLiteral("scroller"));
    QVERIFY(scroller);

    QList<int> settled;
    // Two openings of the same window, which `heights` watches for both.
    for (int opening = 0; opening < 2; ++opening) {
        // Only resizes during the current opening are compared with its settled height.
        heights.whileShown.clear();
        m_bar->showPopover();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // 300 ms for any measurement that might resize the window after it appears.
        QTest::qWait(300); // time for any late measurement
        settled << window->height();
        for (int height : std::as_const(heights.whileShown))
            QCOMPARE(height, settled.last()); // never another height while shown
        // The whole content, or as much as the screen takes below the panel.
        const qreal content = std::ceil(scroller->property("contentHeight").toReal());
        const qreal limit = view->property("maxHeight").toReal();
        QCOMPARE(qreal(window->height()), std::min(content, limit));
        // Only the running-engine row is meant to exceed the limit.
        QCOMPARE(content > limit, switchedOn);
        QCOMPARE(qreal(window->height()), view->implicitHeight());
        m_bar->closePopover();
        if (!tabWhileHidden.isEmpty()) {
            // Changes the tab while hidden through the frame's `selectTab` method, so the second
            // opening has a different content height.
            QMetaObject::invokeMethod(view->property("frame").value<QObject *>(), "selectTab",
                                      Q_ARG(QString, tabWhileHidden));
            QTest::qWait(400); // the old tab fades out, the new one in
        }
    }
    // Each opening at its final height from its first frame on.
    QCOMPARE(heights.atShow, settled);
    // With no tab change, both openings must give the same height.
    if (tabWhileHidden.isEmpty())
        QCOMPARE(settled.at(1), settled.at(0));
}

void TestStatusBar::rightOrControlClickClosesPopoverAndOpensMenu_data()
{
    QTest::addColumn<bool>("rightClick");
    QTest::addColumn<int>("modifiers");
    // A right click arrives as `menuRequested`; a Control click arrives as a click carrying the
    // modifier.
    QTest::newRow("right click") << true << 0;
    QTest::newRow("control click") << false << int(Qt::ControlModifier);
}

void TestStatusBar::rightOrControlClickClosesPopoverAndOpensMenu()
{
    QFETCH(bool, rightClick);
    QFETCH(int, modifiers);
    install();
    m_bar->showPopover();
    QVERIFY(m_bar->isPopoverShown());
    if (rightClick)
        m_bar->menuRequested(QPoint(40, 10));
    else
        m_bar->clicked(QPoint(40, 10), Qt::KeyboardModifiers(modifiers));
    // Either way, the popover closes and a menu is open.
    QVERIFY(!m_bar->isPopoverShown());
    QVERIFY(m_bar->openMenu());
    m_bar->openMenu()->hide();
    // Waits until the hidden menu has been destroyed.
    QTRY_VERIFY(!m_bar->openMenu());
    m_bar->clicked(QPoint(), {}); // a plain click reaches the popover again
    QVERIFY(m_bar->isPopoverShown());
}

QTEST_MAIN(TestStatusBar)
#include "test_status_bar.moc"
