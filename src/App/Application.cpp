/*
 * Owns the desktop services, clock, randomness, login item and delegate from construction, and
 * builds the running Program lazily when asked. The shell requests forward to that program's
 * status bar and settings window.
 */
#include "App/Application.h"

#include "App/Program.h"
#include "App/WindowActivation.h"
#include "Platform/linux/LinuxPlatform.h"
#include "App/ThemeAppearance.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace morvane {

Application::Application(QStringList arguments)
    : m_platform(createLinuxPlatform())
    , m_loginItem(m_platform.autostart.get())
    , m_delegate(std::move(arguments), *this)
{
    // The theme appearance exists only when the platform supplies a colour scheme.
    if (m_platform.colorScheme)
        m_appearance = std::make_unique<ThemeAppearance>(*m_platform.colorScheme);
}

Application::~Application() = default;

void Application::keepRunningWithoutWindows()
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QCoreApplication::setQuitLockEnabled(false);
}

Program &Application::buildProgram()
{
    // Later calls return the same program, so the stores and engine are never built twice.
    if (!m_program)
        m_program = std::make_unique<Program>(m_platform, m_clock, m_random, m_loginItem, *this);
    return *m_program;
}

void Application::showPopover()
{
    // A request before buildProgram() has nothing to act on and is dropped without a trace, like
    // the others here.
    if (m_program)
        m_program->statusBar.showPopover();
}

void Application::closePopover()
{
    if (m_program)
        m_program->statusBar.closePopover();
}

void Application::togglePopover()
{
    if (m_program)
        m_program->statusBar.togglePopover();
}

void Application::showSettings()
{
    if (m_program)
        m_program->settings.show();
}

void Application::activate()
{
    activateVisibleWindows();
}

void Application::quit()
{
    // Ends the event loop; the delegate's quit step then saves the statistics.
    QCoreApplication::quit();
}

} // namespace morvane
