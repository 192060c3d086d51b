#pragma once

#include <QSize>

#include <functional>

class QObject;
class QWindow;

namespace morvane {

// One root view of the interface in its own window, as the program around it holds it. Free of
// Qt Quick, so the program holds views without linking it: the views live in a module that is
// loaded when the first one is shown.
class RootView
{
public:
    virtual ~RootView() = default;

    virtual QWindow *window() = 0;
    // The view's root object; null when the view could not be made.
    virtual QObject *rootObject() const = 0;
    // The size the view asks for; empty when the view could not be made.
    virtual QSize implicitSize() const = 0;
    // Called whenever implicitSize() changes.
    virtual void onImplicitSizeChanged(std::function<void()> changed) = 0;
    // Tells the view it is on screen again.
    virtual void notifyAppeared() = 0;
    // Lays the view out now, so implicitSize() is its content's before the window is shown: a
    // hidden window lays nothing out by itself.
    virtual void layOut() = 0;
};

} // namespace morvane
