#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QSize>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

class QQmlEngine;

class QQuickWindow;

namespace morvane {

// A window showing one root view of the interface module. The QML engine, the window and the
// view are made when first asked for, since a Qt Quick window costs tens of megabytes; then
// they live, with the view's state, until exit. The window follows the view's preferred size.
class RootViewWindow final : public QObject
{
    Q_OBJECT

public:
    // `fallbackSize` sizes the empty frame shown when the view cannot be made.
    RootViewWindow(QString typeName, std::function<QVariantMap()> properties, QSize fallbackSize,
                   QObject *parent = nullptr);
    ~RootViewWindow() override;

    bool isCreated() const { return m_window != nullptr; }
    bool isVisible() const;
    QQuickWindow *window();        // makes engine, window and view on first use
    QQuickItem *rootItem() const { return m_root; }
    QSize preferredSize() const;
    // Tells the view it is on screen again.
    void notifyAppeared();

    // The one QML engine of the process, made on first use.
    static QQmlEngine &engine();

signals:
    void preferredSizeChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void create();
    void followSize();

    QString m_typeName;
    std::function<QVariantMap()> m_properties;
    QSize m_fallbackSize;
    QQuickWindow *m_window = nullptr;
    QPointer<QQuickItem> m_root;
};

} // namespace morvane
