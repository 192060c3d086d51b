/*
 * Works out how much height a window has on its screen and signals when that may have changed.
 * room() is a pure calculation from the screen's available rectangle, the window frame and the
 * window's top. roomOf() gathers those inputs from a window, or from the fallback screen. limit()
 * passes the height to a view's rule and caps the result to the room below the window's top.
 * setWindow() connects the window's move, visibility and screen signals to changed(), and
 * watchScreen() keeps one connection to the current screen's available-area signal.
 */
#include "UI/WindowRoom.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace morvane {

namespace {

// The primary screen, else the first screen; null when there are no screens.
QScreen *fallbackScreen()
{
    if (QScreen *screen = QGuiApplication::primaryScreen())
        return screen;
    const auto screens = QGuiApplication::screens();
    return screens.isEmpty() ? nullptr : screens.first();
}

} // namespace

WindowRoom::WindowRoom(QObject *parent)
    : QObject(parent)
{
}

std::optional<WindowRoom::Room> WindowRoom::room(std::optional<QRect> available, QMargins frame,
                                                std::optional<int> top)
{
    if (!available)
        return std::nullopt;
    // For example, an available height of 1040 with a frame of 30 on top and 8 below gives 1002;
    // never below 0.
    const int height = std::max(available->height() - frame.top() - frame.bottom(), 0);
    int below = height;
    if (top)
        below = std::clamp(available->bottom() + 1 - *top - frame.bottom(), 0, height);
    return Room{qreal(height), qreal(below)};
}

std::optional<WindowRoom::Room> WindowRoom::roomOf(const QWindow *window)
{
    QScreen *screen = window && window->screen() ? window->screen() : fallbackScreen();
    if (!screen)
        return std::nullopt;
    if (!window)
        return room(screen->availableGeometry(), {}, std::nullopt);
    // The top counts only while the window is visible, so a hidden window gets belowTop equal to
    // the whole height.
    return room(screen->availableGeometry(), window->frameMargins(),
                window->isVisible() ? std::optional<int>(window->y()) : std::nullopt);
}

qreal WindowRoom::limit(const Rule &rule, const std::optional<Room> &room)
{
    const qreal limit = rule(room ? std::optional<qreal>(room->height) : std::nullopt);
    // A rule that asks for 900 where 832 remain below the top gets 832. Without a room, the rule's
    // value stands.
    return room ? std::min(limit, room->belowTop) : limit;
}

void WindowRoom::setWindow(QWindow *window)
{
    if (window == m_window)
        return;
    // Removes every connection from the old window to this object, the screen lambda included.
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (window) {
        connect(window, &QWindow::yChanged, this, &WindowRoom::changed);
        connect(window, &QWindow::visibleChanged, this, &WindowRoom::changed);
        connect(window, &QWindow::screenChanged, this, [this] {
            watchScreen();
            emit changed();
        });
    }
    watchScreen();
    emit changed();
}

void WindowRoom::watchScreen()
{
    // The old screen's connection is dropped first, so only one screen is watched at a time.
    disconnect(m_screenWatch);
    QScreen *screen = m_window && m_window->screen() ? m_window->screen() : fallbackScreen();
    if (screen)
        m_screenWatch = connect(screen, &QScreen::availableGeometryChanged, this, &WindowRoom::changed);
}

} // namespace morvane
