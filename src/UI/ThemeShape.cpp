/*
 * Paints a rounded rectangle as a Qt Quick item. Every setter stores a new value and emits
 * changed(), which the constructor wires to update(), so Qt Quick calls paint() again. paint()
 * draws the shape straight onto the item when blur is zero or less. Otherwise it draws the shape,
 * inset by a margin, into an offscreen premultiplied image, blurs that image with repeated box
 * passes and draws the result over the whole item. paintShape() does the drawing in both cases: it
 * clamps the corner radius, fills with one colour or a diagonal gradient, then strokes inside the
 * edge with one colour or a conical gradient, optionally dashed.
 */
#include "UI/ThemeShape.h"

#include <QConicalGradient>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace morvane {

namespace {

// Turns a fill or stroke value into colours. A list gives one entry per item, a single colour or
// colour string gives one colour, and an empty result means paintShape draws no fill or no stroke.
QList<QColor> colours(const QVariant &v)
{
    QList<QColor> out;
    if (v.metaType().id() == QMetaType::QVariantList || v.canConvert<QVariantList>()) {
        // A QColor or QString may also report that it converts to a list, so these types are kept
        // out here and reach the single-colour branch below.
        if (v.metaType().id() != QMetaType::QColor && v.metaType().id() != QMetaType::QString) {
            for (const QVariant &item : v.toList())
                out.append(item.value<QColor>());
            // An empty list falls through to the single-value check, which gets no valid colour
            // from a list and so returns nothing.
            if (!out.isEmpty())
                return out;
        }
    }
    if (v.isValid()) {
        const QColor c = v.value<QColor>();
        // An unset value, or one that is not a colour, leaves the list empty.
        if (c.isValid())
            out.append(c);
    }
    return out;
}

// Three box passes approximate a Gaussian; enough for a soft glow behind a button.
void boxBlur(QImage &img, int radius)
{
    // A radius below 1 leaves the image unchanged; paint() always passes at least 1.
    if (radius < 1)
        return;
    const int w = img.width(), h = img.height();
    // One scratch buffer, sized for the longer side, serves both the row passes and the column
    // passes.
    QList<quint32> line(std::max(w, h));
    auto pass = [&](bool horizontal) {
        // A horizontal pass walks each row across its width; a vertical pass walks each column
        // down its height.
        const int outer = horizontal ? h : w, inner = horizontal ? w : h;
        for (int o = 0; o < outer; ++o) {
            // px addresses pixel i of the current row or column as one 32-bit word and is written
            // in place.
            auto px = [&](int i) -> quint32 & {
                return horizontal ? reinterpret_cast<quint32 *>(img.scanLine(o))[i]
                                  : reinterpret_cast<quint32 *>(img.scanLine(i))[o];
            };
            // The line is copied first, so the running sum reads the original values while px
            // overwrites them.
            for (int i = 0; i < inner; ++i)
                line[i] = px(i);
            // One sum per byte of the pixel. All four bytes are treated alike, so premultiplied
            // alpha and colour blur together.
            int sum[4] = {0, 0, 0, 0};
            const int span = 2 * radius + 1;
            // Samples outside the line add nothing, but the divisor stays span, so edges fade
            // toward transparent. For example, with radius 1 an edge pixel of 255 beside a
            // neighbour of 255 becomes (255 + 255) / 3 = 170.
            auto add = [&](int i, int sign) {
                if (i < 0 || i >= inner)
                    return;
                const quint32 p = line[i];
                for (int c = 0; c < 4; ++c)
                    sum[c] += sign * int((p >> (8 * c)) & 0xff);
            };
            // Fills the window with samples -radius..radius, ready for output 0.
            for (int i = -radius; i <= radius; ++i)
                add(i, 1);
            // A sliding window: after writing pixel i, sample i - radius leaves and sample i +
            // radius + 1 enters, so each output costs the same whatever the radius.
            for (int i = 0; i < inner; ++i) {
                quint32 p = 0;
                for (int c = 0; c < 4; ++c)
                    p |= quint32(std::clamp(sum[c] / span, 0, 255)) << (8 * c);
                px(i) = p;
                add(i - radius, -1);
                add(i + radius + 1, 1);
            }
        }
    };
    for (int k = 0; k < 3; ++k) {
        pass(true);
        pass(false);
    }
}

} // namespace

ThemeShape::ThemeShape(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // Setters emit changed() only for a new value; this connection turns each change into a
    // repaint.
    connect(this, &ThemeShape::changed, this, [this] { update(); });
}

void ThemeShape::setFill(const QVariant &v)
{
    // An equal value returns without a signal, so it causes no repaint.
    if (v == m_fill)
        return;
    m_fill = v;
    emit changed();
}

void ThemeShape::setStroke(const QVariant &v)
{
    if (v == m_stroke)
        return;
    m_stroke = v;
    emit changed();
}

void ThemeShape::setStrokeAngle(qreal angle)
{
    if (qFuzzyCompare(angle, m_strokeAngle))
        return;
    m_strokeAngle = angle;
    emit changed();
}

void ThemeShape::setStrokeWidth(qreal w)
{
    if (qFuzzyCompare(w, m_strokeWidth))
        return;
    m_strokeWidth = w;
    emit changed();
}

void ThemeShape::setDash(const QVariantList &d)
{
    if (d == m_dash)
        return;
    m_dash = d;
    emit changed();
}

void ThemeShape::setRadius(qreal r)
{
    if (qFuzzyCompare(r, m_radius))
        return;
    m_radius = r;
    emit changed();
}

void ThemeShape::setBlur(qreal b)
{
    if (qFuzzyCompare(b, m_blur))
        return;
    m_blur = b;
    emit changed();
}

void ThemeShape::paint(QPainter *painter)
{
    const QRectF all(0, 0, width(), height());
    // Without blur the shape fills the whole item and no offscreen image is made.
    if (m_blur <= 0) {
        paintShape(painter, all);
        return;
    }
    // The shape fills the item less the blur margin; the glow spreads into that margin.
    const qreal margin = m_blur * 1.5;
    // For example, blur 10 gives a margin of 15, so a 100×60 item paints its shape in a 70×30
    // rectangle.
    const QRectF inner = all.adjusted(margin, margin, -margin, -margin);
    // The device pixel ratio makes the image match physical pixels; a painter without a device
    // counts as ratio 1.
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // The image is sized in device pixels: 100×60 at ratio 2 gives 200×120. An empty item gives a
    // null image, and nothing is drawn.
    QImage img((all.size() * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (img.isNull())
        return;
    // With the ratio set, both the painter on the image and drawImage below work in item
    // coordinates.
    img.setDevicePixelRatio(dpr);
    // The image starts transparent, because the margin must stay clear except for the glow the
    // blur spreads into it.
    img.fill(Qt::transparent);
    {
        // The painter is scoped so it ends before boxBlur reads the pixels.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        paintShape(&p, inner);
    }
    // Three box passes come close to a Gaussian; its spread matches the desktop's blur radius.
    boxBlur(img, std::max(1, int(std::lround(m_blur * dpr * 0.6))));
    painter->drawImage(all, img);
}

void ThemeShape::paintShape(QPainter *painter, const QRectF &rect) const
{
    // An empty rectangle draws nothing, as when the blur margin reaches half the item's shorter
    // side.
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    const qreal maxRadius = std::min(rect.width(), rect.height()) / 2.0;
    // A negative radius gives a capsule, and a larger radius is capped: on an 80×30 rectangle both
    // -1 and 40 become 15.
    const qreal radius = m_radius < 0 ? maxRadius : std::min(m_radius, maxRadius);

    const QList<QColor> fills = colours(m_fill);
    if (!fills.isEmpty()) {
        QPainterPath path;
        path.addRoundedRect(rect, radius, radius);
        // One colour fills solid; with several, the stops are evenly spaced, so three colours sit
        // at 0, 0.5 and 1.
        if (fills.size() == 1) {
            painter->fillPath(path, fills.first());
        } else {
            QLinearGradient g(rect.topLeft(), rect.bottomRight());
            for (int i = 0; i < fills.size(); ++i)
                g.setColorAt(qreal(i) / qreal(fills.size() - 1), fills[i]);
            painter->fillPath(path, g);
        }
    }

    const QList<QColor> strokes = colours(m_stroke);
    // With no stroke colour, or a width of zero or less, only the fill is drawn.
    if (strokes.isEmpty() || m_strokeWidth <= 0)
        return;
    // Stroke inside the border: the pen runs half its width inside the edge.
    const qreal half = m_strokeWidth / 2.0;
    const QRectF r = rect.adjusted(half, half, -half, -half);
    // The corner radius shrinks by the same half width, so the stroke follows the fill's curve:
    // width 4 and radius 10 give an inset of 2 and a stroke radius of 8.
    const qreal sr = std::max(0.0, radius - half);
    QPen pen;
    pen.setWidthF(m_strokeWidth);
    if (strokes.size() == 1) {
        pen.setColor(strokes.first());
    } else {
        // Clockwise from three o'clock; Qt's conical gradient runs counter-clockwise.
        QConicalGradient g(r.center(), -m_strokeAngle);
        for (int i = 0; i < strokes.size(); ++i) {
            const qreal at = qreal(i) / qreal(strokes.size() - 1);
            g.setColorAt(i == 0 ? 0.0 : 1.0 - at, strokes[i]);
        }
        // The last colour is also placed at 1.0, which closes the ring.
        g.setColorAt(1.0, strokes.last());
        pen.setBrush(g);
    }
    // QPen measures dash patterns in pen widths, so lengths in points are divided by the width:
    // [6, 3] at width 2 becomes [3, 1.5]. Flat caps keep each dash at its stated length.
    if (!m_dash.isEmpty()) {
        QList<qreal> pattern;
        for (const QVariant &d : m_dash)
            pattern.append(d.toReal() / m_strokeWidth);
        pen.setDashPattern(pattern);
        pen.setCapStyle(Qt::FlatCap);
    }
    painter->setPen(pen);
    // No brush, so drawing the stroke does not paint over the fill.
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(r, sr, sr);
}

} // namespace morvane
