#pragma once

#include <QObject>

namespace morvane {

// The popup menus other programs show, such as a panel drawing this program's menu itself.
// It follows them only while asked to, as it would otherwise wake at every window the desktop
// maps.
class PopupMenuWatcher : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts following the menus, taking in those already shown, or stops: then none is shown.
    virtual void setWatching(bool watching) = 0;
    // Whether another program shows a popup menu now.
    virtual bool isMenuShown() const = 0;

signals:
    // A menu appeared where none was shown.
    void menuShown();
    // The last menu shown went away.
    void menusClosed();
};

} // namespace morvane
