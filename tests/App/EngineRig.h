/*
 * A test fixture that runs the real JiggleEngine on fake platform services, a fake clock and
 * predictable randomness. Members are built in declaration order, so the settings file's folder
 * exists before the defaults, and the defaults before the stores that read them. The constructor
 * fills PlatformServices, keeps typed pointers to two fakes for tests to steer, and sets a quiet
 * configuration before it makes the engine, so the engine starts with those settings.
 */
#pragma once

#include "Core/RandomSource.h"
#include "Engine/JiggleEngine.h"
#include "Model/ConfigStore.h"
#include "Model/StatsStore.h"
#include "Model/UserDefaults.h"
#include "Platform/PlatformServices.h"
#include "support/FakeClock.h"
#include "support/fakes/FakeDisplayLayout.h"
#include "support/fakes/FakeDisplaySleepInhibitor.h"
#include "support/fakes/FakeEventSink.h"
#include "support/fakes/FakeIdleClock.h"
#include "support/fakes/FakePostingPermission.h"
#include "support/fakes/FakePowerSource.h"
#include "support/fakes/FakeRunningApplications.h"
#include "support/fakes/FakeSessionSignals.h"
#include "support/fakes/FakeUserActivity.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace morvane::test {

// Deterministic randomness: midpoints of every range, with integer division (integer(1, 4) gives
// 2), and the coin always false.
class MiddleRandom final : public RandomSource
{
public:
    double real(double low, double high) override { return (low + high) / 2; }
    int integer(int low, int high) override { return (low + high) / 2; }
    bool coin() override { return false; }
};

// The real engine on fakes, on a Monday at 09:00, with the user's input devices left alone.
struct EngineRig
{
    EngineRig()
        : defaults(dir.filePath(QStringLiteral("Morvane.conf")))
        , clock(QDateTime(QDate(2026, 3, 2), QTime(9, 0)))
        , store(defaults)
        , stats(clock, defaults)
    {
        auto layout = std::make_unique<FakeDisplayLayout>();
        // The sink gets the layout's raw pointer before the move; moving the unique_ptr keeps the
        // object, so the pointer stays valid while platform owns it.
        platform.eventSink = std::make_unique<FakeEventSink>(layout.get());
        platform.displayLayout = std::move(layout);
        platform.idleClock = std::make_unique<FakeIdleClock>();
        // Typed pointers let tests drive these fakes; platform owns them, and they live as long as
        // it does.
        idle = static_cast<FakeIdleClock *>(platform.idleClock.get());
        // The idle clock starts with no reading before the engine exists.
        idle->seconds = std::nullopt;
        platform.postingPermission = std::make_unique<FakePostingPermission>();
        permission = static_cast<FakePostingPermission *>(platform.postingPermission.get());
        platform.userActivity = std::make_unique<FakeUserActivity>();
        platform.displaySleepInhibitor = std::make_unique<FakeDisplaySleepInhibitor>();
        platform.powerSource = std::make_unique<FakePowerSource>();
        platform.sessionSignals = std::make_unique<FakeSessionSignals>();
        platform.runningApplications = std::make_unique<FakeRunningApplications>();
        // This runs before the engine is made, so the engine's first read of the config already
        // sees these values.
        configure([](Config &c) {
            c.mode = MovementMode::silent;
            c.humanize = false;
            c.autoStopEnabled = false;
        });
        engine = std::make_unique<JiggleEngine>(store, stats, platform, clock, random);
    }

    void configure(const std::function<void(Config &)> &change)
    {
        // Read, change and write back, so that only the fields the caller touches change.
        Config c = store.config();
        change(c);
        store.setConfig(c);
    }

    // Switched on and, the user being away long enough, moving.
    void startActive(std::optional<double> seconds = std::nullopt)
    {
        // The fake clock moves on by 600 before the start, so the engine starts with that much
        // time already passed.
        clock.advance(600);
        engine->start(seconds);
    }

    // The declaration order here is the construction order the initializer list relies on;
    // destruction runs in reverse, so the engine goes first.
    QTemporaryDir dir;
    UserDefaults defaults;
    FakeClock clock;
    MiddleRandom random;
    PlatformServices platform;
    FakeIdleClock *idle = nullptr;
    FakePostingPermission *permission = nullptr;
    ConfigStore store;
    StatsStore stats;
    std::unique_ptr<JiggleEngine> engine;
};

} // namespace morvane::test
