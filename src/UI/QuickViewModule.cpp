#include "Model/SharedInstance.h"
#include "System/Shell.h"
#include "UI/QuickRootView.h"
#include "UI/SceneRenderer.h"
#include "UI/ViewEngine.h"
#include "UI/ViewHost.h"
#include "UI/ViewModule.h"
#include "UI/ZonePicker.h"

#include <QQmlEngine>

namespace morvane {

namespace {

// For views without a program around them (a tool's): nothing to open or close.
class NoShell final : public Shell
{
public:
    void showPopover() override {}
    void closePopover() override {}
    void togglePopover() override {}
    void showSettings() override {}
    void activate() override {}
    void quit() override {}
};

// The views of this process on one QML engine, made with the first view, the zone picker they
// open and the host every root view is given.
class QuickViewModule final : public ViewModule
{
public:
    explicit QuickViewModule(const ViewServices &services)
        : m_services(services)
        , m_picker(services.shell ? *services.shell : m_noShell, services.displayLayout,
                   services.compositing)
        , m_host(services.shell ? *services.shell : m_noShell, services.postingPermission)
    {
    }

    std::unique_ptr<RootView> createRootView(const QString &typeName,
                                             const QVariantMap &properties) override
    {
        QVariantMap withHost = properties;
        withHost.insert(QStringLiteral("host"), QVariant::fromValue<QObject *>(&m_host));
        return std::make_unique<QuickRootView>(engine(), typeName, withHost);
    }

private:
    QQmlEngine &engine()
    {
        if (!m_engine) {
            SceneRenderer::choose(); // first: it picks the renderer every window then uses
            m_engine = std::make_unique<QQmlEngine>();
            prepareViewEngine(*m_engine);
            provideViewContext(*m_engine, ViewContext{m_services.clock, m_services.applications,
                                                      m_services.loginItem, m_services.hotKeys,
                                                      &m_picker});
        }
        return *m_engine;
    }

    ViewServices m_services;
    NoShell m_noShell;
    ZonePicker m_picker;
    SharedInstance<ZonePicker> m_sharedPicker{m_picker};
    ViewHost m_host;
    std::unique_ptr<QQmlEngine> m_engine;
};

} // namespace

} // namespace morvane

extern "C" Q_DECL_EXPORT morvane::ViewModule *morvane_create_view_module(const morvane::ViewServices &services)
{
    // Lives until exit, as the windows of its views do.
    static auto *module = new morvane::QuickViewModule(services);
    return module;
}
