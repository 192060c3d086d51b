#include "UI/ViewHost.h"
#include "support/fakes/FakePostingPermission.h"
#include "support/fakes/FakeShell.h"

#include <QtTest>

using namespace morvane;

// What the views ask of their host reaches the program's shell, each call its own action.
class TestViewHost : public QObject
{
    Q_OBJECT

private slots:
    void eachCallReachesItsShellAction_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QList<int>>("counts"); // shows, closes, toggles, settings, activations, quits
        QTest::newRow("close popover") << QByteArray("closePopover") << QList<int>{0, 1, 0, 0, 0, 0};
        QTest::newRow("show settings") << QByteArray("showSettings") << QList<int>{0, 0, 0, 1, 0, 0};
        QTest::newRow("quit") << QByteArray("quit") << QList<int>{0, 0, 0, 0, 0, 1};
    }

    void eachCallReachesItsShellAction()
    {
        QFETCH(QByteArray, method);
        QFETCH(QList<int>, counts);
        test::FakeShell shell;
        ViewHost host(shell, nullptr);
        // As QML calls it: by name, through the meta-object.
        QVERIFY(QMetaObject::invokeMethod(&host, method.constData()));
        const QList<int> seen{shell.popoverShows, shell.popoverCloses, shell.popoverToggles,
                              shell.settingsShows, shell.activations, shell.quits};
        QCOMPARE(seen, counts);
    }

    void postingPermissionFollowsTheDesktop()
    {
        test::FakeShell shell;
        ViewHost without(shell, nullptr);
        QVERIFY(!without.isPostingPermitted());
        without.requestPostingPermission(); // nothing to ask: no failure

        test::FakePostingPermission permission;
        permission.granted = false;
        ViewHost host(shell, &permission);
        QVERIFY(!host.isPostingPermitted());
        host.requestPostingPermission();
        QCOMPARE(permission.requests, 1);
        permission.granted = true;
        QVERIFY(host.isPostingPermitted());
    }
};

QTEST_GUILESS_MAIN(TestViewHost)
#include "test_view_host.moc"
