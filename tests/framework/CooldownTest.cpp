/*
 * Runs cooldowns in ticks of 0.3 seconds and compares everything they signal with a text in which
 * a bar ends each tick. A cooldown moves only when TimerManager::Update is called, so Tick steps
 * the application first and then the timers.
 */
#include "framework/time/Cooldown.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "framework/FrameworkTest.h"
#include "framework/time/TimerManager.h"

namespace Korvel {
namespace {

// Swapping the interval and the flag must not compile, as a float and a bool would otherwise
// convert silently.
static_assert(std::is_constructible_v<Cooldown, bool, int> && !std::is_constructible_v<Cooldown, float, bool>);

class CooldownTest : public FrameworkTest {
protected:
    std::shared_ptr<Cooldown> Begin(float interval, bool ignoreTimeScale = false) {
        const auto cooldown = std::make_shared<Cooldown>(ignoreTimeScale, interval);
        cooldown->Updated.Subscribe([this](float left) { Note(fmt::format("{:.1f}", left))(); });
        cooldown->Elapsed.Subscribe(Note("elapsed"));
        cooldown->Stopped.Subscribe(Note("stopped"));
        cooldown->Start();
        return cooldown;
    }

    /// Each tick ends with a bar in the trace.
    std::string Tick(int count) {
        for (; count > 0; --count) {
            _app.Step(0.3);
            TimerManager::Update();
            _trace += '|';
        }
        return TakeTrace();
    }
};

TEST_F(CooldownTest, JoinsATickLateAndElapsesOnce) {
    const auto cooldown = Begin(1);
    // The first tick only takes the cooldown in. Then 1 second runs down to 0.7, 0.4 and 0.1, and
    // the fifth tick elapses it once.
    EXPECT_EQ(Tick(6), "|0.7 |0.4 |0.1 |elapsed ||");
}

TEST_F(CooldownTest, CanBeRestartedOrDroppedByItsOwnHandler) {
    const auto looping = Begin(0.5f);
    // Restarting from its own handler costs no extra tick: 0.2 follows right after the elapsed
    // tick.
    looping->Elapsed.Subscribe(looping.get(), &Cooldown::Start);
    EXPECT_EQ(Tick(5), "|0.2 |elapsed |0.2 |elapsed |");
    looping->Stop();
    TakeTrace();

    auto shared = Begin(0.2f);
    // Both cooldowns lose their owner in the middle of their own signal, which the timer loop has
    // to survive. Only the first writes to the trace.
    shared->Elapsed.Subscribe([&] { shared.reset(); });
    auto unique = std::make_unique<Cooldown>(false, 0.2f);
    unique->Elapsed.Subscribe([&] { unique.reset(); });
    unique->Start();
    EXPECT_EQ(Tick(3), "|elapsed ||");
    EXPECT_FALSE(shared || unique);
}

TEST_F(CooldownTest, StandsStillWhilePausedAndReportsForHowLong) {
    const auto cooldown = Begin(5);
    cooldown->Paused.Subscribe([this](bool on, float seconds) { Note(fmt::format("{}:{:.1f}", on, seconds))(); });
    Tick(2);
    cooldown->Pause(true);
    // A repeated pause is not reported again.
    cooldown->Pause(true);
    EXPECT_EQ(Tick(3), "true:0.3 4.7 |4.7 |4.7 |");
    cooldown->Pause(false);
    // Three paused ticks make 0.9 seconds, and the count goes on from 4.7 to 4.4.
    EXPECT_EQ(Tick(1), "false:0.9 4.4 |");

    TimerManager::SetPaused(true);
    // Pausing the manager silences even the repeated updates, and the time is not made up later.
    EXPECT_EQ(Tick(2), "||");
    TimerManager::SetPaused(false);
    EXPECT_EQ(Tick(1), "4.1 |");
}

TEST_F(CooldownTest, CanBeSkippedAheadAndLengthened) {
    const auto cooldown = Begin(10);
    cooldown->AddSeconds(6);
    // 6 of now 15 seconds are over, so 9 remain.
    cooldown->SetInterval(15);
    EXPECT_EQ(cooldown->TimeSpan().ToString(R"(hh\:mm\:ss)"), "00:00:09");
    EXPECT_EQ(cooldown->Time(), 6);
    cooldown->AddSeconds(9);
    EXPECT_EQ(Tick(2), "elapsed ||");
}

TEST_F(CooldownTest, OnlyAnUnscaledOneCountsTimeAway) {
    const auto scaled = Begin(10);
    const auto unscaled = Begin(10, true);
    Tick(1);
    Time::Skip(60);
    // The scaled one ignores the 60 skipped seconds and loses 0.3; the unscaled one is past its
    // 10.
    EXPECT_EQ(Tick(1), "9.7 elapsed |");
}

TEST_F(CooldownTest, AfterClearItNeedsAStopToStartAgain) {
    const auto cooldown = Begin(1);
    Tick(1);
    TimerManager::Clear();
    cooldown->Start();
    // The cooldown still counts as started, so this Start had no effect.
    EXPECT_EQ(Tick(2), "||");
    cooldown->Stop();
    cooldown->Start();
    EXPECT_EQ(Tick(2), "stopped |0.7 |");
}

} // namespace
} // namespace Korvel
