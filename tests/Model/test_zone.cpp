#include "Model/Zone.h"

#include <QJsonDocument>
#include <QTest>

using namespace morvane;

class TestZone : public QObject
{
    Q_OBJECT
private slots:
    void rectOnDisplay_data()
    {
        QTest::addColumn<ZoneConfig>("zone");
        QTest::addColumn<QRectF>("bounds");
        QTest::addColumn<QRectF>("expected");
        QTest::newRow("right half of a second display")
            << ZoneConfig{"A", 0.5, 0, 0.5, 1} << QRectF(1440, 0, 1920, 1080) << QRectF(2400, 0, 960, 1080);
        QTest::newRow("display left of and above the main one")
            << ZoneConfig{"A", 0.25, 0.5, 0.5, 0.25} << QRectF(-800, -600, 800, 600)
            << QRectF(-600, -300, 400, 150);
        QTest::newRow("whole display") << ZoneConfig{"A", 0, 0, 1, 1} << QRectF(0, 0, 1280, 800)
                                       << QRectF(0, 0, 1280, 800);
    }

    void rectOnDisplay()
    {
        QFETCH(ZoneConfig, zone);
        QFETCH(QRectF, bounds);
        QFETCH(QRectF, expected);
        QCOMPARE(zone.rect(bounds), expected);
    }

    void selectionBecomesFractions()
    {
        const QRectF bounds(1440, 0, 1920, 1080);
        // The part outside the display is cut away.
        const ZoneConfig z = ZoneConfig::fromSelection("A", QRectF(2400, -100, 2000, 1180), bounds);
        QCOMPARE(z, (ZoneConfig{"A", 0.5, 0, 0.5, 1}));
        QCOMPARE(z.rect(bounds), QRectF(2400, 0, 960, 1080));
    }

    void lookUpIsExact()
    {
        const DisplayList displays{
            {1, "0F2A3C4D-0000-1111-2222-ABCDEF012345", QRectF(0, 0, 1280, 800)},
            {7, "9B8A7C6D-0000-1111-2222-ABCDEF012345", QRectF(1280, 0, 1920, 1080)},
        };
        QCOMPARE(ZoneGeometry::display(displays, "9B8A7C6D-0000-1111-2222-ABCDEF012345"), 7u);
        QCOMPARE(ZoneGeometry::screen(displays, "0F2A3C4D-0000-1111-2222-ABCDEF012345")->bounds,
                 QRectF(0, 0, 1280, 800));
        QVERIFY(!ZoneGeometry::display(displays, "9b8a7c6d-0000-1111-2222-abcdef012345"));
        QVERIFY(!ZoneGeometry::display(displays, "missing"));
        QVERIFY(!ZoneGeometry::display({}, "9B8A7C6D-0000-1111-2222-ABCDEF012345"));
        QVERIFY(!ZoneGeometry::display({{3, QString(), QRectF(0, 0, 10, 10)}}, QString()));
    }

    void decoding_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::newRow("complete") << QByteArray(R"({"displayID":"A","x":0.1,"y":0,"width":0.5,"height":1})") << true;
        QTest::newRow("no height") << QByteArray(R"({"displayID":"A","x":0.1,"y":0,"width":0.5})") << false;
        QTest::newRow("numeric id") << QByteArray(R"({"displayID":5,"x":0.1,"y":0,"width":0.5,"height":1})") << false;
        QTest::newRow("string fraction") << QByteArray(R"({"displayID":"A","x":"0","y":0,"width":0.5,"height":1})") << false;
    }

    void decoding()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, ok);
        const auto z = ZoneConfig::fromJson(QJsonDocument::fromJson(json).object());
        QCOMPARE(z.has_value(), ok);
        if (ok)
            QCOMPARE(ZoneConfig::fromJson(z->toJson()), z);
    }
};

QTEST_GUILESS_MAIN(TestZone)
#include "test_zone.moc"
