#pragma once

#include "Model/Config.h"
#include "Platform/DisplayInfo.h"
#include "UI/ChoiceModel.h"
#include "UI/ViewModel.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace morvane {

class ZonePicker;

// What the motion tab shows for a settings value: which rows respond, which lines appear.
struct MotionTabRules
{
    Q_DECLARE_TR_FUNCTIONS(morvane::MotionTabRules)
public:

    // The radius and zone rows only matter while the pointer visibly moves.
    static bool pointerRowsEnabled(const Config &config);
    static bool clickButtonEnabled(const Config &config);
    static bool showsClickWarning(const Config &config);
    static bool showsKeyMenu(const Config &config);
    static bool showsZoneDetail(const Config &config);
    static QString zoneButtonTitle(const Config &config);
    // "Name · W × H", or "W × H" without a name; whole points.
    static QString zoneSummary(const QRectF &rect, const QString &screenName);
};

// The motion tab's state for QML: the fields it edits, what follows from them, and one write
// per control (a copy of the settings with one field changed, assigned as a whole).
class MotionTabModel : public morvane::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString mode READ mode NOTIFY changed)
    Q_PROPERTY(int idleDelay READ idleDelay NOTIFY changed)
    Q_PROPERTY(int interval READ interval NOTIFY changed)
    Q_PROPERTY(QString range READ range NOTIFY changed)
    Q_PROPERTY(bool zoneEnabled READ zoneEnabled NOTIFY changed)
    Q_PROPERTY(bool humanize READ humanize NOTIFY changed)
    Q_PROPERTY(int clickCount READ clickCount NOTIFY changed)
    Q_PROPERTY(QString clickButton READ clickButton NOTIFY changed)
    Q_PROPERTY(QString scroll READ scroll NOTIFY changed)
    Q_PROPERTY(bool keyPressEnabled READ keyPressEnabled NOTIFY changed)
    Q_PROPERTY(QString keyPress READ keyPress NOTIFY changed)

    Q_PROPERTY(bool pointerRowsEnabled READ pointerRowsEnabled NOTIFY changed)
    Q_PROPERTY(bool clickButtonEnabled READ clickButtonEnabled NOTIFY changed)
    Q_PROPERTY(bool showsClickWarning READ showsClickWarning NOTIFY changed)
    Q_PROPERTY(bool showsKeyMenu READ showsKeyMenu NOTIFY changed)
    Q_PROPERTY(QString zoneButtonTitle READ zoneButtonTitle NOTIFY changed)
    Q_PROPERTY(bool showsZoneDetail READ showsZoneDetail NOTIFY changed)
    // Whether the stored zone's display is connected now.
    Q_PROPERTY(bool zoneDisplayConnected READ zoneDisplayConnected NOTIFY changed)
    Q_PROPERTY(QString zoneSummary READ zoneSummary NOTIFY changed)

    Q_PROPERTY(morvane::ChoiceModel *modes READ modes CONSTANT)
    Q_PROPERTY(morvane::ChoiceModel *ranges READ ranges CONSTANT)
    Q_PROPERTY(morvane::ChoiceModel *clickButtons READ clickButtons CONSTANT)
    Q_PROPERTY(morvane::ChoiceModel *scrollModes READ scrollModes CONSTANT)
    Q_PROPERTY(morvane::ChoiceModel *keys READ keys CONSTANT)
    Q_PROPERTY(QList<int> idleOptions READ idleOptions CONSTANT)
    Q_PROPERTY(QList<int> intervalOptions READ intervalOptions CONSTANT)

public:
    explicit MotionTabModel(QObject *parent = nullptr);

    // The picker the zone row opens; the view engine's unless a test sets another.
    void setPicker(ZonePicker *picker);

    QString mode() const;
    int idleDelay() const { return int(config().idleDelay); }
    int interval() const { return int(config().interval); }
    QString range() const;
    bool zoneEnabled() const { return config().zoneEnabled; }
    bool humanize() const { return config().humanize; }
    int clickCount() const { return int(config().clickCount); }
    QString clickButton() const;
    QString scroll() const;
    bool keyPressEnabled() const { return config().keyPressEnabled; }
    QString keyPress() const;

    bool pointerRowsEnabled() const { return MotionTabRules::pointerRowsEnabled(config()); }
    bool clickButtonEnabled() const { return MotionTabRules::clickButtonEnabled(config()); }
    bool showsClickWarning() const { return MotionTabRules::showsClickWarning(config()); }
    bool showsKeyMenu() const { return MotionTabRules::showsKeyMenu(config()); }
    QString zoneButtonTitle() const { return MotionTabRules::zoneButtonTitle(config()); }
    bool showsZoneDetail() const { return MotionTabRules::showsZoneDetail(config()); }
    bool zoneDisplayConnected() const;
    QString zoneSummary() const;

    ChoiceModel *modes() { return &m_modes; }
    ChoiceModel *ranges() { return &m_ranges; }
    ChoiceModel *clickButtons() { return &m_clickButtons; }
    ChoiceModel *scrollModes() { return &m_scrollModes; }
    ChoiceModel *keys() { return &m_keys; }
    static QList<int> idleOptions() { return Config::idleOptions; }
    static QList<int> intervalOptions() { return Config::intervalOptions; }

    // The steppers' text for a number of seconds.
    Q_INVOKABLE static QString seconds(int value);

    // Writes. An unknown case name writes nothing.
    Q_INVOKABLE void setMode(const QString &raw);
    Q_INVOKABLE void setIdleDelay(int seconds);
    Q_INVOKABLE void setInterval(int seconds);
    Q_INVOKABLE void setRange(const QString &raw);
    Q_INVOKABLE void setHumanize(bool on);
    Q_INVOKABLE void setClickCount(int count);
    Q_INVOKABLE void setClickButton(const QString &raw);
    Q_INVOKABLE void setScroll(const QString &raw);
    Q_INVOKABLE void setKeyPressEnabled(bool on);
    Q_INVOKABLE void setKeyPress(const QString &raw);
    // The zone switch: on without a stored zone opens the picker and writes nothing.
    Q_INVOKABLE void setZoneEnabled(bool on);
    // Opens the picker on the stored zone; a picked zone is stored and switched on, and the
    // popover is shown again in every case.
    Q_INVOKABLE void pick();
    // Shows the stored zone on the screen for a moment.
    Q_INVOKABLE void flash();

private:
    // None outside a view engine with a picker: then no display is known and nothing opens.
    ZonePicker *picker() const;
    DisplayList displays() const;

    QPointer<ZonePicker> m_picker;
    ChoiceModel m_modes;
    ChoiceModel m_ranges;
    ChoiceModel m_clickButtons;
    ChoiceModel m_scrollModes;
    ChoiceModel m_keys;
};

} // namespace morvane
