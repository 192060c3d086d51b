/*
 * Fakes a display sleep inhibitor that hands out cookies and records every request and release.
 */
#include "support/fakes/FakeDisplaySleepInhibitor.h"

namespace morvane::test {

std::optional<quint32> FakeDisplaySleepInhibitor::inhibit(const QString &applicationName,
                                                          const QString &reason)
{
    requests.append({applicationName, reason});
    if (failing)
        return std::nullopt;
    // Cookies count up from 1 and refused calls take none, so each cookie given out is new.
    const quint32 cookie = m_nextCookie++;
    active.insert(cookie);
    return cookie;
}

void FakeDisplaySleepInhibitor::uninhibit(quint32 cookie)
{
    released.append(cookie);
    // Unknown or repeated cookies are still recorded in released.
    active.remove(cookie);
}

} // namespace morvane::test
