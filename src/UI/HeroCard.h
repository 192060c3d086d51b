#pragma once

#include "Engine/JiggleEngine.h"
#include "UI/TextListModel.h"
#include "UI/ViewModel.h"

#include <QCoreApplication>
#include <QColor>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace morvane {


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
// statistics, re-read on each of their announcements while `running` (on screen), and once on
// becoming `running` after announcements it skipped; title and detail also once a second while
// `running` (the countdowns). The chip and quick-start rows change in place.
class HeroCardModel : public morvane::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    // "off", "waiting", "active" or "paused".
    Q_PROPERTY(QString phase READ phase NOTIFY refreshed)
    Q_PROPERTY(QString title READ title NOTIFY ticked)
    Q_PROPERTY(QString detail READ detail NOTIFY ticked)
    // Rows with the roles symbol, text and help.
    Q_PROPERTY(QObject *chips READ chipsObject CONSTANT)
    // Rows with the roles title and help.
    Q_PROPERTY(QObject *quickStarts READ quickStartsObject CONSTANT)
    Q_PROPERTY(QString orbHelp READ orbHelp NOTIFY refreshed)
    Q_PROPERTY(QString orbName READ orbName NOTIFY refreshed)

public:
    explicit HeroCardModel(QObject *parent = nullptr);

    bool running() const { return m_timer.isActive(); }
    void setRunning(bool running);

    QString phase() const;
    QString title() const;
    QString detail() const;
    TextListModel &chips() { return m_chips; }
    TextListModel &quickStarts() { return m_quickStartRows; }
    QString orbHelp() const;
    QString orbName() const;

    Q_INVOKABLE void toggle();
    Q_INVOKABLE void quickStart(int index);
    // Re-reads everything (for example when the popover appears).
    Q_INVOKABLE void refresh();

signals:
    void runningChanged();
    void refreshed();
    void ticked();

private:
    QObject *chipsObject() { return &m_chips; }
    QObject *quickStartsObject() { return &m_quickStartRows; }
    // An announcement of the engine, the settings or the statistics.
    void sourceChanged();
    QList<QStringList> chipRows() const;

    QMetaObject::Connection m_engineStoreConnection;
    QList<HeroCardTexts::QuickStart> m_quickStarts;
    TextListModel m_chips{{"symbol", "text", "help"}};
    TextListModel m_quickStartRows{{"title", "help"}};
    // Announcements arrived while not running.
    bool m_stale = false;
    QTimer m_timer;
};

} // namespace morvane
