#pragma once

#include <QList>
#include <QQuickItem>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <limits>

namespace morvane {

// Wraps its children into left-aligned rows; every child keeps its implicit size and is
// centred vertically in its row. The implicit size is that of one unbroken row, the implicit
// height that of the rows at the current width (the width the parent gives, when it gives one).
class FlowLayout : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)
    Q_PROPERTY(qreal lineSpacing READ lineSpacing WRITE setLineSpacing NOTIFY lineSpacingChanged)

public:
    struct Row
    {
        QList<int> indices;
        qreal width = 0;
        qreal height = 0;
    };

    static constexpr qreal unlimited = std::numeric_limits<qreal>::infinity();

    static QList<Row> arrange(const QList<QSizeF> &sizes, qreal spacing, qreal lineSpacing,
                              qreal maxWidth);
    // The size the rows need: the proposed width when there is one, else the widest row.
    static QSizeF sizeThatFits(const QList<QSizeF> &sizes, qreal spacing, qreal lineSpacing,
                               qreal proposedWidth);
    // Each child's top-left corner within bounds of the given width.
    static QList<QPointF> placements(const QList<QSizeF> &sizes, qreal spacing,
                                     qreal lineSpacing, qreal width);

    explicit FlowLayout(QQuickItem *parent = nullptr);

    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);
    qreal lineSpacing() const { return m_lineSpacing; }
    void setLineSpacing(qreal spacing);

signals:
    void spacingChanged();
    void lineSpacingChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;
    void componentComplete() override;

private:
    QList<QQuickItem *> laidOutChildren() const;
    void watch(QQuickItem *child);

    qreal m_spacing = 0;
    qreal m_lineSpacing = 0;
};

} // namespace morvane
