#pragma once

#include "Platform/IdleClock.h"

#include <QElapsedTimer>

#include <memory>

namespace morvane {

class XcbConnection;

// The server's own count of time since the last input (MIT-SCREEN-SAVER extension). Asking the
// server on every tick costs a round trip; where the server offers a SYNC alarm on its IDLETIME
// counter, the clock asks once, then counts on locally until the alarm says input came.
// It reads the connection's events: give it a connection of its own.
class X11IdleClock final : public IdleClock
{
public:
    explicit X11IdleClock(std::shared_ptr<XcbConnection> connection);
    ~X11IdleClock() override;
    std::optional<double> secondsSinceLastInput() const override;

private:
    void createAlarm();
    // Fires on the first input after `idleMs` of idle time, once.
    void armAlarm(qint64 idleMs) const;
    // True when the alarm has fired since it was last armed.
    bool alarmFired() const;

    std::shared_ptr<XcbConnection> m_x;
    bool m_hasScreenSaver = false;
    quint32 m_idleCounter = 0;
    quint32 m_alarm = 0;
    quint8 m_alarmEvent = 0;
    mutable std::optional<qint64> m_knownIdleMs; // at m_known's start
    mutable QElapsedTimer m_known;
};

} // namespace morvane
