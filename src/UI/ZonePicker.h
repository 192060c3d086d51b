#pragma once

#include "Model/Zone.h"
#include "Platform/DisplayInfo.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

namespace morvane {

class CompositingManager;
class DisplayLayout;
class Shell;
class ZoneSelectView;

// Lets the user draw the movement zone on the screen: one dimmed overlay per screen while
// picking (made when it starts, deleted when it ends), and a short flash of a stored zone.
// The popover is closed while the user draws; the caller's completion shows it again.
class ZonePicker final : public QObject
{
    Q_OBJECT

public:
    using Completion = std::function<void(const std::optional<ZoneConfig> &)>;

    // The program's picker, as the composition root registered it.
    static ZonePicker &shared();

    // The displays come from `layout`; `shell` closes the popover and shows it again. Without
    // a compositing manager (or without knowing) the overlays show a picture of the screen
    // taken before they appear, since their clear parts would show black.
    ZonePicker(Shell &shell, const DisplayLayout *layout, const CompositingManager *compositing,
               QObject *parent = nullptr);
    ~ZonePicker() override;

    // The displays now; empty without a layout.
    DisplayList displays() const;
    void closePopover() const;
    void showPopover() const;

    // Starts picking unless a picking is under way (then the call is dropped and its
    // completion never called). The completion gets the new zone, or none on a cancel.
    void begin(const std::optional<ZoneConfig> &current, Completion completion);
    // Shows a stored zone for two seconds; nothing when its display is not connected.
    void flash(const std::optional<ZoneConfig> &zone);

    // True from begin on, also while the overlays wait for the screen to settle.
    bool isPicking() const { return m_opening || !m_windows.isEmpty(); }
    // How long the overlays wait for the windows under the closed popover to redraw before
    // the screen's picture is taken.
    static constexpr int settleMs = 150;
    // The open overlays, in screen order.
    QList<ZoneSelectView *> windows() const;

private:
    bool needsScreenPicture() const;
    void openOverlays(const std::optional<ZoneConfig> &current);
    void finish(const std::optional<ZoneConfig> &zone);

    Shell &m_shell;
    const DisplayLayout *m_layout;
    const CompositingManager *m_compositing;
    bool m_opening = false;
    QList<QPointer<ZoneSelectView>> m_windows;
    Completion m_completion;
};

} // namespace morvane
