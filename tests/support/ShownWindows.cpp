/*
 * Walks the window tree of the DISPLAY server and collects the titles of windows that belong to a
 * process and are mapped.
 */
#include "support/ShownWindows.h"

#include <QList>

#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

namespace morvane::test {

// Returns an empty list when no connection can be made. A matching window without a readable title
// adds an empty string.
QStringList shownWindows(qint64 processId)
{
    QStringList titles;
    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        xcb_disconnect(x);
        return titles;
    }
    // Blocking round trip per name. It yields XCB_ATOM_NONE when the server gives no reply.
    const auto atom = [x](const char *name) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, strlen(name), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return result;
    };
    const xcb_atom_t pidAtom = atom("_NET_WM_PID");
    const xcb_atom_t nameAtom = atom("_NET_WM_NAME");
    const xcb_atom_t utf8 = atom("UTF8_STRING");
    // Breadth-first from the root of the first screen. Each window's children are queued before
    // the window itself is checked, so windows nested under a non-matching parent are still
    // reached.
    QList<xcb_window_t> pending{xcb_setup_roots_iterator(xcb_get_setup(x)).data->root};
    while (!pending.isEmpty()) {
        const xcb_window_t window = pending.takeFirst();
        if (auto *tree = xcb_query_tree_reply(x, xcb_query_tree(x, window), nullptr)) {
            const xcb_window_t *children = xcb_query_tree_children(tree);
            for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
                pending.append(children[i]);
            free(tree);
        }
        auto *pid = xcb_get_property_reply(x, xcb_get_property(x, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        // Only a single 32-bit CARDINAL counts. A property of another type returns no value, so
        // its length is 0.
        const bool ours = pid && xcb_get_property_value_length(pid) == 4
                          && *static_cast<quint32 *>(xcb_get_property_value(pid)) == quint32(processId);
        free(pid);
        if (!ours)
            continue;
        auto *attributes = xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, window), nullptr);
        // Viewable means the window and all its ancestors are mapped, not just the window.
        const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        free(attributes);
        if (!viewable)
            continue;
        // Asks for up to 256 32-bit units, so titles longer than 1024 bytes are cut. A
        // non-UTF8_STRING title yields an empty value.
        auto *name = xcb_get_property_reply(x, xcb_get_property(x, 0, window, nameAtom, utf8, 0, 256), nullptr);
        titles << (name ? QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(name)),
                                            xcb_get_property_value_length(name))
                        : QString());
        free(name);
    }
    xcb_disconnect(x);
    return titles;
}

} // namespace morvane::test
