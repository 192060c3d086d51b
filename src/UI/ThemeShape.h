#pragma once

#include <QQuickPaintedItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace morvane {

// A rounded rectangle (a circle or capsule when the radius allows) filled with a colour or a
// diagonal two-colour gradient, stroked inside its border with a colour or an angular gradient,
// and optionally blurred into a glow. Qt Quick's software renderer draws no shader effects and
// only axis-aligned gradients, so these looks are painted here.
class ThemeShape : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT

    // A colour, or a list of two colours running from the top-left to the bottom-right corner.
    Q_PROPERTY(QVariant fill READ fill WRITE setFill NOTIFY changed)
    // A colour, or a list of colours spread clockwise around the centre (angular gradient).
    Q_PROPERTY(QVariant stroke READ stroke WRITE setStroke NOTIFY changed)
    // Clockwise turn of the angular stroke, in degrees; painted, so the ring stays crisp.
    Q_PROPERTY(qreal strokeAngle READ strokeAngle WRITE setStrokeAngle NOTIFY changed)
    Q_PROPERTY(qreal strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY changed)
    // Dash pattern in points (on, off, ...); empty for a solid line.
    Q_PROPERTY(QVariantList dash READ dash WRITE setDash NOTIFY changed)
    // Corner radius; a negative value makes a capsule (half the shorter edge).
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY changed)
    // Blur radius of the whole shape; the shape sits 1.5 × `blur` inside the item's edges and
    // the glow spreads into that margin.
    Q_PROPERTY(qreal blur READ blur WRITE setBlur NOTIFY changed)

public:
    explicit ThemeShape(QQuickItem *parent = nullptr);

    QVariant fill() const { return m_fill; }
    void setFill(const QVariant &v);
    QVariant stroke() const { return m_stroke; }
    void setStroke(const QVariant &v);
    qreal strokeAngle() const { return m_strokeAngle; }
    void setStrokeAngle(qreal angle);
    qreal strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(qreal w);
    QVariantList dash() const { return m_dash; }
    void setDash(const QVariantList &d);
    qreal radius() const { return m_radius; }
    void setRadius(qreal r);
    qreal blur() const { return m_blur; }
    void setBlur(qreal b);

    void paint(QPainter *painter) override;

signals:
    void changed();

private:
    void paintShape(QPainter *painter, const QRectF &rect) const;

    QVariant m_fill;
    QVariant m_stroke;
    qreal m_strokeAngle = 0.0;
    qreal m_strokeWidth = 1.0;
    QVariantList m_dash;
    qreal m_radius = 0.0;
    qreal m_blur = 0.0;
};

} // namespace morvane
