/*
 * Tests URLCommand: fromText turns morvane: URLs into commands or refuses them, and run maps each
 * command to one app action using the clock's time. The helpers wholeNumber and nextOccurrence and
 * the examples list are checked on their own. Accepted commands are compared through
 * description(), so two commands count as equal when they describe themselves the same way.
 */
#include "System/URLCommand.h"
#include "System/WholeNumber.h"

#include "support/FakeClock.h"
#include "support/fakes/FakeAppActions.h"

#include <QRegularExpression>
#include <QTest>
#include <QTimeZone>

#include <limits>

using namespace morvane;

// Lets std::optional<URLCommand> be a QTest data column; an empty optional marks a URL that must
// be refused.
Q_DECLARE_METATYPE(std::optional<morvane::URLCommand>)

class TestURLCommand : public QObject
{
    Q_OBJECT

private slots:
    void parses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<std::optional<URLCommand>>("expected");
        const std::optional<URLCommand> none;
        // Builds the expected startUntil command for a given hour and minute.
        const auto until = [](qint64 h, qint64 m) { return std::optional(URLCommand::startUntil(TimeOfDay{h, m})); };

        QTest::newRow("start") << "morvane://start" << std::optional(URLCommand::start());
        // Scheme, command word and query key are matched without regard to case.
        QTest::newRow("case everywhere") << "MORVANE://START?MIN=45" << std::optional(URLCommand::start(45));
        QTest::newRow("no host, path word") << "morvane:start?min=30" << std::optional(URLCommand::start(30));
        QTest::newRow("slashes trimmed") << "morvane:///stop/" << std::optional(URLCommand::stop());
        QTest::newRow("path after host ignored") << "morvane://stop/now#x" << std::optional(URLCommand::stop());
        QTest::newRow("minutes alias") << "morvane://start?minutes=5" << std::optional(URLCommand::start(5));
        QTest::newRow("minuten alias") << "morvane://on?Minuten=1440" << std::optional(URLCommand::start(1440));
        QTest::newRow("plus sign") << "morvane://start?min=%2B7" << std::optional(URLCommand::start(7));
        // Minutes outside 1 to 1440, and any text that is not a plain whole number, refuse the
        // whole URL.
        QTest::newRow("min 0") << "morvane://start?min=0" << none;
        QTest::newRow("min 1441") << "morvane://start?min=1441" << none;
        QTest::newRow("min abc") << "morvane://start?min=abc" << none;
        QTest::newRow("min empty") << "morvane://start?min=" << none;
        QTest::newRow("min negative") << "morvane://start?min=-5" << none;
        QTest::newRow("min with space") << "morvane://start?min=%2030" << none;
        QTest::newRow("min with a final line break") << "morvane://start?min=30%0A" << none;
        QTest::newRow("min with a trailing space") << "morvane://start?min=30%20" << none;
        QTest::newRow("min with a trailing tab") << "morvane://start?min=30%09" << none;
        QTest::newRow("min only a sign") << "morvane://start?min=%2B" << none;
        QTest::newRow("until hour with a line break") << "morvane://start?until=17%0A:30" << none;
        QTest::newRow("min huge") << "morvane://start?min=99999999999999999999999" << none;
        // A valueless min gives an unlimited start and ends the search for min, whereas a
        // valueless until (below) leaves the decision to min.
        QTest::newRow("min without value") << "morvane://start?min" << std::optional(URLCommand::start());
        QTest::newRow("first min counts") << "morvane://start?min=90&min=10" << std::optional(URLCommand::start(90));
        QTest::newRow("valueless first min ends search") << "morvane://start?min&min=10" << std::optional(URLCommand::start());
        QTest::newRow("other items skipped") << "morvane://start?x=1&MIN=12" << std::optional(URLCommand::start(12));
        // until decides wherever it stands, before or after min.
        QTest::newRow("until before min") << "morvane://start?until=17:30&min=10" << until(17, 30);
        QTest::newRow("until after min in URL") << "morvane://start?min=10&bis=8:15" << until(8, 15);
        QTest::newRow("until encoded colon") << "morvane://start?until=17%3A30" << until(17, 30);
        QTest::newRow("until 25:00") << "morvane://start?until=25:00" << none;
        QTest::newRow("until 17:60") << "morvane://start?until=17:60" << none;
        QTest::newRow("until 17") << "morvane://start?until=17" << none;
        QTest::newRow("until empty") << "morvane://start?until=&min=10" << none;
        QTest::newRow("until without value falls to min") << "morvane://start?until&min=10" << std::optional(URLCommand::start(10));
        QTest::newRow("until 7:5") << "morvane://start?until=7:5" << until(7, 5);
        // Extra colons or a leading non-number part are tolerated, but three numbers are not.
        QTest::newRow("bis 17::30") << "morvane://start?bis=17::30" << until(17, 30);
        QTest::newRow("until x:17:30") << "morvane://start?until=x:17:30" << until(17, 30);
        QTest::newRow("until three numbers") << "morvane://start?until=1:2:3" << none;
        QTest::newRow("until value keeps case") << "morvane://start?UNTIL=23:59" << until(23, 59);
        QTest::newRow("on") << "morvane://on" << std::optional(URLCommand::start());
        QTest::newRow("off") << "morvane://off" << std::optional(URLCommand::stop());
        QTest::newRow("toggle") << "morvane://Toggle" << std::optional(URLCommand::toggle());
        QTest::newRow("open") << "morvane://open" << std::optional(URLCommand::open());
        QTest::newRow("empty word") << "morvane://" << std::optional(URLCommand::open());
        QTest::newRow("bare scheme") << "morvane:" << std::optional(URLCommand::open());
        QTest::newRow("settings") << "morvane://settings" << std::optional(URLCommand::settings());
        QTest::newRow("preferences") << "morvane://preferences" << std::optional(URLCommand::settings());
        QTest::newRow("unknown word") << "morvane://reboot" << none;
        QTest::newRow("other scheme") << "https://start" << none;
        QTest::newRow("no scheme") << "start?min=5" << none;
        QTest::newRow("empty text") << "" << none;
        QTest::newRow("spaces are no URL") << "morvane://start?min=5 ; rm -rf ~" << none;
        QTest::newRow("bad escape") << "morvane://start?min=%zz" << none;
        QTest::newRow("control character") << QStringLiteral("morvane://st\nart") << none;
        QTest::newRow("long junk up to the limit")
            << QStringLiteral("morvane://start?") + QString(URLCommand::maximumLength - 16, u'a') << std::optional(URLCommand::start());
        QTest::newRow("long junk past the limit")
            << QStringLiteral("morvane://start?") + QString(URLCommand::maximumLength - 15, u'a') << none;
    }

    void parses()
    {
        QFETCH(QString, url);
        QFETCH(std::optional<URLCommand>, expected);
        const std::optional<URLCommand> command = URLCommand::fromText(url);
        // Refused rows compare only presence; accepted rows also compare descriptions.
        QCOMPARE(command.has_value(), expected.has_value());
        if (expected)
            QCOMPARE(command->description(), expected->description());
    }

    void wholeNumberIsSignAndDigitsOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<qint64>>("expected");
        const std::optional<qint64> none;
        QTest::newRow("digits") << "30" << std::optional<qint64>(30);
        QTest::newRow("plus") << "+7" << std::optional<qint64>(7);
        QTest::newRow("minus") << "-5" << std::optional<qint64>(-5);
        QTest::newRow("leading zeros") << "007" << std::optional<qint64>(7);
        // The qint64 maximum is accepted, one more is refused rather than wrapping around.
        QTest::newRow("largest") << "9223372036854775807" << std::optional<qint64>(std::numeric_limits<qint64>::max());
        QTest::newRow("beyond 64 bits") << "9223372036854775808" << none;
        QTest::newRow("final line break") << "30\n" << none;
        QTest::newRow("trailing space") << "30 " << none;
        QTest::newRow("leading space") << " 30" << none;
        QTest::newRow("trailing tab") << "30\t" << none;
        QTest::newRow("leading line break") << "\n30" << none;
        QTest::newRow("space after the sign") << "+ 30" << none;
        QTest::newRow("sign alone") << "+" << none;
        QTest::newRow("minus alone") << "-" << none;
        QTest::newRow("two signs") << "+-3" << none;
        QTest::newRow("empty") << "" << none;
        // Only ASCII digits count; digits from other scripts are refused.
        QTest::newRow("other script's digits") << QStringLiteral("\u0663\u0660") << none;
        QTest::newRow("hexadecimal") << "0x10" << none;
        QTest::newRow("exponent") << "1e3" << none;
    }

    void wholeNumberIsSignAndDigitsOnly()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<qint64>, expected);
        QCOMPARE(wholeNumber(text), expected);
    }

    // The fake clock stands at 09:00: 17:30 is later today, 8:00 has passed, and 9:00 counts as
    // passed too, so both move to the next day. Minutes are passed on as seconds, 45 × 60 = 2700.
    void runs_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("call");
        QTest::newRow("no limit") << "morvane://start" << "start";
        QTest::newRow("minutes in seconds") << "morvane://start?min=45" << "start 2700";
        QTest::newRow("later today") << "morvane://start?until=17:30" << "startUntil 2026-03-02T17:30:00";
        QTest::newRow("passed: tomorrow") << "morvane://start?until=8:00" << "startUntil 2026-03-03T08:00:00";
        QTest::newRow("this very minute: tomorrow") << "morvane://start?until=9:00" << "startUntil 2026-03-03T09:00:00";
        QTest::newRow("stop") << "morvane://stop" << "stop";
        QTest::newRow("toggle") << "morvane://toggle" << "toggle";
        QTest::newRow("open toggles the popover") << "morvane://open" << "togglePopover";
        QTest::newRow("settings") << "morvane://preferences" << "showSettings";
    }

    void runs()
    {
        QFETCH(QString, url);
        QFETCH(QString, call);
        test::FakeClock clock; // 2026-03-02 09:00
        test::FakeAppActions actions;
        // Dereferenced unchecked, so every row's URL must parse.
        URLCommand::fromText(url)->run(actions, clock);
        QCOMPARE(actions.calls, QStringList{call});
    }

    void logsEachCommand()
    {
        test::FakeClock clock;
        test::FakeAppActions actions;
        // ignoreMessage also makes the test fail if the expected info line is never logged.
        QTest::ignoreMessage(QtInfoMsg, "URL-Befehl: start(minutes: 30)");
        URLCommand::start(30).run(actions, clock);
        QTest::ignoreMessage(QtInfoMsg, "URL-Befehl: startUntil(TimeOfDay(hour: 17, minute: 30))");
        URLCommand::startUntil({17, 30}).run(actions, clock);
        // commandsLog must use this category name.
        QCOMPARE(QLoggingCategory("app.morvane.Morvane.commands").categoryName(), commandsLog().categoryName());
    }

    // Refused unread, and said so once, without echoing the text.
    void aURLLongerThanAnyCommandIsRefusedWithALogLine()
    {
        // 15 prefix characters plus 20 × 1024 × 1024 = 20971520 give the 20971535 the log line
        // must report.
        const QString huge = QStringLiteral("morvane://stop?") + QString(20 * 1024 * 1024, u'x');
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^URL refused: 20971535 characters, longer than any command")));
        QVERIFY(!URLCommand::fromText(huge));
    }

    void untilSkipsTheDaylightSavingGap()
    {
        const QTimeZone berlin("Europe/Berlin");
        // 29 March 2026: clocks jump from 02:00 to 03:00.
        const QDateTime now(QDate(2026, 3, 29), QTime(1, 0), berlin);
        // 2:30 does not exist that night, so the next occurrence is the first valid time after the
        // gap, 3:00 the same day.
        const std::optional<QDateTime> at = nextOccurrence({2, 30}, now);
        QVERIFY(at);
        QCOMPARE(at->toTimeZone(berlin).time(), QTime(3, 0));
        QCOMPARE(at->date(), QDate(2026, 3, 29));
        // Passed on the long autumn day: the same clock time tomorrow, a wall-clock day later.
        const QDateTime autumn(QDate(2026, 10, 25), QTime(23, 0), berlin);
        // The next occurrence of 8:00 is on the calendar day after, at 8:00 local time, however
        // long that day is.
        const std::optional<QDateTime> next = nextOccurrence({8, 0}, autumn);
        QVERIFY(next);
        QCOMPARE(next->toTimeZone(berlin), QDateTime(QDate(2026, 10, 26), QTime(8, 0), berlin));
    }

    void examplesAreFiveRunnableURLs()
    {
        const auto examples = URLCommand::examples();
        // Five examples; each must parse, and the second's description is fixed text.
        QCOMPARE(examples.size(), 5);
        QCOMPARE(examples[1].description, QStringLiteral("Für 30 Minuten einschalten (1\u20131440)"));
        for (const auto &example : examples)
            QVERIFY2(URLCommand::fromText(example.url), qPrintable(example.url));
    }
};

QTEST_GUILESS_MAIN(TestURLCommand)
#include "test_urlcommand.moc"
