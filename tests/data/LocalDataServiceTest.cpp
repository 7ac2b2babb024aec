/*
 * Checks what the local data source does on being constructed: it fills the records of a new
 * player and works out the recharge time left from the stored time of the last run. Each
 * construction stands for one start of the game.
 */
#include "data/sync/LocalDataService.h"

#include "data/TestTables.h"
#include "data/player/BoardPlayerData.h"
#include "data/player/MapPlayerData.h"
#include "data/player/PlayerData.h"
#include "data/player/StoragePlayerData.h"
#include "engine/core/Time.h"
#include "framework/cache/PlayerPrefsKey.h"

namespace Korvel::Merge {
namespace {

using LocalSource = WithTables;
using testing::ElementsAre;

TEST_F(LocalSource, SeedsANewPlayerOnce) {
    const LocalDataService firstRun;
    EXPECT_EQ(std::ssize(PlayerData::Storage().Items()), std::ranges::count(*Tables->GetInventory(), nullptr));
    EXPECT_THAT(PlayerData::Board().JSON(), testing::HasSubstr(R"("2-4":{"I":"Pans")"));
    EXPECT_THAT(PlayerData::Map().GetIndexes(), ElementsAre(0));

    // Emptied records must not look like a new player, or the next start would hand out the first
    // items again.
    PlayerData::Storage().SetItems({});
    PlayerData::Board().SetJSON("{}");
    PlayerData::Map().RemoveQuestIndex(0);
    PlayerData::Map().AddExtraQuestIndex(0);
    const LocalDataService secondRun;
    EXPECT_TRUE(PlayerData::Storage().Items().empty());
    EXPECT_EQ(PlayerData::Board().JSON(), "{}");
    EXPECT_TRUE(PlayerData::Map().GetIndexes().empty());
}

TEST_F(LocalSource, CarriesTheRechargeOverFromTheLastRun) {
    EXPECT_EQ(LocalDataService().GameSettings().RemainingSeconds(), 0);

    const DateTime now = DateTime::FromUnixMilliseconds(Time::UtcMilliseconds());
    // A stamp 250 seconds old leaves 10 seconds; one in the future or one that is no date counts
    // as 0.
    const std::pair<std::string, float> cases[] = {
        {DateTimeParser::To(now.AddSeconds(-250)), 10},
        {DateTimeParser::To(now.AddSeconds(250)), 0},
        {"yesterday", 0},
    };
    for (const auto& [stamp, seconds] : cases) {
        // The stamp is read during construction, so it has to be written first.
        CacheSystem::DataStorage().Write(PlayerPrefsKey::LastTime, stamp);
        EXPECT_EQ(LocalDataService().GameSettings().RemainingSeconds(), seconds) << stamp;
    }
}

} // namespace
} // namespace Korvel::Merge
