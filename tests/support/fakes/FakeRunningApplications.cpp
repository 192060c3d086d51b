/*
 * Answers application queries from lists a test edits, resolving each id through the installed
 * list. Launch and quit change those lists as starting and ending an app would.
 */
#include "support/fakes/FakeRunningApplications.h"

namespace morvane::test {

QList<DesktopApplication> FakeRunningApplications::running() const
{
    ++queries;
    QList<DesktopApplication> result;
    // Ids with no installed entry are skipped, so the result can be shorter than runningIDs.
    for (const QString &id : runningIDs) {
        if (const auto app = application(id))
            result.append(*app);
    }
    return result;
}

std::optional<DesktopApplication> FakeRunningApplications::frontmost() const
{
    ++queries;
    // A frontmost id that is not running yields nothing, for example after setFrontmost names a
    // stopped app.
    if (frontmostID.isEmpty() || !runningIDs.contains(frontmostID))
        return std::nullopt;
    return application(frontmostID);
}

std::optional<DesktopApplication> FakeRunningApplications::application(const QString &id) const
{
    for (const DesktopApplication &app : installed) {
        if (app.id == id)
            return app;
    }
    return std::nullopt;
}

std::optional<DesktopApplication> FakeRunningApplications::applicationAt(const QString &desktopFile) const
{
    for (const DesktopApplication &app : installed) {
        if (app.path == desktopFile)
            return app;
    }
    return std::nullopt;
}

DesktopApplication FakeRunningApplications::launch(const QString &id, const QString &name)
{
    auto app = application(id);
    // Unknown ids get an installed entry with a desktop-file path built from the id, so
    // applicationAt finds them too.
    if (!app) {
        DesktopApplication made;
        made.id = id;
        made.name = name.isEmpty() ? id : name;
        made.path = QStringLiteral("/usr/share/applications/%1.desktop").arg(id);
        installed.append(made);
        app = made;
    }
    // Keeps a second launch of the same id from listing it twice.
    if (!runningIDs.contains(id))
        runningIDs.append(id);
    return *app;
}

void FakeRunningApplications::quit(const QString &id)
{
    runningIDs.removeAll(id);
    if (frontmostID == id)
        frontmostID.clear();
}

} // namespace morvane::test
