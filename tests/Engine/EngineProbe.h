#pragma once

#include "Engine/JiggleEngine.h"

#include <QTimer>

namespace morvane::test {

// Reaches the engine's private tick and state, so rules are tested without waiting for timers.
class EngineProbe
{
public:
    explicit EngineProbe(JiggleEngine &engine) : m_engine(engine) {}

    void tick() { m_engine.tick(); }
    bool isPerforming() const { return m_engine.m_move.has_value(); }
    bool enabledByFocus() const { return m_engine.m_enabledByFocus; }
    const QTimer *timer() const { return m_engine.m_timer.get(); }
    InputSynthesizer &synth() const { return *m_engine.m_synth; }
    bool sleepGuardHolding() const { return m_engine.m_sleepGuard && m_engine.m_sleepGuard->isHolding(); }
    void perform(const Config &config) { m_engine.perform(config); }
    void cancelActions() { m_engine.cancelActions(); }

private:
    JiggleEngine &m_engine;
};

} // namespace morvane::test
