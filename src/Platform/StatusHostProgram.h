#pragma once

#include <QObject>
#include <QString>

namespace morvane {

// Which program draws the desktop's status items, by its process name as the kernel keeps it
// (at most 15 characters): panels differ in what they make of an icon's theme name.
class StatusHostProgram : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Empty while no program serves the items, or while it cannot be told.
    virtual QString name() const = 0;

signals:
    void nameChanged();
};

} // namespace morvane
