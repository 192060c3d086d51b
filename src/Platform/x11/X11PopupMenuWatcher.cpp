#include "Platform/x11/X11PopupMenuWatcher.h"

#include "Platform/x11/XcbConnection.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace morvane {

namespace {

// Events, and as many answers, read in one turn of the event loop before it goes on to others.
constexpr int kPerTurn = 128;

} // namespace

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
    m_moreToRead.setSingleShot(true);
    m_moreToRead.setInterval(0);
    connect(&m_moreToRead, &QTimer::timeout, this, &X11PopupMenuWatcher::readEvents);
}

X11PopupMenuWatcher::~X11PopupMenuWatcher() = default;

void X11PopupMenuWatcher::setWatching(bool watching)
{
    if (watching == m_watching || !m_notifier)
        return;
    m_watching = watching;
    m_menus.clear();
    dropQuestions();
    m_shown = false;
    xcb_connection_t *c = m_x->get();
    const quint32 events = watching ? XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY : XCB_EVENT_MASK_NO_EVENT;
    xcb_change_window_attributes(c, m_x->root(), XCB_CW_EVENT_MASK, &events);
    xcb_flush(c);
    if (!watching)
        return;
    // Watching first: a menu mapped while the windows are read is still heard of.
    findShownMenus();
    m_shown = !m_menus.isEmpty();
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
    std::vector<Question> questions;
    for (int i = 0; i < count; ++i) {
        xcb_get_window_attributes_reply_t *attributes =
            xcb_get_window_attributes_reply(c, cookies[size_t(i)], nullptr);
        if (attributes && attributes->override_redirect
            && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
            questions.push_back(ask(children[i]));
        std::free(attributes);
    }
    std::free(tree);
    // All asked before the first answer is awaited: one wait for all of them.
    for (Question &question : questions) {
        hear(question, true);
        if (question.isOthersMenu())
            m_menus.insert(question.window);
    }
}

X11PopupMenuWatcher::Question X11PopupMenuWatcher::ask(quint32 window)
{
    xcb_connection_t *c = m_x->get();
    Question question;
    question.window = window;
    question.typeRequest = xcb_get_property(c, 0, window, m_typeAtom, XCB_ATOM_ATOM, 0, 32).sequence;
    question.pidRequest = xcb_get_property(c, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1).sequence;
    return question;
}

bool X11PopupMenuWatcher::hear(Question &question, bool wait)
{
    xcb_connection_t *c = m_x->get();
    // False while the reply has not come; an error (the window is gone) judges as false.
    const auto learn = [&](std::optional<bool> &known, unsigned int request, auto judge) {
        if (known)
            return true;
        void *reply = nullptr;
        xcb_generic_error_t *error = nullptr;
        if (wait)
            reply = xcb_wait_for_reply(c, request, &error);
        else if (!xcb_poll_for_reply(c, request, &reply, &error))
            return false;
        std::free(error);
        known = reply && judge(*static_cast<const xcb_get_property_reply_t *>(reply));
        std::free(reply);
        return true;
    };
    return learn(question.typedAsMenu, question.typeRequest,
                 [this](const xcb_get_property_reply_t &type) {
                     const auto *atoms = static_cast<const xcb_atom_t *>(
                         xcb_get_property_value(&type));
                     const int n = type.format == 32 ? xcb_get_property_value_length(&type) / 4 : 0;
                     return std::any_of(atoms, atoms + n, [this](xcb_atom_t atom) {
                         return m_menuTypes.contains(atom);
                     });
                 })
        && learn(question.ours, question.pidRequest, [](const xcb_get_property_reply_t &pid) {
               return pid.format == 32 && xcb_get_property_value_length(&pid) == 4
                   && *static_cast<const quint32 *>(xcb_get_property_value(&pid))
                   == quint32(QCoreApplication::applicationPid());
           });
}

bool X11PopupMenuWatcher::takeAnswers(int budget)
{
    for (; !m_questions.empty(); m_questions.pop_front()) {
        if (budget-- == 0)
            return false;
        Question &question = m_questions.front();
        // The server answers in order: none after this one has come either.
        if (!hear(question, false))
            return true;
        if (question.isOthersMenu())
            m_menus.insert(question.window);
    }
    return true;
}

void X11PopupMenuWatcher::forget(quint32 window)
{
    m_menus.remove(window);
    xcb_connection_t *c = m_x->get();
    std::erase_if(m_questions, [&](const Question &question) {
        if (question.window != window)
            return false;
        if (!question.typedAsMenu)
            xcb_discard_reply(c, question.typeRequest);
        if (!question.ours)
            xcb_discard_reply(c, question.pidRequest);
        return true;
    });
}

void X11PopupMenuWatcher::dropQuestions()
{
    while (!m_questions.empty())
        forget(m_questions.front().window);
}

void X11PopupMenuWatcher::readEvents()
{
    xcb_connection_t *c = m_x->get();
    const auto take = [this](xcb_generic_event_t *event) {
        if (m_watching) {
            switch (event->response_type & 0x7f) {
            case XCB_MAP_NOTIFY: {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                if (map->override_redirect)
                    m_questions.push_back(ask(map->window));
                break;
            }
            case XCB_UNMAP_NOTIFY:
                forget(reinterpret_cast<xcb_unmap_notify_event_t *>(event)->window);
                break;
            case XCB_DESTROY_NOTIFY:
                forget(reinterpret_cast<xcb_destroy_notify_event_t *>(event)->window);
                break;
            default:
                break;
            }
        }
        std::free(event);
    };
    int read = 0;
    for (; read < kPerTurn; ++read) {
        xcb_generic_event_t *event = xcb_poll_for_event(c);
        if (!event)
            break;
        take(event);
    }
    xcb_flush(c);
    bool more = read == kPerTurn || !takeAnswers(kPerTurn);
    // Read from the socket along with the answers: the socket will not tell of it again.
    if (xcb_generic_event_t *event = xcb_poll_for_queued_event(c)) {
        take(event);
        more = true;
    }
    xcb_flush(c);
    if (more)
        m_moreToRead.start();
    // A submenu mapped just before its parent goes is not a close.
    const bool shown = !m_menus.isEmpty() || (m_shown && !m_questions.empty());
    if (shown == m_shown)
        return;
    // Once for the whole turn: a handler may stop the watching.
    m_shown = shown;
    if (shown)
        emit menuShown();
    else
        emit menusClosed();
}

} // namespace morvane
