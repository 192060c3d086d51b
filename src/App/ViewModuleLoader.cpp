#include "App/ViewModuleLoader.h"

#include <QLoggingCategory>

#include <dlfcn.h>

Q_LOGGING_CATEGORY(lcViewModule, "app.morvane.Morvane.views")

namespace morvane {

ViewModuleLoader::ViewModuleLoader(ViewServices services)
    : m_services(std::move(services))
{
}

ViewModule *ViewModuleLoader::module()
{
    if (m_module || m_failed)
        return m_module;
    void *entry = dlsym(RTLD_DEFAULT, viewModuleEntry);
    if (!entry) {
        // Found through the program's run path, beside it as installed and in the build tree.
        // Kept loaded for the rest of the run: its views live until exit.
        void *library = dlopen(libraryName, RTLD_NOW | RTLD_LOCAL);
        entry = library ? dlsym(library, viewModuleEntry) : nullptr;
        if (!entry)
            qCWarning(lcViewModule, "cannot load the views (%s): %s", libraryName, dlerror());
    }
    if (!entry) {
        m_failed = true;
        return nullptr;
    }
    m_module = reinterpret_cast<CreateViewModule>(entry)(m_services);
    return m_module;
}

} // namespace morvane
