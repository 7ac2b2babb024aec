/*
 * Runs the timer controller from a fixed sign-in time while the tests move the application's clock
 * by hand. Followers and a cooldown hang on its ticks, and the words they leave in the trace show
 * who was called and in which order.
 */
#include "framework/time/TimerController.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "framework/FrameworkTest.h"
#include "framework/time/Cooldown.h"

namespace Korvel {
namespace {

const DateTime SignIn(2024, 5, 5, 23);

struct Follower : Object, IUpdateable {
    Action Ticked;
    std::string Focus;

    // A follower without a handler is allowed, so the focus test can leave Ticked unset.
    void OnUpdated() override { CallIfSet(Ticked); }
    void OnFocused(bool focus, float seconds) override { Focus += fmt::format("{}:{} ", focus, seconds); }
};

class TimerControllerTest : public FrameworkTest {
protected:
    Ref<TimerController> _clock =
        Spawn<TimerController>(TimerController::Wiring{[] { return SignIn; }, {.Day = "{0} Tg."}});
};

TEST_F(TimerControllerTest, RunsAheadByTheTimeSinceLaunchAndStoresEachTick) {
    _app.Step(4);
    EXPECT_EQ(_storage->Values["LastTime"], "2024-05-05T23:00:04Z");
    // A whole number here counts hours and a float seconds: 3600 - 4 = 3596, and 10 - 4 = 6. What
    // has run out stays at 0, but elapsed time goes negative for a start still ahead, 4 - 5 = -1.
    EXPECT_EQ(TimerController::GetRemainingSeconds(SignIn, 1), 3596);
    EXPECT_EQ(TimerController::GetRemainingSeconds(SignIn, 10.0f), 6);
    EXPECT_EQ(TimerController::GetRemainingSeconds(SignIn, 1.0f), 0);
    EXPECT_EQ(TimerController::GetElapsedTotalSeconds(SignIn.AddSeconds(5)), -1);
    EXPECT_EQ(TimerController::GetCooldownTotalSeconds(SignIn), 0);
}

TEST_F(TimerControllerTest, TicksFollowersAndTimersUntilItIsDestroyed) {
    Follower leaver, stayer, joiner;
    // The followers change while they are being ticked: leaver takes itself out without stayer
    // being skipped, and joiner is called in that same round. Registering stayer twice still gives
    // it one call a round.
    leaver.Ticked = [&] {
        TimerController::Unregister(leaver);
        TimerController::Register(joiner);
    };
    stayer.Ticked = Note("stayer");
    joiner.Ticked = Note("joiner");
    for (Follower* follower : {&leaver, &stayer, &stayer})
        TimerController::Register(follower);
    Cooldown cooldown(false, 10);
    cooldown.Updated.Subscribe(Note("timer"));
    cooldown.Start();
    _app.Run(0.5);
    EXPECT_EQ(TakeTrace(), "stayer joiner stayer joiner timer ");

    _clock->GetNode().DestroyNow();
    _app.Run(1);
    EXPECT_EQ(TakeTrace(), "");
}

TEST_F(TimerControllerTest, ReportsTheSecondsAway) {
    Follower follower;
    TimerController::Register(follower);
    _app.Step();
    _app.SetFocus(false);
    Time::Skip(12);
    _app.SetFocus(true);
    EXPECT_EQ(follower.Focus, "false:0 true:12 ");
}

/// Joined by a no-break space, so that a line never parts them.
TEST_F(TimerControllerTest, WritesTheTwoLargestUnits) {
    // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, and the last two are dropped.
    // 59.9996 is rounded before it is split, so it becomes 1m 00s and not 60s.
    const std::pair<float, const char*> cases[] = {
        {90061, "1 Tg.\u00a01h"},  {3660, "1h\u00a01m"}, {3600, "1h\u00a00m"}, {125, "2m\u00a005s"},
        {59.9996f, "1m\u00a000s"}, {10, "10s"},          {0, "00s"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TimerController::GetRemainingTime(seconds), text);
    EXPECT_EQ(TimerController::GetRemainingTime(125, {.Minute = "{0}分", .Second = "{0}秒", .TwoUnits = "{0}{1}"}),
              "2分05秒");
}

} // namespace
} // namespace Korvel
