/*
 * Reads the local wall-clock time and offers a single process-wide instance of that clock.
 */
#include "Platform/Clock.h"

namespace morvane {

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

Clock &SystemClock::shared()
{
    static SystemClock clock;
    return clock;
}

} // namespace morvane
