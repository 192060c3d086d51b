#pragma once

#include "Platform/DisplaySleepInhibitor.h"

#include <QList>
#include <QSet>

namespace morvane::test {

// Records every inhibition; can be told to refuse.
class FakeDisplaySleepInhibitor final : public DisplaySleepInhibitor
{
public:
    struct Request
    {
        QString applicationName;
        QString reason;
    };

    std::optional<quint32> inhibit(const QString &applicationName, const QString &reason) override;
    void uninhibit(quint32 cookie) override;

    bool failing = false;          // inhibit() refuses while set
    QList<Request> requests;       // every inhibit() call, refused ones too
    QList<quint32> released;       // every uninhibit() call
    QSet<quint32> active;          // cookies given out and not yet released

private:
    quint32 m_nextCookie = 1;
};

} // namespace morvane::test
