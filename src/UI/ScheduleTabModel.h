#pragma once

#include "Model/Config.h"
#include "UI/ChoiceModel.h"
#include "UI/ViewModel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace morvane {

// The texts of the schedule tab.
struct ScheduleTexts
{
    Q_DECLARE_TR_FUNCTIONS(morvane::ScheduleTexts)
public:

    // "Ganztägig" for a window whose start equals its end, "Über Mitternacht" for one that
    // ends before it starts, else nothing.
    static QString windowHint(const TimeOfDay &start, const TimeOfDay &end);
    // When a running session stops: the engine's deadline wins, else what the settings say.
    static QString summary(const std::optional<QDateTime> &deadline, AutoStopMode mode,
                           const TimeOfDay &at, const TimeOfDay &after);
};

// The schedule tab's state for QML: each field of the settings it shows, and a setter per field
// that writes that one field of a copy and assigns the whole value.
class ScheduleTabModel : public morvane::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool scheduleEnabled READ scheduleEnabled NOTIFY changed)
    // Times as minutes of the day.
    Q_PROPERTY(int scheduleStart READ scheduleStart NOTIFY changed)
    Q_PROPERTY(int scheduleEnd READ scheduleEnd NOTIFY changed)
    // Weekday numbers, Sunday 1 … Saturday 7.
    Q_PROPERTY(QList<int> scheduleDays READ scheduleDays NOTIFY changed)
    Q_PROPERTY(bool workdaysActive READ workdaysActive NOTIFY changed)
    Q_PROPERTY(bool everyDayActive READ everyDayActive NOTIFY changed)
    Q_PROPERTY(QString windowHint READ windowHint NOTIFY changed)
    Q_PROPERTY(bool autoStopEnabled READ autoStopEnabled NOTIFY changed)
    // "at" or "after".
    Q_PROPERTY(QString autoStopMode READ autoStopMode NOTIFY changed)
    Q_PROPERTY(morvane::ChoiceModel *autoStopModes READ autoStopModes CONSTANT)
    // The dial of the current mode: the stop time, or the duration.
    Q_PROPERTY(int autoStopMinutes READ autoStopMinutes NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)

public:
    explicit ScheduleTabModel(QObject *parent = nullptr);

    bool scheduleEnabled() const { return config().scheduleEnabled; }
    int scheduleStart() const { return int(config().scheduleStart.minutesOfDay()); }
    int scheduleEnd() const { return int(config().scheduleEnd.minutesOfDay()); }
    QList<int> scheduleDays() const { return config().scheduleDayNumbers(); }
    bool workdaysActive() const;
    bool everyDayActive() const;
    QString windowHint() const;
    bool autoStopEnabled() const { return config().autoStopEnabled; }
    QString autoStopMode() const { return rawValue(config().autoStopMode); }
    ChoiceModel *autoStopModes() { return &m_autoStopModes; }
    int autoStopMinutes() const;
    QString summary() const;

    Q_INVOKABLE void setScheduleEnabled(bool on);
    Q_INVOKABLE void setScheduleStart(int minutes);
    Q_INVOKABLE void setScheduleEnd(int minutes);
    Q_INVOKABLE void setScheduleDays(const QList<int> &days);
    Q_INVOKABLE void chooseWorkdays();
    Q_INVOKABLE void chooseEveryDay();
    Q_INVOKABLE void setAutoStopEnabled(bool on);
    Q_INVOKABLE void setAutoStopMode(const QString &mode);
    // Writes the stop time or the duration, whichever the mode shows.
    Q_INVOKABLE void setAutoStopMinutes(int minutes);

private:
    ChoiceModel m_autoStopModes;
};

} // namespace morvane
