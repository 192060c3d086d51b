/*
 * Passes each action of the URL commands and D-Bus actions straight to the engine or the shell,
 * holding no state of its own.
 */
#include "App/ShellActions.h"

#include "Engine/JiggleEngine.h"
#include "System/Shell.h"

namespace morvane {

ShellActions::ShellActions(JiggleEngine &engine, Shell &shell)
    : m_engine(engine)
    , m_shell(shell)
{
}

void ShellActions::start(std::optional<qint64> seconds)
{
    // Whole seconds become a double, 90 as 90.0; no value stays no value.
    m_engine.start(seconds ? std::optional<double>(double(*seconds)) : std::nullopt);
}

void ShellActions::startUntil(const QDateTime &until)
{
    m_engine.start(until);
}

void ShellActions::stop()
{
    m_engine.stop();
}

void ShellActions::toggle()
{
    m_engine.toggle();
}

bool ShellActions::isEnabled() const
{
    return m_engine.isEnabled();
}

void ShellActions::focusChanged(bool active)
{
    m_engine.focusChanged(active);
}

void ShellActions::showPopover()
{
    m_shell.showPopover();
}

void ShellActions::togglePopover()
{
    m_shell.togglePopover();
}

void ShellActions::showSettings()
{
    m_shell.showSettings();
}

} // namespace morvane
