/*
 * A Quick item that places its visible children left to right and starts a new row when the next
 * one would pass the width. Each child is centred vertically within its row. The static functions
 * work on plain size lists: arrange splits items into rows, and sizeThatFits and placements derive
 * a size and positions from those rows. The item side calls polish() on every change that affects
 * layout. updatePolish then reads the children's implicit sizes, sets the item's implicit size and
 * positions each child.
 */
#include "UI/FlowLayout.h"

#include <algorithm>

namespace morvane {

QList<FlowLayout::Row> FlowLayout::arrange(const QList<QSizeF> &sizes, qreal spacing,
                                           qreal /*lineSpacing*/, qreal maxWidth)
{
    // Starts with one empty row. The first item of a row is always taken even when wider than
    // maxWidth, so an oversized item gets a row of its own. Widths 40, 40, 40 with spacing 10 and
    // maxWidth 100 give rows {0,1} (width 90) and {2} (width 40), because 90+10+40=140 exceeds
    // 100.
    QList<Row> rows{Row{}};
    for (int i = 0; i < sizes.size(); ++i) {
        const qreal w = sizes[i].width(), h = sizes[i].height();
        if (!rows.last().indices.isEmpty() && rows.last().width + spacing + w > maxWidth)
            rows.append(Row{});
        Row &row = rows.last();
        row.width = row.indices.isEmpty() ? w : row.width + spacing + w;
        row.height = std::max(row.height, h);
        row.indices.append(i);
    }
    // Only the initial row can be empty, when sizes is empty, so empty input gives no rows.
    rows.removeIf([](const Row &row) { return row.indices.isEmpty(); });
    return rows;
}

QSizeF FlowLayout::sizeThatFits(const QList<QSizeF> &sizes, qreal spacing, qreal lineSpacing,
                                qreal proposedWidth)
{
    // While bounded, the proposed width is reported instead of the widest row.
    const bool bounded = proposedWidth < unlimited;
    const QList<Row> rows = arrange(sizes, spacing, lineSpacing, proposedWidth);
    qreal width = 0, height = 0;
    for (const Row &row : rows) {
        width = std::max(width, row.width);
        height += row.height;
    }
    // n rows have n-1 gaps: heights 20 and 30 with lineSpacing 5 give 55.
    if (!rows.isEmpty())
        height += lineSpacing * qreal(rows.size() - 1);
    return {bounded ? proposedWidth : width, height};
}

QList<QPointF> FlowLayout::placements(const QList<QSizeF> &sizes, qreal spacing,
                                      qreal lineSpacing, qreal width)
{
    // Positions are indexed as in sizes, whichever row each item lands in.
    QList<QPointF> points(sizes.size());
    qreal y = 0;
    for (const Row &row : arrange(sizes, spacing, lineSpacing, width)) {
        qreal x = 0;
        for (int index : row.indices) {
            // Centred in the row: a 20-high item in a 30-high row sits 5 below the row's top.
            points[index] = QPointF(x, y + (row.height - sizes[index].height()) / 2.0);
            x += sizes[index].width() + spacing;
        }
        y += row.height + lineSpacing;
    }
    return points;
}

FlowLayout::FlowLayout(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void FlowLayout::setSpacing(qreal spacing)
{
    if (qFuzzyCompare(spacing, m_spacing))
        return;
    m_spacing = spacing;
    emit spacingChanged();
    // polish() only schedules updatePolish before the next frame, so several changes in a row cost
    // one layout pass.
    polish();
}

void FlowLayout::setLineSpacing(qreal spacing)
{
    if (qFuzzyCompare(spacing, m_lineSpacing))
        return;
    m_lineSpacing = spacing;
    emit lineSpacingChanged();
    polish();
}

QList<QQuickItem *> FlowLayout::laidOutChildren() const
{
    QList<QQuickItem *> out;
    for (QQuickItem *child : childItems()) {
        // A Repeater is an item among the ones it makes, with no size of its own.
        if (child->isVisible() && !child->inherits("QQuickRepeater"))
            out.append(child);
    }
    return out;
}

void FlowLayout::watch(QQuickItem *child)
{
    // UniqueConnection keeps a repeated watch from duplicating connections.
    connect(child, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish,
            Qt::UniqueConnection);
    connect(child, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish,
            Qt::UniqueConnection);
    connect(child, &QQuickItem::visibleChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
}

void FlowLayout::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemChildAddedChange) {
        watch(value.item);
        polish();
    } else if (change == ItemChildRemovedChange) {
        // Drops every connection from the removed child to this layout, so its later size changes
        // no longer trigger a layout.
        disconnect(value.item, nullptr, this, nullptr);
        polish();
    }
    QQuickItem::itemChange(change, value);
}

void FlowLayout::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Only a width change can rewrap the rows; a height change alone does not trigger a layout.
    if (!qFuzzyCompare(newGeometry.width(), oldGeometry.width()))
        polish();
}

void FlowLayout::componentComplete()
{
    QQuickItem::componentComplete();
    // Laid out once all QML properties have been set.
    polish();
}

void FlowLayout::updatePolish()
{
    const QList<QQuickItem *> children = laidOutChildren();
    QList<QSizeF> sizes;
    for (QQuickItem *child : children)
        sizes.append({child->implicitWidth(), child->implicitHeight()});

    // Measured against unlimited, where sizeThatFits reports the content's own width; that becomes
    // the implicit width.
    const QSizeF oneRow = sizeThatFits(sizes, m_spacing, m_lineSpacing, unlimited);
    setImplicitWidth(oneRow.width());
    // Without an explicit width the items are laid out at that natural width.
    const qreal width = widthValid() ? this->width() : oneRow.width();
    setImplicitHeight(sizeThatFits(sizes, m_spacing, m_lineSpacing, width).height());

    const QList<QPointF> points = placements(sizes, m_spacing, m_lineSpacing, width);
    for (int i = 0; i < children.size(); ++i) {
        // children, sizes and points share one order, and each child takes its implicit size.
        children[i]->setPosition(points[i]);
        children[i]->setSize(sizes[i]);
    }
}

} // namespace morvane
