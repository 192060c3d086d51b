#pragma once

#include "Model/Config.h"

#include <QDateTime>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "UI/ChoiceModel.h"
#include "UI/ViewModel.h"

#include <optional>

namespace morvane {

class LoginItem;

// The clock time a picked hour and minute stand for, wrapped into one day.
TimeOfDay workdayEndFrom(int hour, int minute);

// Whether the language picked in the window differs from the one in force since launch; the
// empty text stands for the system's language.
bool languageRestartPending(const QString &picked, const std::optional<QString> &atLaunch);

// "Zuletzt gesucht": date and time in the locale's medium form, or "Noch nie".
QString lastCheckText(const std::optional<QDateTime> &lastCheck, const QLocale &locale);

// The actions of the settings window's tabs that reach beyond the settings value: launch at
// login, the language choice, the clipboard and links.
class SettingsFrame : public morvane::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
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

    bool launchAtLogin() const;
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
    // The text a middle click pastes, on desktops that have one (X11's primary selection).
    Q_INVOKABLE static void offerSelection(const QString &text);
    // A command shown in `font` within `width`, its lines broken only between words.
    Q_INVOKABLE static QString wrapAtSpaces(const QString &text, const QFont &font, qreal width);
    // Opens a URL with the desktop; a text that is no valid URL does nothing.
    Q_INVOKABLE static bool openUrl(const QString &text);
    Q_INVOKABLE static QString lastCheckText(const QDateTime &lastCheck);

signals:
    void launchAtLoginChanged();
    void languageChanged();

private:
    LoginItem &loginItem() const;

    ChoiceModel m_menuIcons;
    ChoiceModel m_languages;
    mutable std::optional<bool> m_launchAtLogin;
    QString m_language;
};

} // namespace morvane
