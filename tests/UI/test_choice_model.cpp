/*
 * Tests a three-row list of scroll-mode choices: each lookup by value returns that row's index,
 * title, symbol, help and title flag, and each row's fields are readable through the model's role
 * names. A value that matches no row gives index -1, empty strings and showsTitle true.
 */
#include "UI/ChoiceModel.h"

#include <QtTest>

using namespace morvane;

// What the pickers ask a list of choices instead of searching it themselves.
class TestChoiceModel : public QObject
{
    Q_OBJECT

    static Choice choice(const char *value, const char *title, const char *symbol,
                         const char *help, bool showsTitle)
    {
        Choice c;
        c.value = QString::fromUtf8(value);
        c.title = QString::fromUtf8(title);
        c.symbol = QString::fromUtf8(symbol);
        c.help = QString::fromUtf8(help);
        c.showsTitle = showsTitle;
        return c;
    }

    static ChoiceModel scrollModes()
    {
        // Only the first choice shows its title and has no symbol; the other two are symbols
        // without a title.
        return ChoiceModel({choice("off", "Aus", "", "Nicht scrollen", true),
                            choice("up", "Hoch", "arrow.up", "Nach oben", false),
                            choice("down", "Runter", "arrow.down", "Nach unten", false)});
    }

private slots:
    void answersByExactValue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("help");
        QTest::addColumn<bool>("showsTitle");
        QTest::newRow("first") << "off" << 0 << "Aus" << "" << "Nicht scrollen" << true;
        QTest::newRow("last") << "down" << 2 << "Runter" << "arrow.down" << "Nach unten" << false;
        // Raw values are exact: a title or another case is no value.
        QTest::newRow("title") << "Hoch" << -1 << "" << "" << "" << true;
        // "Up" differs from "up" only by case and still finds no row.
        QTest::newRow("other case") << "Up" << -1 << "" << "" << "" << true;
        QTest::newRow("empty") << "" << -1 << "" << "" << "" << true;
    }

    void answersByExactValue()
    {
        QFETCH(QString, value);
        QFETCH(int, index);
        QFETCH(QString, title);
        QFETCH(QString, symbol);
        QFETCH(QString, help);
        QFETCH(bool, showsTitle);
        const ChoiceModel model = scrollModes();
        // All five lookups take the same raw value; row "last" expects index 2 for "down".
        QCOMPARE(model.indexOf(value), index);
        QCOMPARE(model.titleOf(value), title);
        QCOMPARE(model.symbolOf(value), symbol);
        QCOMPARE(model.helpOf(value), help);
        QCOMPARE(model.showsTitleOf(value), showsTitle);
    }

    // Delegates read the rows by these role names.
    void rowsCarryEveryField()
    {
        const ChoiceModel model = scrollModes();
        QCOMPARE(model.rowCount(), 3);
        // values and titles keep the rows' order.
        QCOMPARE(model.values(), (QStringList{"off", "up", "down"}));
        QCOMPARE(model.titles(), (QStringList{"Aus", "Hoch", "Runter"}));
        const QHash<int, QByteArray> roles = model.roleNames();
        // Row 1 is "up", the middle choice, whose title flag is false.
        const QModelIndex up = model.index(1);
        // Each role number is looked up from its name, as a delegate binding by name would.
        const auto field = [&](const QByteArray &name) { return model.data(up, roles.key(name)); };
        QCOMPARE(field("value").toString(), QStringLiteral("up"));
        QCOMPARE(field("title").toString(), QStringLiteral("Hoch"));
        QCOMPARE(field("symbol").toString(), QStringLiteral("arrow.up"));
        QCOMPARE(field("help").toString(), QStringLiteral("Nach oben"));
        QCOMPARE(field("showsTitle").toBool(), false);
        // Row 3 is one past the last of three rows, so the lookup yields an invalid QVariant.
        QVERIFY(!model.data(model.index(3), roles.key("value")).isValid());
    }
};

QTEST_MAIN(TestChoiceModel)
#include "test_choice_model.moc"
