#include "UI/ZonePicker.h"

#include "Platform/DisplayLayout.h"
#include "UI/ZoneSelectView.h"
#include "UI/ZoneSelection.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace morvane {

ZonePicker &ZonePicker::shared()
{
    static ZonePicker *picker = new ZonePicker(qApp);
    return *picker;
}

ZonePicker::ZonePicker(QObject *parent)
    : QObject(parent)
{
}

ZonePicker::~ZonePicker()
{
    for (const auto &window : std::as_const(m_windows))
        delete window.data();
}

void ZonePicker::setPopoverHooks(std::function<void()> closePopover,
                                 std::function<void()> showPopover)
{
    m_closePopover = std::move(closePopover);
    m_showPopover = std::move(showPopover);
}

DisplayList ZonePicker::displays() const
{
    return m_layout ? m_layout->displays() : DisplayList();
}

void ZonePicker::closePopover() const
{
    if (m_closePopover)
        m_closePopover();
}

void ZonePicker::showPopover() const
{
    if (m_showPopover)
        m_showPopover();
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

void ZonePicker::begin(const std::optional<ZoneConfig> &current, Completion completion)
{
    if (isPicking())
        return;
    closePopover();
    m_completion = std::move(completion);

    const DisplayList displays = this->displays();
    const auto zone = ZoneSelection::zoneRect(current, displays);
    const QPointer<ZonePicker> self(this);
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRectF geometry = screen->geometry();
        auto *view = new ZoneSelectView(screen, ZoneSelection::existing(zone, geometry),
                                        ZoneSelection::displayOf(geometry, displays),
                                        [self](const std::optional<ZoneConfig> &result) {
                                            if (self)
                                                self->finish(result);
                                        });
        view->show();
        m_windows.append(view);
    }
    if (m_windows.isEmpty())
        return;

    // The keyboard goes to the overlay under the pointer, so Escape works at once.
    ZoneSelectView *key = m_windows.first();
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
    const auto windows = std::exchange(m_windows, {});
    for (const auto &window : windows) {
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
    auto *view = new ZoneFlashView(ZoneFlash::frame(*rect));
    view->start();
}

} // namespace morvane
