#pragma once

#include "Platform/EventSink.h"

#include <memory>

namespace morvane {

class XcbConnection;

// Posts synthetic input through the XTest extension, as if it came from the real devices.
class X11EventSink final : public EventSink
{
public:
    explicit X11EventSink(std::shared_ptr<XcbConnection> connection);
    ~X11EventSink() override;

    bool post(const SyntheticEvent &event) override;

private:
    bool fake(quint8 type, quint8 detail, QPointF logical = {});
    bool fakeKey(int virtualKey, bool down);
    quint8 bindSpareKeycode(quint32 keysym);

    std::shared_ptr<XcbConnection> m_x;
    bool m_hasXTest = false;
};

} // namespace morvane
