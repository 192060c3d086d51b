/*
 * Checks where the popover is placed and which click point is used, as two table-driven QtTest
 * cases. Each row of `placement_data` gives a popover size, an optional icon rectangle, a pointer
 * position and the screen's available area, and the expected geometry returned by
 * `popoverGeometry`. Each row of `clickPoint_data` gives a reported point and the pointer
 * position, and the point that `clickPoint` should choose. Every expected rectangle can be worked
 * out from the row's own numbers: the popover is centred on the icon or pointer, kept 4 pixels
 * away, then pushed back inside the available area.
 */
#include "App/PopoverPlacement.h"

#include <QtTest>

using namespace morvane;

class TestPopoverPlacement : public QObject {
    Q_OBJECT

private slots:
    void placement_data();
    void placement();
    void clickPoint_data();
    void clickPoint();
};

void TestPopoverPlacement::placement_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("icon"); // empty: the tray gives no place
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");

    // Most rows use a 368×640 popover on a 1280×800 screen, with a panel taken off one side of the
    // available area.
    const QSize pop(368, 640);
    const QRect belowTopPanel(0, 28, 1280, 772);   // a 28-pixel panel along the top
    const QRect aboveBottomPanel(0, 0, 1280, 760); // a 40-pixel panel along the bottom
    // Worked example: the icon's centre x is 800 + 12 = 812, and subtracting half the width (184)
    // gives 628. The top, 30, is the icon's bottom edge 26 plus a 4-pixel gap.
    QTest::newRow("top panel, under the icon")
        << pop << QRect(800, 2, 24, 24) << QPoint() << belowTopPanel
        << QRect(812 - 184, 30, 368, 640);
    // Centred on 1262, the popover would run from 1078 to 1446, so the row expects it pushed left
    // until its right edge meets the area's edge at 1280.
    QTest::newRow("top panel, icon at the right edge")
        << pop << QRect(1250, 2, 24, 24) << QPoint() << belowTopPanel
        << QRect(1280 - 368, 30, 368, 640);
    // Centred on 16, the left edge would fall at -168, so the row expects it clamped to the area's
    // left edge at 0.
    QTest::newRow("top panel, icon at the left edge")
        << pop << QRect(4, 2, 24, 24) << QPoint() << belowTopPanel << QRect(0, 30, 368, 640);
    // A 4-pixel gap above the icon would put the top at 124 and the bottom at 764, past the area's
    // bottom at 760, so the expected bottom sits exactly on 760.
    QTest::newRow("bottom panel, above the icon")
        << pop << QRect(600, 768, 24, 24) << QPoint() << aboveBottomPanel
        << QRect(612 - 184, 760 - 640, 368, 640);
    // The popover is centred vertically on the icon's middle, 412. Horizontally, the area's left
    // edge at 32 already lies 4 pixels right of the icon's right edge at 28.
    QTest::newRow("left panel, beside the icon")
        << pop << QRect(4, 400, 24, 24) << QPoint() << QRect(32, 0, 1248, 800)
        << QRect(32, 412 - 320, 368, 640);
    // The right edge is 4 pixels left of the icon. Centred on the icon's middle 712, the popover
    // would run from 392 to 1032, so it is pushed up to 800 - 640 = 160.
    QTest::newRow("right panel, beside the icon")
        << pop << QRect(1252, 700, 24, 24) << QPoint() << QRect(0, 0, 1248, 800)
        << QRect(1252 - 4 - 368, 160, 368, 640);
    // With no icon, the popover is centred on the pointer (500 - 184 = 316). Placed below a
    // pointer at y 10, it would overlap the panel, so the top is clamped to the area's top at 28.
    QTest::newRow("no place given: under the pointer")
        << pop << QRect() << QPoint(500, 10) << belowTopPanel << QRect(316, 28, 368, 640);
    // There is no room for 640 pixels below y 790, so the popover goes above the pointer with the
    // 4-pixel gap: 790 - 4 - 640 = 146.
    QTest::newRow("pointer low on the screen: above it")
        << pop << QRect() << QPoint(500, 790) << QRect(0, 0, 1280, 800)
        << QRect(316, 790 - 4 - 640, 368, 640);
    // The popover is 900 tall but the area only 772, so only the top edge is kept inside and the
    // bottom overflows. The x is still 812 - 184.
    QTest::newRow("taller than the area: top edge kept")
        << QSize(368, 900) << QRect(800, 2, 24, 24) << QPoint() << belowTopPanel
        << QRect(628, 28, 368, 900);
    // Coordinates are global: this screen's area starts at x 1280, and the placement stays centred
    // on the icon at 2012.
    QTest::newRow("second screen to the right")
        << pop << QRect(2000, 2, 24, 24) << QPoint() << QRect(1280, 28, 1920, 1052)
        << QRect(2012 - 184, 30, 368, 640);
}

void TestPopoverPlacement::placement()
{
    QFETCH(QSize, size);
    QFETCH(QRect, icon);
    QFETCH(QPoint, pointer);
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    // An empty `QRect` is invalid, so rows with no icon pass `std::nullopt`.
    const QRect placed = popoverGeometry(size, icon.isValid() ? std::optional(icon) : std::nullopt,
                                         pointer, available);
    QCOMPARE(placed, expected);
    // Containment is only checked when the popover fits; the 900-pixel row is meant to overflow.
    if (size.height() <= available.height())
        QVERIFY(available.contains(placed));
}

void TestPopoverPlacement::clickPoint_data()
{
    QTest::addColumn<QPoint>("reported");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QPoint>("expected");
    // The pointer rests on an icon at x 1290 in a 27-pixel top panel.
    const QPoint onIcon(1290, 12);
    // The reported point is 1290 pixels left of the pointer, so the row expects the pointer to be
    // used instead.
    QTest::newRow("mate-panel's point inside the panel") << QPoint(0, 27) << onIcon << onIcon;
    QTest::newRow("the click itself") << onIcon << onIcon << onIcon;
    // The reported point lies 8 pixels from the pointer along the panel's edge, so this nearby
    // reported point is kept.
    QTest::newRow("the panel's edge under the icon")
        << QPoint(1282, 27) << onIcon << QPoint(1282, 27);
    QTest::newRow("a large icon's corner in a thick panel")
        << QPoint(1200, 60) << QPoint(1290, 100) << QPoint(1200, 60);
    QTest::newRow("far along the panel") << QPoint(1100, 12) << onIcon << onIcon;
    // Being right in line along x is not enough: 388 pixels below the pointer, the reported point
    // is replaced.
    QTest::newRow("far below the panel") << QPoint(1290, 400) << onIcon << onIcon;
    // A null reported point falls back to the pointer.
    QTest::newRow("none reported") << QPoint() << onIcon << onIcon;
}

void TestPopoverPlacement::clickPoint()
{
    QFETCH(QPoint, reported);
    QFETCH(QPoint, pointer);
    QFETCH(QPoint, expected);
    QCOMPARE(morvane::clickPoint(reported, pointer), expected);
}

QTEST_GUILESS_MAIN(TestPopoverPlacement)
#include "test_popover_placement.moc"
