#pragma once

#include <QString>

class QFontMetricsF;

namespace morvane {

// A command laid out for a width: the spaces where a line has to end become line breaks, so
// that lines break only between words. Qt's own word wrap also breaks after "-", "/" and "?",
// which splits options, paths and URLs. A word wider than `width` keeps its own line whole.
// The result is as long as `text`, so a position in it is the same position in `text`.
QString wrapAtSpaces(const QString &text, const QFontMetricsF &metrics, qreal width);

} // namespace morvane
