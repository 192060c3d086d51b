#pragma once

#include "System/AppActions.h"

namespace morvane {

class JiggleEngine;
class Shell;

// The running program as the URL commands and the D-Bus actions see it.
class ShellActions final : public AppActions
{
public:
    ShellActions(JiggleEngine &engine, Shell &shell);

    void start(std::optional<qint64> seconds) override;
    void startUntil(const QDateTime &until) override;
    void stop() override;
    void toggle() override;
    bool isEnabled() const override;
    void focusChanged(bool active) override;
    void showPopover() override;
    void togglePopover() override;
    void showSettings() override;

private:
    JiggleEngine &m_engine;
    Shell &m_shell;
};

} // namespace morvane
