#include "UI/QuickRootView.h"
#include "UI/RulesTabModel.h"
#include "UI/SceneRenderer.h"
#include "UI/ViewEngine.h"
#include "UI/ViewModule.h"
#include "UI/ZonePicker.h"

#include <QQmlEngine>

namespace morvane {

namespace {

// The views of this process on one QML engine, made with the first view.
class QuickViewModule final : public ViewModule
{
public:
    explicit QuickViewModule(const ViewServices &services)
    {
        setViewApplications(services.applications);
        ZonePicker &picker = ZonePicker::shared();
        picker.setDisplayLayout(services.displayLayout);
        picker.setCompositingManager(services.compositing);
        picker.setPopoverHooks(services.closePopover, services.showPopover);
    }

    std::unique_ptr<RootView> createRootView(const QString &typeName,
                                             const QVariantMap &properties) override
    {
        return std::make_unique<QuickRootView>(engine(), typeName, properties);
    }

private:
    QQmlEngine &engine()
    {
        if (!m_engine) {
            SceneRenderer::choose(); // first: it picks the renderer every window then uses
            m_engine = std::make_unique<QQmlEngine>();
            prepareViewEngine(*m_engine);
        }
        return *m_engine;
    }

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
