/*
 * Makes the settings window on the first show() and keeps it afterwards. create() builds a
 * RootViewWindow for the SettingsView type, passing the store, engine and updater as its
 * properties. It then fixes the window's size to the view's preferred size and centres it on the
 * primary screen. show() closes the popover, makes the window if needed, brings it out of
 * minimisation to the front and then tells the view it appeared.
 */
#include "App/SettingsWindow.h"

#include "App/RootViewWindow.h"
#include "Engine/JiggleEngine.h"
#include "Model/ConfigStore.h"
#include "System/Shell.h"
#include "System/Updater.h"
#include "UI/RootViewLayout.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <QScreen>

namespace morvane {

namespace {

void follow(RootViewWindow &host)
{
    // Not resizable: the view decides the size.
    QWindow *window = host.window();
    // Equal minimum and maximum fix the size: a preferred 480×600 allows only 480×600.
    window->setMinimumSize(host.preferredSize());
    window->setMaximumSize(host.preferredSize());
}

} // namespace

SettingsWindow::SettingsWindow(Shell &shell, ViewModuleLoader &views, ConfigStore &store,
                               JiggleEngine &engine, Updater &updater)
    : m_shell(shell)
    , m_views(views)
    , m_store(store)
    , m_engine(engine)
    , m_updater(updater)
{
}

SettingsWindow::~SettingsWindow() = default;

void SettingsWindow::create()
{
    m_window = std::make_unique<RootViewWindow>(
        m_views, QStringLiteral("SettingsView"),
        [this] {
            return QVariantMap{
                {QStringLiteral("configStore"), QVariant::fromValue<QObject *>(&m_store)},
                {QStringLiteral("engine"), QVariant::fromValue<QObject *>(&m_engine)},
                {QStringLiteral("updater"), QVariant::fromValue<QObject *>(&m_updater)},
            };
        },
        RootViewLayout::settings().fallbackSize);
    RootViewWindow *host = m_window.get();
    QWindow *window = host->window();
    window->setFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                     | Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint);
    //: Titel des Einstellungsfensters
    window->setTitle(QCoreApplication::translate("SettingsWindow", "Morvane – Einstellungen"));
    follow(*host);
    // Re-fixes the size whenever the view's preferred size changes; the connection ends with the
    // host.
    QObject::connect(host, &RootViewWindow::preferredSizeChanged, host, [host] { follow(*host); });
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        // Centred only here, at creation, so later shows keep the position the user left.
        QRect frame(QPoint(), host->preferredSize());
        frame.moveCenter(screen->availableGeometry().center());
        window->setPosition(frame.topLeft());
    }
}

void SettingsWindow::show()
{
    m_shell.closePopover();
    if (!m_window)
        create();
    QWindow *window = m_window->window();
    // Clears only the minimised flag, keeping any other window states.
    window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->requestActivate();
    m_window->notifyAppeared();
}

} // namespace morvane
