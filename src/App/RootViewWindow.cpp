#include "App/RootViewWindow.h"

#include "App/SceneRenderer.h"
#include "UI/ViewEngine.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>

namespace morvane {

RootViewWindow::RootViewWindow(QString typeName, std::function<QVariantMap()> properties,
                               QSize fallbackSize, QObject *parent)
    : QObject(parent)
    , m_typeName(std::move(typeName))
    , m_properties(std::move(properties))
    , m_fallbackSize(fallbackSize)
{
}

RootViewWindow::~RootViewWindow()
{
    delete m_root;
    delete m_window;
}

QQmlEngine &RootViewWindow::engine()
{
    static QQmlEngine *engine = [] {
        SceneRenderer::choose();
        auto *e = new QQmlEngine;
        prepareViewEngine(*e);
        return e;
    }();
    return *engine;
}

bool RootViewWindow::isVisible() const
{
    return m_window && m_window->isVisible();
}

QQuickWindow *RootViewWindow::window()
{
    if (!m_window)
        create();
    return m_window;
}

void RootViewWindow::create()
{
    QQmlEngine &qml = engine(); // first: it picks the renderer every window then uses
    m_window = new QQuickWindow;
    m_window->installEventFilter(this);
    m_root = createRootView(qml, m_typeName, m_properties ? m_properties() : QVariantMap());
    if (m_root) {
        m_root->setParentItem(m_window->contentItem());
        connect(m_root, &QQuickItem::implicitWidthChanged, this, &RootViewWindow::followSize);
        connect(m_root, &QQuickItem::implicitHeightChanged, this, &RootViewWindow::followSize);
    }
    m_window->resize(preferredSize());
    if (m_root)
        m_root->setSize(preferredSize());
    connect(m_window, &QWindow::widthChanged, this, [this] {
        if (m_root)
            m_root->setWidth(m_window->width());
    });
    connect(m_window, &QWindow::heightChanged, this, [this] {
        if (m_root)
            m_root->setHeight(m_window->height());
    });
}

QSize RootViewWindow::preferredSize() const
{
    if (!m_root || m_root->implicitWidth() <= 0 || m_root->implicitHeight() <= 0)
        return m_fallbackSize;
    return QSize(int(std::ceil(m_root->implicitWidth())), int(std::ceil(m_root->implicitHeight())));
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
        event->ignore();
        m_window->hide();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void RootViewWindow::notifyAppeared()
{
    if (m_root)
        QMetaObject::invokeMethod(m_root, "appeared");
}

} // namespace morvane
