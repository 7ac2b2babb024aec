/*
 * Drives the top bar through simulated time and checks how energy recharges and how experience is
 * shown. The fixture's settings object is handed to the data service in Begin, so a test sets its
 * rate and elapsed time before that call. Energy exists twice here, as the player's stored amount
 * and as the amount the collector shows, and the recharge depends on both.
 */
#include "board/collectables/EnergyCollector.h"
#include "board/collectables/XPCollector.h"
#include "data/TestTables.h"
#include "data/counters/CurrencyData.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerInfo.h"
#include "data/settings/LocalGameSettings.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "flow/startup/GameInitializer.h"
#include "framework/time/TimerController.h"
#include "scenes/ui/TopBarTemplate.h"

namespace Korvel::Merge {
namespace {

struct Recharge : LocalGameSettings {
    int EnergyRechargeRate() const override { return Rate; }
    // Despite the name, this gives the seconds already run in the current period, not those left.
    float RemainingSeconds() const override { return SecondsRun; }

    int Rate = 120;
    float SecondsRun = 0;
};

struct SettableTables : AdminDataService {
    using AdminDataService::SetGameSettings;
};

class TopBarTest : public WithTables {
protected:
    // Settings must be installed before the game initializes, and the timer must exist before the
    // bar is built. The stored energy and the shown amount are then set apart from each other, so
    // a test can start with a reward that has not yet reached the bar.
    void Begin(int energy, int shown) {
        const auto tables = std::make_shared<SettableTables>();
        tables->SetGameSettings(Settings);
        DataService::Initialize(tables);
        PlayerData::SetInfo(std::make_shared<PlayerInfo>());
        GameInitializer::Init();
        Scene::Root().AddChild("Clock")->Add<TimerController>({.StartTime = [] { return DateTime(); }});
        BuildTopBar(Scene::Root());
        CacheSystem::Read<CurrencyCacheData>()->SetEnergy(energy);
        TopBar::GetEnergyCollector()->SetValue(shown, false);
        App.Step();
    }
    static int Energy() { return PlayerData::Currencies().Energy.Value(); }
    static std::string Timer() { return Scene::Root().FindNode("TimerText")->Get<Text>()->GetText(); }

    std::shared_ptr<Recharge> Settings = std::make_shared<Recharge>();
};

TEST_F(TopBarTest, CountsDownWhatIsLeftOfThePeriodUnderWay) {
    Settings->SecondsRun = 2;
    Begin(10, 10);
    App.Run(5);
    EXPECT_EQ(Energy(), 10);
    // Of 120 seconds, 2 had run at the start and 5 more pass: 120 - 2 - 5 = 113.
    EXPECT_NEAR(TopBar::GetEnergyCollector()->CooldownValue(), 113, 0.4);
}

TEST_F(TopBarTest, GrantsAPointForEveryPeriodAwayUpToTheMaximum) {
    Settings->SecondsRun = 110;
    Begin(94, 94);
    struct Case {
        double Away;
        int Energy;
        float Countdown;
    };
    // With 10 seconds left at first, 70 away completes one period and runs 60 into the next: 95,
    // with 60 left. The next 300 complete three more: 98, with a full period left. 5000 would
    // grant over 40 points but stops at 100.
    for (const Case& step : {Case{70, 95, 60}, Case{300, 98, 120}, Case{5000, 100, 120}}) {
        Time::Skip(step.Away);
        App.Run(0.7);
        EXPECT_EQ(Energy(), step.Energy);
        EXPECT_EQ(TopBar::GetEnergyCollector()->Amount(), step.Energy);
        // The tolerance takes in the 0.7 seconds run after each skip, which add up from one step
        // to the next.
        EXPECT_NEAR(TopBar::GetEnergyCollector()->CooldownValue(), step.Countdown, 1.5);
    }
    EXPECT_EQ(Timer(), "Full");
}

TEST_F(TopBarTest, RechargesNothingAtARateOfZero) {
    Settings->Rate = 0;
    Begin(10, 10);
    App.Run(3);
    EXPECT_EQ(Energy(), 10);
}

TEST_F(TopBarTest, GrantsNothingWhileARewardAboveTheMaximumIsStillFlying) {
    // The period ends half a second into the run, so a grant would have come due before the
    // checks.
    Settings->SecondsRun = 119.5f;
    Begin(130, 30);
    App.Run(2);
    EXPECT_EQ(Energy(), 130);
    EXPECT_EQ(TopBar::GetEnergyCollector()->Amount(), 30);
}

TEST_F(TopBarTest, ExperienceStopsAtTheEndOfTheBar) {
    // There is no collector until a top bar has been built.
    EXPECT_FALSE(TopBar::GetXPCollector());
    Begin(0, 0);
    XPCollector& xp = TopBar::GetXPCollector();
    int shown = 0;
    xp.ValueChanged.Subscribe([&](int value) { shown = value; });
    xp.Prepare(3, 40, 90, 50);
    xp.SetValue(200, true);
    App.Run(1);
    // 200 lies beyond the range of 40 to 90, so the value reported is 90, and the level stays at
    // 3.
    EXPECT_EQ(std::tuple(xp.Level(), xp.Min(), xp.Max(), shown), std::tuple(3, 40, 90, 90));
}

} // namespace
} // namespace Korvel::Merge
