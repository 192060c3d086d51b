/*
 * Fakes the event sink: posted events are kept, and accepted pointer moves update a linked fake
 * layout, clamped to its displays.
 */
#include "support/fakes/FakeEventSink.h"

#include "support/fakes/FakeDisplayLayout.h"

#include <QLineF>

#include <algorithm>

namespace morvane::test {

namespace {

// Like the window system, which keeps the pointer on a display: the nearest point of one.
QPointF keptOnDisplays(QPointF p, const DisplayList &displays)
{
    QPointF best = p;
    // -1 means no display yet, so the first display always becomes the best. Ties go to the
    // earlier display. With no displays the point comes back unchanged.
    double bestDistance = -1;
    for (const DisplayInfo &d : displays) {
        const QRectF &b = d.bounds;
        // Right and bottom edges are excluded, matching displayContaining. On a 1440x900 display,
        // (1500, 450) becomes (1439, 450).
        const QPointF q(std::clamp(p.x(), b.left(), b.right() - 1), std::clamp(p.y(), b.top(), b.bottom() - 1));
        const double dist = QLineF(p, q).length();
        if (bestDistance < 0 || dist < bestDistance) {
            best = q;
            bestDistance = dist;
        }
    }
    return best;
}

} // namespace

bool FakeEventSink::post(const SyntheticEvent &event)
{
    events.append(event);
    // Refused posts and non-move events leave the pointer where it was.
    if (accept && m_layout && event.kind == SyntheticEvent::Kind::MouseMoved)
        m_layout->pointer = keptOnDisplays(event.point, m_layout->list);
    // Runs after recording, so the callback already sees this event in events.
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
