#include "App/ViewHost.h"

#include "App/SettingsWindow.h"
#include "App/StatusBarController.h"
#include "Platform/PostingPermission.h"

#include <QCoreApplication>

namespace morvane {

ViewHost &ViewHost::shared()
{
    static ViewHost host;
    return host;
}

ViewHost::ViewHost(QObject *parent)
    : QObject(parent)
{
}

void ViewHost::closePopover()
{
    if (m_closePopover)
        m_closePopover();
    else
        StatusBarController::shared().closePopover();
}

void ViewHost::showSettings()
{
    SettingsWindow::show();
}

void ViewHost::quit()
{
    QCoreApplication::quit();
}

bool ViewHost::isPostingPermitted() const
{
    return m_permission && m_permission->isGranted();
}

void ViewHost::requestPostingPermission()
{
    if (m_permission)
        m_permission->request();
}

} // namespace morvane
