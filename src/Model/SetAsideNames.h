#pragma once

#include <QString>
#include <QStringList>

namespace morvane {

// Names for copies of unreadable data set aside before they would be overwritten: the first
// under the base name itself, later ones under base.2, base.3, ..., so no copy ever replaces
// another. Only the newest few are kept.
class SetAsideNames
{
public:
    static constexpr int kept = 5;

    struct Plan
    {
        QString name;        // where the new copy goes
        QStringList dropped; // the oldest copies beyond the bound, to remove once it is there
    };

    // Of `existing`, only the names of copies of `base` count; other names are left alone.
    static Plan next(const QString &base, const QStringList &existing, int keep = kept);
};

} // namespace morvane
