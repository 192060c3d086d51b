#include "support/fakes/FakeEventSink.h"

#include "support/fakes/FakeDisplayLayout.h"

namespace morvane::test {

bool FakeEventSink::post(const SyntheticEvent &event)
{
    events.append(event);
    if (accept && m_layout && event.kind == SyntheticEvent::Kind::MouseMoved)
        m_layout->pointer = event.point;
    if (onPost)
        onPost(event);
    return accept;
}

QList<SyntheticEvent> FakeEventSink::eventsOfKind(SyntheticEvent::Kind kind) const
{
    QList<SyntheticEvent> out;
    for (const auto &e : events)
        if (e.kind == kind)
            out.append(e);
    return out;
}

} // namespace morvane::test
