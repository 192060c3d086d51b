/*
 * watch installs an event filter, owned by the application, that sets a file-wide flag when a Quit
 * event reaches the application object and then lets the event through; isPending reads that flag,
 * which nothing clears.
 */
#include "System/QuitRequest.h"

#include <QCoreApplication>
#include <QEvent>

namespace morvane {

namespace {

bool pending = false;

class QuitEventFilter final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Quit && watched == QCoreApplication::instance())
            pending = true;
        return false;
    }
};

} // namespace

void QuitRequest::watch(QCoreApplication &app)
{
    app.installEventFilter(new QuitEventFilter(&app));
}

bool QuitRequest::isPending()
{
    return pending;
}

} // namespace morvane
