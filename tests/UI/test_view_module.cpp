/*
 * Finds the view module's creation function by its exported name in the running process and hands
 * it a fake shell and posting permission. It then builds the popover and settings root views with
 * the fixture's stores. The popover's "host" property, called by method name as QML does, must
 * reach the shell. Each view's notifyAppeared must carry the permission's current state into the
 * engine's trusted flag, whichever view appears.
 */
#include "UI/RootView.h"
#include "UI/ViewModule.h"
#include "ViewFixture.h"
#include "support/fakes/FakePostingPermission.h"
#include "support/fakes/FakeShell.h"

#include <QtTest>

#include <dlfcn.h>

using namespace morvane;

// The module gives every root view its host, built from the program's shell and permission, so
// the program hands in only its stores and engine.
class TestViewModule : public QObject
{
    Q_OBJECT

private slots:
    void rootViewsReachTheShellAndPermission()
    {
        test::FakeShell shell;
        test::FakePostingPermission permission;
        ViewServices services;
        services.shell = &shell;
        services.postingPermission = &permission;
        // RTLD_DEFAULT searches the symbols already loaded into the process, so the module has to
        // be linked into the test binary. A null result fails the check below.
        auto create = reinterpret_cast<CreateViewModule>(dlsym(RTLD_DEFAULT, viewModuleEntry));
        QVERIFY(create);
        ViewModule *module = create(services);
        test::ViewFixture fixture;
        const QVariantMap stores{
            {QStringLiteral("configStore"), QVariant::fromValue(fixture.configStoreObject())},
            {QStringLiteral("engine"), QVariant::fromValue(fixture.engineObject())}};

        // The popover also gets the "stats" object; settings gets only the config store and the
        // engine.
        QVariantMap popoverStores = stores;
        popoverStores.insert(QStringLiteral("stats"), QVariant::fromValue(fixture.statsObject()));
        std::unique_ptr<RootView> popover = module->createRootView(QStringLiteral("PopoverView"), popoverStores);
        QVERIFY(popover->rootObject());
        QObject *host = popover->rootObject()->property("host").value<QObject *>();
        QVERIFY(host);
        QVERIFY(QMetaObject::invokeMethod(host, "closePopover"));
        QCOMPARE(shell.popoverCloses, 1);

        std::unique_ptr<RootView> settings = module->createRootView(QStringLiteral("SettingsView"), stores);
        QVERIFY(settings->rootObject());
        permission.granted = false;
        settings->notifyAppeared();
        // Settings appears while permission is not granted, then the popover while it is, so the
        // flag follows the permission at each appearance.
        QCOMPARE(fixture.engine().isTrusted(), false);
        permission.granted = true;
        popover->notifyAppeared();
        QCOMPARE(fixture.engine().isTrusted(), true);
    }
};

QTEST_MAIN(TestViewModule)
#include "test_view_module.moc"
