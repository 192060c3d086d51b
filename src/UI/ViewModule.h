#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace morvane {

class CompositingManager;
class DisplayLayout;
class RootView;
class RunningApplications;

// What the views need of the program around them.
struct ViewServices
{
    RunningApplications *applications = nullptr;
    const DisplayLayout *displayLayout = nullptr;
    const CompositingManager *compositing = nullptr;
    std::function<void()> closePopover;
    std::function<void()> showPopover;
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
