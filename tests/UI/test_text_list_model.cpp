/*
 * Checks that TextListModel's setRows tells views only about the rows that differ between the old
 * list and the new one. Each data row gives the rows before, the rows after and the signals
 * expected, written as "changed a-b", "inserted a-b" or "removed a-b" with inclusive row ranges.
 * The test loads the first list, then listens and loads the second. Finally it checks the stored
 * rows, the count and both roles of every row against the new list.
 */
#include "UI/TextListModel.h"

#include <QtTest>

using namespace morvane;

using Rows = QList<QStringList>;

class TestTextListModel : public QObject
{
    Q_OBJECT

private slots:
    // What a view hears when the rows change: only the rows that differ.
    void setRowsTouchesOnlyWhatDiffers_data()
    {
        QTest::addColumn<Rows>("before");
        QTest::addColumn<Rows>("after");
        QTest::addColumn<QStringList>("expected");
        const Rows two{{"clock", "seit 9:41"}, {"moves", "0 heute"}};
        // Equal lists must raise no signal at all.
        QTest::newRow("same rows: silence") << two << two << QStringList{};
        QTest::newRow("one text changes")
            << two << Rows{{"clock", "seit 9:41"}, {"moves", "1 heute"}} << QStringList{"changed 1-1"};
        QTest::newRow("a row more, the rest kept")
            << two << Rows{{"clock", "seit 9:41"}, {"moves", "0 heute"}, {"x", "y"}}
            << QStringList{"inserted 2-2"};
        // Row 0's texts differ, so it changes in place as 0-0. Row 1 has no counterpart and is
        // removed as 1-1, with the change heard first.
        QTest::newRow("first changes, last goes")
            << two << Rows{{"stopwatch", "bis 10:41"}} << QStringList{"changed 0-0", "removed 1-1"};
        // Both new rows arrive in one insertion, 0 to 1 inclusive.
        QTest::newRow("from empty") << Rows{} << two << QStringList{"inserted 0-1"};
        QTest::newRow("to empty") << two << Rows{} << QStringList{"removed 0-1"};
    }

    void setRowsTouchesOnlyWhatDiffers()
    {
        QFETCH(Rows, before);
        QFETCH(Rows, after);
        QFETCH(QStringList, expected);
        TextListModel model({"symbol", "text"});
        // Loaded before the connects, so the initial fill is not recorded.
        model.setRows(before);
        QStringList heard;
        connect(&model, &QAbstractItemModel::dataChanged, this,
                [&](const QModelIndex &from, const QModelIndex &to) {
                    heard.append(QStringLiteral("changed %1-%2").arg(from.row()).arg(to.row()));
                });
        connect(&model, &QAbstractItemModel::rowsInserted, this, [&](const QModelIndex &, int a, int b) {
            heard.append(QStringLiteral("inserted %1-%2").arg(a).arg(b));
        });
        connect(&model, &QAbstractItemModel::rowsRemoved, this, [&](const QModelIndex &, int a, int b) {
            heard.append(QStringLiteral("removed %1-%2").arg(a).arg(b));
        });
        // Recorded so that a model which resets instead of diffing fails, since no row expects
        // "reset".
        connect(&model, &QAbstractItemModel::modelReset, this, [&] { heard.append("reset"); });

        model.setRows(after);
        QCOMPARE(heard, expected);
        QCOMPARE(model.rows(), after);
        QCOMPARE(model.count(), after.size());
        for (int row = 0; row < after.size(); ++row) {
            // Qt::UserRole is expected to give a row's first string and UserRole + 1 its second.
            QCOMPARE(model.data(model.index(row), Qt::UserRole).toString(), after[row][0]);
            QCOMPARE(model.data(model.index(row), Qt::UserRole + 1).toString(), after[row][1]);
        }
    }
};

QTEST_GUILESS_MAIN(TestTextListModel)
#include "test_text_list_model.moc"
