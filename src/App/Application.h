#pragma once

#include "App/AppDelegate.h"
#include "Core/Clock.h"
#include "Core/RandomSource.h"
#include "Platform/PlatformServices.h"
#include "System/LoginItem.h"
#include "System/Shell.h"

#include <QStringList>

#include <memory>

namespace morvane {

class ThemeAppearance;
struct Program;

// The composition root: builds the desktop services, the clock, randomness and launch at login
// at once, and the running program (stores, engine, updater, hot key, panel icon, views,
// actions) when the start-up sequence asks for it, handing each part what it needs. It is the
// program's shell.
class Application final : public Shell
{
public:
    explicit Application(QStringList arguments);
    ~Application() override;

    // A panel utility ends only when asked to. Qt would also end it whenever its last window
    // closes, and, even with that switched off, whenever work that holds the event loop open
    // (a QEventLoopLocker) finishes while no window is on screen: after the install notice, a
    // panel icon is all there is. Call once, on the application object, before the loop runs.
    static void keepRunningWithoutWindows();

    AppDelegate &delegate() { return m_delegate; }
    PlatformServices &platform() { return m_platform; }
    Clock &clock() { return m_clock; }
    // Builds the running program on the first call; the same one after.
    Program &buildProgram();
    // None before buildProgram().
    Program *program() const { return m_program.get(); }

    void showPopover() override;
    void closePopover() override;
    void togglePopover() override;
    void showSettings() override;
    void activate() override;
    void quit() override;

private:
    PlatformServices m_platform;
    SystemClock m_clock;
    MersenneRandom m_random;
    LoginItem m_loginItem;
    std::unique_ptr<ThemeAppearance> m_appearance;
    std::unique_ptr<Program> m_program;
    AppDelegate m_delegate;
};

} // namespace morvane
