#pragma once

#include "Core/Power.h"
#include "Model/Config.h"
#include "Platform/RunningApplications.h"
#include "UI/ChoiceModel.h"
#include "UI/ViewModel.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace morvane {

// The app list and the texts of the rules tab.
struct RulesLogic
{
    Q_DECLARE_TR_FUNCTIONS(morvane::RulesLogic)
public:

    // Our own desktop-file id, never offered as a watched application.
    static inline const QString ownID = QStringLiteral("app.morvane.Morvane");

    // Regular applications other than this one, as watched entries sorted by name (locale
    // aware, case-insensitive, stable).
    static QList<WatchedApp> runningApps(const QList<DesktopApplication> &running);
    // The list with the app appended; nothing when an entry with its id is already listed.
    static std::optional<QList<WatchedApp>> added(const QList<WatchedApp> &apps,
                                                  const WatchedApp &app);
    // The list without any entry of that id.
    static QList<WatchedApp> removed(const QList<WatchedApp> &apps, const QString &bundleID);
    // The watched entry of a desktop file the user picked; nothing for a file that is no
    // application entry or has no id.
    static std::optional<WatchedApp> fromDesktopFile(const RunningApplications &apps,
                                                     const QString &file);

    static QString batteryText(const std::optional<BatteryStatus> &battery);
    static QString thresholdText(qint64 percent);
};

// The rules tab's state for QML: each field of the settings it shows, and a setter per field
// that writes that one field of a copy and assigns the whole value.
class RulesTabModel : public morvane::ViewModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool appRuleEnabled READ appRuleEnabled NOTIFY changed)
    // "running", "frontmost" or "background".
    Q_PROPERTY(QString appCondition READ appCondition NOTIFY changed)
    // [{value, title, help}] in declaration order.
    Q_PROPERTY(morvane::ChoiceModel *appConditions READ appConditions CONSTANT)
    Q_PROPERTY(QString conditionExplanation READ conditionExplanation NOTIFY changed)
    // [{bundleID, name, path, icon}]
    Q_PROPERTY(QVariantList apps READ apps NOTIFY changed)
    Q_PROPERTY(bool preventSleep READ preventSleep NOTIFY changed)
    Q_PROPERTY(bool pauseOnLock READ pauseOnLock NOTIFY changed)
    Q_PROPERTY(bool batteryRuleEnabled READ batteryRuleEnabled NOTIFY changed)
    Q_PROPERTY(int batteryThreshold READ batteryThreshold NOTIFY changed)
    Q_PROPERTY(QString thresholdText READ thresholdText NOTIFY changed)
    Q_PROPERTY(QString batteryText READ batteryText NOTIFY changed)

public:
    explicit RulesTabModel(QObject *parent = nullptr);

    bool appRuleEnabled() const { return config().appRuleEnabled; }
    QString appCondition() const { return rawValue(config().appRuleCondition); }
    ChoiceModel *appConditions() { return &m_appConditions; }
    QString conditionExplanation() const { return explanation(config().appRuleCondition); }
    QVariantList apps() const;
    bool preventSleep() const { return config().preventSleep; }
    bool pauseOnLock() const { return config().pauseOnLock; }
    bool batteryRuleEnabled() const { return config().batteryRuleEnabled; }
    int batteryThreshold() const { return int(config().batteryThreshold); }
    QString thresholdText() const { return RulesLogic::thresholdText(config().batteryThreshold); }
    QString batteryText() const;

    Q_INVOKABLE void setAppRuleEnabled(bool on);
    Q_INVOKABLE void setAppCondition(const QString &condition);
    Q_INVOKABLE void setPreventSleep(bool on);
    Q_INVOKABLE void setPauseOnLock(bool on);
    Q_INVOKABLE void setBatteryRuleEnabled(bool on);
    // A slider value; the fraction is dropped.
    Q_INVOKABLE void setBatteryThreshold(double percent);

    // The running applications, read afresh: [{bundleID, name, path, icon}].
    Q_INVOKABLE QVariantList runningApps() const;
    // Appends an application not yet listed and switches the app rule on.
    Q_INVOKABLE void add(const QString &bundleID, const QString &name, const QString &path);
    Q_INVOKABLE void remove(const QString &bundleID);
    // Adds the application entries among the files, in their order; others are skipped.
    Q_INVOKABLE void addDesktopFiles(const QStringList &files);
    // Opens a file chooser on the application folders; returns at once.
    Q_INVOKABLE void pickApp();

    // Gives the engine the application icons before any image of this view asks for one.
    void classBegin() override;
    void componentComplete() override {}

private:
    // The running applications of the view engine that made this model; none outside one.
    RunningApplications *applications() const;
    void add(const WatchedApp &app);

    ChoiceModel m_appConditions;
};

} // namespace morvane
