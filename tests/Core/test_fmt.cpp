/*
 * Checks the Fmt text formatters against fixed expected strings, mostly through Qt data-driven
 * tests where each _data method fills rows and the matching slot fetches and compares them.
 * Countdown output must not depend on any locale, while the duration and percent formatters are
 * checked under a German and a US English locale side by side. Tests that change the default
 * locale first save it in a default-constructed QLocale and restore it before comparing, so a
 * failed comparison cannot leave the locale changed for later tests.
 */
#include "Core/Fmt.h"

#include "Model/Schedule.h"

#include <QtTest>

#include <functional>
#include <limits>

using namespace morvane;

namespace {

// Fixed locales passed explicitly, so the duration and percent rows do not depend on the machine's
// default locale.
const QLocale german(QLocale::German, QLocale::Germany);
const QLocale english(QLocale::English, QLocale::UnitedStates);

using Formatter = std::function<QString(const QLocale &)>;

} // namespace

class TestFmt : public QObject
{
    Q_OBJECT

private slots:
    // Fractions of a second round up, never down: 59.2 becomes 1:00 and 0.001 becomes 0:01. The
    // hour field appears only once the rounded value reaches 3600, so 3599.5 already shows
    // 1:00:00, and hours keep counting past 24 (90061 s is 25:01:01). Negative and NaN input both
    // show 0:00.
    void countdown_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << 0.0 << "0:00";
        QTest::newRow("fraction rounds up") << 59.2 << "1:00";
        QTest::newRow("just above zero") << 0.001 << "0:01";
        QTest::newRow("61 s") << 61.0 << "1:01";
        QTest::newRow("a second short of an hour") << 3599.0 << "59:59";
        QTest::newRow("half a second short of an hour") << 3599.5 << "1:00:00";
        QTest::newRow("an hour") << 3600.0 << "1:00:00";
        QTest::newRow("1:01:01") << 3661.0 << "1:01:01";
        QTest::newRow("ten hours") << 36000.0 << "10:00:00";
        QTest::newRow("over a day") << 90061.0 << "25:01:01";
        QTest::newRow("negative") << -5.0 << "0:00";
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "0:00";
    }

    void countdown()
    {
        QFETCH(double, seconds);
        QFETCH(QString, expected);
        QCOMPARE(Fmt::countdown(seconds), expected);
    }

    void countdownIgnoresLocale()
    {
        // Arabic would bring its own digits if the countdown asked the locale.
        const QLocale previous;
        // Set before the call because countdown takes no locale argument, and restored before
        // QCOMPARE, which returns from the test on failure.
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        const QString text = Fmt::countdown(3661);
        QLocale::setDefault(previous);
        QCOMPARE(text, QStringLiteral("1:01:01"));
    }

    void durations_data()
    {
        // Lets one data column hold calls to different formatters, each still waiting for the
        // locale it will be run with.
        QTest::addColumn<Formatter>("format");
        QTest::addColumn<QString>("de");
        QTest::addColumn<QString>("en");
        // seconds takes seconds, while shortD and longD take minutes, as the rows show: shortD(60)
        // is one hour.
        const auto seconds = [](qint64 v) { return Formatter([v](const QLocale &l) { return Fmt::seconds(v, l); }); };
        const auto shortD = [](qint64 v) { return Formatter([v](const QLocale &l) { return Fmt::shortDuration(v, l); }); };
        const auto longD = [](qint64 v) { return Formatter([v](const QLocale &l) { return Fmt::longDuration(v, l); }); };
        const auto duration = [](qint64 h, qint64 m) {
            return Formatter([h, m](const QLocale &l) { return Fmt::duration(TimeOfDay{h, m}, l); });
        };
        // awake and awakeS take seconds as a double and drop partial minutes, so 89.9 s and 119 s
        // both give 1 minute.
        const auto awake = [](double v) { return Formatter([v](const QLocale &l) { return Fmt::awake(v, l); }); };
        const auto awakeS = [](double v) { return Formatter([v](const QLocale &l) { return Fmt::awakeShort(v, l); }); };

        QTest::newRow("seconds 15") << seconds(15) << "15 Sek." << "15 sec";
        // Units with a zero value are left out here, unlike the awake rows below, which print both
        // hours and minutes even when one is zero.
        QTest::newRow("seconds 60: zero seconds hidden") << seconds(60) << "1 Min." << "1 min";
        QTest::newRow("seconds 90") << seconds(90) << "1 Min., 30 Sek." << "1 min, 30 sec";
        QTest::newRow("seconds 0") << seconds(0) << "0 Sek." << "0 sec";

        QTest::newRow("short 30: only minutes") << shortD(30) << "30 Min." << "30 min";
        QTest::newRow("short 60") << shortD(60) << "1 Std." << "1 hr";
        QTest::newRow("short 90") << shortD(90) << "1 Std., 30 Min." << "1 hr, 30 min";
        QTest::newRow("short 240") << shortD(240) << "4 Std." << "4 hr";

        QTest::newRow("long 30") << longD(30) << "30 Minuten" << "30 minutes";
        QTest::newRow("long 60: singular") << longD(60) << "1 Stunde" << "1 hour";
        QTest::newRow("long 90") << longD(90) << "1 Stunde, 30 Minuten" << "1 hour, 30 minutes";
        QTest::newRow("long 120: only hours") << longD(120) << "2 Stunden" << "2 hours";

        QTest::newRow("duration 1:30") << duration(1, 30) << "1 Std., 30 Min." << "1 hr, 30 min";
        QTest::newRow("duration 8:00") << duration(8, 0) << "8 Std." << "8 hr";
        QTest::newRow("duration 0:45") << duration(0, 45) << "45 Min." << "45 min";

        QTest::newRow("awake 0: both zero units") << awake(0) << "0 Std., 0 Min." << "0 hr, 0 min";
        QTest::newRow("awake 59 s") << awake(59) << "0 Std., 0 Min." << "0 hr, 0 min";
        QTest::newRow("awake 89.9 s truncates") << awake(89.9) << "0 Std., 1 Min." << "0 hr, 1 min";
        QTest::newRow("awake 119 s") << awake(119) << "0 Std., 1 Min." << "0 hr, 1 min";
        QTest::newRow("awake 2700 s") << awake(2700) << "0 Std., 45 Min." << "0 hr, 45 min";
        QTest::newRow("awake 5400 s") << awake(5400) << "1 Std., 30 Min." << "1 hr, 30 min";
        QTest::newRow("awake 3600 s keeps zero minutes") << awake(3600) << "1 Std., 0 Min." << "1 hr, 0 min";

        // awakeShort has a compact English form but the same German text as awake.
        QTest::newRow("awakeShort 0") << awakeS(0) << "0 Std., 0 Min." << "0h 0m";
        QTest::newRow("awakeShort 2700 s") << awakeS(2700) << "0 Std., 45 Min." << "0h 45m";
        QTest::newRow("awakeShort 5400 s") << awakeS(5400) << "1 Std., 30 Min." << "1h 30m";
        QTest::newRow("awakeShort 36000 s") << awakeS(36000) << "10 Std., 0 Min." << "10h 0m";
    }

    void durations()
    {
        QFETCH(Formatter, format);
        QFETCH(QString, de);
        QFETCH(QString, en);
        // Each row runs the same formatter under both locales, so a row fails if either language
        // differs.
        QCOMPARE(format(german), de);
        QCOMPARE(format(english), en);
    }

    // Overloads without a locale argument must read the default locale at call time; both results
    // are taken before the previous default is restored.
    void currentLocaleIsTheDefault()
    {
        const QLocale previous;
        QLocale::setDefault(german);
        const QString de = Fmt::longDuration(90);
        QLocale::setDefault(english);
        const QString en = Fmt::longDuration(90);
        QLocale::setDefault(previous);
        QCOMPARE(de, QStringLiteral("1 Stunde, 30 Minuten"));
        QCOMPARE(en, QStringLiteral("1 hour, 30 minutes"));
    }

    void percent_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("expected");
        // German puts a non-breaking space before the sign and uses a decimal comma; 0.125 keeps
        // its fraction as 12,5 rather than rounding to a whole percent.
        QTest::newRow("de 20") << 0.2 << german << QStringLiteral("20\u00a0%");
        QTest::newRow("en 20") << 0.2 << english << "20%";
        QTest::newRow("en 5") << 0.05 << english << "5%";
        QTest::newRow("de 100") << 1.0 << german << QStringLiteral("100\u00a0%");
        QTest::newRow("de fraction") << 0.125 << german << QStringLiteral("12,5\u00a0%");
    }

    void percent()
    {
        QFETCH(double, fraction);
        QFETCH(QLocale, locale);
        QFETCH(QString, expected);
        QCOMPARE(Fmt::percent(fraction, locale), expected);
    }
};

QTEST_GUILESS_MAIN(TestFmt)
#include "test_fmt.moc"
