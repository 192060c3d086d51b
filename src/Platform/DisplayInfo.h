#pragma once

#include <QList>
#include <QRectF>
#include <QString>

namespace morvane {

// One display of the global desktop: device-independent pixels, top-left origin, y down.
struct DisplayInfo
{
    quint32 id = 0;
    QString uuid;   // stable upper-case 8-4-4-4-12 text derived from the monitor's identity
    QRectF bounds;

    bool operator==(const DisplayInfo &) const = default;
};

using DisplayList = QList<DisplayInfo>;

} // namespace morvane
