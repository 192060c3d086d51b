/*
 * Tests a wrapping row layout two ways. Its static helpers (arrange, sizeThatFits, placements) get
 * plain child sizes with spacing 5 and line spacing 5. The item itself is built from QML through
 * ShownFlow, put in a window and checked once a polish pass has run. rowIndices reduces arranged
 * rows to nested index lists, so QCOMPARE can match them directly. Each _data function feeds the
 * slot of the same name through QFETCH.
 */
#include "UI/FlowLayout.h"
#include "UI/ViewEngine.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

#include <memory>

using namespace morvane;

namespace {

// Keeps only each row's indices, so the comparison ignores every other member of Row.
QList<QList<int>> rowIndices(const QList<FlowLayout::Row> &rows)
{
    QList<QList<int>> out;
    for (const auto &row : rows)
        out.append(row.indices);
    return out;
}

// A FlowLayout made from QML and shown in a window of its own.
struct ShownFlow
{
    // Members are destroyed in reverse order, so the created object goes before the window and the
    // engine it was compiled on.
    QQmlEngine engine;
    QQuickWindow window;
    // Owns the root object that the component creates. It stays null when compilation fails.
    std::unique_ptr<QObject> object;
    FlowLayout *flow = nullptr;
    // Read even on success, so a failing QVERIFY2 can print why the flow is missing.
    QString error;

    // When width is given it overrides any width in the QML. Otherwise the body must set one
    // itself.
    ShownFlow(const QByteArray &body, std::optional<qreal> width = std::nullopt)
    {
        prepareViewEngine(engine);
        QQmlComponent component(&engine);
        // Prepends the imports so each test body holds only the FlowLayout. The empty URL means
        // relative paths have no base.
        component.setData("import QtQuick\nimport Morvane.UI\n" + body, QUrl());
        object.reset(component.create());
        // Null both when creation failed and when the root is not a FlowLayout. The constructor
        // then stops before touching the window.
        flow = qobject_cast<FlowLayout *>(object.get());
        error = component.errorString();
        if (!flow)
            return;
        // An item outside a window is never polished, so without this parent qWaitForPolish could
        // not succeed.
        flow->setParentItem(window.contentItem());
        if (width)
            flow->setWidth(*width);
        // The window size does not limit the flow; its width comes only from the QML or the width
        // argument.
        window.resize(500, 200);
        window.show();
    }
    // Detaches the flow from the content item first, so the flow and window are no longer linked
    // when the members are torn down.
    ~ShownFlow()
    {
        if (flow)
            flow->setParentItem(nullptr);
    }
};

} // namespace

class TestFlowLayout : public QObject
{
    Q_OBJECT

private slots:
    // With spacing 5, two 100-wide children need 100 + 5 + 100 = 205. At 205 they share a row and
    // the third would need 310, so it breaks. At 204 even the pair breaks.
    void breaksRows_data()
    {
        QTest::addColumn<QList<qreal>>("widths");
        QTest::addColumn<qreal>("maxWidth");
        QTest::addColumn<QList<QList<int>>>("rows");
        QTest::newRow("exact fit stays on the row")
            << QList<qreal>{100, 100, 100} << 205.0 << QList<QList<int>>{{0, 1}, {2}};
        QTest::newRow("one point short breaks")
            << QList<qreal>{100, 100, 100} << 204.0 << QList<QList<int>>{{0}, {1}, {2}};
        // A child wider than the limit still gets a row, alone. After it, 50 + 5 + 50 = 105 fits.
        QTest::newRow("wide child alone on its row")
            << QList<qreal>{300, 50, 50} << 200.0 << QList<QList<int>>{{0}, {1, 2}};
        QTest::newRow("unlimited: one row")
            << QList<qreal>{100, 100, 100} << FlowLayout::unlimited << QList<QList<int>>{{0, 1, 2}};
        // No children give no rows at all, not one empty row.
        QTest::newRow("no children") << QList<qreal>{} << 100.0 << QList<QList<int>>{};
    }

    void breaksRows()
    {
        QFETCH(QList<qreal>, widths);
        QFETCH(qreal, maxWidth);
        QFETCH(QList<QList<int>>, rows);
        QList<QSizeF> sizes;
        for (qreal w : widths)
            sizes.append({w, 20});
        // Every height is 20, so only widths decide the breaks.
        QCOMPARE(rowIndices(FlowLayout::arrange(sizes, 5, 5, maxWidth)), rows);
    }

    void sizes_data()
    {
        QTest::addColumn<QList<QSizeF>>("children");
        QTest::addColumn<qreal>("proposed");
        QTest::addColumn<QSizeF>("size");
        const QList<QSizeF> chips{{100, 20}, {100, 24}, {100, 18}};
        // Rows {0,1} and {2} are 24 and 18 high (tallest child each), plus one line spacing: 47.
        // The width reported is the proposed 205.
        QTest::newRow("two rows: heights plus line spacing") << chips << 205.0 << QSizeF(205, 24 + 5 + 18);
        // Unlimited gives one row 100 + 5 + 100 + 5 + 100 = 310 wide and 24 high.
        QTest::newRow("no width proposed: one row") << chips << FlowLayout::unlimited << QSizeF(310, 24);
        // With no children the proposed width is still reported, but the height is 0.
        QTest::newRow("no children, width proposed") << QList<QSizeF>{} << 150.0 << QSizeF(150, 0);
        QTest::newRow("no children, no width") << QList<QSizeF>{} << FlowLayout::unlimited << QSizeF(0, 0);
    }

    void sizes()
    {
        QFETCH(QList<QSizeF>, children);
        QFETCH(qreal, proposed);
        QFETCH(QSizeF, size);
        QCOMPARE(FlowLayout::sizeThatFits(children, 5, 5, proposed), size);
    }

    // Row 0 is 24 high, so the 20-high chip sits at (24 − 20) / 2 = 2. The second row starts at 24
    // + 5 = 29.
    void placesRowsLeftAlignedAndCentredVertically()
    {
        const QList<QSizeF> chips{{100, 20}, {100, 24}, {100, 18}};
        const QList<QPointF> points = FlowLayout::placements(chips, 5, 5, 205);
        QCOMPARE(points, (QList<QPointF>{{0, 2}, {105, 0}, {0, 29}}));
    }

    // The item lays out real children and reports the height its rows need.
    void itemWrapsItsChildren()
    {
        ShownFlow shown(R"(
            FlowLayout {
                width: 205; spacing: 5; lineSpacing: 5
                Item { implicitWidth: 100; implicitHeight: 20 }
                Item { implicitWidth: 100; implicitHeight: 20 }
                Item { implicitWidth: 100; implicitHeight: 20 }
            })");
        FlowLayout *flow = shown.flow;
        QVERIFY2(flow, qPrintable(shown.error));
        QVERIFY(QQuickTest::qWaitForPolish(flow));
        // The implicit height follows the wrapped rows (20 + 5 + 20). The implicit width stays the
        // one-row width of 310.
        QCOMPARE(flow->implicitHeight(), 45.0);
        QCOMPARE(flow->implicitWidth(), 310.0);
        // The list is taken once; the same pointers are read again after the relayout.
        const auto children = flow->childItems();
        QCOMPARE(children.at(2)->position(), QPointF(0, 25));

        // A new width needs another polish before positions change. At 400 the third child moves
        // to 100 + 5 + 100 + 5 = 210.
        flow->setWidth(400);
        QVERIFY(QQuickTest::qWaitForPolish(flow));
        QCOMPARE(flow->implicitHeight(), 20.0);
        QCOMPARE(children.at(2)->position(), QPointF(210, 0));
    }

    // A Repeater sits among the children it makes but is no chip of its own: it must not
    // start a line when the chips end just short of the width.
    void repeaterIsNoChild_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::newRow("row fills the width") << 205.0;
        // At 208 a counted zero-width Repeater would need 205 + 5 = 210 and open a second row,
        // giving a height of 25 instead of 20.
        QTest::newRow("row ends 3 points short") << 208.0;
        QTest::newRow("row ends 5 points short") << 210.0;
    }

    void repeaterIsNoChild()
    {
        QFETCH(qreal, width);
        // The body sets no width, so each row's width is passed in.
        ShownFlow shown(R"(
            FlowLayout {
                spacing: 5; lineSpacing: 5
                Repeater {
                    model: 2
                    delegate: Item { implicitWidth: 100; implicitHeight: 20 }
                }
            })", width);
        FlowLayout *flow = shown.flow;
        QVERIFY2(flow, qPrintable(shown.error));
        QVERIFY(QQuickTest::qWaitForPolish(flow));
        QCOMPARE(flow->implicitHeight(), 20.0);
        // Two chips and one spacing. Counting the Repeater would add another spacing.
        QCOMPARE(flow->implicitWidth(), 205.0);
    }
};

// Needs a GUI application because these tests show windows.
QTEST_MAIN(TestFlowLayout)
#include "test_flow_layout.moc"
