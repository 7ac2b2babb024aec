#include <fstream>
#include <gmock/gmock.h>

#include "Effort.h"
#include "TemporaryFolder.h"
#include "data/sync/StoredRecords.h"
#include "driver/Driver.h"
#include "driver/Script.h"
#include "driver/Target.h"
#include "engine/core/LogHook.h"
#include "engine/storage/Preferences.h"

namespace Korvel::Drive {
namespace {

/// What a start logs when it could not read back what the game wrote.
constexpr const char* Losses[]{"has been set aside",
                               "has been dropped",
                               "Dropped customer",
                               "is rebuilt from the copy",
                               "is missing, and the backend's copy",
                               "cannot be read"};

/// Level 9 with a coin purse on the board and an Eggs-3 on flash sale for coins. The Eggs-3 on the board is sold, the
/// coins pay for the flash sale, and then the sale is undone, which takes the purse below zero: a state of play that
/// the next start must read back as it is.
constexpr char SaleUndoneBelowZero[] = R"(account data Statistics {"Level":9,"XP":790}
account data Board {"1-4":{"I":"Eggs","O":3},"3-4":{"I":"Money","O":3},"5-5":{"I":"Eggs","O":1},"6-5":{"I":"Eggs","O":1}}
account data Store {"CreatedTime":"2026-03-10T08:00:00.1Z","FlashSales":[{"Left":2,"CT":2,"Rw":{"Type":4,"I":"Eggs","O":3,"A":1}}]}
set pref IntroCompleted 1
set pref KorvelMergeLoggedInOfferData {"CreatedTime":"2999-01-01T00:00:00.1Z"}
set pref KorvelMergeOutOfEnergyOfferData {"CreatedTime":"2999-01-01T00:00:00.1Z"}
set pref KorvelMergeOutOfDiamondOfferData {"CreatedTime":"2999-01-01T00:00:00.1Z"}
)";

constexpr char SellBuyAndUndo[] = R"(tap HomePage/PlayButton
until BackButton
wait 4
tap 3-4
tap 3-4
wait 2
tap 1-4
tap SellButton
wait 2
tap TopBar/ShopButton
until ShopPopup/CloseButton
wait 0.5
drag @20,1300 @20,706
tap @20,1000
wait 0.5
drag @20,1700 @20,800
tap @20,1000
wait 0.5
tap FlashSalesManager/PlayerShopItem/Button
until ShopCompletedPopup/ContinueButton
tap ShopCompletedPopup/ContinueButton
wait 2.5
tap ShopPopup/CloseButton
expect hidden ShopPopup 1
tap UndoSellingButton
expect pref CurrencyCacheData /Money -3
wait 5
)";

/// The game reads back whatever it writes: the bot and the monkey play, with a restart or a kill every few minutes
/// of game time, and no start after one sets a record aside or drops a thing that the game saved.
class RoundTripTest : public testing::Test {
protected:
    RoundTripTest()
        : _driver(Merge::Options{
              .DataDirectory = _folder.Path / "data",
              .TablesDirectories = {std::filesystem::path(VELMORA_PLAY_SCRIPTS) / "tables/quiet", Events()},
              .StartTime = 1'773'144'000'000}) {}

    /// Two events, one after the other, from the start on: the start is a Tuesday at noon, the 36th hour of its week.
    std::filesystem::path Events() const {
        const std::filesystem::path folder = _folder.Path / "events";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "Calendar.json")
            << R"({"CoinRush":{"StartLevel":1,"StartHour":36,"Hours":1,"EveryHours":168,"NewsHours":1},)"
               R"("MergeMarathon":{"StartLevel":1,"StartHour":37,"Hours":1,"EveryHours":168,"NewsHours":0}})";
        return folder;
    }

    void Launch() {
        _driver.Launch();
        Log::Received().Subscribe([this](const LogEntry& entry) {
            for (const char* loss : Losses) {
                if (entry.Message.find(loss) != std::string::npos)
                    _lost.push_back(entry.Message);
            }
        });
    }

    void Play(const std::string& script) { Script::FromText(script).Run(_driver); }

    /// As far as the home screen, closing the popups of the events on the way.
    void ReachHome() {
        const Target play("HomePage/PlayButton"), close("PopupsLayer/CloseButton");
        for (int popups = 0; popups < 5 && !play.TapPoint(); ++popups) {
            ASSERT_TRUE(_driver.WaitUntil([&] { return play.TapPoint() || close.TapPoint(); }, 60));
            Play("wait 1");
            if (!play.TapPoint() && close.TapPoint())
                Play("tap PopupsLayer/CloseButton");
        }
        ASSERT_TRUE(play.TapPoint());
    }

    /// Restarts the game, or kills it, and checks that the start read back all of it.
    void Restart(bool isKilled, const std::string& after) {
        SCOPED_TRACE(after);
        if (isKilled)
            _driver.Kill();
        else
            _driver.Quit();
        _driver.Idle(30);
        _lost.clear();
        Launch();
        ReachHome();
        std::vector<std::string> setAside;
        for (const std::string& key : Preferences::Keys()) {
            if (key.starts_with(Merge::StoredRecords::BackupPrefix))
                setAside.push_back(key);
        }
        EXPECT_THAT(setAside, testing::IsEmpty());
        EXPECT_THAT(_lost, testing::IsEmpty());
        // From here on what is set aside is this round's.
        for (const std::string& key : setAside)
            Preferences::DeleteKey(key);
    }

    TemporaryFolder _folder;
    Driver _driver;
    std::vector<std::string> _lost;
};

TEST_F(RoundTripTest, WhatThePlayWritesTheNextStartReadsBack) {
    Launch();
    Play(SaleUndoneBelowZero);
    ReachHome();
    Play(SellBuyAndUndo);
    Restart(true, "a sale undone below zero");
    // Each round is some minutes of game time: the bot serves, merges, levels up and buys, and the monkey taps about
    // the shop, the inventory, the events and the info bar's sales and their undo.
    const int rounds = Effort("VELMORA_ROUND_TRIPS", 30);
    for (int round = 0; round < rounds; ++round) {
        Play("autoplay 150\nmonkey 60");
        Restart(round % 2 == 1, fmt::format("round {}", round));
    }
}

} // namespace
} // namespace Korvel::Drive
