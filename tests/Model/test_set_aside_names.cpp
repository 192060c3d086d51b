#include "Model/SetAsideNames.h"

#include <QTest>

using namespace morvane;

class TestSetAsideNames : public QObject
{
    Q_OBJECT

private slots:
    void next_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("dropped");
        const QString b = QStringLiteral("stats.days.v1.unreadable");
        QTest::newRow("first copy takes the base name") << QStringList{"stats.days.v1", "config.v1"} << b << QStringList{};
        QTest::newRow("second goes beside the first") << QStringList{b} << b + ".2" << QStringList{};
        QTest::newRow("numbers, not text order") << QStringList{b + ".10", b, b + ".9"} << b + ".11" << QStringList{};
        QTest::newRow("a gap is not filled") << QStringList{b + ".4"} << b + ".5" << QStringList{};
        QTest::newRow("at the bound the oldest goes")
            << QStringList{b + ".5", b + ".3", b, b + ".2", b + ".4"} << b + ".6" << QStringList{b};
        QTest::newRow("beyond the bound all the oldest go")
            << QStringList{b + ".2", b + ".3", b + ".4", b + ".5", b + ".6", b + ".7", b + ".8"} << b + ".9"
            << QStringList{b + ".2", b + ".3", b + ".4"};
        QTest::newRow("other names are left alone")
            << QStringList{b + "x", b + ".2.bak", b + ".", b + ".-3", "x" + b, b + ". 3"} << b << QStringList{};
        QTest::newRow("the next number follows the newest") << QStringList{b + ".7"} << b + ".8" << QStringList{};
    }

    void next()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, name);
        QFETCH(QStringList, dropped);
        const SetAsideNames::Plan plan = SetAsideNames::next(QStringLiteral("stats.days.v1.unreadable"), existing);
        QCOMPARE(plan.name, name);
        QCOMPARE(plan.dropped, dropped);
        QVERIFY(!existing.contains(plan.name));
    }
};

QTEST_GUILESS_MAIN(TestSetAsideNames)
#include "test_set_aside_names.moc"
