#pragma once

#include <QMetaType>
#include <QtGlobal>

namespace morvane {

// One calendar day of statistics; a day without an entry reads as all zeros.
struct DayStats
{
    Q_GADGET
    Q_PROPERTY(double awakeSeconds MEMBER awakeSeconds)
    Q_PROPERTY(qint64 moves MEMBER moves)
    Q_PROPERTY(qint64 sessions MEMBER sessions)

public:
    double awakeSeconds = 0;
    qint64 moves = 0;
    qint64 sessions = 0;

    friend bool operator==(const DayStats &, const DayStats &) = default;
};

} // namespace morvane
