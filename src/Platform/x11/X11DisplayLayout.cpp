#include "Platform/x11/X11DisplayLayout.h"

#include "Platform/x11/DeviceScale.h"
#include "Platform/x11/MonitorIdentity.h"
#include "Platform/x11/XcbConnection.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace morvane {

namespace {

// xcb replies are malloc'ed.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> reply(T *raw)
{
    return Reply<T>(raw, &std::free);
}

} // namespace

X11DisplayLayout::X11DisplayLayout(std::shared_ptr<XcbConnection> connection)
    : m_x(std::move(connection))
{
    if (!m_x || !m_x->isValid())
        return;
    xcb_connection_t *c = m_x->get();
    const auto *ext = xcb_get_extension_data(c, &xcb_randr_id);
    if (ext && ext->present) {
        auto version = reply(xcb_randr_query_version_reply(c, xcb_randr_query_version(c, 1, 5), nullptr));
        m_hasMonitors = version && (version->major_version > 1 || version->minor_version >= 5);
    }
    const char name[] = "EDID";
    auto atom = reply(xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof(name) - 1, name), nullptr));
    if (atom)
        m_edidAtom = atom->atom;
}

X11DisplayLayout::~X11DisplayLayout() = default;

QPointF X11DisplayLayout::pointerPosition() const
{
    if (!m_x->isValid())
        return {};
    xcb_connection_t *c = m_x->get();
    auto pointer = reply(xcb_query_pointer_reply(c, xcb_query_pointer(c, m_x->root()), nullptr));
    if (!pointer)
        return {};
    return toLogical(QPointF(pointer->root_x, pointer->root_y));
}

QString X11DisplayLayout::atomName(quint32 atom) const
{
    xcb_connection_t *c = m_x->get();
    auto name = reply(xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atom), nullptr));
    if (!name)
        return {};
    return QString::fromLatin1(xcb_get_atom_name_name(name.get()), xcb_get_atom_name_name_length(name.get()));
}

QByteArray X11DisplayLayout::edid(quint32 output) const
{
    if (m_edidAtom == 0)
        return {};
    xcb_connection_t *c = m_x->get();
    // 128 longs: the base block and a few extension blocks, more than the identity needs.
    auto prop = reply(xcb_randr_get_output_property_reply(
        c, xcb_randr_get_output_property(c, output, m_edidAtom, XCB_ATOM_ANY, 0, 128, 0, 0), nullptr));
    if (!prop || prop->format != 8)
        return {};
    return QByteArray(reinterpret_cast<const char *>(xcb_randr_get_output_property_data(prop.get())),
                      xcb_randr_get_output_property_data_length(prop.get()));
}

QList<X11DisplayLayout::Monitor> X11DisplayLayout::monitors() const
{
    QList<Monitor> out;
    if (!m_x->isValid())
        return out;
    xcb_connection_t *c = m_x->get();
    if (m_hasMonitors) {
        auto list = reply(xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, m_x->root(), 1), nullptr));
        if (list) {
            quint32 index = 0;
            for (auto it = xcb_randr_get_monitors_monitors_iterator(list.get()); it.rem;
                 xcb_randr_monitor_info_next(&it)) {
                const xcb_randr_monitor_info_t *m = it.data;
                ++index;
                const QString name = atomName(m->name);
                const int outputCount = xcb_randr_monitor_info_outputs_length(m);
                const xcb_randr_output_t *outputs = xcb_randr_monitor_info_outputs(m);
                const quint32 output = outputCount > 0 ? outputs[0] : 0;
                Monitor monitor;
                monitor.info.id = output != 0 ? output : index;
                monitor.info.uuid = displayUuid(output != 0 ? parseEdid(edid(output)) : std::nullopt, name);
                monitor.info.bounds = toLogical(QRect(m->x, m->y, m->width, m->height));
                monitor.primary = m->primary;
                out.append(monitor);
            }
        }
    }
    if (out.isEmpty()) {
        Monitor whole;
        whole.info.id = 1;
        whole.info.uuid = displayUuid(std::nullopt, QStringLiteral("screen"));
        whole.info.bounds = toLogical(rootGeometry(*m_x));
        whole.primary = true;
        out.append(whole);
    }
    return out;
}

DisplayList X11DisplayLayout::displays() const
{
    DisplayList out;
    for (const auto &m : monitors())
        out.append(m.info);
    return out;
}

std::optional<DisplayInfo> X11DisplayLayout::displayContaining(QPointF point) const
{
    for (const auto &m : monitors()) {
        const QRectF &b = m.info.bounds;
        // The right and bottom edges belong to the neighbour.
        if (point.x() >= b.left() && point.x() < b.right() && point.y() >= b.top() && point.y() < b.bottom())
            return m.info;
    }
    return std::nullopt;
}

DisplayInfo X11DisplayLayout::mainDisplay() const
{
    const auto all = monitors();
    for (const auto &m : all)
        if (m.primary)
            return m.info;
    for (const auto &m : all)
        if (m.info.bounds.topLeft() == QPointF(0, 0))
            return m.info;
    return all.isEmpty() ? DisplayInfo{} : all.first().info;
}

} // namespace morvane
