/*
 * Wraps a window whose content comes from the views' module. On the first window() call it creates
 * a root view of the given type, with properties from the callback, or an empty QWindow when no
 * module is available. The window takes the view's implicit size, or the fallback while that is
 * empty, and follows later changes, emitting preferredSizeChanged. An event filter turns closing
 * into hiding, so the same window and view are reused.
 */
#include "App/RootViewWindow.h"

#include "App/ViewModuleLoader.h"
#include "UI/RootView.h"

#include <QEvent>
#include <QWindow>

namespace morvane {

RootViewWindow::RootViewWindow(ViewModuleLoader &views, QString typeName,
                               std::function<QVariantMap()> properties, QSize fallbackSize,
                               QObject *parent)
    : QObject(parent)
    , m_views(views)
    , m_typeName(std::move(typeName))
    , m_properties(std::move(properties))
    , m_fallbackSize(fallbackSize)
{
}

RootViewWindow::~RootViewWindow()
{
    // Only the empty frame is deleted here; a window taken from a root view is left to the view.
    if (!m_view)
        delete m_window;
}

bool RootViewWindow::isVisible() const
{
    return m_window && m_window->isVisible();
}

QWindow *RootViewWindow::window()
{
    if (!m_window)
        create();
    return m_window;
}

void RootViewWindow::create()
{
    // The module is asked for only once; a window built as the empty frame stays empty even if the
    // module loads later.
    if (ViewModule *module = m_views.module()) {
        m_view = module->createRootView(m_typeName, m_properties ? m_properties() : QVariantMap());
        m_window = m_view->window();
        m_view->onImplicitSizeChanged([this] { followSize(); });
    } else {
        m_window = new QWindow; // the empty frame
    }
    m_window->installEventFilter(this);
    m_window->resize(preferredSize());
}

QObject *RootViewWindow::rootObject() const
{
    return m_view ? m_view->rootObject() : nullptr;
}

QSize RootViewWindow::preferredSize() const
{
    // An implicit size of 0x0 counts as empty, so the fallback size applies until the view reports
    // a real one.
    const QSize wanted = m_view ? m_view->implicitSize() : QSize();
    return wanted.isEmpty() ? m_fallbackSize : wanted;
}

void RootViewWindow::followSize()
{
    if (!m_window)
        return;
    m_window->resize(preferredSize());
    emit preferredSizeChanged();
}

bool RootViewWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Closing only hides: the window comes back where it was, with its view's state.
    if (watched == m_window && event->type() == QEvent::Close) {
        // Ignoring the close and returning true keeps Qt from closing the window.
        event->ignore();
        m_window->hide();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void RootViewWindow::layOut()
{
    if (m_view)
        m_view->layOut(); // a new size reaches the window through followSize()
}

void RootViewWindow::notifyAppeared()
{
    if (m_view)
        m_view->notifyAppeared();
}

} // namespace morvane
