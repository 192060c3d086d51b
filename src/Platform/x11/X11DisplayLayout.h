#pragma once

#include "Platform/DisplayLayout.h"

#include <memory>

namespace morvane {

class XcbConnection;

// The pointer (core protocol) and the monitors (RandR 1.5, with their EDID for the UUID).
// Without RandR the whole X screen is one display.
class X11DisplayLayout final : public DisplayLayout
{
public:
    explicit X11DisplayLayout(std::shared_ptr<XcbConnection> connection);
    ~X11DisplayLayout() override;

    QPointF pointerPosition() const override;
    DisplayList displays() const override;
    std::optional<DisplayInfo> displayContaining(QPointF point) const override;
    DisplayInfo mainDisplay() const override;

private:
    struct Monitor
    {
        DisplayInfo info;
        bool primary = false;
    };
    QList<Monitor> monitors() const;
    QByteArray edid(quint32 output) const;
    QString atomName(quint32 atom) const;

    std::shared_ptr<XcbConnection> m_x;
    bool m_hasMonitors = false;
    quint32 m_edidAtom = 0;
};

} // namespace morvane
