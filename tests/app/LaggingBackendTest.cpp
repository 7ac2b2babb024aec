#include <fstream>

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include "TimeZoneForTest.h"
#include "app/SavedGame.h"
#include "data/player/PlayerData.h"

namespace Korvel::Drive {
namespace {

using testing::HasSubstr;

/// What the backend holds of the saved game, before the device played on without it.
constexpr int SavedMoney = 127, SavedDiamonds = 39, SavedMap = 1;

/// A device that is ahead of its backend, whose records must each cost no more than themselves.
class LaggingBackendTest : public SavedGameTest {
protected:
    void SetUp() override {
        _ahead = LagTheBackend();
        ASSERT_THAT(_ahead, HasSubstr("map 2"));
    }

    /// The device's progress with the money that the backend holds.
    std::string WithSavedMoney() const {
        return fmt::format("{} money,{}", SavedMoney, _ahead.substr(_ahead.find(',') + 1));
    }

    std::string _ahead;
};

TEST_F(LaggingBackendTest, ARecordSetAsideIsReplacedAloneAndTheRestIsKept) {
    struct Case {
        const char* Key;
        const char* Text;
        bool IsMoneyTheBackends;
    };
    const Case cases[]{
        {"KorvelMergeToolsCacheData", R"({"Bu":"x","Cl":0,"Ds":0,"Pa":0,"Rp":0})", false},
        {"KorvelMergeCurrencyCacheData", R"({"Money":"x","Diamond":3,"Energy":5})", true},
        {"KorvelMergeTutorialsData", R"({"Items":7})", false},
    };
    for (const auto& [key, text, isMoneyTheBackends] : cases) {
        SCOPED_TRACE(key);
        Launch({{key, text}});
        ASSERT_TRUE(ReachHome());
        EXPECT_THAT(SetAside(), testing::ElementsAre(key));
        EXPECT_TRUE(Logged(key));
        EXPECT_EQ(Progress(), isMoneyTheBackends ? WithSavedMoney() : _ahead);
        EXPECT_THAT(_told, testing::IsEmpty());
        EXPECT_TRUE(PlayBoard());
        Restore();
    }
}

TEST_F(LaggingBackendTest, AMissingRecordIsTakenFromTheBackendAndNeverUploadedAsANewPlayers) {
    for (const char* key : {"KorvelMergeCurrencyCacheData", "KorvelMergeMapPlayerData"}) {
        SCOPED_TRACE(key);
        const bool isMap = std::string_view(key) == "KorvelMergeMapPlayerData";
        // The record comes from the backend and the rest stays; the second start finds it missing again, and takes
        // what the first one saved.
        int map = isMap ? SavedMap : 2, money = isMap ? std::stoi(_ahead) : SavedMoney;
        for (int start = 0; start < 2; ++start) {
            SCOPED_TRACE(start);
            Launch();
            Preferences::DeleteKey(key);
            ASSERT_TRUE(ReachHome());
            EXPECT_TRUE(Logged(std::string("The record ") + key + " is missing"));
            EXPECT_EQ(Merge::PlayerData::Map().MapIndex(), map);
            EXPECT_EQ(Merge::PlayerData::Currencies().Money.Value(), money);
            if (!isMap && start == 0) {
                EXPECT_EQ(Merge::PlayerData::Currencies().Diamond.Value(), SavedDiamonds);
            }
            EXPECT_TRUE(PlayBoard());
            Play("wait 12");
            map = Merge::PlayerData::Map().MapIndex();
            money = Merge::PlayerData::Currencies().Money.Value();
            _driver->Quit();
        }
        Restore();
    }
}

/// A store that cannot be read has nothing better than the backend's save, and the player is told so, once.
TEST_F(LaggingBackendTest, ALostStoreIsRestoredFromTheLastSaveAndThePlayerIsToldOnce) {
    const fs::path store = Data() / "prefs.db";
    const auto run = [&](const char* statement) {
        SQLite::Database(store.string(), SQLite::OPEN_READWRITE).exec(statement);
    };
    const std::pair<const char*, std::function<void()>> mishaps[]{
        {"emptied", [&] { run("DELETE FROM prefs"); }},
        {"renamed", [&] { run("ALTER TABLE prefs RENAME TO kept"); }},
        {"cut short", [&] { fs::resize_file(store, fs::file_size(store) / 3); }},
        {"flipped",
         [&] {
             std::fstream file(store, std::ios::in | std::ios::out | std::ios::binary);
             for (std::streamoff at = 0; at < static_cast<std::streamoff>(fs::file_size(store)); at += 509) {
                 file.seekg(at);
                 const char byte = static_cast<char>(file.get() ^ 0x5a);
                 file.seekp(at);
                 file.put(byte);
             }
         }},
    };
    // The backend keeps the save's time in UTC; a player in Tokyo reads it nine hours on.
    const TimeZoneForTest tokyo("JST-9");
    for (const auto& [mishap, happen] : mishaps) {
        SCOPED_TRACE(mishap);
        happen();
        Launch();
        ASSERT_TRUE(ReachHome());
        EXPECT_EQ(Merge::PlayerData::Map().MapIndex(), SavedMap);
        EXPECT_EQ(Merge::PlayerData::Currencies().Money.Value(), SavedMoney);
        EXPECT_FALSE(_isIntroShown);
        ASSERT_EQ(_told.size(), 1U);
        // The time of the last save that reached the backend, before the device played on, on the player's clock.
        EXPECT_THAT(_told[0], HasSubstr("restored from its last save, made on 2026-01-05 at 21:10."));
        Play("wait 2");
        _driver->Quit();

        Launch();
        ASSERT_TRUE(ReachHome());
        EXPECT_THAT(_told, testing::IsEmpty());
        EXPECT_FALSE(_isIntroShown);
        Restore();
    }
}

/// A backend that has lost the account's row, or cannot read its data version, holds no game newer than the device's,
/// which keeps its own game and uploads it.
TEST_F(LaggingBackendTest, ALostOrUnreadableAccountKeepsTheDevicesGameAndTakesItUp) {
    // The account as a backend of the driver's seed makes it, whose next new account would be given the same id.
    const std::string ownId = fmt::format("UPDATE entries SET account = '{0}'; UPDATE accounts SET id = '{0}'; ",
                                          fmt::format("{:016X}", RandomSource(1).Next()));
    const std::pair<const char*, std::string> mishaps[]{
        {"the row deleted", ownId + "DELETE FROM accounts"},
        {"the table dropped", ownId + "DROP TABLE accounts"},
        {"a version that is no number", "UPDATE accounts SET data_version = 'abc'"},
        {"a version below one", "UPDATE accounts SET data_version = -1"},
    };
    for (const auto& [mishap, statement] : mishaps) {
        SCOPED_TRACE(mishap);
        SQLite::Database((Data() / "backend.db").string(), SQLite::OPEN_READWRITE).exec(statement);
        for (int start = 0; start < 2; ++start) {
            SCOPED_TRACE(start);
            Launch();
            ASSERT_TRUE(ReachHome());
            EXPECT_EQ(Progress(), _ahead);
            EXPECT_THAT(_told, testing::IsEmpty());
            Play("wait 2");
            _driver->Quit();
        }
        // The backend has the device's game now, which a device that has lost its store is given.
        for (const char* suffix : {"", "-wal", "-shm"})
            fs::remove(Data() / (std::string("prefs.db") + suffix));
        Launch();
        ASSERT_TRUE(ReachHome());
        EXPECT_EQ(Progress(), _ahead);
        EXPECT_EQ(_told.size(), 1U);
        Restore();
    }
}

} // namespace
} // namespace Korvel::Drive
