#pragma once

#include "Model/Zone.h"
#include "Platform/DisplayInfo.h"

#include <QPixmap>
#include <QRasterWindow>

#include <functional>
#include <optional>

class QScreen;
class QVariantAnimation;

namespace morvane {

// One overlay of the zone picker: covers its screen, dims it, shows the part of the current
// zone that lies there and lets the user drag a rectangle. A large enough rectangle, Escape or
// the cancel key reports through onFinish; a smaller one only resets the drag. Only the primary
// button draws.
class ZoneSelectView final : public QRasterWindow
{
    Q_OBJECT

public:
    using Finish = std::function<void(const std::optional<ZoneConfig> &)>;

    // existing: the current zone in this view's coordinates; display: the screen's display;
    // picture: the screen as it was, drawn beneath the dimming (null where the desktop
    // composites the overlay over the live screen).
    ZoneSelectView(QScreen *screen, std::optional<QRectF> existing,
                   std::optional<DisplayInfo> display, Finish onFinish, QPixmap picture = {});
    ~ZoneSelectView() override;

    QRectF screenGeometry() const { return m_screenGeometry; }
    std::optional<QRectF> existing() const { return m_existing; }
    std::optional<QPointF> startPoint() const { return m_start; }
    std::optional<QPointF> currentPoint() const { return m_current; }
    // The rectangle being dragged, while both points are set.
    std::optional<QRectF> selection() const;
    bool showsScreenPicture() const { return !m_picture.isNull(); }

    static QString hint();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void resetDrag();
    // Clears an area down to what lies beneath the overlay.
    void reveal(QPainter &p, const QRectF &area) const;

    QRectF m_screenGeometry;
    std::optional<QRectF> m_existing;
    std::optional<DisplayInfo> m_display;
    Finish m_onFinish;
    QPixmap m_picture;
    std::optional<QPointF> m_start;
    std::optional<QPointF> m_current;
};

// The frame a flash shows around a stored zone; clicks pass through it. It fades in and out
// on its own and deletes itself at the end.
class ZoneFlashView final : public QRasterWindow
{
    Q_OBJECT

public:
    // frame: the window's geometry in global coordinates (the zone grown by the margin);
    // picture: what lies beneath it, where the desktop does not composite (else null).
    explicit ZoneFlashView(const QRect &frame, QPixmap picture = {});
    ~ZoneFlashView() override;

    void start();
    // Drives the fades; tests may move it on.
    QVariantAnimation *timeline() const { return m_timeline; }
    double currentOpacity() const { return m_opacity; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVariantAnimation *m_timeline = nullptr;
    QPixmap m_picture;
    double m_opacity = 0;
};

// The overlay's own colour.
namespace ZoneStyle {
QColor mint();
}

} // namespace morvane
