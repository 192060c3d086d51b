/*
 * Checks MersenneRandom: real and integer draws stay within closed ranges that include both
 * bounds, and equal seeds give equal sequences while a different seed does not.
 */
#include "Core/RandomSource.h"

#include <QTest>

using namespace morvane;

class TestRandom : public QObject
{
    Q_OBJECT
private slots:
    void staysInClosedRanges()
    {
        MersenneRandom random(7);
        bool sawLow = false, sawHigh = false;
        // With seed 7, 2000 draws must hit both ends of 1..3, showing the integer upper bound is
        // inclusive.
        for (int i = 0; i < 2000; ++i) {
            const double r = random.real(-1.5, 2.5);
            QVERIFY(r >= -1.5 && r <= 2.5);
            const int n = random.integer(1, 3);
            QVERIFY(n >= 1 && n <= 3);
            sawLow |= n == 1;
            sawHigh |= n == 3;
        }
        QVERIFY(sawLow && sawHigh);
        // Equal bounds must return that bound rather than fail.
        QCOMPARE(random.real(4.0, 4.0), 4.0);
        QCOMPARE(random.integer(5, 5), 5);
    }

    void sameSeedSameSequence()
    {
        MersenneRandom a(42), b(42), c(43);
        QList<double> sa, sb, sc;
        for (int i = 0; i < 20; ++i) {
            sa << a.real(0, 1);
            sb << b.real(0, 1);
            sc << c.real(0, 1);
        }
        QCOMPARE(sa, sb);
        QVERIFY(sa != sc);
    }
};

QTEST_GUILESS_MAIN(TestRandom)
#include "test_random.moc"
