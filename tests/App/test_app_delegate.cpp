/*
 * Tests two AppDelegate helpers. launchURLs must keep only the URL arguments from a command line,
 * in their order. followHotKey must report the current hot-key state at once and then report again
 * only when a hot-key field changes.
 */
#include "App/AppDelegate.h"

#include "Model/ConfigStore.h"
#include "Model/UserDefaults.h"

#include <QTemporaryDir>
#include <QTest>

using namespace morvane;

class TestAppDelegate : public QObject
{
    Q_OBJECT

private slots:
    void launchURLs_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("urls");
        QTest::newRow("none") << QStringList{"morvane"} << QStringList{};
        QTest::newRow("desktop %u") << QStringList{"morvane", "morvane://start?min=5"} << QStringList{"morvane://start?min=5"};
        // "-relaunchedFrom" takes the value after it along, so "42" is not taken for a URL.
        QTest::newRow("relaunch pair skipped") << QStringList{"morvane", "-relaunchedFrom", "42"} << QStringList{};
        // Other options are dropped as well, and the URLs keep their order.
        QTest::newRow("options skipped")
            << QStringList{"morvane", "-relaunchedFrom", "42", "--verbose", "morvane://toggle", "morvane://stop"}
            << QStringList{"morvane://toggle", "morvane://stop"};
    }

    void launchURLs()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, urls);
        QCOMPARE(AppDelegate::launchURLs(arguments), urls);
    }

    void hotKeyIsRegisteredAgainOnlyWhenItChanges()
    {
        QTemporaryDir dir;
        UserDefaults defaults(dir.filePath(QStringLiteral("settings.ini")));
        ConfigStore store(defaults);
        QList<std::pair<bool, HotKey>> applied;
        // This object is handed to followHotKey as the context for its subscription.
        QObject context;
        AppDelegate::followHotKey(store, &context, [&](bool enabled, const HotKey &hotKey) {
            applied.append({enabled, hotKey});
        });
        // The current value arrives at once.
        QCOMPARE(applied.size(), 1);
        // The first call carries the stored enabled state.
        QCOMPARE(applied[0].first, store.config().hotKeyEnabled);

        Config config = store.config();
        config.activateOnLaunch = !config.activateOnLaunch;
        store.setConfig(config); // no hot-key field changed
        store.setConfig(config); // the same value again
        QCOMPARE(applied.size(), 1);

        const auto change = [&](const std::function<void(Config &)> &edit) {
            Config next = store.config();
            edit(next);
            store.setConfig(next);
        };
        // Each of the four edits changes a single hot-key field, and each must cause exactly one
        // call.
        change([](Config &c) { c.hotKeyEnabled = !c.hotKeyEnabled; });
        change([](Config &c) { c.hotKey.keyCode = 40; });
        change([](Config &c) { c.hotKey.carbonModifiers = HotKey::commandMask; });
        change([](Config &c) { c.hotKey.keyLabel = QStringLiteral("K"); });
        // One call at the start plus four changes gives 5.
        QCOMPARE(applied.size(), 5);
        QCOMPARE(applied.last().second.keyLabel, QStringLiteral("K"));
        QCOMPARE(applied.last().second.keyCode, 40u);
    }
};

// The tests need no GUI, so the GUI-less test main is enough.
QTEST_GUILESS_MAIN(TestAppDelegate)
#include "test_app_delegate.moc"
