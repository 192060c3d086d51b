#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

class QWindow;

namespace morvane {

class RootView;
class ViewModuleLoader;

// A window showing one root view of the interface module. The module, its QML engine, the
// window and the view are made when first asked for, since Qt Quick costs tens of megabytes;
// then they live, with the view's state, until exit. The window follows the view's preferred size.
class RootViewWindow final : public QObject
{
    Q_OBJECT

public:
    // The view comes from `views`' module; `fallbackSize` sizes the empty frame shown when the
    // view cannot be made.
    RootViewWindow(ViewModuleLoader &views, QString typeName, std::function<QVariantMap()> properties,
                   QSize fallbackSize, QObject *parent = nullptr);
    ~RootViewWindow() override;

    bool isCreated() const { return m_window != nullptr; }
    bool isVisible() const;
    QWindow *window();        // makes module, window and view on first use
    // The view's root object; null before window() or when the view could not be made.
    QObject *rootObject() const;
    QSize preferredSize() const;
    // Tells the view it is on screen again.
    void notifyAppeared();
    // Before showing: lays the view out, so the window opens at its content's size.
    void layOut();

signals:
    void preferredSizeChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void create();
    void followSize();

    ViewModuleLoader &m_views;
    QString m_typeName;
    std::function<QVariantMap()> m_properties;
    QSize m_fallbackSize;
    std::unique_ptr<RootView> m_view;
    QWindow *m_window = nullptr;
};

} // namespace morvane
