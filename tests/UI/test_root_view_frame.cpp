/*
 * Checks RootViewFrame in both of its layouts, popover and settings, with each data row naming the
 * layout it runs under. It covers the height limits, the accepted-height rule, which tab a frame
 * starts on, how picking a tab writes and signals, and each tab's value, symbol, title and help.
 * Stored tabs live in UserDefaults under popover.tab and settings.tab. init clears them before
 * every test function, so one test's choice never reaches another. Tests that need a stored value
 * write it first, because the frame reads it when it is built or when its layout is set.
 */
#include "UI/RootViewFrame.h"

#include "Model/UserDefaults.h"

#include <QSignalSpy>
#include <QtTest>

using namespace morvane;

using Layout = RootViewFrame::Layout;

// Both root views, each through its own row of a table: the stored tab, the tabs and the sizes.
class TestRootViewFrame : public QObject
{
    Q_OBJECT

private slots:
    void init() { UserDefaults().clear(); }

    void maxHeight_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<std::optional<qreal>>("visible");
        QTest::addColumn<qreal>("max");
        // Popover limits: 776 with no screen, 24 under the visible height otherwise, and never
        // below 320.
        QTest::newRow("popover, no screen") << RootViewFrame::Popover << std::optional<qreal>() << 776.0;
        QTest::newRow("popover, 900 high") << RootViewFrame::Popover << std::optional<qreal>(900) << 876.0;
        QTest::newRow("popover, 300 high: floor") << RootViewFrame::Popover << std::optional<qreal>(300) << 320.0;
        // Settings limits: 720 with no screen, otherwise 80 under the visible height (1000 gives
        // 920), and never below 360. 440 minus 80 lands exactly on 360, while 400 minus 80 would
        // be 320, so the floor applies.
        QTest::newRow("settings, no screen") << RootViewFrame::Settings << std::optional<qreal>() << 720.0;
        QTest::newRow("settings, 1000 high") << RootViewFrame::Settings << std::optional<qreal>(1000) << 920.0;
        QTest::newRow("settings, 400 high: floor") << RootViewFrame::Settings << std::optional<qreal>(400) << 360.0;
        QTest::newRow("settings, 440 high: exactly the floor") << RootViewFrame::Settings << std::optional<qreal>(440) << 360.0;
    }

    void maxHeight()
    {
        QFETCH(Layout, layout);
        QFETCH(std::optional<qreal>, visible);
        QFETCH(qreal, max);
        // layoutOf gives a layout's size rules without building a frame.
        QCOMPARE(RootViewFrame::layoutOf(layout).maxHeight(visible), max);
    }

    void acceptedHeight_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<qreal>("current");
        QTest::addColumn<qreal>("measured");
        QTest::addColumn<qreal>("accepted");
        const Layout popover = RootViewFrame::Popover, settings = RootViewFrame::Settings;
        // An accepted value of -1 means the measured height is refused and the current one stays.
        QTest::newRow("popover: rounds up to a full point") << popover << 640.0 << 640.4 << 641.0;
        QTest::newRow("popover: same height") << popover << 640.0 << 640.0 << -1.0;
        QTest::newRow("popover: under a point after rounding") << popover << 641.0 << 640.2 << -1.0;
        QTest::newRow("popover: shrinks") << popover << 640.0 << 500.0 << 500.0;
        QTest::newRow("popover: zero is ignored") << popover << 640.0 << 0.0 << -1.0;
        QTest::newRow("popover: negative is ignored") << popover << 640.0 << -3.0 << -1.0;
        // The settings layout rounds up and then adds 20, so 600.2 becomes 601 plus 20, which is
        // 621.
        QTest::newRow("settings: rounded up, plus the margin") << settings << 520.0 << 600.2 << 621.0;
        // 600.7 also rounds up to 601 and gives 621, equal to the current height, so it is
        // refused.
        QTest::newRow("settings: 600.7 after 600.2: same point") << settings << 621.0 << 600.7 << -1.0;
        // 600 gives 620, only half a point from the current 620.5, so the change is refused.
        QTest::newRow("settings: half a point off") << settings << 620.5 << 600.0 << -1.0;
        // 300 plus 20 is 320, so shrinking is accepted just as growing is.
        QTest::newRow("settings: shrinks") << settings << 621.0 << 300.0 << 320.0;
        QTest::newRow("settings: zero") << settings << 520.0 << 0.0 << -1.0;
        QTest::newRow("settings: negative") << settings << 520.0 << -10.0 << -1.0;
        // Any positive height counts: 0.2 rounds up to 1, plus 20 is 21. Only zero and negative
        // heights are dropped.
        QTest::newRow("settings: tiny but positive") << settings << 520.0 << 0.2 << 21.0;
    }

    void acceptedHeight()
    {
        QFETCH(Layout, layout);
        QFETCH(qreal, current);
        QFETCH(qreal, measured);
        QFETCH(qreal, accepted);
        QCOMPARE(RootViewFrame(layout).acceptedHeight(current, measured), accepted);
    }

    void storedTab_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("tab");
        const Layout popover = RootViewFrame::Popover, settings = RootViewFrame::Settings;
        const QString popoverKey = QStringLiteral("popover.tab"), settingsKey = QStringLiteral("settings.tab");
        // A stored value is used only when it exactly names a tab of this layout. Anything else,
        // including the other layout's tab names, different case or empty text, falls back to the
        // layout's first tab, motion or general.
        QTest::newRow("popover: missing") << popover << popoverKey << QVariant() << "motion";
        QTest::newRow("popover: schedule") << popover << popoverKey << QVariant("schedule") << "schedule";
        QTest::newRow("popover: stats") << popover << popoverKey << QVariant("stats") << "stats";
        QTest::newRow("popover: case differs") << popover << popoverKey << QVariant("Rules") << "motion";
        QTest::newRow("popover: unknown") << popover << popoverKey << QVariant("zone") << "motion";
        QTest::newRow("popover: a settings tab") << popover << popoverKey << QVariant("about") << "motion";
        QTest::newRow("settings: general") << settings << settingsKey << QVariant("general") << "general";
        QTest::newRow("settings: menuBar") << settings << settingsKey << QVariant("menuBar") << "menuBar";
        QTest::newRow("settings: automation") << settings << settingsKey << QVariant("automation") << "automation";
        QTest::newRow("settings: about") << settings << settingsKey << QVariant("about") << "about";
        QTest::newRow("settings: capital A") << settings << settingsKey << QVariant("About") << "general";
        QTest::newRow("settings: lower-case menubar") << settings << settingsKey << QVariant("menubar") << "general";
        QTest::newRow("settings: empty") << settings << settingsKey << QVariant("") << "general";
        QTest::newRow("settings: a popover tab") << settings << settingsKey << QVariant("motion") << "general";
        // The value sits under the popover key, so the settings frame finds nothing under its own
        // key and starts on general.
        QTest::newRow("settings: the popover's key is not read") << settings << popoverKey << QVariant("about") << "general";
    }

    void storedTab()
    {
        QFETCH(Layout, layout);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QString, tab);
        if (stored.isValid())
            UserDefaults().setValue(key, stored);
        RootViewFrame frame(layout);
        QCOMPARE(frame.tab(), tab);
        // Reading never writes.
        QCOMPARE(UserDefaults().contains(key), stored.isValid());
        // The stored variant comes back unchanged, even in rows where the frame refused it.
        QCOMPARE(UserDefaults().value(key), stored);
    }

    // Set from QML after construction, the layout reads its own stored tab.
    void layoutSetLaterReadsItsStoredTab()
    {
        UserDefaults().setValue(QStringLiteral("popover.tab"), QStringLiteral("rules"));
        UserDefaults().setValue(QStringLiteral("settings.tab"), QStringLiteral("about"));
        // Without a layout argument the frame is a popover, so it shows the popover's stored
        // rules.
        RootViewFrame frame;
        QCOMPARE(frame.tab(), QStringLiteral("rules"));
        QSignalSpy tabChanged(&frame, &RootViewFrame::tabChanged);
        // Switching the layout reads the settings key and emits tabChanged once, and the width and
        // the tab list follow the new layout.
        frame.setLayout(RootViewFrame::Settings);
        QCOMPARE(frame.tab(), QStringLiteral("about"));
        QCOMPARE(tabChanged.count(), 1);
        QCOMPARE(frame.width(), 520.0);
        QCOMPARE(frame.tabs().first(), QStringLiteral("general"));
    }

    void selectTab_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("wrongCase");
        // other is a valid tab that differs from the layout's first tab, so picking it is a real
        // change. wrongCase is that same tab with a capital letter, and it must be refused.
        QTest::newRow("popover") << RootViewFrame::Popover << "popover.tab" << "rules" << "Rules";
        QTest::newRow("settings") << RootViewFrame::Settings << "settings.tab" << "about" << "About";
    }

    // Nothing is written until the user picks a tab; then exactly the raw value, read back by
    // the next window.
    void selectTab()
    {
        QFETCH(Layout, layout);
        QFETCH(QString, key);
        QFETCH(QString, other);
        QFETCH(QString, wrongCase);
        RootViewFrame frame(layout);
        const QString first = frame.tab();
        QSignalSpy changed(&frame, &RootViewFrame::tabChanged);
        // Neither an unknown name nor a case variant is taken: nothing is written, nothing is
        // signalled and the tab stays the same.
        frame.selectTab(QStringLiteral("bogus"));
        frame.selectTab(wrongCase);
        QVERIFY(!UserDefaults().contains(key));
        QCOMPARE(frame.tab(), first);
        frame.selectTab(other);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(frame.tab(), other);
        QCOMPARE(UserDefaults().value(key).toString(), other);
        // A new frame for the same layout starts on the stored choice.
        QCOMPARE(RootViewFrame(layout).tab(), other);
        // Picking the shown tab again stores it without announcing a change.
        UserDefaults().remove(key);
        // The key was removed first, so finding it again proves the repeat pick wrote it.
        frame.selectTab(other);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(UserDefaults().value(key).toString(), other);
    }

    void tabsInOrderWithTheirSymbolsAndTexts_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("symbols");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("popover") << RootViewFrame::Popover
                                 << QStringList{"motion", "schedule", "rules", "stats"}
                                 << QStringList{"wind", "calendar", "checklist", "chart.bar.fill"}
                                 << QStringList{"Bewegung", "Zeitplan", "Regeln", "Verlauf"};
        QTest::newRow("settings") << RootViewFrame::Settings
                                  << QStringList{"general", "menuBar", "automation", "about"}
                                  << QStringList{"gearshape", "menubar.rectangle", "bolt.horizontal", "info.circle"}
                                  << QStringList{"Allgemein", "Leiste", "Automatisierung", "Über"};
    }

    void tabsInOrderWithTheirSymbolsAndTexts()
    {
        QFETCH(Layout, layout);
        QFETCH(QStringList, values);
        QFETCH(QStringList, symbols);
        QFETCH(QStringList, titles);
        const RootViewFrame frame(layout);
        QCOMPARE(frame.tabs(), values);
        QStringList shownSymbols, shownTitles;
        // Titles and symbols are looked up by tab value, and every tab must also have non-empty
        // help text.
        for (const QString &tab : values) {
            shownSymbols.append(frame.tabSymbol(tab));
            shownTitles.append(frame.tabTitle(tab));
            QVERIFY(!frame.tabHelp(tab).isEmpty());
        }
        QCOMPARE(shownSymbols, symbols);
        QCOMPARE(shownTitles, titles);
        // An unknown tab yields empty strings.
        QCOMPARE(frame.tabTitle(QStringLiteral("bogus")), QString());
        QCOMPARE(frame.tabSymbol(QStringLiteral("bogus")), QString());
    }
};

QTEST_MAIN(TestRootViewFrame)
#include "test_root_view_frame.moc"
