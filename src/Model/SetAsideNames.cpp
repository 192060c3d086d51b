/*
 * Picks the name for the next set-aside copy of base and the old copies to remove. Names that are
 * base or base.N count as copies; base counts as 1. The new copy goes one past the highest number,
 * and the lowest-numbered copies are dropped so at most keep copies remain once it is added.
 */
#include "Model/SetAsideNames.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace morvane {

SetAsideNames::Plan SetAsideNames::next(const QString &base, const QStringList &existing, int keep)
{
    // base is copy 1, base.N copy N.
    const QRegularExpression copyName(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(base) + QStringLiteral("(?:\\.([0-9]{1,9}))?")));
    QList<std::pair<qint64, QString>> copies;
    for (const QString &name : existing) {
        const QRegularExpressionMatch match = copyName.match(name);
        if (!match.hasMatch())
            continue;
        const QString number = match.captured(1);
        copies.append({number.isEmpty() ? 1 : number.toLongLong(), name});
    }
    std::sort(copies.begin(), copies.end());

    Plan plan;
    if (copies.isEmpty())
        plan.name = base;
    else
        plan.name = base + u'.' + QString::number(std::max<qint64>(copies.last().first + 1, 2));
    // Room for the new copy: keep the newest keep - 1 of the others.
    const qsizetype surplus = copies.size() - std::max(keep - 1, 0);
    for (qsizetype i = 0; i < surplus; ++i)
        plan.dropped.append(copies[i].second);
    return plan;
}

} // namespace morvane
