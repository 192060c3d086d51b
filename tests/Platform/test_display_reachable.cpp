// The display check made before Qt opens the display, against the test desktop's X server.
#include "Platform/linux/DisplayReachable.h"

#include <QTest>

using namespace morvane;

class TestDisplayReachable : public QObject
{
    Q_OBJECT

private slots:
    void answersWhetherAServerIsThere_data()
    {
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<bool>("reachable");
        QTest::newRow("the test desktop") << qgetenv("DISPLAY") << true;
        QTest::newRow("no name") << QByteArray() << false;
        // A numbered display with no server behind it must come back false rather than block or
        // abort the run.
        QTest::newRow("no server at that number") << QByteArray(":917") << false;
        // Text that is not in display-name form at all must also read as unreachable.
        QTest::newRow("not a display name") << QByteArray("no display") << false;
    }

    void answersWhetherAServerIsThere()
    {
        QFETCH(QByteArray, display);
        QFETCH(bool, reachable);
        QCOMPARE(displayReachable(display), reachable);
    }
};

// QTEST_GUILESS_MAIN runs under a QCoreApplication, so Qt opens no display of its own while
// displayReachable is asked.
QTEST_GUILESS_MAIN(TestDisplayReachable)
#include "test_display_reachable.moc"
