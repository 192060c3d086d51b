/*
 * Checks the Symbols table and its image, icon and tint helpers: every listed symbol must have a
 * file on disk and render at the requested size in the requested colour, names must follow a
 * dotted lowercase form with no name or file reused, unknown names or a zero size must give empty
 * results, and the chosen tint must contrast with the panel background.
 */
#include "Core/Symbols.h"

#include <QFileInfo>
#include <QSet>
#include <QtTest>

using namespace morvane;

class TestSymbols : public QObject {
    Q_OBJECT

private slots:
    void everySymbolLoadsInItsTint();
    void namesAreUniqueAndDotted();
    void unknownNameGivesNothing();
    void iconCoversPanelSizes();
    void tintFollowsBackground_data();
    void tintFollowsBackground();
};

void TestSymbols::everySymbolLoadsInItsTint()
{
    const QColor tint(200, 40, 10);
    for (const Symbols::Symbol &s : Symbols::table()) {
        const QString name = QString::fromLatin1(s.name);
        QVERIFY2(QFileInfo::exists(Symbols::filePath(name)), s.name);
        const QImage img = Symbols::image(name, 32, tint);
        QVERIFY2(!img.isNull(), s.name);
        QCOMPARE(img.size(), QSize(32, 32));
        int covered = 0;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                // Only fully opaque pixels must match the tint exactly; partly transparent ones
                // are not compared.
                if (c.alpha() < 255)
                    continue;
                ++covered;
                QCOMPARE(c.rgb(), tint.rgb());
            }
        }
        // More than 8 opaque pixels rules out an image that loaded but drew almost nothing.
        QVERIFY2(covered > 8, s.name);
    }
}

void TestSymbols::namesAreUniqueAndDotted()
{
    QSet<QString> names;
    QSet<QString> files;
    // Lowercase letters and digits in one or more segments joined by single dots, such as
    // gearshape or a.b.
    static const QRegularExpression shape(QStringLiteral("^[a-z0-9]+(\\.[a-z0-9]+)*$"));
    for (const Symbols::Symbol &s : Symbols::table()) {
        const QString name = QString::fromLatin1(s.name);
        QVERIFY2(shape.match(name).hasMatch(), s.name);
        QVERIFY2(!names.contains(name), s.name);
        names.insert(name);
        // Two names drawn alike would make two different things look the same.
        QVERIFY2(!files.contains(QString::fromLatin1(s.file)), s.file);
        files.insert(QString::fromLatin1(s.file));
    }
}

void TestSymbols::unknownNameGivesNothing()
{
    QVERIFY(Symbols::filePath(u"no.such.symbol").isEmpty());
    QVERIFY(Symbols::image(u"no.such.symbol", 16, Qt::black).isNull());
    QVERIFY(Symbols::icon(u"no.such.symbol", Qt::black).isNull());
    // A known name at size 0 still yields a null image.
    QVERIFY(Symbols::image(u"power", 0, Qt::black).isNull());
}

void TestSymbols::iconCoversPanelSizes()
{
    const QIcon icon = Symbols::icon(u"gearshape", Qt::white);
    QVERIFY(!icon.isNull());
    for (int size : {16, 22, 24, 48})
        QCOMPARE(icon.pixmap(size, size).size(), QSize(size, size));
}

void TestSymbols::tintFollowsBackground_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("lightSymbol");
    QTest::newRow("black panel") << QColor(Qt::black) << true;
    QTest::newRow("dark grey panel") << QColor(0x30, 0x30, 0x30) << true;
    QTest::newRow("white panel") << QColor(Qt::white) << false;
    QTest::newRow("light grey panel") << QColor(0xD8, 0xD8, 0xD8) << false;
}

void TestSymbols::tintFollowsBackground()
{
    QFETCH(QColor, background);
    QFETCH(bool, lightSymbol);
    const QColor tint = Symbols::tintFor(background);
    // Dark backgrounds need a tint above mid lightness, and light backgrounds a darker one.
    QCOMPARE(tint.lightnessF() > 0.5, lightSymbol);
}

QTEST_MAIN(TestSymbols)
#include "test_symbols.moc"
