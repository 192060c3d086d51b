#pragma once

#include "Engine/JiggleEngine.h"

#include <QCoreApplication>
#include <QColor>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace morvane {

class ConfigStore;
class StatsStore;

// The texts of the status card, from the engine's state at a given moment.
struct HeroCardTexts
{
    Q_DECLARE_TR_FUNCTIONS(morvane::HeroCardTexts)
public:

    struct Inputs
    {
        JiggleEngine::Phase phase;
        std::optional<QString> stopNote;
        QDateTime lastUserActivity;
        qint64 idleDelay = 15;
        std::optional<QDateTime> nextMoveAt;
    };

    struct Chip
    {
        QString symbol;
        QString text;
        QString help;
        bool operator==(const Chip &) const = default;
    };

    struct QuickStart
    {
        QString title;
        QString help;
        std::optional<int> minutes;       // a start for a fixed time
        std::optional<QDateTime> until;   // or until the workday's end
    };

    static QString phaseName(JiggleEngine::Phase phase);
    static QString title(JiggleEngine::Phase phase);
    static QString detail(const Inputs &inputs, const QDateTime &now);
    static QList<Chip> chips(const std::optional<QDateTime> &enabledSince,
                             const std::optional<QDateTime> &effectiveDeadline,
                             bool scheduleEnabled, const TimeOfDay &scheduleStart,
                             const TimeOfDay &scheduleEnd, qint64 movesToday);
    static QList<QuickStart> quickStarts(const std::optional<QDateTime> &workdayEnd);
    // A clock time in the locale's short style, without the date.
    static QString clockTime(const QDateTime &date);
};

// The status card's state for QML: texts and chips from the engine, the settings and the
// statistics, re-read on each of their announcements; title and detail also once a second
// while `running` (the countdowns).
class HeroCardModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *engine READ engineObject WRITE setEngineObject NOTIFY engineChanged)
    Q_PROPERTY(QObject *stats READ statsObject WRITE setStatsObject NOTIFY statsChanged)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    // "off", "waiting", "active" or "paused".
    Q_PROPERTY(QString phase READ phase NOTIFY refreshed)
    Q_PROPERTY(QString title READ title NOTIFY ticked)
    Q_PROPERTY(QString detail READ detail NOTIFY ticked)
    // [{symbol, text, help}]
    Q_PROPERTY(QVariantList chips READ chips NOTIFY refreshed)
    // [{title, help}]
    Q_PROPERTY(QVariantList quickStarts READ quickStartList NOTIFY refreshed)
    Q_PROPERTY(QString orbHelp READ orbHelp NOTIFY refreshed)
    Q_PROPERTY(QString orbName READ orbName NOTIFY refreshed)

public:
    explicit HeroCardModel(QObject *parent = nullptr);

    QObject *engineObject() const { return m_engine; }
    void setEngineObject(QObject *engine);
    QObject *statsObject() const;
    void setStatsObject(QObject *stats);
    bool running() const { return m_timer.isActive(); }
    void setRunning(bool running);

    QString phase() const;
    QString title() const;
    QString detail() const;
    QVariantList chips() const;
    QVariantList quickStartList() const;
    QString orbHelp() const;
    QString orbName() const;

    Q_INVOKABLE void toggle();
    Q_INVOKABLE void quickStart(int index);
    // Re-reads everything (for example when the popover appears).
    Q_INVOKABLE void refresh();

signals:
    void engineChanged();
    void statsChanged();
    void runningChanged();
    void refreshed();
    void ticked();

private:
    QPointer<JiggleEngine> m_engine;
    QPointer<StatsStore> m_stats;
    QList<QMetaObject::Connection> m_engineConnections;
    QMetaObject::Connection m_statsConnection;
    QList<HeroCardTexts::QuickStart> m_quickStarts;
    QTimer m_timer;
};

} // namespace morvane
