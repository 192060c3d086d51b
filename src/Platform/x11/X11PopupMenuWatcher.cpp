#include "Platform/x11/X11PopupMenuWatcher.h"

#include "Platform/x11/XcbConnection.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <xcb/xcb.h>

#include <cstdlib>
#include <vector>

namespace morvane {

X11PopupMenuWatcher::X11PopupMenuWatcher(std::shared_ptr<XcbConnection> x, QObject *parent)
    : PopupMenuWatcher(parent)
    , m_x(std::move(x))
{
    if (!m_x || !m_x->isValid())
        return;
    m_typeAtom = m_x->atom("_NET_WM_WINDOW_TYPE");
    m_pidAtom = m_x->atom("_NET_WM_PID");
    for (const char *type : {"_NET_WM_WINDOW_TYPE_POPUP_MENU", "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU"}) {
        if (const quint32 atom = m_x->atom(type))
            m_menuTypes.insert(atom);
    }
    m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_x->get()),
                                                   QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &X11PopupMenuWatcher::readEvents);
}

X11PopupMenuWatcher::~X11PopupMenuWatcher() = default;

void X11PopupMenuWatcher::setWatching(bool watching)
{
    if (watching == m_watching || !m_notifier)
        return;
    m_watching = watching;
    m_menus.clear();
    xcb_connection_t *c = m_x->get();
    const quint32 events = watching ? XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY : XCB_EVENT_MASK_NO_EVENT;
    xcb_change_window_attributes(c, m_x->root(), XCB_CW_EVENT_MASK, &events);
    xcb_flush(c);
    if (!watching)
        return;
    // Watching first: a menu mapped while the windows are read is still heard of.
    findShownMenus();
    readEvents();
}

void X11PopupMenuWatcher::findShownMenus()
{
    xcb_connection_t *c = m_x->get();
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, m_x->root()), nullptr);
    if (!tree)
        return;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    const int count = xcb_query_tree_children_length(tree);
    std::vector<xcb_get_window_attributes_cookie_t> cookies;
    cookies.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        cookies.push_back(xcb_get_window_attributes(c, children[i]));
    for (int i = 0; i < count; ++i) {
        xcb_get_window_attributes_reply_t *attributes =
            xcb_get_window_attributes_reply(c, cookies[size_t(i)], nullptr);
        const bool candidate = attributes && attributes->override_redirect
            && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        if (candidate && isOthersMenu(children[i]))
            m_menus.insert(children[i]);
    }
    std::free(tree);
}

bool X11PopupMenuWatcher::isOthersMenu(quint32 window)
{
    xcb_connection_t *c = m_x->get();
    const auto typeCookie = xcb_get_property(c, 0, window, m_typeAtom, XCB_ATOM_ATOM, 0, 32);
    const auto pidCookie = xcb_get_property(c, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1);
    bool menu = false;
    if (xcb_get_property_reply_t *type = xcb_get_property_reply(c, typeCookie, nullptr)) {
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(type));
        const int n = type->format == 32 ? xcb_get_property_value_length(type) / 4 : 0;
        for (int i = 0; i < n && !menu; ++i)
            menu = m_menuTypes.contains(atoms[i]);
        std::free(type);
    }
    bool ours = false;
    if (xcb_get_property_reply_t *pid = xcb_get_property_reply(c, pidCookie, nullptr)) {
        if (pid->format == 32 && xcb_get_property_value_length(pid) == 4)
            ours = *static_cast<const quint32 *>(xcb_get_property_value(pid))
                == quint32(QCoreApplication::applicationPid());
        std::free(pid);
    }
    return menu && !ours;
}

void X11PopupMenuWatcher::readEvents()
{
    xcb_connection_t *c = m_x->get();
    const bool wasShown = isMenuShown();
    while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
        if (m_watching) {
            switch (event->response_type & 0x7f) {
            case XCB_MAP_NOTIFY: {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                if (map->override_redirect && isOthersMenu(map->window))
                    m_menus.insert(map->window);
                break;
            }
            case XCB_UNMAP_NOTIFY:
                m_menus.remove(reinterpret_cast<xcb_unmap_notify_event_t *>(event)->window);
                break;
            case XCB_DESTROY_NOTIFY:
                m_menus.remove(reinterpret_cast<xcb_destroy_notify_event_t *>(event)->window);
                break;
            default:
                break;
            }
        }
        std::free(event);
    }
    // Once for the whole batch: a handler may stop the watching.
    if (isMenuShown() && !wasShown)
        emit menuShown();
    else if (!isMenuShown() && wasShown)
        emit menusClosed();
}

} // namespace morvane
