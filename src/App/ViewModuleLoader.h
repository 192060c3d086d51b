#pragma once

#include "UI/ViewModule.h"

namespace morvane {

// Finds the views' module on first use: already in the process (tools link it), else the
// library in the program's run path.
class ViewModuleLoader
{
public:
    // `services` reach the module when it is loaded.
    explicit ViewModuleLoader(ViewServices services);

    // The module, loaded now if it is not yet; null (after a warning) when it cannot be.
    ViewModule *module();

    static constexpr char libraryName[] = "libmorvane_ui.so";

private:
    ViewServices m_services;
    ViewModule *m_module = nullptr;
    bool m_failed = false;
};

} // namespace morvane
