/*
 * Answers every lookup by source text alone, whatever the context, disambiguation or count.
 */
#include "ReplacedTexts.h"

namespace morvane::test {

QString ReplacedTexts::translate(const char *, const char *source, const char *, int) const
{
    return texts.value(QString::fromUtf8(source));
}

} // namespace morvane::test
