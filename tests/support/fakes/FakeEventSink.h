#pragma once

#include "Platform/EventSink.h"

#include <QList>

#include <functional>

namespace morvane::test {

class FakeDisplayLayout;

// Records every posted event. Linked to a FakeDisplayLayout, posted pointer moves also move
// that layout's pointer, as a real display would: never off its displays.
class FakeEventSink final : public EventSink
{
public:
    explicit FakeEventSink(FakeDisplayLayout *layout = nullptr) : m_layout(layout) {}

    bool post(const SyntheticEvent &event) override;

    QList<SyntheticEvent> events;
    // Answer of post(); false makes every event fail as if it could not be created.
    bool accept = true;
    // Called after each recorded event, for tests that act in the middle of a sequence.
    std::function<void(const SyntheticEvent &)> onPost;

    QList<SyntheticEvent> eventsOfKind(SyntheticEvent::Kind kind) const;

private:
    FakeDisplayLayout *m_layout;
};

} // namespace morvane::test
