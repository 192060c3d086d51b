#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace morvane {

class PostingPermission;
class Shell;

// What the root views ask of the program around them: closing the popover, the settings
// window, quitting and the permission to post input.
class ViewHost final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the views' module")

public:
    // No permission service reads as not permitted.
    ViewHost(Shell &shell, PostingPermission *permission, QObject *parent = nullptr);

    Q_INVOKABLE void closePopover();
    Q_INVOKABLE void showSettings();
    // The normal quit, so the statistics are saved.
    Q_INVOKABLE void quit();
    Q_INVOKABLE bool isPostingPermitted() const;
    Q_INVOKABLE void requestPostingPermission();

private:
    Shell &m_shell;
    PostingPermission *m_permission;
};

} // namespace morvane
