#pragma once

#include "Model/StatsStore.h"
#include "UI/ViewModel.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace morvane {

// The seven-day bar chart: bars, the hour scale and its marks.
struct WeekChartLayout
{
    struct Bar
    {
        QString key;        // the day's key, unique within the chart
        QString weekday;    // abbreviated weekday, the category label
        QString wideName;   // full weekday name
        QString awakeText;
        double hours = 0;
    };

    static QList<Bar> bars(const QList<StatsStore::DatedStats> &days,
                           const QLocale &locale = QLocale());
    // Below a minute on every day (or no days at all): nothing to show yet.
    static bool isEmpty(const QList<StatsStore::DatedStats> &days);
    // The top of the hour scale: 1.25 × the largest day, at least one hour.
    static double domainTop(const QList<StatsStore::DatedStats> &days);
    // Whole-hour marks from 0 up to the top, about three of them.
    static QList<double> marks(double top);
    // A mark's label: whole hours, narrow unit; nothing for a value that is not a number.
    static QString markLabel(double hours, const QLocale &locale = QLocale());
};

// The statistics tab's state for QML, re-read whenever the store announces its days.
class StatsTabModel : public morvane::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString todayText READ todayText NOTIFY changed)
    Q_PROPERTY(QString weekText READ weekText NOTIFY changed)
    Q_PROPERTY(QString streakText READ streakText NOTIFY changed)
    Q_PROPERTY(int streak READ streak NOTIFY changed)
    Q_PROPERTY(qint64 movesToday READ movesToday NOTIFY changed)
    Q_PROPERTY(qint64 sessionsToday READ sessionsToday NOTIFY changed)
    // [{key, weekday, wideName, awakeText, fraction}], oldest first; fraction of the scale's top.
    Q_PROPERTY(QVariantList bars READ bars NOTIFY changed)
    // [{fraction, label}] from the bottom up.
    Q_PROPERTY(QVariantList marks READ marks NOTIFY changed)
    Q_PROPERTY(double domainTop READ domainTop NOTIFY changed)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)

public:
    explicit StatsTabModel(QObject *parent = nullptr);

    static QString streakText(int days);

    QString todayText() const;
    QString weekText() const;
    QString streakText() const { return streakText(streak()); }
    int streak() const;
    qint64 movesToday() const;
    qint64 sessionsToday() const;
    QVariantList bars() const;
    QVariantList marks() const;
    double domainTop() const;
    bool isEmpty() const;

    Q_INVOKABLE void resetHistory();

private:
    QList<StatsStore::DatedStats> week() const;
};

} // namespace morvane
