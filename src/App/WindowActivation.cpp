#include "App/WindowActivation.h"

#include <QGuiApplication>
#include <QWindow>

namespace morvane {

void activateVisibleWindows()
{
    auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!application)
        return;
    QMetaObject::invokeMethod(
        application,
        [] {
            for (QWindow *window : QGuiApplication::topLevelWindows()) {
                if (window->isVisible()) {
                    window->raise();
                    window->requestActivate();
                }
            }
        },
        Qt::QueuedConnection);
}

} // namespace morvane
