#pragma once

#include <QObject>

#include <functional>

namespace morvane {

class PostingPermission;

// What the root views ask of the program around them: closing the popover, the settings
// window, quitting and the permission to post input.
class ViewHost final : public QObject
{
    Q_OBJECT

public:
    static ViewHost &shared();
    explicit ViewHost(QObject *parent = nullptr);

    // What closing the popover does; unset, the shared status item closes it.
    void setClosePopover(std::function<void()> close) { m_closePopover = std::move(close); }
    // The desktop's permission service; none reads as not permitted.
    void setPostingPermission(PostingPermission *permission) { m_permission = permission; }

    Q_INVOKABLE void closePopover();
    Q_INVOKABLE void showSettings();
    // The normal quit, so the statistics are saved.
    Q_INVOKABLE void quit();
    Q_INVOKABLE bool isPostingPermitted() const;
    Q_INVOKABLE void requestPostingPermission();

private:
    PostingPermission *m_permission = nullptr;
    std::function<void()> m_closePopover;
};

} // namespace morvane
