/*
 * Remembers the last lock state it announced, so reporting the same state again emits nothing.
 */
#include "Platform/SessionSignals.h"

namespace morvane {

SessionSignals::SessionSignals(QObject *parent)
    : QObject(parent)
{
}

SessionSignals::~SessionSignals() = default;

void SessionSignals::setScreenLocked(bool locked)
{
    if (locked == m_screenLocked)
        return;
    // Stored before emitting, so a slot that reads isScreenLocked() already sees the new state.
    m_screenLocked = locked;
    if (locked)
        emit screenLocked();
    else
        emit screenUnlocked();
}

} // namespace morvane
