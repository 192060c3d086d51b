/*
 * Converts a zone between fractions of a display's bounds and global rectangles, reads and writes
 * it as JSON, and looks displays up by UUID. fromSelection() clips the selection to the display
 * before dividing, so for a selection lying wholly on the display rect() gives it back. display()
 * is built on screen().
 */
#include "Model/Zone.h"

#include "Model/JsonRead.h"

namespace morvane {

QRectF ZoneConfig::rect(const QRectF &b) const
{
    // Example: bounds (100, 0, 1000×800) with x 0.1, y 0.25, width 0.5, height 0.5 give (200, 200,
    // 500×400).
    return QRectF(b.left() + x * b.width(), b.top() + y * b.height(), width * b.width(),
                  height * b.height());
}

ZoneConfig ZoneConfig::fromSelection(const QString &displayID, const QRectF &selection,
                                     const QRectF &b)
{
    const QRectF i = selection.intersected(b);
    // Zero or negative bounds would divide by zero, so all four fractions come back as 0.
    if (b.width() <= 0 || b.height() <= 0)
        return ZoneConfig{displayID, 0, 0, 0, 0};
    // Example: bounds (0, 0, 1000×500) and selection (200, 100, 300×200) give x 0.2, y 0.2, width
    // 0.3, height 0.4.
    return ZoneConfig{displayID, (i.left() - b.left()) / b.width(), (i.top() - b.top()) / b.height(),
                      i.width() / b.width(), i.height() / b.height()};
}

QJsonObject ZoneConfig::toJson() const
{
    return QJsonObject{{QStringLiteral("displayID"), displayID},
                       {QStringLiteral("x"), x},
                       {QStringLiteral("y"), y},
                       {QStringLiteral("width"), width},
                       {QStringLiteral("height"), height}};
}

std::optional<ZoneConfig> ZoneConfig::fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    ZoneConfig z;
    // The chain stops at the first missing or mistyped member and gives none; the partly filled z
    // is dropped.
    if (!json::read(o, QLatin1StringView("displayID"), z.displayID, json::toString)
        || !json::read(o, QLatin1StringView("x"), z.x, json::toDouble)
        || !json::read(o, QLatin1StringView("y"), z.y, json::toDouble)
        || !json::read(o, QLatin1StringView("width"), z.width, json::toDouble)
        || !json::read(o, QLatin1StringView("height"), z.height, json::toDouble))
        return std::nullopt;
    return z;
}

namespace ZoneGeometry {

std::optional<DisplayInfo> screen(const DisplayList &displays, const QString &uuid)
{
    for (const DisplayInfo &d : displays) {
        // An empty UUID never matches, even when uuid is empty; the first match in list order
        // wins.
        if (!d.uuid.isEmpty() && d.uuid == uuid)
            return d;
    }
    return std::nullopt;
}

std::optional<quint32> display(const DisplayList &displays, const QString &uuid)
{
    const auto d = screen(displays, uuid);
    return d ? std::optional<quint32>(d->id) : std::nullopt;
}

} // namespace ZoneGeometry

} // namespace morvane
