/*
 * Follows records that change with the calendar day: offers, event popups and the store. The
 * fixture starts the game clock shortly before midnight, and a test crosses into the next day by
 * calling PassMidnight. Resetting the cache between reads stands for a restart, as whatever is
 * still known afterwards must have come from saved data.
 */
#include "data/TestTables.h"
#include "data/events/EventsShowData.h"
#include "data/events/GameEventPeriod.h"
#include "data/offers/BaseOfferData.h"
#include "data/shop/PlayerStore.h"
#include "data/shop/PlayerStoreData.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "framework/time/TimerController.h"

namespace Korvel::Merge {
namespace {

/// Begins ten minutes before midnight.
class DailyRecords : public WithTables {
protected:
    // The clock has to exist before a test body runs, because the records ask it for the current
    // day. The step gives the new component a frame first.
    DailyRecords() {
        Scene::Root().AddChild("Clock")->Add<TimerController>(
            {.StartTime = [] { return DateTime(2026, 1, 5, 23, 50); }});
        App.Step();
    }
    // 600 seconds would land exactly on midnight; one more puts the clock clearly inside the next
    // day. The step then lets the game take in the skipped time.
    void PassMidnight() {
        Time::Skip(601);
        App.Step();
    }
};

TEST_F(DailyRecords, AnOfferKeepsItsStateUntilMidnight) {
    Tables->SetJson(Table::Stores, R"({"Offers":{"a":{"I":"LoggedIn","Left":1},
        "b":{"I":"OutOfEnergy","Left":2,"Dsc":40,"As":"X","Rws":[{"Type":1,"A":9}]}}})");
    auto offer = CacheSystem::Read<OutOfEnergyOfferData>();
    offer->Initialize();
    EXPECT_THAT(
        Write(*offer),
        testing::StartsWith(R"({"Left":2,"I":"OutOfEnergy","Dsc":40,"As":"X","En":true,"Rws":[{"Type":1,"A":9}])"));
    // Asking uses up a turn for this offer: the first and third askings find it due, the second
    // does not.
    for (bool isDue : {true, false, true})
        EXPECT_EQ(offer->IsShowed(), isDue);
    // The zero must outlive the cache reset below and hold until midnight, when Initialize takes
    // the offer from the Stores table again.
    offer->SetLeft(0);

    CacheSystem::Reset();
    offer = CacheSystem::Read<OutOfEnergyOfferData>();
    offer->Initialize();
    EXPECT_FALSE(offer->IsAvailable());
    PassMidnight();
    offer->Initialize();
    EXPECT_TRUE(offer->IsAvailable() && offer->IsShowed() && !offer->Activated());

    const auto welcome = CacheSystem::Read<LoggedInOfferData>();
    welcome->Initialize();
    EXPECT_TRUE(welcome->Activated());
    // Until it has been seen, every asking finds it due.
    EXPECT_TRUE(welcome->IsShowed() && welcome->IsShowed());
    welcome->OnShowed();
    EXPECT_FALSE(welcome->IsShowed());

    // This offer has no row in the Stores table, so it initializes without error but is not
    // available.
    const auto unlisted = CacheSystem::Read<OutOfDiamondOfferData>();
    unlisted->Initialize();
    EXPECT_FALSE(unlisted->IsAvailable());
}

TEST_F(DailyRecords, AnEventShowsOnceADayAndFollowsItsPeriod) {
    // The doubled braces are literal ones for fmt; the two single pairs take the day numbers. On
    // the evening of the 5th, a period from the 6th to the 7th is still waiting, and one from the
    // 5th to the 6th is running until PassMidnight ends it.
    const auto StateOf = [](auto start, auto end) {
        return Parse<GameEventPeriod>(
                   fmt::format(R"({{"Start":"2026-01-0{}T00:00:00Z","End":"2026-01-0{}T00:00:00Z"}})", start, end))
            ->GetState();
    };
    EXPECT_EQ(StateOf(6, 7), GameEventState::Wait);
    EXPECT_EQ(StateOf(5, 6), GameEventState::Start);
    // Asking uses nothing up: only a popup that has shown counts.
    EXPECT_TRUE(CacheSystem::Read<EventsShowData>()->CanShowed("CoinRush"));
    CacheSystem::Reset();
    EXPECT_TRUE(CacheSystem::Read<EventsShowData>()->CanShowed("CoinRush"));
    CacheSystem::Read<EventsShowData>()->OnShowed("CoinRush");
    CacheSystem::Reset();
    EXPECT_FALSE(CacheSystem::Read<EventsShowData>()->CanShowed("CoinRush"));

    PassMidnight();
    EXPECT_EQ(StateOf(5, 6), GameEventState::End);
    EXPECT_TRUE(CacheSystem::Read<EventsShowData>()->CanShowed("CoinRush"));
}

TEST_F(DailyRecords, TheStoreSavesWhatItLoaded) {
    const std::string json = R"({"CreatedTime":"2026-01-05T08:00:00Z",)"
                             R"("FlashSales":[{"Left":1,"Rw":{"Type":4,"A":1,"I":"Eggs","O":2},"CT":3}],)"
                             R"("DailySpecials":[{"Rw":{"Type":6,"CuT":"Paints","A":2}}],)"
                             R"("BoosterShop":[{"Left":-1,"C":{"Type":3,"A":30},"Rw":{"Type":3,"A":1}}],"Specials":[],)"
                             R"("BundlesShop":{"b":{"Left":0,"Rws":[],"As":"1","Ic":"2","Adv":"3","Ctg":"4"}}})";
    const auto stored = CacheSystem::Read<PlayerStoreData>();
    stored->SetJSON(json);
    PlayerStore store;
    store.Initialize();
    // Replacing the stored text after loading means the comparison can pass only if Save writes
    // out what the store itself holds. The odd rows matter too: a missing Left must stay missing,
    // -1 must stay -1, and an empty list must still be written.
    stored->SetJSON("");
    store.Save();
    EXPECT_EQ(stored->JSON(), json);
}

} // namespace
} // namespace Korvel::Merge
