#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace morvane {

class Clock;
class CompositingManager;
class DisplayLayout;
class HotKeyCenter;
class LoginItem;
class PostingPermission;
class RootView;
class RunningApplications;
class Shell;

// What the views need of the program around them; none of it (a tool's views): the system
// clock, no applications, displays, login item or hot key, and a shell that does nothing.
struct ViewServices
{
    const Clock *clock = nullptr;
    RunningApplications *applications = nullptr;
    const DisplayLayout *displayLayout = nullptr;
    const CompositingManager *compositing = nullptr;
    Shell *shell = nullptr;
    LoginItem *loginItem = nullptr;
    HotKeyCenter *hotKeys = nullptr;
    PostingPermission *postingPermission = nullptr;
};

// The views as a module of their own: its QML engine and Qt Quick are loaded only when the
// first view is shown, which keeps the program light while it sits in the panel.
class ViewModule
{
public:
    virtual ~ViewModule() = default;

    // A root view ("PopoverView", "SettingsView") with its objects as initial properties; its
    // window is made at once. Never null: a view that cannot be made leaves an empty window.
    virtual std::unique_ptr<RootView> createRootView(const QString &typeName,
                                                     const QVariantMap &properties) = 0;
};

// The module's one entry point, looked up by name once it is loaded.
inline constexpr char viewModuleEntry[] = "morvane_create_view_module";
using CreateViewModule = ViewModule *(*)(const ViewServices &services);

} // namespace morvane
