#include "Platform/x11/MonitorIdentity.h"

#include <QUuid>

namespace morvane {

namespace {

constexpr int blockSize = 128;
constexpr int firstDescriptor = 54;
constexpr int descriptorSize = 18;
constexpr quint8 serialTextTag = 0xFF;

// Text of a display descriptor: up to 13 bytes, ended by a line feed, padded with spaces.
QString descriptorText(const QByteArray &edid, int offset)
{
    QByteArray text = edid.mid(offset + 5, 13);
    const int end = text.indexOf('\n');
    if (end >= 0)
        text.truncate(end);
    return QString::fromLatin1(text).trimmed();
}

} // namespace

std::optional<MonitorIdentity> parseEdid(const QByteArray &edid)
{
    static const QByteArray header = QByteArray::fromHex("00ffffffffffff00");
    if (edid.size() < blockSize || !edid.startsWith(header))
        return std::nullopt;
    const auto byte = [&](int i) { return quint8(edid.at(i)); };

    MonitorIdentity id;
    const quint16 packed = quint16(byte(8) << 8 | byte(9));
    for (int shift : {10, 5, 0}) {
        const int letter = (packed >> shift) & 0x1F;
        if (letter >= 1 && letter <= 26)
            id.manufacturer.append(QChar(u'A' + letter - 1));
    }
    id.product = quint16(byte(10) | byte(11) << 8);
    const quint32 serialNumber = quint32(byte(12)) | quint32(byte(13)) << 8 | quint32(byte(14)) << 16
        | quint32(byte(15)) << 24;

    for (int i = 0; i < 4; ++i) {
        const int at = firstDescriptor + i * descriptorSize;
        if (byte(at) == 0 && byte(at + 1) == 0 && byte(at + 3) == serialTextTag) {
            id.serial = descriptorText(edid, at);
            break;
        }
    }
    if (id.serial.isEmpty() && serialNumber != 0)
        id.serial = QString::number(serialNumber);
    return id;
}

QString displayUuid(const std::optional<MonitorIdentity> &identity, const QString &connectorName)
{
    // Fixed namespace of the program's display identities; changing it would orphan stored zones.
    static const QUuid space(QStringLiteral("{5d0c7f3a-41b2-4e8e-9a6d-2f7c1b8e0a94}"));
    QString key;
    if (identity && (!identity->manufacturer.isEmpty() || identity->product != 0)) {
        key = QStringLiteral("edid:%1:%2:%3")
                  .arg(identity->manufacturer)
                  .arg(identity->product, 4, 16, QLatin1Char('0'))
                  .arg(identity->serial.isEmpty() ? QStringLiteral("@") + connectorName : identity->serial);
    } else {
        key = QStringLiteral("name:") + connectorName;
    }
    return QUuid::createUuidV5(space, key).toString(QUuid::WithoutBraces).toUpper();
}

} // namespace morvane
