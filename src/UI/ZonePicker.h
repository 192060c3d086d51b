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
class ZoneSelectView;

// Lets the user draw the movement zone on the screen: one dimmed overlay per screen while
// picking (made when it starts, deleted when it ends), and a short flash of a stored zone.
// The popover is closed while the user draws; the caller's completion shows it again.
class ZonePicker final : public QObject
{
    Q_OBJECT

public:
    using Completion = std::function<void(const std::optional<ZoneConfig> &)>;

    // The one picker, made on first use and kept until exit.
    static ZonePicker &shared();

    explicit ZonePicker(QObject *parent = nullptr);
    ~ZonePicker() override;

    // Wiring at start-up: where the displays come from, and how the popover is closed and
    // shown again (the status item's popover host).
    void setDisplayLayout(const DisplayLayout *layout) { m_layout = layout; }
    // Without a compositing manager (or without knowing) the overlays show a picture of the
    // screen taken before they appear, since their clear parts would show black.
    void setCompositingManager(const CompositingManager *compositing) { m_compositing = compositing; }
    void setPopoverHooks(std::function<void()> closePopover, std::function<void()> showPopover);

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

    const DisplayLayout *m_layout = nullptr;
    const CompositingManager *m_compositing = nullptr;
    bool m_opening = false;
    std::function<void()> m_closePopover;
    std::function<void()> m_showPopover;
    QList<QPointer<ZoneSelectView>> m_windows;
    Completion m_completion;
};

} // namespace morvane
