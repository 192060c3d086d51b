#pragma once

#include "Platform/PopupMenuWatcher.h"

namespace morvane::test {

// A panel's popup menu that a test shows and closes; it is seen only while watched.
class FakePopupMenuWatcher final : public PopupMenuWatcher
{
public:
    void setWatching(bool on) override { watching = on; }
    bool isMenuShown() const override { return watching && shown; }

    void show()
    {
        const bool appeared = !isMenuShown();
        shown = true;
        if (watching && appeared)
            emit menuShown();
    }
    void close()
    {
        const bool went = isMenuShown();
        shown = false;
        if (went)
            emit menusClosed();
    }

    bool watching = false;
    bool shown = false;
};

} // namespace morvane::test
