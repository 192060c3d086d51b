/*
 * Builds the popover and settings root views through createRootView, using a QQmlEngine and a
 * test::ViewFixture that supplies the store, engine, statistics and host objects. The objects
 * helper gathers these into one map. Each test then either checks the preferred size, removes or
 * swaps an entry to see the view refused with a warning naming that property, asks for an unknown
 * type, or checks that a QML helper reads the fixture's clock. Each created view is held in a
 * unique_ptr declared after the engine, so the view is deleted before the engine.
 */
#include "UI/InputLogic.h"
#include "UI/ViewEngine.h"
#include "ViewFixture.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

#include <memory>

using namespace morvane;

// The hosts only know the type names, the initial properties and the preferred size.
class TestRootViews : public QObject
{
    Q_OBJECT

    // Everything a root view takes, under the names the hosts use.
    static QVariantMap objects(test::ViewFixture &fixture)
    {
        // Each object is wrapped with QVariant::fromValue, so the view receives it as a QObject
        // pointer property.
        return {{QStringLiteral("configStore"), QVariant::fromValue(fixture.configStoreObject())},
                {QStringLiteral("engine"), QVariant::fromValue(fixture.engineObject())},
                {QStringLiteral("stats"), QVariant::fromValue(fixture.statsObject())},
                {QStringLiteral("host"), QVariant::fromValue(fixture.hostObject())}};
    }

private slots:
    void createsWithPreferredSize_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<qreal>("width");
        QTest::newRow("popover") << QStringLiteral("PopoverView") << 368.0;
        QTest::newRow("settings") << QStringLiteral("SettingsView") << 520.0;
    }

    void createsWithPreferredSize()
    {
        QFETCH(QString, type);
        QFETCH(qreal, width);
        test::ViewFixture fixture;
        QQmlEngine engine;
        QVariantMap properties = objects(fixture);
        // The settings view is created without the statistics object, while the popover gets all
        // four objects.
        if (type == QLatin1String("SettingsView"))
            properties.remove(QStringLiteral("stats"));
        std::unique_ptr<QQuickItem> view(createRootView(engine, type, properties));
        QVERIFY(view);
        QCOMPARE(view->implicitWidth(), width);
        // The preferred height must be at least 320, not exactly equal to it.
        QVERIFY(view->implicitHeight() >= 320);
        // The view must hold exactly the objects it was handed, compared by pointer.
        QCOMPARE(view->property("configStore").value<QObject *>(), fixture.configStoreObject());
        QCOMPARE(view->property("host").value<QObject *>(), fixture.hostObject());
    }

    // A host that hands a store under another name, or another object in its place, gets no
    // view instead of one that silently shows factory settings.
    void wrongObjectsAreRefused_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("given");
        QTest::newRow("popover without store") << "PopoverView" << "configStore" << "";
        QTest::newRow("popover, store misspelt") << "PopoverView" << "configStore" << "configstore";
        QTest::newRow("popover, store by its old name") << "PopoverView" << "configStore" << "store";
        QTest::newRow("popover, statistics as store") << "PopoverView" << "configStore" << "stats";
        QTest::newRow("popover, store as engine") << "PopoverView" << "engine" << "configStore";
        QTest::newRow("popover without statistics") << "PopoverView" << "stats" << "";
        QTest::newRow("settings without engine") << "SettingsView" << "engine" << "";
        QTest::newRow("settings, engine as store") << "SettingsView" << "configStore" << "engine";
        QTest::newRow("popover without host") << "PopoverView" << "host" << "";
        QTest::newRow("settings without host") << "SettingsView" << "host" << "";
        QTest::newRow("settings, store as host") << "SettingsView" << "host" << "configStore";
    }

    void wrongObjectsAreRefused()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        QFETCH(QString, given);
        test::ViewFixture fixture;
        QQmlEngine engine;
        QVariantMap properties = objects(fixture);
        // take removes the property this row is about, so the view lacks it unless it is refilled
        // below.
        const QVariant object = properties.take(name);
        // When given names another known object, that object fills the slot; "popover, store as
        // engine", for example, puts the store under engine. Any other non-empty given re-inserts
        // the original object under that wrong key. An empty given leaves the property missing.
        if (given == QLatin1String("stats") || given == QLatin1String("engine")
            || given == QLatin1String("configStore"))
            properties.insert(name, objects(fixture).value(given));
        else if (!given.isEmpty())
            properties.insert(given, object);
        // The refusal must log a warning that mentions the property's name. ignoreMessage also
        // fails the test if no such warning appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(name));
        std::unique_ptr<QQuickItem> view(createRootView(engine, type, properties));
        QVERIFY(!view);
    }

    void unknownViewIsRefused()
    {
        QQmlEngine engine;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*NoSuchView.*"));
        // An empty property map is enough, since the type name alone must be refused.
        QVERIFY(!createRootView(engine, QStringLiteral("NoSuchView"), {}));
    }

    // The views' helpers read the clock their engine was given, not the wall clock.
    void componentsReadTheEnginesClock()
    {
        test::ViewFixture fixture;
        prepareViewEngine(fixture.viewEngine());
        QQmlComponent component(&fixture.viewEngine());
        // The snippet binds now to Components.timelineNow(), which is evaluated when the object is
        // created.
        component.setData("import Morvane.UI\nimport QtQml\nQtObject { property real now: Components.timelineNow() }",
                          QUrl(QStringLiteral("qrc:/test/Now.qml")));
        std::unique_ptr<QObject> probe(component.create());
        QVERIFY2(probe, qPrintable(component.errorString()));
        // The exact comparison needs both reads to see the same time from the fixture's clock.
        QCOMPARE(probe->property("now").toDouble(), DayTimeline::nowFraction(fixture.clock().now()));
    }
};

QTEST_MAIN(TestRootViews)
#include "test_root_views.moc"
