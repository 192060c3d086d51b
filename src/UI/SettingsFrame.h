#pragma once

#include "Model/Config.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "UI/ChoiceModel.h"
#include "UI/ViewModel.h"
#include "UI/WindowRoom.h"

#include <optional>

namespace morvane {

// The settings window's tabs, persisted by raw value under "settings.tab".
enum class SettingsTab { general, menuBar, automation, about };

struct SettingsTabs
{
    static inline const QString key = QStringLiteral("settings.tab");

    static QList<SettingsTab> all();
    static QString rawValue(SettingsTab tab);
    // Exact raw values only; anything else is nothing.
    static std::optional<SettingsTab> fromRawValue(const QString &raw);
    static QString title(SettingsTab tab);
    static QString help(SettingsTab tab);
    static QString symbol(SettingsTab tab);
};

// Size arithmetic of the settings window: a fixed width, a form that follows its content up to
// a limit from the screen.
struct SettingsSizing
{
    static constexpr qreal width = 520;
    static constexpr qreal initialContentHeight = 520;

    // visibleHeight: the window's screen's available height (WindowRoom); none without a screen.
    static qreal maxHeight(std::optional<qreal> visibleHeight);
    // The form's new height for a measured content height, or nothing when the change is to be
    // ignored (no content, or less than a point of difference).
    static std::optional<qreal> acceptedHeight(qreal current, qreal measured);
};

// The clock time a picked hour and minute stand for, wrapped into one day.
TimeOfDay workdayEndFrom(int hour, int minute);

// Whether the language picked in the window differs from the one in force since launch; the
// empty text stands for the system's language.
bool languageRestartPending(const QString &picked, const std::optional<QString> &atLaunch);

// "Zuletzt gesucht": date and time in the locale's medium form, or "Noch nie".
QString lastCheckText(const std::optional<QDateTime> &lastCheck, const QLocale &locale);

// The view state of the settings window and the actions of its tabs that reach beyond the
// settings value: the selected tab, the height limit, launch at login, the language choice,
// the clipboard and links.
class SettingsFrame : public ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tab READ tab NOTIFY tabChanged)
    Q_PROPERTY(QVariantList tabs READ tabs CONSTANT)
    Q_PROPERTY(qreal maxHeight READ maxHeight NOTIFY maxHeightChanged)
    // The view's window, whose screen and place give the height limit.
    Q_PROPERTY(QWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool launchAtLogin READ launchAtLogin NOTIFY launchAtLoginChanged)
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    Q_PROPERTY(bool restartPending READ restartPending NOTIFY languageChanged)
    // The interface languages: codes as values, names in their own language as titles.
    Q_PROPERTY(morvane::ChoiceModel *languages READ languages CONSTANT)
    Q_PROPERTY(QVariantList urlExamples READ urlExamples CONSTANT)
    // Commands to copy: a session of 30 minutes, and the filter switched on, over D-Bus.
    Q_PROPERTY(QString busExample READ busExample CONSTANT)
    Q_PROPERTY(QString filterExample READ filterExample CONSTANT)
    Q_PROPERTY(morvane::ChoiceModel *menuIcons READ menuIcons CONSTANT)
    // The settings fields the window edits, each with its own setter below.
    Q_PROPERTY(bool activateOnLaunch READ activateOnLaunch NOTIFY changed)
    Q_PROPERTY(bool hotKeyEnabled READ hotKeyEnabled NOTIFY changed)
    Q_PROPERTY(bool showMenuBarCountdown READ showMenuBarCountdown NOTIFY changed)
    Q_PROPERTY(bool animateMenuIcon READ animateMenuIcon NOTIFY changed)
    // The menu icon's raw value.
    Q_PROPERTY(QString menuIcon READ menuIcon NOTIFY changed)
    // The workday's end as minutes of the day.
    Q_PROPERTY(int workdayEnd READ workdayEnd NOTIFY changed)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString website READ website CONSTANT)
    Q_PROPERTY(QString websiteLabel READ websiteLabel CONSTANT)
    Q_PROPERTY(QString supportMail READ supportMail CONSTANT)
    Q_PROPERTY(QString supportLabel READ supportLabel CONSTANT)

public:
    explicit SettingsFrame(QObject *parent = nullptr);

    QString tab() const { return SettingsTabs::rawValue(m_tab); }
    // [{value, title, help, symbol}] in tab order.
    QVariantList tabs() const;
    qreal maxHeight() const { return m_maxHeight; }
    QWindow *window() const { return m_room.window(); }
    void setWindow(QWindow *window);
    bool launchAtLogin() const { return m_launchAtLogin; }
    QString language() const { return m_language; }
    bool restartPending() const;
    ChoiceModel *languages() { return &m_languages; }
    // [{url, description}]
    QVariantList urlExamples() const;
    static QString busExample();
    static QString filterExample();
    ChoiceModel *menuIcons() { return &m_menuIcons; }
    bool activateOnLaunch() const { return config().activateOnLaunch; }
    bool hotKeyEnabled() const { return config().hotKeyEnabled; }
    bool showMenuBarCountdown() const { return config().showMenuBarCountdown; }
    bool animateMenuIcon() const { return config().animateMenuIcon; }
    QString menuIcon() const { return rawValue(config().menuIcon); }
    int workdayEnd() const { return int(config().workdayEnd.minutesOfDay()); }
    QString version() const;
    QString website() const;
    QString websiteLabel() const;
    QString supportMail() const;
    QString supportLabel() const;

    Q_INVOKABLE void selectTab(const QString &raw);
    Q_INVOKABLE void refreshMaxHeight();
    // The form height for a measured content height, else -1.
    Q_INVOKABLE static qreal acceptedHeight(qreal current, qreal measured);

    // Each writes one field into a copy of the settings and assigns it whole.
    Q_INVOKABLE void setActivateOnLaunch(bool on);
    Q_INVOKABLE void setHotKeyEnabled(bool on);
    Q_INVOKABLE void setShowMenuBarCountdown(bool on);
    Q_INVOKABLE void setAnimateMenuIcon(bool on);
    // An unknown raw value writes nothing.
    Q_INVOKABLE void setMenuIcon(const QString &raw);
    Q_INVOKABLE void setWorkdayEnd(int hour, int minute);
    // The factory settings, in one assignment.
    Q_INVOKABLE void resetConfig();

    // Re-reads launch at login from the desktop (each time the window appears).
    Q_INVOKABLE void refreshLaunchAtLogin();
    // Asks the desktop, then shows what it reports afterwards.
    Q_INVOKABLE void setLaunchAtLogin(bool on);

    // Stored for the next launch; the running interface keeps its language.
    Q_INVOKABLE void setLanguage(const QString &code);
    Q_INVOKABLE void relaunch();

    Q_INVOKABLE static void copyToClipboard(const QString &text);
    // Opens a URL with the desktop; a text that is no valid URL does nothing.
    Q_INVOKABLE static bool openUrl(const QString &text);
    Q_INVOKABLE static QString lastCheckText(const QDateTime &lastCheck);

signals:
    void tabChanged();
    void maxHeightChanged();
    void windowChanged();
    void launchAtLoginChanged();
    void languageChanged();

private:
    ChoiceModel m_menuIcons;
    ChoiceModel m_languages;
    SettingsTab m_tab = SettingsTab::general;
    WindowRoom m_room;
    qreal m_maxHeight = 0;
    bool m_launchAtLogin = false;
    QString m_language;
};

} // namespace morvane
