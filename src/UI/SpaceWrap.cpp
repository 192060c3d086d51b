#include "UI/SpaceWrap.h"

#include <QFontMetricsF>

namespace morvane {

QString wrapAtSpaces(const QString &text, const QFontMetricsF &metrics, qreal width)
{
    QString out = text;
    qsizetype lineStart = 0;
    qsizetype lastSpace = -1;
    for (qsizetype i = 0; i <= out.size(); ++i) {
        if (i < out.size() && out[i] != u' ')
            continue;
        // A word ends at i: the line so far must still fit, or it ends at the space before it.
        if (lastSpace >= lineStart && metrics.horizontalAdvance(out.mid(lineStart, i - lineStart)) > width) {
            out[lastSpace] = u'\n';
            lineStart = lastSpace + 1;
        }
        lastSpace = i;
    }
    return out;
}

} // namespace morvane
