#pragma once

#include "UI/RootView.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariantMap>

class QQmlEngine;
class QQuickWindow;

namespace morvane {

// A root view of the "Morvane.UI" module in a Qt Quick window of its own.
class QuickRootView final : public QObject, public RootView
{
    Q_OBJECT

public:
    QuickRootView(QQmlEngine &engine, const QString &typeName, const QVariantMap &properties);
    ~QuickRootView() override;

    QWindow *window() override;
    QObject *rootObject() const override { return m_root; }
    QSize implicitSize() const override;
    void onImplicitSizeChanged(std::function<void()> changed) override;
    void notifyAppeared() override;
    void layOut() override;

private:
    QQuickWindow *m_window = nullptr;
    QPointer<QQuickItem> m_root;
    std::function<void()> m_implicitSizeChanged;
};

} // namespace morvane
