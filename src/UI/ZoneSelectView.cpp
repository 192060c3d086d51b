/*
 * Implements the zone picker's two overlay windows: the per-screen drag view and the flash frame
 * that fades out on its own. Both paint through the same helpers. drawBeneath first clears the
 * window or redraws the captured screen picture, and dimming or tinting is painted on top. The
 * drag view holds m_start and m_current from a press to its release, keeps moves inside the
 * screen, and turns the rectangle through ZoneSelection into a ZoneConfig that it reports through
 * the finish callback. The flash view takes its opacity from an animation running from 0 to
 * ZoneFlash::totalMs, then closes and deletes itself.
 */
#include "UI/ZoneSelectView.h"

#include "UI/Theme.h"
#include "UI/ZoneSelection.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVariantAnimation>

namespace morvane {

namespace {

// Both overlay kinds share these flags; the flash view adds its input flags on top of them.
constexpr auto overlayFlags = Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                              | Qt::X11BypassWindowManagerHint;

QSurfaceFormat translucent()
{
    QSurfaceFormat format;
    // An 8-bit alpha channel lets transparent pixels reach the compositor; without it the cleared
    // areas would be opaque.
    format.setAlphaBufferSize(8);
    return format;
}

QFont overlayFont(int pixelSize)
{
    QFont font(Theme::fontFamily());
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::DemiBold);
    return font;
}

// Qt counts dashes in pen widths; these take them in points.
QPen dashedPen(const QColor &color, double width, double on, double off)
{
    QPen pen(color, width);
    // Example: width 2 with 6 on and 5 off gives the pattern {3, 2.5} in pen widths, which is 6
    // and 5 points again.
    pen.setDashPattern({on / width, off / width});
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// Without a picture the area becomes clear, for the compositor to show the screen through it.
void drawBeneath(QPainter &p, const QRectF &area, const QPixmap &picture, QSizeF viewSize)
{
    p.save();
    // Source mode replaces pixels instead of blending, so the transparent fill really removes
    // dimming painted earlier; under the default mode a transparent fill changes nothing.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    if (picture.isNull()) {
        p.fillRect(area, Qt::transparent);
    } else {
        p.setClipRect(area);
        // The picture is stretched over the whole view and the clip keeps only `area`, so each
        // part of the screen reappears at its own place.
        p.drawPixmap(QRectF(QPointF(0, 0), viewSize), picture, QRectF(picture.rect()));
    }
    // Restoring drops the composition mode and clip again, so later painting blends normally over
    // the whole window.
    p.restore();
}

// Text on a dark capsule, the capsule centred on `centre`.
void drawCapsuleText(QPainter &p, const QString &text, const QFont &font, const QColor &color,
                     QPointF centre, double padX, double padY)
{
    const QFontMetricsF metrics(font);
    const QSizeF textSize(metrics.horizontalAdvance(text), metrics.height());
    const QSizeF capsuleSize(textSize.width() + 2 * padX, textSize.height() + 2 * padY);
    // Example: text 100 × 16 with padding 8 and 4 gives a 116 × 24 capsule; a corner radius of
    // half its height, 12, makes the ends round.
    const QRectF capsule(centre - QPointF(capsuleSize.width() / 2, capsuleSize.height() / 2), capsuleSize);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, int(0.7 * 255)));
    p.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
    p.setFont(font);
    p.setPen(color);
    p.drawText(QRectF(capsule.topLeft() + QPointF(padX, padY), textSize), Qt::AlignCenter, text);
}

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

} // namespace

QColor ZoneStyle::mint()
{
    return QColor(64, 232, 176);
}

// The screen's geometry is copied once here; later changes to the screen are not followed by this
// view.
ZoneSelectView::ZoneSelectView(QScreen *screen, std::optional<QRectF> existing,
                               std::optional<DisplayInfo> display, Finish onFinish,
                               QPixmap picture)
    : m_screenGeometry(screen->geometry())
    , m_existing(existing)
    , m_display(std::move(display))
    , m_onFinish(std::move(onFinish))
    , m_picture(std::move(picture))
{
    setObjectName(QStringLiteral("zoneSelectView"));
    setFormat(translucent());
    setFlags(overlayFlags);
    setScreen(screen);
    setGeometry(screen->geometry());
    setCursor(Qt::CrossCursor);
}

ZoneSelectView::~ZoneSelectView() = default;

QString ZoneSelectView::hint()
{
    //: Hinweis über dem abgedunkelten Bildschirm, während der Nutzer die Bewegungszone aufzieht
    return QCoreApplication::translate("ZonePicker",
        "Ziehe den Bereich auf, in dem sich der Zeiger bewegen darf · Esc bricht ab");
}

std::optional<QRectF> ZoneSelectView::selection() const
{
    if (!m_start || !m_current)
        return std::nullopt;
    return ZoneSelection::rect(*m_start, *m_current);
}

void ZoneSelectView::resetDrag()
{
    m_start.reset();
    m_current.reset();
    update();
}

void ZoneSelectView::reveal(QPainter &p, const QRectF &area) const
{
    drawBeneath(p, area, m_picture, m_screenGeometry.size());
}

void ZoneSelectView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Press sets both points to one spot, so the selection starts as an empty rectangle; a click
    // without a drag is too small and only resets.
    m_start = event->position();
    m_current = event->position();
    update();
}

void ZoneSelectView::mouseMoveEvent(QMouseEvent *event)
{
    // Without a left press there is no start point, so hovering and other buttons draw nothing.
    if (!m_start)
        return;
    // Example: in a 1920 × 1080 view, (2000, −5) becomes (1920, 0), so dragging past an edge stops
    // at that edge.
    m_current = ZoneSelection::clamped(event->position(), m_screenGeometry.size());
    update();
}

void ZoneSelectView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const auto s = selection();
    // A rejected selection only clears the drag; picking goes on and the callback is not called.
    if (!s || !ZoneSelection::isLargeEnough(*s)) {
        resetDrag();
        return;
    }
    const auto zone = ZoneSelection::result(*s, m_screenGeometry, m_display);
    // None comes back when the screen has no display with a UUID, or when the selection misses the
    // display's bounds.
    if (!zone) {
        resetDrag();
        return;
    }
    // The report may delete this window later; keep a copy of the callback for the call.
    const Finish finish = m_onFinish;
    // The drag is cleared before the call, since the window may be gone afterwards and no member
    // may be touched then.
    resetDrag();
    if (finish)
        finish(zone);
}

void ZoneSelectView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape || event->matches(QKeySequence::Cancel)) {
        // This is copied for the same reason as on release; the window is not used after the call.
        const Finish finish = m_onFinish;
        if (finish)
            finish(std::nullopt);
        return;
    }
    // Keys other than Escape and the cancel key go on to the base class.
    QRasterWindow::keyPressEvent(event);
}

void ZoneSelectView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(QPointF(0, 0), m_screenGeometry.size());
    // The whole screen is revealed first; everything after this is painted over the picture or the
    // clear window.
    reveal(p, bounds);
    // 0.45 × 255 truncates to alpha 114 for the dimming of the whole screen.
    p.fillRect(bounds, QColor(0, 0, 0, int(0.45 * 255)));

    const auto s = selection();
    // The stored zone is outlined only while no drag is under way; once a drag starts, only the
    // new rectangle shows.
    if (m_existing && !s) {
        // Cutting away the general dimming and then adding a lighter 15 % shade makes the zone
        // brighter than its surroundings.
        reveal(p, *m_existing);
        p.fillRect(*m_existing, QColor(0, 0, 0, int(0.15 * 255)));
        p.setBrush(Qt::NoBrush);
        p.setPen(dashedPen(QColor(255, 255, 255, int(0.6 * 255)), 2, 6, 5));
        // Inset by 1, the 2-point pen, which is centred on the path, lies fully inside the
        // rectangle.
        p.drawRect(m_existing->adjusted(1, 1, -1, -1));
    }
    if (s) {
        reveal(p, *s);
        p.fillRect(*s, withAlpha(ZoneStyle::mint(), 0.1));
        p.setBrush(Qt::NoBrush);
        p.setPen(dashedPen(ZoneStyle::mint(), 2, 8, 5));
        p.drawRect(s->adjusted(1, 1, -1, -1));
        // The size below the selection, orange while it is too small to be taken.
        const QColor textColor = ZoneSelection::isLargeEnough(*s) ? ZoneStyle::mint()
                                                                  : QColor(255, 149, 0);
        drawCapsuleText(p, ZoneSelection::sizeLabel(*s), overlayFont(12), textColor,
                        QPointF(s->center().x(), s->bottom() + 22), 8, 4);
    }
    // Drawn last, the hint stays on top of any selection, centred horizontally 90 points below the
    // top.
    drawCapsuleText(p, hint(), overlayFont(15), Qt::white, QPointF(bounds.center().x(), 90), 14, 7);
}

ZoneFlashView::ZoneFlashView(const QRect &frame, QPixmap picture)
    : m_picture(std::move(picture))
{
    setObjectName(QStringLiteral("zoneFlash"));
    setFormat(translucent());
    // The flash passes clicks through and takes no focus, so the window beneath keeps working
    // while it shows.
    setFlags(overlayFlags | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
    setGeometry(frame);
    // The animation is parented to the view and is deleted with it.
    m_timeline = new QVariantAnimation(this);
    m_timeline->setStartValue(0);
    m_timeline->setEndValue(ZoneFlash::totalMs);
    // Start 0, end totalMs and duration totalMs with linear easing make each value equal to the
    // elapsed milliseconds that opacityAt expects.
    m_timeline->setDuration(ZoneFlash::totalMs);
    connect(m_timeline, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_opacity = ZoneFlash::opacityAt(value.toInt());
        update();
    });
    // After this the view deletes itself, so a raw pointer to it dangles once the event loop runs
    // again.
    connect(m_timeline, &QVariantAnimation::finished, this, [this] {
        m_opacity = 0;
        close();
        deleteLater();
    });
}

ZoneFlashView::~ZoneFlashView() = default;

// Nothing appears until start is called; the constructor only prepares the window and the
// animation.
void ZoneFlashView::start()
{
    show();
    m_timeline->start();
}

void ZoneFlashView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(QPointF(0, 0), QSizeF(size()));
    // The background is drawn before the opacity is set, so the screen picture itself never fades.
    drawBeneath(p, bounds, m_picture, bounds.size());
    // Faded by painting, so it works without window opacity from the desktop.
    p.setOpacity(m_opacity);
    const double m = ZoneFlash::margin;
    // The fill is inset by the margin, so it covers exactly the zone inside the window, which is
    // the zone grown by the margin.
    p.fillRect(bounds.adjusted(m, m, -m, -m), withAlpha(ZoneStyle::mint(), 0.12));
    p.setBrush(Qt::NoBrush);
    p.setPen(dashedPen(ZoneStyle::mint(), 3, 10, 6));
    // The 3-point line, centred 3 points in, covers 1.5 to 4.5 points from the window edge and so
    // straddles the zone's edge at 4.
    p.drawRoundedRect(bounds.adjusted(3, 3, -3, -3), 6, 6);
}

} // namespace morvane
