/*
 * Hosts one QML root item in a QQuickWindow it owns. The item is parented to the window's content
 * item and kept at the window's size, and its implicit size changes are forwarded to the single
 * callback set by onImplicitSizeChanged. When the item cannot be made, the window stays empty,
 * implicitSize reports an empty size, and layOut and notifyAppeared do nothing.
 */
#include "UI/QuickRootView.h"

#include "UI/ViewEngine.h"

#include <QQuickWindow>

#include <cmath>

namespace morvane {

QuickRootView::QuickRootView(QQmlEngine &engine, const QString &typeName, const QVariantMap &properties)
    : m_window(new QQuickWindow)
    , m_root(createRootView(engine, typeName, properties))
{
    // Without a root item there is nothing to parent or connect; the window is still kept.
    if (!m_root)
        return;
    m_root->setParentItem(m_window->contentItem());
    for (auto signal : {&QQuickItem::implicitWidthChanged, &QQuickItem::implicitHeightChanged}) {
        connect(m_root, signal, this, [this] {
            if (m_implicitSizeChanged)
                m_implicitSizeChanged();
        });
    }
    // The view fills its window, whoever sizes it.
    connect(m_window, &QWindow::widthChanged, this, [this](int width) {
        if (m_root)
            m_root->setWidth(width);
    });
    connect(m_window, &QWindow::heightChanged, this, [this](int height) {
        if (m_root)
            m_root->setHeight(height);
    });
    m_root->setSize(m_window->size());
}

QuickRootView::~QuickRootView()
{
    // The item is deleted before the window that holds it.
    delete m_root;
    delete m_window;
}

QWindow *QuickRootView::window()
{
    return m_window;
}

QSize QuickRootView::implicitSize() const
{
    // Either side zero or negative counts as no size. Sides are rounded up, so 367.2 × 640 gives
    // 368 × 640.
    if (!m_root || m_root->implicitWidth() <= 0 || m_root->implicitHeight() <= 0)
        return {};
    return QSize(int(std::ceil(m_root->implicitWidth())), int(std::ceil(m_root->implicitHeight())));
}

void QuickRootView::onImplicitSizeChanged(std::function<void()> changed)
{
    m_implicitSizeChanged = std::move(changed);
}

namespace {

// Children first, so each layout sees its children's final sizes.
void polishTree(QQuickItem *item)
{
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        polishTree(child);
    item->ensurePolished();
}

} // namespace

void QuickRootView::layOut()
{
    if (!m_root)
        return;
    // One layout may change another's size (a wrapped text, a list's rows): again until it holds.
    for (int pass = 0; pass < 8; ++pass) {
        const QSize before = implicitSize();
        polishTree(m_root);
        QMetaObject::invokeMethod(m_root, "trackContentHeight");
        if (implicitSize() == before)
            break;
    }
}

void QuickRootView::notifyAppeared()
{
    if (m_root)
        QMetaObject::invokeMethod(m_root, "appeared");
}

} // namespace morvane
