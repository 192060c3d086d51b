/*
 * Tests EDID parsing into manufacturer, product and serial, the refusal of malformed blocks, and
 * the display UUID built from that identity and the connector name. edid() builds a minimal base
 * block by hand: the fixed header, a three-letter manufacturer packed into two bytes, a
 * little-endian product and serial, a name descriptor, and optionally a serial-text descriptor.
 * The UUID test checks its upper-case 8-4-4-4-12 form and which inputs change it.
 */
#include "Platform/x11/MonitorIdentity.h"

#include <QRegularExpression>
#include <QTest>

using namespace morvane;


namespace {

// A 128-byte EDID base block with the given identity; `serialText` goes into a 0xFF descriptor.
QByteArray edid(const char *pnp, quint16 product, quint32 serial, const QByteArray &serialText = {})
{
    QByteArray b(128, '\0');
    // The fixed eight-byte EDID header that the parser checks first.
    b.replace(0, 8, QByteArray::fromHex("00ffffffffffff00"));
    // Each letter becomes five bits with 'A' as 1: "DEL" gives 4, 5 and 12, packed as 4<<10 | 5<<5
    // | 12 = 0x10AC and stored big-endian in bytes 8 and 9.
    const quint16 packed = quint16((pnp[0] - '@') << 10 | (pnp[1] - '@') << 5 | (pnp[2] - '@'));
    b[8] = char(packed >> 8);
    b[9] = char(packed & 0xFF);
    // The product is little-endian: 0xA0C4 puts 0xC4 in byte 10 and 0xA0 in byte 11.
    b[10] = char(product & 0xFF);
    b[11] = char(product >> 8);
    // The serial is little-endian in bytes 12 to 15: 0x01020304 is stored as 04 03 02 01 and read
    // back as 16909060.
    for (int i = 0; i < 4; ++i)
        b[12 + i] = char((serial >> (8 * i)) & 0xFF);
    // First descriptor: the monitor name, which is not part of the identity.
    b[54 + 3] = char(0xFC);
    b.replace(54 + 5, 8, "Monitor\n");
    if (!serialText.isEmpty()) {
        b[72 + 3] = char(0xFF);
        QByteArray text = serialText + '\n';
        // Descriptor text ends in a newline and is padded with spaces.
        text = text.leftJustified(13, ' ');
        b.replace(72 + 5, 13, text);
    }
    return b;
}

} // namespace

class TestMonitorIdentity : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parsesIdentity_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QString>("manufacturer");
        QTest::addColumn<int>("product");
        QTest::addColumn<QString>("serial");
        // When both serials are present, the text serial wins over the number 12345.
        QTest::newRow("serial text wins") << edid("DEL", 0xA0C4, 12345, "CN0XYZ123") << "DEL" << 0xA0C4 << "CN0XYZ123";
        QTest::newRow("numeric serial") << edid("GSM", 0x5B09, 0x01020304) << "GSM" << 0x5B09 << "16909060";
        // A numeric serial of 0 with no text gives an empty serial.
        QTest::newRow("no serial") << edid("AUO", 0x303D, 0) << "AUO" << 0x303D << "";
        QTest::newRow("longest serial text") << edid("SAM", 1, 0, "ABCDEFGHIJKLM") << "SAM" << 1 << "ABCDEFGHIJKLM";
    }
    void parsesIdentity()
    {
        QFETCH(QByteArray, block);
        QFETCH(QString, manufacturer);
        QFETCH(int, product);
        QFETCH(QString, serial);
        const auto id = parseEdid(block);
        QVERIFY(id.has_value());
        QCOMPARE(id->manufacturer, manufacturer);
        QCOMPARE(int(id->product), product);
        QCOMPARE(id->serial, serial);
    }

    void refusesBrokenBlocks_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::newRow("empty") << QByteArray();
        // 100 bytes is short of the 128-byte base block.
        QTest::newRow("truncated") << edid("DEL", 1, 1).left(100);
        QByteArray wrongHeader = edid("DEL", 1, 1);
        // Byte 1 of the header must be 0xFF.
        wrongHeader[1] = 0;
        QTest::newRow("wrong header") << wrongHeader;
        // 0xAB throughout fails the header check.
        QTest::newRow("noise") << QByteArray(128, char(0xAB));
    }
    void refusesBrokenBlocks()
    {
        QFETCH(QByteArray, block);
        QCOMPARE(parseEdid(block), std::nullopt);
    }

    void uuidIsStableAndDistinguishesMonitors()
    {
        static const QRegularExpression form(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
        const MonitorIdentity a{QStringLiteral("DEL"), 0xA0C4, QStringLiteral("CN0XYZ123")};
        MonitorIdentity b = a;
        b.serial = QStringLiteral("CN0XYZ124");

        const QString ua = displayUuid(a, QStringLiteral("DP-1"));
        QVERIFY2(form.match(ua).hasMatch(), qPrintable(ua));
        // The connector does not matter once the monitor has a serial: moving the cable keeps the id.
        QCOMPARE(displayUuid(a, QStringLiteral("HDMI-2")), ua);
        // Serials that differ only in their last character still give different ids.
        QVERIFY(displayUuid(b, QStringLiteral("DP-1")) != ua);

        // Twins without a serial are told apart by their connectors.
        MonitorIdentity twin = a;
        // With the serial cleared, only the connector is left to tell two identical monitors
        // apart.
        twin.serial.clear();
        QVERIFY(displayUuid(twin, QStringLiteral("DP-1")) != displayUuid(twin, QStringLiteral("DP-2")));

        // No EDID: the name alone.
        const QString byName = displayUuid(std::nullopt, QStringLiteral("screen"));
        QVERIFY(form.match(byName).hasMatch());
        QCOMPARE(displayUuid(std::nullopt, QStringLiteral("screen")), byName);
        QVERIFY(displayUuid(std::nullopt, QStringLiteral("VGA-1")) != byName);
    }
};

QTEST_GUILESS_MAIN(TestMonitorIdentity)
#include "test_monitor_identity.moc"
