#pragma once

#include "Platform/RunningApplications.h"

#include <QHash>

namespace morvane::test {

// Installed and running applications a test sets directly.
class FakeRunningApplications final : public RunningApplications
{
public:
    QList<DesktopApplication> running() const override;
    std::optional<DesktopApplication> frontmost() const override;
    std::optional<DesktopApplication> application(const QString &id) const override;
    std::optional<DesktopApplication> applicationAt(const QString &desktopFile) const override;
    QIcon icon(const DesktopApplication &app) const override { return icons.value(app.id); }

    // Installs (if new) and marks as running an application named after its id.
    DesktopApplication launch(const QString &id, const QString &name = {});
    void quit(const QString &id);
    void setFrontmost(const QString &id) { frontmostID = id; }   // empty: none

    QList<DesktopApplication> installed;
    QStringList runningIDs;
    QString frontmostID;
    QHash<QString, QIcon> icons;   // by application id; none: a null icon
    mutable int queries = 0;   // running() and frontmost() calls
};

} // namespace morvane::test
