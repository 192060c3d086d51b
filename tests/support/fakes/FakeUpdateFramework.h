#pragma once

#include "Platform/UpdateFramework.h"

namespace morvane::test {

// An update framework whose state a test sets, counting the checks it was asked for.
class FakeUpdateFramework final : public UpdateFramework
{
public:
    void startUpdater() override { started = true; }
    bool canCheckForUpdates() const override { return canCheck; }
    std::optional<QDateTime> lastUpdateCheckDate() const override { return lastCheck; }
    bool automaticallyChecksForUpdates() const override { return checksAutomatically; }
    void setAutomaticallyChecksForUpdates(bool on) override { checksAutomatically = on; }
    bool automaticallyDownloadsUpdates() const override { return downloadsAutomatically; }
    void setAutomaticallyDownloadsUpdates(bool on) override { downloadsAutomatically = on; }
    void checkForUpdates() override { ++checks; }

    // Takes a new state and reports it, as the framework does after a check.
    void report(bool canCheckNow, std::optional<QDateTime> last)
    {
        canCheck = canCheckNow;
        lastCheck = std::move(last);
        emit canCheckForUpdatesChanged();
        emit lastUpdateCheckDateChanged();
    }

    bool started = false;
    bool canCheck = false;
    std::optional<QDateTime> lastCheck;
    bool checksAutomatically = false;
    bool downloadsAutomatically = false;
    int checks = 0;
};

} // namespace morvane::test
