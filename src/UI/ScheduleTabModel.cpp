/*
 * Backs the schedule tab in QML. ScheduleTexts formats the window hint and the auto-stop summary,
 * and ScheduleTabModel exposes config fields as minutes of the day. One dial value is read and
 * written for whichever auto-stop mode is set, so the mode decides which field a later
 * setAutoStopMinutes changes.
 */
#include "UI/ScheduleTabModel.h"

#include "Core/Fmt.h"
#include "Engine/JiggleEngine.h"
#include "Model/ConfigStore.h"
#include "UI/HeroCard.h"

#include <QCoreApplication>
#include <QVariantMap>

namespace morvane {

namespace {

TimeOfDay timeFromMinutes(int minutes)
{
    // Minutes are split by integer division: 615 gives 10:15.
    return TimeOfDay{minutes / 60, minutes % 60};
}

} // namespace

QString ScheduleTexts::windowHint(const TimeOfDay &start, const TimeOfDay &end)
{
    // For example, 22:00 to 06:00 ends at 360 minutes, before its start at 1320, so it reads as
    // running over midnight.
    if (start.hour == end.hour && start.minute == end.minute)
        //: Zeitfenster über den ganzen Tag (Beginn gleich Ende)
        return tr("Ganztägig");
    if (end.minutesOfDay() < start.minutesOfDay())
        //: Zeitfenster endet erst am nächsten Tag
        return tr("Über Mitternacht");
    return {};
}

QString ScheduleTexts::summary(const std::optional<QDateTime> &deadline, AutoStopMode mode,
                               const TimeOfDay &at, const TimeOfDay &after)
{
    if (deadline)
        //: Auto-Stopp: Uhrzeit, zu der die Sitzung endet
        return tr("Stoppt um %1").arg(HeroCardTexts::clockTime(*deadline));
    // A running session's deadline takes precedence over the settings. A duration of 0:00 asks the
    // user to choose one instead of claiming a stop.
    if (mode == AutoStopMode::after) {
        if (after.hour == 0 && after.minute == 0)
            //: Auto-Stopp nach einer Dauer, die noch null ist
            return tr("Dauer wählen");
        //: Auto-Stopp nach einer Dauer; die Dauer steht in der zweiten Zeile
        return tr("Stoppt nach\n%1").arg(Fmt::duration(after));
    }
    // The configured stop time always reads with two digits each, whatever the locale.
    return tr("Stoppt um %1")
        .arg(QString::asprintf("%02d:%02d", int(at.hour), int(at.minute)));
}

ScheduleTabModel::ScheduleTabModel(QObject *parent)
    : ViewModel(parent)
    , m_autoStopModes(caseChoices<AutoStopMode>(
          [](AutoStopMode mode, Choice &choice) { choice.help = help(mode); }))
{
}

bool ScheduleTabModel::workdaysActive() const
{
    // This is exact equality of the whole day set, so the workdays plus Saturday turn both this
    // and everyDayActive off.
    return config().scheduleDays == Weekday::workdays();
}

bool ScheduleTabModel::everyDayActive() const
{
    return config().scheduleDays == Weekday::everyDay();
}

QString ScheduleTabModel::windowHint() const
{
    const Config c = config();
    return ScheduleTexts::windowHint(c.scheduleStart, c.scheduleEnd);
}

int ScheduleTabModel::autoStopMinutes() const
{
    const Config c = config();
    // The same dial shows the stop time in mode at and the duration in any other mode.
    return int((c.autoStopMode == AutoStopMode::at ? c.autoStopAt : c.autoStopAfter).minutesOfDay());
}

QString ScheduleTabModel::summary() const
{
    const Config c = config();
    return ScheduleTexts::summary(engine() ? engine()->autoStopDeadline() : std::nullopt,
                                  c.autoStopMode, c.autoStopAt, c.autoStopAfter);
}

void ScheduleTabModel::setScheduleEnabled(bool on)
{
    write([&](Config &c) { c.scheduleEnabled = on; });
}

void ScheduleTabModel::setScheduleStart(int minutes)
{
    write([&](Config &c) { c.scheduleStart = timeFromMinutes(minutes); });
}

void ScheduleTabModel::setScheduleEnd(int minutes)
{
    write([&](Config &c) { c.scheduleEnd = timeFromMinutes(minutes); });
}

void ScheduleTabModel::setScheduleDays(const QList<int> &days)
{
    write([&](Config &c) { c.setScheduleDayNumbers(days); });
}

void ScheduleTabModel::chooseWorkdays()
{
    write([](Config &c) { c.scheduleDays = Weekday::workdays(); });
}

void ScheduleTabModel::chooseEveryDay()
{
    write([](Config &c) { c.scheduleDays = Weekday::everyDay(); });
}

void ScheduleTabModel::setAutoStopEnabled(bool on)
{
    write([&](Config &c) { c.autoStopEnabled = on; });
}

void ScheduleTabModel::setAutoStopMode(const QString &mode)
{
    const auto parsed = fromRawValue<AutoStopMode>(mode);
    // Unknown mode strings are ignored.
    if (!parsed)
        return;
    write([&](Config &c) { c.autoStopMode = *parsed; });
}

void ScheduleTabModel::setAutoStopMinutes(int minutes)
{
    // The field is picked by the mode stored at the time of the write, so after a mode change the
    // next value lands in the new mode's field.
    write([&](Config &c) {
        (c.autoStopMode == AutoStopMode::at ? c.autoStopAt : c.autoStopAfter) =
            timeFromMinutes(minutes);
    });
}

} // namespace morvane
