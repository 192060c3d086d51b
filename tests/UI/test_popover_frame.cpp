/*
 * Tests the popover's sizing rules and its remembered tab with QtTest data rows. The height rules
 * are checked as static functions with no frame built. The tab tests construct a PopoverFrame
 * against UserDefaults, which init wipes before every test function, so a value stored by one row
 * never reaches the next. A stored value is always written before the frame is constructed, since
 * a frame settles on its tab when it is built.
 */
#include "UI/PopoverFrame.h"

#include "Model/UserDefaults.h"

#include <QSignalSpy>
#include <QtTest>

using namespace morvane;

class TestPopoverFrame : public QObject
{
    Q_OBJECT

private slots:
    void init() { UserDefaults().clear(); }

    void maxHeight_data()
    {
        QTest::addColumn<std::optional<qreal>>("visible");
        QTest::addColumn<qreal>("max");
        // With no screen the limit is 776, and with 900 visible it is 876, 24 below. 300 visible
        // would give 276, under the 320 floor, so 320 is expected.
        QTest::newRow("no screen") << std::optional<qreal>() << 776.0;
        QTest::newRow("900 high") << std::optional<qreal>(900) << 876.0;
        QTest::newRow("300 high: floor") << std::optional<qreal>(300) << 320.0;
    }

    void maxHeight()
    {
        QFETCH(std::optional<qreal>, visible);
        QFETCH(qreal, max);
        QCOMPARE(PopoverSizing::maxHeight(visible), max);
    }

    void acceptedHeight_data()
    {
        QTest::addColumn<qreal>("current");
        QTest::addColumn<qreal>("measured");
        QTest::addColumn<qreal>("accepted");
        // An accepted value of -1 means the measured height is refused and the current one stays.
        // Here 640.4 rounds up to 641, a whole point above 640, so it is taken.
        QTest::newRow("rounds up to a full point") << 640.0 << 640.4 << 641.0;
        QTest::newRow("same height") << 640.0 << 640.0 << -1.0;
        // 640.2 rounds up to 641, which equals the current 641, so the height is refused.
        QTest::newRow("under a point after rounding") << 641.0 << 640.2 << -1.0;
        QTest::newRow("shrinks") << 640.0 << 500.0 << 500.0;
        QTest::newRow("zero is ignored") << 640.0 << 0.0 << -1.0;
        QTest::newRow("negative is ignored") << 640.0 << -3.0 << -1.0;
    }

    void acceptedHeight()
    {
        QFETCH(qreal, current);
        QFETCH(qreal, measured);
        QFETCH(qreal, accepted);
        QCOMPARE(PopoverFrame::acceptedHeight(current, measured), accepted);
    }

    void storedTab_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("tab");
        // A stored value counts only when it exactly names a tab. A missing, differently cased or
        // unknown value falls back to motion.
        QTest::newRow("missing") << QVariant() << "motion";
        QTest::newRow("schedule") << QVariant("schedule") << "schedule";
        QTest::newRow("stats") << QVariant("stats") << "stats";
        QTest::newRow("case differs") << QVariant("Rules") << "motion";
        QTest::newRow("unknown") << QVariant("zone") << "motion";
    }

    void storedTab()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, tab);
        if (stored.isValid())
            UserDefaults().setValue(PopoverTabs::key, stored);
        PopoverFrame frame;
        QCOMPARE(frame.tab(), tab);
    }

    void nothingWrittenUntilTheUserPicksATab()
    {
        {
            PopoverFrame frame;
            QCOMPARE(frame.tab(), QStringLiteral("motion"));
        }
        // Building and destroying a frame that shows the default tab leaves the key unwritten.
        QVERIFY(!UserDefaults().contains(PopoverTabs::key));

        PopoverFrame frame;
        QSignalSpy changed(&frame, &PopoverFrame::tabChanged);
        // An unknown tab is refused without writing.
        frame.selectTab(QStringLiteral("bogus"));
        QVERIFY(!UserDefaults().contains(PopoverTabs::key));
        frame.selectTab(QStringLiteral("rules"));
        // Only the valid pick emits tabChanged, and it does so exactly once.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(UserDefaults().value(PopoverTabs::key).toString(), QStringLiteral("rules"));
        // A fresh frame reads back what the earlier frame stored.
        QCOMPARE(PopoverFrame().tab(), QStringLiteral("rules"));
    }

    void tabsInOrderWithTheirSymbols()
    {
        QStringList values, symbols;
        // Each tab is a map with value and symbol entries, and the order of the list is part of
        // what is checked.
        for (const QVariant &tab : PopoverFrame().tabs()) {
            values.append(tab.toMap().value(QStringLiteral("value")).toString());
            symbols.append(tab.toMap().value(QStringLiteral("symbol")).toString());
        }
        QCOMPARE(values, (QStringList{"motion", "schedule", "rules", "stats"}));
        QCOMPARE(symbols, (QStringList{"wind", "calendar", "checklist", "chart.bar.fill"}));
    }
};

QTEST_MAIN(TestPopoverFrame)
#include "test_popover_frame.moc"
