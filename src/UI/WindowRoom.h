#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWindow>

#include <functional>
#include <optional>

namespace morvane {

// The room a root view's window has on its screen: the screen's available area (panels and
// tray left out) less the frame the desktop draws around the window, and, while the window is
// shown, what is left below its top, so a window that grows never passes the screen's bottom.
class WindowRoom final : public QObject
{
    Q_OBJECT

public:
    struct Room
    {
        qreal height = 0;   // the whole available height
        qreal belowTop = 0; // from the window's top down; the whole height while hidden
        bool operator==(const Room &) const = default;
    };
    // A view's own height rule for a screen's height (none without a screen).
    using Rule = std::function<qreal(std::optional<qreal> screenHeight)>;

    explicit WindowRoom(QObject *parent = nullptr);

    // available: the screen's available area, none without a screen; frame: the decoration;
    // top: the top of the window's content while it is shown.
    static std::optional<Room> room(std::optional<QRect> available, QMargins frame,
                                    std::optional<int> top);
    // Without a window: the primary (or first) screen's whole available height.
    static std::optional<Room> roomOf(const QWindow *window);
    // The rule's limit for the room, cut to the room below the window's top.
    static qreal limit(const Rule &rule, const std::optional<Room> &room);

    QWindow *window() const { return m_window; }
    void setWindow(QWindow *window);
    qreal limit(const Rule &rule) const { return limit(rule, roomOf(m_window)); }

signals:
    // The window moved, was shown, changed screen, or its screen's available area changed.
    void changed();

private:
    void watchScreen();

    QPointer<QWindow> m_window;
    QMetaObject::Connection m_screenWatch;
};

} // namespace morvane
