#pragma once

#include "Platform/DisplayInfo.h"

#include <QJsonObject>
#include <QMetaType>
#include <QRectF>
#include <QString>

#include <optional>

namespace morvane {

// The movement zone: a rectangle on one display, kept as fractions of that display's bounds
// so it keeps its relative place when the resolution or the arrangement changes.
struct ZoneConfig
{
    Q_GADGET
    Q_PROPERTY(QString displayID MEMBER displayID)
    Q_PROPERTY(double x MEMBER x)
    Q_PROPERTY(double y MEMBER y)
    Q_PROPERTY(double width MEMBER width)
    Q_PROPERTY(double height MEMBER height)

public:
    QString displayID; // the display's UUID text
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const ZoneConfig &) const = default;

    // The zone's rectangle in the global display space, for a display with these bounds.
    QRectF rect(const QRectF &displayBounds) const;
    // The fractions of the part of selection (global display space) that lies on the display.
    static ZoneConfig fromSelection(const QString &displayID, const QRectF &selection,
                                    const QRectF &displayBounds);

    QJsonObject toJson() const;
    // All five members required.
    static std::optional<ZoneConfig> fromJson(const QJsonValue &value);
};

// Display look-ups over the list the platform layer reports. Qt's window and display
// coordinates share one top-down space, so nothing needs converting between them.
namespace ZoneGeometry {

// The identifier of the display whose UUID text equals uuid exactly (case-sensitive).
std::optional<quint32> display(const DisplayList &displays, const QString &uuid);
// The whole description of that display.
std::optional<DisplayInfo> screen(const DisplayList &displays, const QString &uuid);

} // namespace ZoneGeometry

} // namespace morvane

Q_DECLARE_METATYPE(morvane::ZoneConfig)
