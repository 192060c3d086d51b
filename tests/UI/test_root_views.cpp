#include "UI/ViewEngine.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

#include <memory>

using namespace morvane;

// The hosts only know the type names, the initial properties and the preferred size.
class TestRootViews : public QObject
{
    Q_OBJECT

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
        QQmlEngine engine;
        auto host = std::make_unique<QObject>();
        std::unique_ptr<QQuickItem> view(createRootView(
            engine, type, {{QStringLiteral("host"), QVariant::fromValue(host.get())}}));
        QVERIFY(view);
        QCOMPARE(view->implicitWidth(), width);
        QVERIFY(view->implicitHeight() >= 320);
        QCOMPARE(view->property("host").value<QObject *>(), host.get());
    }

    void unknownViewIsRefused()
    {
        QQmlEngine engine;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*NoSuchView.*"));
        QVERIFY(!createRootView(engine, QStringLiteral("NoSuchView"), {}));
    }
};

QTEST_MAIN(TestRootViews)
#include "test_root_views.moc"
