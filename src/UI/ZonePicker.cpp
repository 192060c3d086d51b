/*
 * Runs zone picking: begin() closes the popover and opens one ZoneSelectView overlay per screen.
 * Each overlay shows the current zone and, when no compositor is running, a picture of its screen
 * grabbed beforehand. An overlay that reports a result leads to finish(), which hides all
 * overlays, schedules their deletion and then calls the stored completion. flash() separately
 * shows a ZoneFlashView around a zone. The shell is required, while the display layout and the
 * compositing manager may be null.
 */
#include "UI/ZonePicker.h"

#include "Model/SharedInstance.h"
#include "Platform/CompositingManager.h"
#include "Platform/DisplayLayout.h"
#include "System/Shell.h"
#include "UI/ZoneSelectView.h"
#include "UI/ZoneSelection.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace morvane {

ZonePicker &ZonePicker::shared()
{
    return SharedInstance<ZonePicker>::get();
}

ZonePicker::ZonePicker(Shell &shell, const DisplayLayout *layout,
                       const CompositingManager *compositing, QObject *parent)
    : QObject(parent)
    , m_shell(shell)
    , m_layout(layout)
    , m_compositing(compositing)
{
}

ZonePicker::~ZonePicker()
{
    // Overlays still open when the picker is destroyed are deleted with it; entries already
    // destroyed read as null.
    for (const auto &window : std::as_const(m_windows))
        delete window.data();
}

DisplayList ZonePicker::displays() const
{
    // Without a layout there are no displays.
    return m_layout ? m_layout->displays() : DisplayList();
}

void ZonePicker::closePopover() const
{
    m_shell.closePopover();
}

void ZonePicker::showPopover() const
{
    m_shell.showPopover();
}

QList<ZoneSelectView *> ZonePicker::windows() const
{
    QList<ZoneSelectView *> out;
    for (const auto &window : m_windows) {
        if (window)
            out.append(window.data());
    }
    return out;
}

bool ZonePicker::needsScreenPicture() const
{
    // A missing compositing manager counts as no compositing.
    return !m_compositing || !m_compositing->isRunning();
}

void ZonePicker::begin(const std::optional<ZoneConfig> &current, Completion completion)
{
    // A second begin() while picking is ignored, and its completion is never called.
    if (isPicking())
        return;
    closePopover();
    m_completion = std::move(completion);
    if (!needsScreenPicture()) {
        openOverlays(current);
        return;
    }
    // The windows the popover covered redraw themselves only after it has gone.
    m_opening = true;
    // current is captured by value, because the caller's reference may be gone when the timer
    // fires. The timer is tied to this picker, so it does not fire after the picker is destroyed.
    QTimer::singleShot(settleMs, this, [this, current] { openOverlays(current); });
}

void ZonePicker::openOverlays(const std::optional<ZoneConfig> &current)
{
    m_opening = false;
    const QList<QScreen *> screens = QGuiApplication::screens();
    // Every picture before the first overlay covers anything.
    QList<QPixmap> pictures;
    for (QScreen *screen : screens)
        pictures.append(needsScreenPicture() ? screen->grabWindow(0) : QPixmap());

    const DisplayList displays = this->displays();
    // The zone is computed once; each overlay gets the part on its own screen.
    const auto zone = ZoneSelection::zoneRect(current, displays);
    // A result reported after the picker is gone is dropped.
    const QPointer<ZonePicker> self(this);
    for (qsizetype i = 0; i < screens.size(); ++i) {
        QScreen *screen = screens[i];
        const QRectF geometry = screen->geometry();
        auto *view = new ZoneSelectView(screen, ZoneSelection::existing(zone, geometry),
                                        ZoneSelection::displayOf(geometry, displays),
                                        [self](const std::optional<ZoneConfig> &result) {
                                            if (self)
                                                self->finish(result);
                                        },
                                        pictures[i]);
        view->show();
        m_windows.append(view);
    }
    if (m_windows.isEmpty())
        return;

    // The keyboard goes to the overlay under the pointer, so Escape works at once.
    ZoneSelectView *key = m_windows.first();
    // If no overlay contains the pointer, the first overlay keeps the keyboard.
    const QPoint pointer = QCursor::pos();
    for (const auto &window : std::as_const(m_windows)) {
        if (window->screenGeometry().contains(pointer)) {
            key = window;
            break;
        }
    }
    key->raise();
    key->requestActivate();
}

void ZonePicker::finish(const std::optional<ZoneConfig> &zone)
{
    // m_windows is emptied before the overlays are handled.
    const auto windows = std::exchange(m_windows, {});
    for (const auto &window : windows) {
        // Null entries are overlays that were already destroyed.
        if (!window)
            continue;
        window->hide();
        // Later: the report comes from inside one of these windows' event handlers.
        window->deleteLater();
    }
    // Cleared before the call, so the completion may start a new picking.
    const Completion completion = std::exchange(m_completion, {});
    if (completion)
        completion(zone);
}

void ZonePicker::flash(const std::optional<ZoneConfig> &zone)
{
    const auto rect = ZoneSelection::zoneRect(zone, displays());
    if (!rect)
        return;
    // Rounded outward to whole pixels.
    const QRect frame = ZoneFlash::frame(*rect).toAlignedRect();
    QPixmap picture;
    if (needsScreenPicture()) {
        // The picture comes from the screen under the frame's centre, in that screen's own
        // coordinates; if no screen is there, the picture stays empty.
        if (QScreen *screen = QGuiApplication::screenAt(frame.center())) {
            const QRect local = frame.translated(-screen->geometry().topLeft());
            picture = screen->grabWindow(0, local.x(), local.y(), local.width(), local.height());
        }
    }
    // The picker keeps no pointer to the flash view.
    auto *view = new ZoneFlashView(frame, picture);
    view->start();
}

} // namespace morvane
