#include "System/WholeNumber.h"

namespace morvane {

std::optional<qint64> wholeNumber(const QString &text)
{
    // Checked by hand: a pattern's "$" also matches before a final line break, and the
    // conversion below would skip white space around the digits.
    const qsizetype digitsFrom = (text.startsWith(u'+') || text.startsWith(u'-')) ? 1 : 0;
    if (text.size() == digitsFrom)
        return std::nullopt;
    for (qsizetype i = digitsFrom; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

} // namespace morvane
