#include "App/SettingsWindow.h"

#include "App/RootViewWindow.h"
#include "App/StatusBarController.h"
#include "App/ViewHost.h"
#include "Engine/JiggleEngine.h"
#include "Model/ConfigStore.h"
#include "System/Updater.h"
#include "UI/RootViewLayout.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <QScreen>

namespace morvane {

namespace {

RootViewWindow *g_window = nullptr;

void follow(RootViewWindow &host)
{
    // Not resizable: the view decides the size.
    QWindow *window = host.window();
    window->setMinimumSize(host.preferredSize());
    window->setMaximumSize(host.preferredSize());
}

} // namespace

RootViewWindow *SettingsWindow::window()
{
    return g_window;
}

void SettingsWindow::show()
{
    StatusBarController::shared().closePopover();
    if (!g_window) {
        g_window = new RootViewWindow(
            QStringLiteral("SettingsView"),
            [] {
                return QVariantMap{
                    {QStringLiteral("configStore"),
                     QVariant::fromValue<QObject *>(&ConfigStore::shared())},
                    {QStringLiteral("engine"),
                     QVariant::fromValue<QObject *>(&JiggleEngine::shared())},
                    {QStringLiteral("host"), QVariant::fromValue<QObject *>(&ViewHost::shared())},
                    {QStringLiteral("updater"), QVariant::fromValue<QObject *>(&Updater::shared())},
                };
            },
            RootViewLayout::settings().fallbackSize);
        QWindow *window = g_window->window();
        window->setFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                         | Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint);
        //: Titel des Einstellungsfensters
        window->setTitle(QCoreApplication::translate("SettingsWindow", "Morvane – Einstellungen"));
        follow(*g_window);
        QObject::connect(g_window, &RootViewWindow::preferredSizeChanged, g_window,
                         [] { follow(*g_window); });
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect frame(QPoint(), g_window->preferredSize());
            frame.moveCenter(screen->availableGeometry().center());
            window->setPosition(frame.topLeft());
        }
    }
    QWindow *window = g_window->window();
    window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->requestActivate();
    g_window->notifyAppeared();
}

} // namespace morvane
