/*
 * Tests the hero card's text rules and its model under a German locale and a fixed clock.
 * HeroCardTexts::detail, title, chips and quickStarts are pure functions of their inputs and now,
 * so each expected string can be traced by hand. The last test drives HeroCardModel through a
 * test::ViewFixture. It checks that while the card is not running, engine and stats changes emit
 * nothing, and that one refresh catches up when it runs again.
 */
#include "UI/HeroCard.h"

#include "ViewFixture.h"

#include <QtTest>

using namespace morvane;
using Phase = JiggleEngine::Phase;
using Kind = JiggleEngine::PhaseKind;
using Reason = JiggleEngine::PauseReason;

namespace {
// Fixed at 09:41 so that chips like "seit 09:41" and "bis 10:41" are predictable.
const QDateTime now(QDate(2026, 3, 2), QTime(9, 41, 0));
}

class TestHeroCard : public QObject
{
    Q_OBJECT

private slots:
    // Set before any test so that times and numbers are formatted the German way the expected
    // strings use.
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("de_DE"))); }

    void detail_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("stopNote");
        QTest::addColumn<qint64>("idleDelay");
        QTest::addColumn<double>("idleFor");
        QTest::addColumn<double>("nextMoveIn");
        QTest::addColumn<QString>("expected");
        // Marks rows with no next move; detail() then leaves nextMoveAt unset.
        const double none = -1;
        QTest::newRow("off, no note") << int(Kind::off) << QString() << 60ll << 0.0 << none
                                      << "Dein Computer darf schlafen.";
        QTest::newRow("off after the timer") << int(Kind::off) << "Timer abgelaufen." << 60ll << 0.0
                                             << none << "Timer abgelaufen.";
        // 15 − 3 = 12 seconds remain, shown as 0:12.
        QTest::newRow("waiting, idle 3 s of 15") << int(Kind::waiting) << QString() << 15ll << 3.0
                                                 << none << "Übernimmt in 0:12, wenn du nichts tust.";
        // A delay of 5 is raised to 15, so 15 − 3 again gives 0:12.
        QTest::newRow("waiting, delay below 15 counts as 15")
            << int(Kind::waiting) << QString() << 5ll << 3.0 << none
            << "Übernimmt in 0:12, wenn du nichts tust.";
        // 40 seconds idle exceeds the 15-second delay; the remainder stops at 0:00 instead of
        // going negative.
        QTest::newRow("waiting, idle past the delay reads zero")
            << int(Kind::waiting) << QString() << 15ll << 40.0 << none
            << "Übernimmt in 0:00, wenn du nichts tust.";
        // 7200 seconds become 2:00:00, with an hour field only once there are hours.
        QTest::newRow("waiting, over an hour") << int(Kind::waiting) << QString() << 7200ll << 0.0
                                               << none << "Übernimmt in 2:00:00, wenn du nichts tust.";
        // 4.2 seconds read as 0:05, so part seconds round up.
        QTest::newRow("active with a next move") << int(Kind::active) << QString() << 60ll << 0.0
                                                 << 4.2 << "Nächste Bewegung in 0:05";
        QTest::newRow("active, next move overdue") << int(Kind::active) << QString() << 60ll << 0.0
                                                   << -3.0 << "Nächste Bewegung in 0:00";
        // An active phase with no next move set reads as moving now.
        QTest::newRow("active while moving") << int(Kind::active) << QString() << 60ll << 0.0 << none
                                             << "Bewegt gerade …";
    }

    void detail()
    {
        QFETCH(int, kind);
        QFETCH(QString, stopNote);
        QFETCH(qint64, idleDelay);
        QFETCH(double, idleFor);
        QFETCH(double, nextMoveIn);
        QFETCH(QString, expected);
        HeroCardTexts::Inputs in;
        in.phase = Phase{Kind(kind)};
        // A QString() column value is null, so the stop note stays unset. A non-null note replaces
        // the default off text.
        if (!stopNote.isNull())
            in.stopNote = stopNote;
        in.idleDelay = idleDelay;
        // lastUserActivity lies idleFor seconds before now. The milliseconds are truncated by the
        // qint64 cast.
        in.lastUserActivity = now.addMSecs(qint64(-idleFor * 1000));
        // Only active rows carry a next move; for the others the column is ignored.
        if (kind == int(Kind::active) && nextMoveIn != -1)
            in.nextMoveAt = now.addMSecs(qint64(nextMoveIn * 1000));
        QCOMPARE(HeroCardTexts::detail(in, now), expected);
    }

    void pausedShowsTheReason()
    {
        for (Reason reason : {Reason::noPermission, Reason::screenLocked, Reason::systemAsleep,
                              Reason::appCondition}) {
            HeroCardTexts::Inputs in;
            in.phase = Phase::paused(reason);
            // A paused card takes its title and detail straight from the engine's texts for that
            // reason, and none of them is empty.
            QCOMPARE(HeroCardTexts::title(in.phase), JiggleEngine::title(reason));
            QCOMPARE(HeroCardTexts::detail(in, now), JiggleEngine::detail(reason));
            QVERIFY(!HeroCardTexts::title(in.phase).isEmpty());
        }
        QCOMPARE(HeroCardTexts::title(Phase::off()), QStringLiteral("Aus"));
        QCOMPARE(HeroCardTexts::title(Phase::waiting()), QStringLiteral("Bereit"));
        QCOMPARE(HeroCardTexts::title(Phase::active()), QStringLiteral("Wach"));
    }

    // The move count chip always comes last. With a deadline, the schedule chip is left out in
    // favour of since and until.
    void chips_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("deadline");
        QTest::addColumn<bool>("schedule");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("off, no schedule") << false << false << false << QStringList{"0 heute"};
        QTest::newRow("off, schedule on")
            << false << false << true << QStringList{"09:00–18:05", "0 heute"};
        QTest::newRow("on with a deadline beats the schedule")
            << true << true << true << QStringList{"seit 09:41", "bis 10:41", "0 heute"};
        QTest::newRow("on without limit") << true << false << false << QStringList{"seit 09:41", "0 heute"};
    }

    void chips()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, deadline);
        QFETCH(bool, schedule);
        QFETCH(QStringList, texts);
        // Start is now when enabled, the deadline one hour later (10:41), the schedule runs
        // 9:00–18:05, and the move count is 0.
        const auto chips = HeroCardTexts::chips(
            enabled ? std::optional(now) : std::nullopt,
            deadline ? std::optional(now.addSecs(3600)) : std::nullopt, schedule,
            TimeOfDay{9, 0}, TimeOfDay{18, 5}, 0);
        QStringList actual;
        for (const auto &chip : chips) {
            actual.append(chip.text);
            // Every chip must carry help text, whatever its kind.
            QVERIFY(!chip.help.isEmpty());
        }
        QCOMPARE(actual, texts);
    }

    void movesChipCountsToday()
    {
        const auto chips = HeroCardTexts::chips(std::nullopt, std::nullopt, false, {}, {}, 1234);
        QCOMPARE(chips.last().symbol, QStringLiteral("cursorarrow.motionlines"));
        // No thousands separator despite de_DE, which would otherwise group the number as 1.234.
        QCOMPARE(chips.last().text, QStringLiteral("1234 heute"));
    }

    void quickStarts()
    {
        auto starts = HeroCardTexts::quickStarts(std::nullopt);
        QCOMPARE(starts.size(), 4);
        QList<int> minutes;
        for (const auto &start : starts) {
            // value_or(-1) makes a start without minutes show up as -1 and fail the list compare.
            minutes.append(start.minutes.value_or(-1));
            QVERIFY(start.help.startsWith(QStringLiteral("Morvane für ")));
        }
        QCOMPARE(minutes, (QList<int>{30, 60, 120, 240}));

        const QDateTime end(QDate(2026, 3, 2), QTime(17, 30));
        // An end time adds a fifth start that runs until that time, with the time in its help
        // text.
        starts = HeroCardTexts::quickStarts(end);
        QCOMPARE(starts.size(), 5);
        QCOMPARE(starts.last().title, QStringLiteral("Feierabend"));
        QCOMPARE(starts.last().until, std::optional(end));
        QVERIFY(starts.last().help.contains(QStringLiteral("17:30")));
    }

    void hiddenCardWaitsAndCatchesUpWhenShown()
    {
        test::ViewFixture fixture;
        fixture.reset();
        HeroCardModel model;
        fixture.adopt(model);
        model.setEngine(&fixture.engine());
        model.setStats(&fixture.stats());
        // The card is run once and then hidden. The spies below are made afterwards, so nothing
        // from that first run is counted.
        model.setRunning(true);
        model.setRunning(false);
        QSignalSpy refreshed(&model, &HeroCardModel::refreshed);
        QSignalSpy rowsChanged(&model.chips(), &QAbstractItemModel::dataChanged);
        QSignalSpy rowsAdded(&model.chips(), &QAbstractItemModel::rowsInserted);

        fixture.recordMoves(2);
        for (int i = 0; i < 5; ++i)
            fixture.engine().toggle();
        // Recorded moves and five engine toggles while hidden emit no refresh and touch no chip
        // rows.
        QCOMPARE(refreshed.count(), 0);
        QCOMPARE(rowsChanged.count() + rowsAdded.count(), 0);

        model.setRunning(true);
        // Exactly one refresh on showing, not one per change missed while hidden.
        QCOMPARE(refreshed.count(), 1);
        QCOMPARE(model.phase(), QStringLiteral("waiting"));
        const QList<QStringList> &rows = model.chips().rows();
        QCOMPARE(rows.size(), 2); // since, moves
        // Column 1 of a row holds the chip text; "2 heute" reflects the two moves recorded while
        // hidden.
        QCOMPARE(rows.last().at(1), QStringLiteral("2 heute"));
    }
};

// No windows are shown here, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestHeroCard)
#include "test_hero_card.moc"
