/*
 * Turns the engine's phase, timings, settings and today's statistics into the status card's texts,
 * chips and quick-start entries, and keeps them current for QML. HeroCardTexts is a set of static
 * functions that take their inputs and a "now" as arguments, so the text rules work without a live
 * engine. HeroCardModel gathers those inputs from engine(), the engine's store and stats(). Each
 * announcement goes through sourceChanged(): while the one-second timer runs it refreshes at once,
 * otherwise it sets m_stale so that setRunning(true) catches up. refresh() rebuilds quick starts
 * and chips and emits refreshed and ticked, while timer ticks emit only ticked so the countdowns
 * move.
 */
#include "UI/HeroCard.h"

#include "Core/Clock.h"
#include "Core/Fmt.h"
#include "Model/ConfigStore.h"
#include "Model/StatsStore.h"
#include "UI/ViewEngine.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace morvane {

namespace {

QString twoDigitTime(const TimeOfDay &time)
{
    // Zero-pads both fields regardless of locale, e.g. 7:05 becomes "07:05", unlike clockTime(),
    // which follows the locale.
    return QString::asprintf("%02d:%02d", int(time.hour), int(time.minute));
}

} // namespace

// An untranslated key for QML to branch on; the translated wording comes from title().
QString HeroCardTexts::phaseName(JiggleEngine::Phase phase)
{
    switch (phase.kind) {
    case JiggleEngine::PhaseKind::off: return QStringLiteral("off");
    case JiggleEngine::PhaseKind::waiting: return QStringLiteral("waiting");
    case JiggleEngine::PhaseKind::active: return QStringLiteral("active");
    case JiggleEngine::PhaseKind::paused: return QStringLiteral("paused");
    }
    // Reached only when phase.kind holds a value outside the four handled cases; it falls back to
    // the "off" key.
    return QStringLiteral("off");
}

QString HeroCardTexts::title(JiggleEngine::Phase phase)
{
    switch (phase.kind) {
    case JiggleEngine::PhaseKind::off:
        //: Titel der Statuskarte: Morvane ist ausgeschaltet (nicht der Schalterwert „Aus“)
        return tr("Aus", "Status");
    case JiggleEngine::PhaseKind::waiting:
        //: Status: wartet auf Inaktivität
        return tr("Bereit");
    case JiggleEngine::PhaseKind::active:
        //: Status: hält den Computer aktiv wach
        return tr("Wach");
    case JiggleEngine::PhaseKind::paused:
        return JiggleEngine::title(phase.reason);
    }
    return {};
}

QString HeroCardTexts::detail(const Inputs &in, const QDateTime &now)
{
    switch (in.phase.kind) {
    case JiggleEngine::PhaseKind::off:
        if (in.stopNote)
            return *in.stopNote;
        return tr("Dein Computer darf schlafen.");
    case JiggleEngine::PhaseKind::waiting: {
        // The remaining wait is the effective idle delay minus the seconds since the last user
        // activity, clamped at zero. For example, a delay of 15 s with activity 9.5 s ago shows
        // 5.5 s. An invalid lastUserActivity counts as no idle time, so the full delay is shown.
        const double delay = double(Config::effectiveIdleDelay(in.idleDelay));
        const double idle = in.lastUserActivity.isValid()
                                ? double(in.lastUserActivity.msecsTo(now)) / 1000.0
                                : 0.0;
        return tr("Übernimmt in %1, wenn du nichts tust.")
            .arg(Fmt::countdown(std::max(delay - idle, 0.0)));
    }
    case JiggleEngine::PhaseKind::active:
        // Without a scheduled next move, the card reports that a move is under way.
        if (in.nextMoveAt)
            return tr("Nächste Bewegung in %1")
                .arg(Fmt::countdown(double(now.msecsTo(*in.nextMoveAt)) / 1000.0));
        return tr("Bewegt gerade …");
    case JiggleEngine::PhaseKind::paused:
        return JiggleEngine::detail(in.phase.reason);
    }
    return {};
}

QString HeroCardTexts::clockTime(const QDateTime &date)
{
    // Converts to local time first so that the chip shows the wall-clock time; the date part is
    // dropped.
    return QLocale().toString(date.toLocalTime().time(), QLocale::ShortFormat);
}

QList<HeroCardTexts::Chip> HeroCardTexts::chips(const std::optional<QDateTime> &enabledSince,
                                                const std::optional<QDateTime> &effectiveDeadline,
                                                bool scheduleEnabled,
                                                const TimeOfDay &scheduleStart,
                                                const TimeOfDay &scheduleEnd, qint64 movesToday)
{
    // The chips come in a fixed order: the on-since time, then either the deadline or the schedule
    // window, then the move count, which is always present. When a deadline exists it replaces the
    // schedule chip, even if the schedule is enabled.
    QList<Chip> chips;
    if (enabledSince)
        chips.append({QStringLiteral("clock"), tr("seit %1").arg(clockTime(*enabledSince)),
                      tr("Seit dieser Uhrzeit ist Morvane eingeschaltet.")});
    if (effectiveDeadline)
        chips.append({QStringLiteral("stopwatch"), tr("bis %1").arg(clockTime(*effectiveDeadline)),
                      tr("Um diese Uhrzeit schaltet sich Morvane automatisch aus (Timer oder "
                         "Auto-Stopp).")});
    else if (scheduleEnabled)
        chips.append({QStringLiteral("calendar"),
                      twoDigitTime(scheduleStart) + QStringLiteral("–") + twoDigitTime(scheduleEnd),
                      tr("Zeitplan: In diesem Fenster schaltet sich Morvane selbst ein.")});
    chips.append({QStringLiteral("cursorarrow.motionlines"), tr("%1 heute").arg(movesToday),
                  tr("So viele Bewegungen hat Morvane heute ausgeführt.")});
    return chips;
}

QList<HeroCardTexts::QuickStart> HeroCardTexts::quickStarts(const std::optional<QDateTime> &workdayEnd)
{
    QList<QuickStart> starts;
    // Adds one entry per value in Config::quickStartMinutes, with minutes set and until empty;
    // quickStart() tells the two kinds apart by which optional is set.
    for (int minutes : Config::quickStartMinutes)
        starts.append({Fmt::shortDuration(minutes),
                       tr("Morvane für %1 einschalten. Läuft bereits eine Sitzung, wird nur ihr "
                          "Ende neu gesetzt.")
                           .arg(Fmt::longDuration(minutes)),
                       minutes, std::nullopt});
    // The workday-end entry is appended last, so its index comes after all fixed-time entries.
    if (workdayEnd)
        starts.append({
            //: Schnellstart bis zum Arbeitsende
            tr("Feierabend"),
            tr("Morvane bis zum Feierabend um %1 einschalten. Die Uhrzeit legst du in den "
               "Einstellungen fest.")
                .arg(clockTime(*workdayEnd)),
            std::nullopt, *workdayEnd});
    return starts;
}

HeroCardModel::HeroCardModel(QObject *parent)
    : ViewModel(parent)
{
    // Every ViewModel change is treated as a source announcement.
    connect(this, &ViewModel::changed, this, &HeroCardModel::sourceChanged);
    // The card also shows settings, read through the engine's own store.
    connect(this, &ViewModel::engineChanged, this, [this] {
        // Drops the connection to the previous engine's store before connecting the new one, so a
        // replaced store no longer triggers refreshes.
        disconnect(m_engineStoreConnection);
        if (engine())
            m_engineStoreConnection = connect(&engine()->store(), &ConfigStore::configChanged,
                                              this, &HeroCardModel::sourceChanged);
    });
    // Coarse one-second ticks are enough for countdowns shown to the second; Qt may shift them
    // slightly to batch wake-ups.
    m_timer.setInterval(1000);
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &HeroCardModel::ticked);
}

void HeroCardModel::setRunning(bool running)
{
    // running mirrors the timer's active state, so setting the same value again emits nothing.
    if (running == m_timer.isActive())
        return;
    if (running) {
        m_timer.start();
        // A stale card gets a full refresh, which also emits ticked. Otherwise only ticked is
        // emitted, because the countdowns aged while the card was hidden.
        if (m_stale)
            refresh();
        else
            emit ticked();
    } else {
        m_timer.stop();
    }
    emit runningChanged();
}

void HeroCardModel::sourceChanged()
{
    // A hidden card catches up when it comes on screen.
    if (running())
        refresh();
    else
        m_stale = true;
}

void HeroCardModel::refresh()
{
    // Cleared before rebuilding, so announcements that arrive during the rebuild mark the card
    // stale again.
    m_stale = false;
    m_quickStarts = HeroCardTexts::quickStarts(engine() ? engine()->workdayEndToday()
                                                        : std::nullopt);
    QList<QStringList> startRows;
    for (const auto &start : m_quickStarts)
        startRows.append({start.title, start.help});
    // The rows are replaced inside the same TextListModel objects, because QML holds them through
    // CONSTANT properties.
    m_quickStartRows.setRows(startRows);
    m_chips.setRows(chipRows());
    emit refreshed();
    emit ticked();
}

QString HeroCardModel::phase() const
{
    // Without an engine the card reports the off phase.
    return HeroCardTexts::phaseName(engine() ? engine()->phase() : JiggleEngine::Phase::off());
}

QString HeroCardModel::title() const
{
    return HeroCardTexts::title(engine() ? engine()->phase() : JiggleEngine::Phase::off());
}

QString HeroCardModel::detail() const
{
    // Without an engine the detail is built from default Inputs.
    if (!engine())
        return HeroCardTexts::detail({}, viewClock(this).now());
    return HeroCardTexts::detail({engine()->phase(), engine()->lastStopNote(),
                                  engine()->lastUserActivity(),
                                  engine()->store().config().idleDelay, engine()->nextMoveAt()},
                                 viewClock(this).now());
}

QList<QStringList> HeroCardModel::chipRows() const
{
    // Without an engine no chips appear at all, not even the move count.
    if (!engine())
        return {};
    const Config &config = engine()->store().config();
    QList<QStringList> rows;
    for (const auto &chip : HeroCardTexts::chips(
             engine()->enabledSince(), engine()->effectiveDeadline(), config.scheduleEnabled,
             config.scheduleStart, config.scheduleEnd, stats() ? stats()->today().moves : 0))
        rows.append({chip.symbol, chip.text, chip.help});
    return rows;
}

QString HeroCardModel::orbHelp() const
{
    // Every phase other than off counts as on, including waiting and paused.
    const bool off = !engine() || engine()->phaseKind() == JiggleEngine::PhaseKind::off;
    return off ? tr("Morvane einschalten") : tr("Morvane ausschalten");
}

QString HeroCardModel::orbName() const
{
    const bool off = !engine() || engine()->phaseKind() == JiggleEngine::PhaseKind::off;
    return off ? tr("Einschalten") : tr("Ausschalten");
}

void HeroCardModel::toggle()
{
    if (engine())
        engine()->toggle();
}

void HeroCardModel::quickStart(int index)
{
    // Ignores indices outside the list. The indices match m_quickStarts, which only refresh()
    // replaces together with the QML rows.
    if (!engine() || index < 0 || index >= m_quickStarts.size())
        return;
    const auto start = m_quickStarts.at(index);
    // Fixed-time starts pass seconds, e.g. 30 minutes becomes 1800.0.
    if (start.minutes)
        engine()->start(std::optional<double>(*start.minutes * 60.0));
    else if (start.until)
        engine()->start(*start.until);
}

} // namespace morvane
