/*
 * Forwards the root views' requests to the shell and to the posting-permission service. Without a
 * permission service, isPostingPermitted() is false and requests do nothing.
 */
#include "UI/ViewHost.h"

#include "Platform/PostingPermission.h"
#include "System/Shell.h"

namespace morvane {

ViewHost::ViewHost(Shell &shell, PostingPermission *permission, QObject *parent)
    : QObject(parent)
    , m_shell(shell)
    , m_permission(permission)
{
}

void ViewHost::closePopover()
{
    m_shell.closePopover();
}

void ViewHost::showSettings()
{
    m_shell.showSettings();
}

void ViewHost::quit()
{
    m_shell.quit();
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
