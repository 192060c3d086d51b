#pragma once

#include <QObject>

namespace morvane {

// Says when the desktop may have restyled its panel (a theme switch) where the application's
// own palette does not change with it, so the colour read off the panel may be out of date.
class PanelStyleSignals : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void panelMayHaveRestyled();
};

} // namespace morvane
