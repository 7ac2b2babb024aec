#include <csignal>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Effort.h"
#include "TemporaryFolder.h"
#include "app/Progress.h"
#include "app/SavedGame.h"
#include "data/player/BoardPlayerData.h"
#include "data/player/CustomersData.h"
#include "data/player/EarnedItemsPlayerData.h"
#include "data/inbox/PlayerMessages.h"
#include "data/player/PlayerInfo.h"
#include "data/rewards/PendingClaims.h"
#include "driver/Script.h"
#include "driver/bot/Bot.h"
#include "engine/core/Frame.h"
#include "engine/storage/Preferences.h"
#include "framework/cache/CacheSystem.h"
#include "framework/json/JsonEditableData.h"

namespace Korvel::Drive {
namespace {

using namespace Merge;
namespace fs = std::filesystem;

/// What belongs together in a save, in a form that can be had both from the live game and from its store.
std::string Snapshot(int money, int energy, const std::string& board) {
    return fmt::format("{} {} {}{}{}{}", money, energy, board, CacheSystem::GetJson<MapPlayerData>(),
                       CacheSystem::GetJson<CustomersLevelData>(), CacheSystem::GetJson<EarnedItemsPlayerData>());
}

std::string LiveSnapshot() {
    return Snapshot(PlayerData::Currencies().Money.Value(), PlayerData::Currencies().Energy.Value(), BoardText());
}

std::string StoredSnapshot() {
    const JsonEditableData currencies(CacheSystem::GetJson<CurrencyCacheData>());
    const JsonEditableData cells(
        JsonEditableData(CacheSystem::GetJson<BoardPlayerData>()).GetString("JSON").value_or(""));
    std::string board;
    for (int cell = 0; cell < 63; ++cell) {
        const std::string key = CoordFormat::Get({cell % 7, cell / 7});
        if (const std::optional<JsonData> item = cells.GetData(key))
            board += fmt::format("{}={}-{} ", key, *item->GetString("I"), *item->GetInt("O"));
    }
    return Snapshot(currencies.GetInt("Money").value_or(0), currencies.GetInt("Energy").value_or(0), board);
}

/// The two sides of a trade must change in one frame, since the game may be saved and killed between any two.
struct Books {
    int MoneySpent = StatisticsData::GetValue("MoneySpent");
    std::string Map = CacheSystem::GetJson<MapPlayerData>();
    int Experience = PlayerData::Statistics().XP.Value();
    std::size_t Items = FindBoard()->GetItems().size();
    CustomersData::Slots Waiting = PlayerData::Customers().Items();

    void CheckAgainst(const Books& before) const {
        if (MoneySpent > before.MoneySpent && Map == before.Map)
            throw std::logic_error("a quest was paid and not advanced");
        bool hasAnyLeft = false;
        for (const auto& [level, slots] : before.Waiting)
            hasAnyLeft |=
                !std::ranges::all_of(slots, [](const auto& slot) { return PlayerData::Customers().Contains(slot); });
        const bool isPaid = Experience > before.Experience && Map == before.Map;
        if (hasAnyLeft && !isPaid)
            throw std::logic_error("a customer left without paying");
        if (hasAnyLeft && Items >= before.Items)
            throw std::logic_error("a customer paid for items that are still on the board");
    }
};

struct Entry {
    double Time = 0;
    std::string State;
};

std::vector<Entry> ReadJournal(const fs::path& file) {
    std::vector<Entry> entries;
    std::ifstream stream(file);
    // The kill may have cut the last line short.
    for (Entry entry; stream >> entry.Time && stream.ignore() && std::getline(stream, entry.State) && !stream.eof();)
        entries.push_back(entry);
    return entries;
}

/// Checks that the store holds a state of the last life's last second, and then plays until it is killed.
[[noreturn]] void Live(const fs::path& folder, int life, int ready) try {
    const std::vector<Entry> past = ReadJournal(folder / "journal");
    Driver driver({.DataDirectory = folder / "data",
                   .Seed = life,
                   .StartTime = Time::Source().LaunchUtcMilliseconds + life * 86'400'000LL});
    driver.Launch();
    const std::string stored = StoredSnapshot();
    const auto isRecent = [&](const Entry& entry) {
        return entry.State == stored && entry.Time >= past.back().Time - 1.05;
    };
    if (!past.empty() && std::ranges::none_of(past, isRecent))
        throw std::logic_error("more than the last second was lost, or the save is not one moment's: " + stored);

    Preferences::SetInt("IntroCompleted", 1);
    if (!driver.WaitUntil([] { return static_cast<bool>(FindBoard()); }, 30))
        throw std::logic_error("the game did not start");
    Bot bot(driver);
    bot.TakeTurn();
    // The board is first stored at its first change; a player who has made none has nothing to lose.
    driver.Away(0);

    std::ofstream journal(folder / "journal");
    Books books;
    Frame::On(FramePhase::Draw).Subscribe([&] { Books().CheckAgainst(std::exchange(books, Books())); });
    Frame::On(FramePhase::Input).Subscribe([&] {
        journal << fmt::format("{} {}\n", driver.Played(), LiveSnapshot()) << std::flush;
    });
    Preferences::Committing().Subscribe(
        [&] { journal << fmt::format("{} {}\n", driver.Played(), LiveSnapshot()) << std::flush; });
    driver.Step();
    close(ready);
    for (;;) {
        bot.TakeTurn();
        driver.CheckExceptions();
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "Life {}: {}\n", life, error.what());
    _exit(EXIT_FAILURE);
}

/// The delays before the kills are new in every run; VELMORA_KILL_SEED draws those of an earlier one again.
unsigned KillSeed() {
    const char* asked = std::getenv("VELMORA_KILL_SEED");
    return asked ? static_cast<unsigned>(std::strtoul(asked, nullptr, 10)) : std::random_device{}();
}

TEST(Kill, AtAnyMomentLosesAtMostASecondAndLeavesNoTradeHalfDone) {
    const TemporaryFolder folder;
    const unsigned seed = KillSeed();
    fmt::print("The delays come from VELMORA_KILL_SEED={}\n", seed);
    SCOPED_TRACE(fmt::format("VELMORA_KILL_SEED={}", seed));
    RandomSource random(seed);
    for (int life = 1; life <= Effort("VELMORA_KILLS", 12); ++life) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0)
            Live(folder.Path, life, ready[1]);

        // The pipe closes when the child begins to play, or dies.
        char nothing;
        close(ready[1]);
        EXPECT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::milliseconds(random.Range(0, 700)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "Life " << life << " ended by itself";
    }
}

/// A claim, from a game that waits for it to the check that it has been paid once.
struct Claim {
    const char* Name;
    /// The events that run.
    const char* Calendar;
    /// Plays a new game up to the point from which the claim is made at each start.
    std::function<void(Driver&)> Prepare;
    /// Reaches the claim after a start, and taps it.
    std::string Tap;
    /// Claims it once more if it is still offered after a start.
    std::string Again;
    /// What the claim pays, once it has been carried out.
    std::function<int()> Diamonds;
};

class KillingAClaim : public testing::TestWithParam<Claim> {
protected:
    /// Starts the killed game again, claims once more what is still offered, and checks that it was paid once.
    static void Relaunch(Driver& driver, const Claim& claim, int before) {
        const auto play = [&](const std::string& script) { Script::FromText(script).Run(driver); };
        driver.Launch();
        play("set pref IntroCompleted 1");
        try {
            play(claim.Again);
        } catch (const ScriptError&) {
            // It had been paid.
        }
        play("wait 3");
        ASSERT_EQ(PlayerData::Currencies().Diamond.Value(), before + claim.Diamonds());
    }
};

TEST_P(KillingAClaim, AtAnyFramePaysItOnce) {
    const Claim& claim = GetParam();
    const TemporaryFolder folder;
    const fs::path tables = folder.Path / "tables";
    fs::create_directories(tables);
    std::ofstream(tables / "Calendar.json") << claim.Calendar;
    std::ofstream(tables / "Events.json") << R"({"CoinRush":{"Type":1,"ID":"Money",
        "Progress":[{"Co":150,"Rws":[{"Type":2,"A":7}]},{"Co":9000,"Rws":[{"Type":2,"A":1}]}]}})";
    const fs::path shared = VELMORA_PLAY_SCRIPTS "/tables";
    const Options options{.DataDirectory = folder.Path / "data",
                          .TablesDirectories = {shared / "quiet", shared / "events", tables}};
    const auto play = [](Driver& driver, const std::string& script) { Script::FromText(script).Run(driver); };
    {
        Driver driver(options);
        driver.Launch();
        play(driver, "set pref IntroCompleted 1");
        claim.Prepare(driver);
        driver.Quit();
    }
    fs::copy(folder.Path / "data", folder.Path / "prepared", fs::copy_options::recursive);

    // From the frame that takes the tap to the icons' landing, and a second more. A kill may also come within a frame,
    // after the backend has carried out what the frame sent it and before the device has stored what the frame did.
    const fs::path store = folder.Path / "data/prefs.db";
    const fs::path lastCommit = folder.Path / "last-commit.db";
    int paidAt = 0;
    for (int frames = 1; paidAt == 0 || frames <= paidAt + 60; ++frames) {
        for (const bool isWithinFrame : {false, true}) {
            SCOPED_TRACE(fmt::format("{} killed {} frames after the tap{}", claim.Name, frames,
                                     isWithinFrame ? ", before that frame was stored" : ""));
            fs::remove_all(folder.Path / "data");
            fs::copy(folder.Path / "prepared", folder.Path / "data", fs::copy_options::recursive);
            Driver driver(options);
            driver.Idle(90'000);
            driver.Launch();
            play(driver, "set pref IntroCompleted 1\n" + claim.Tap);
            const int before = PlayerData::Currencies().Diamond.Value();
            // The store as it was committed when the backend set about the last frame's calls.
            int frame = 0;
            Frame::On(FramePhase::Input).Subscribe([&] {
                if (!isWithinFrame || frame != frames - 1)
                    return;
                fs::remove(lastCommit);
                SQLite::Database copy(lastCommit.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
                SQLite::Database committed(store.string());
                SQLite::Backup(copy, committed).executeStep();
            });
            for (; frame < frames; ++frame) {
                driver.Step();
                if (paidAt == 0 && PlayerData::Currencies().Diamond.Value() != before)
                    paidAt = frames;
            }
            driver.Kill();
            if (isWithinFrame) {
                for (const char* suffix : {"-wal", "-shm"})
                    fs::remove(store.string() + suffix);
                fs::copy_file(lastCommit, store, fs::copy_options::overwrite_existing);
            }
            ASSERT_NO_FATAL_FAILURE(Relaunch(driver, claim, before));
        }
        ASSERT_LT(frames, 600) << "the claim was never paid";
    }
}

/// From the home screen to the first message of the inbox.
constexpr char OpenMessage[] =
    "until SettingsHeader\ntap SettingsHeader\nwait 1.5\nuntil InboxButton\ntap InboxButton\nuntil InboxItem\n"
    "tap InboxItem\n";

/// A message may expire between a claim that a kill cut short and the next start, which no longer finds it in the inbox.
/// What the backend carried out is paid all the same, and what it never had is not.
TEST(Kill, AMessageClaimCutShortIsJudgedAfterTheMessageHasExpired) {
    for (const bool isReceived : {true, false}) {
        SCOPED_TRACE(isReceived ? "the backend had carried out the claim" : "the backend never had the claim");
        const TemporaryFolder folder;
        const fs::path store = folder.Path / "data/prefs.db";
        const fs::path sent = folder.Path / "sent.db";
        Driver driver({.DataDirectory = folder.Path / "data",
                       .TablesDirectories = {fs::path(VELMORA_PLAY_SCRIPTS "/tables") / "quiet"}});
        const auto play = [&](const std::string& script) { Script::FromText(script).Run(driver); };
        driver.Launch();
        play(std::string("set pref IntroCompleted 1\nuntil HomePage/PlayButton\ndelay ClaimMessage 0.5\n") + OpenMessage +
             "until CollectButton\ntap CollectButton");
        const int before = PlayerData::Currencies().Diamond.Value();
        // The device as the claim left it; a kill after the backend's answer may still lose what followed.
        {
            SQLite::Database copy(sent.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            SQLite::Database committed(store.string());
            SQLite::Backup(copy, committed).executeStep();
        }
        if (isReceived) {
            ASSERT_TRUE(driver.WaitUntil([&] { return PlayerData::Currencies().Diamond.Value() != before; }, 5));
        }
        driver.Kill();
        for (const char* suffix : {"-wal", "-shm"})
            fs::remove(store.string() + suffix);
        fs::copy_file(sent, store, fs::copy_options::overwrite_existing);

        // The welcome message lasts a fortnight.
        driver.Idle(15 * 86'400);
        driver.Launch();
        play("set pref IntroCompleted 1\nwait 5");
        EXPECT_EQ(PlayerData::Currencies().Diamond.Value(), before + (isReceived ? 10 : 0));
        EXPECT_FALSE(CacheSystem::HasData<PendingClaimsData>());
        // An expired message is in the inbox no more, claimed or not.
        EXPECT_EQ(PlayerData::Messages().Count(), 0);
        driver.Quit();
    }
}

/// A purchase that would carry the account's value to date past what it can hold is refused by the store, and one that
/// a kill cut short is then not granted at the next start.
TEST(Kill, APurchaseThatTheStoreCouldNotBookIsNotGranted) {
    const TemporaryFolder folder;
    Driver driver({.DataDirectory = folder.Path / "data",
                   .TablesDirectories = {fs::path(VELMORA_PLAY_SCRIPTS "/tables") / "quiet"}});
    const auto play = [&](const std::string& script) { Script::FromText(script).Run(driver); };
    driver.Launch();
    play("set pref IntroCompleted 1\nuntil HomePage/PlayButton");
    driver.Quit();
    {
        SQLite::Database backend((folder.Path / "data/backend.db").string(), SQLite::OPEN_READWRITE);
        backend.exec("INSERT OR REPLACE INTO entries(account, shelf, key, value) "
                     "SELECT id, 'profile', 'ValueToDate', '9223372036854775800' FROM accounts");
    }
    driver.Launch();
    play("until HomePage/PlayButton\nuntil TopBar/ShopButton\ntap TopBar/ShopButton\nuntil ShopPopup/CloseButton\n"
         "wait 0.5\ntap DiamondShopItem#3/BuyButton\nuntil PurchasePopup/ConfirmButton\ntap PurchasePopup/ConfirmButton");
    const int before = PlayerData::Currencies().Diamond.Value();
    ASSERT_TRUE(CacheSystem::HasData<PendingClaimsData>());
    driver.Kill();

    driver.Launch();
    play("until HomePage/PlayButton\nwait 5");
    EXPECT_EQ(PlayerData::Currencies().Diamond.Value(), before);
    EXPECT_FALSE(CacheSystem::HasData<PendingClaimsData>());
    driver.Quit();
}

/// The start of a device that is ahead of its backend uploads the device's game in several saves. A kill may come after
/// the backend has stored one of them and before the device has stored the data version that it was answered with, and
/// the next start must still take the device's game for the newer. Each kill is a real one, of a child that plays.
class KillingTheStart : public SavedGameTest {
protected:
    void SetUp() override {
        _ahead = LagTheBackend();
        ASSERT_THAT(_ahead, testing::HasSubstr("map 2"));
    }

    /// Calls `stored` in each frame in which the backend has stored a save, with the count so far, as soon as it has:
    /// after the backend's answers of the frame and before the start reads them, sends its next save and commits.
    void OnEachSave(std::function<void(int)> stored) {
        auto count = [this, stored = std::move(stored), last = std::string(), saves = 0]() mutable {
            // Every save is answered with a new version.
            const auto& answers = _driver->Faults().Answers();
            if (const auto answer = answers.find("SaveUserData"); answer != answers.end() && answer->second != last) {
                last = answer->second;
                stored(++saves);
            }
        };
        Frame::On(FramePhase::Services).Subscribe(std::move(count));
    }

    /// Has the game kill itself as soon as the backend has stored that save, the first being 1.
    void DieAtSave(int save) {
        OnEachSave([save](int count) {
            if (count == save)
                raise(SIGKILL);
        });
    }

    /// Launches the game in a child, which `prepare` readies and `kill` stops.
    void KillTheStart(const std::function<void()>& prepare, const std::function<void(pid_t)>& kill) {
        const pid_t child = fork();
        if (child == 0) {
            Launch();
            prepare();
            for (const auto begun = std::chrono::steady_clock::now();
                 std::chrono::steady_clock::now() - begun < std::chrono::seconds(60);)
                _driver->Step();
            _exit(EXIT_SUCCESS);
        }
        kill(child);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";
    }

    /// Kills the start as KillTheStart does, and then checks that the next start is at the device's game.
    void KillAndRestart(const std::function<void()>& prepare, const std::function<void(pid_t)>& kill) {
        KillTheStart(prepare, kill);
        Launch();
        ASSERT_TRUE(ReachHome());
        EXPECT_EQ(Progress(), _ahead);
        EXPECT_THAT(_told, testing::IsEmpty());
        Restore();
    }

    std::string _ahead;
};

TEST_F(KillingTheStart, AtAnyMomentKeepsTheDevicesGame) {
    // When the backend stores each save of a start that is left alone, in seconds from the launch.
    std::vector<double> stored;
    const auto launched = std::chrono::steady_clock::now();
    Launch();
    OnEachSave([&](int) {
        stored.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - launched).count());
    });
    ASSERT_TRUE(ReachHome());
    ASSERT_EQ(Progress(), _ahead);
    Restore();
    ASSERT_GE(stored.size(), 4U);

    // First within the frame of each save, after the backend has stored it; then at moments spread over the start.
    for (int save = 1; save <= static_cast<int>(stored.size()); ++save) {
        SCOPED_TRACE(fmt::format("killed as the backend stored save {} of {}", save, stored.size()));
        KillAndRestart([&] { DieAtSave(save); }, [](pid_t) {});
    }
    const unsigned seed = KillSeed();
    fmt::print("The delays come from VELMORA_KILL_SEED={}\n", seed);
    RandomSource random(seed);
    // In milliseconds, to a quarter past the last save.
    const int latest = static_cast<int>(stored.back() * 1250);
    for (int round = 1; round <= Effort("VELMORA_START_KILLS", 12); ++round) {
        const int delay = random.Range(0, latest);
        SCOPED_TRACE(fmt::format("VELMORA_KILL_SEED={}: killed {} ms into the start", seed, delay));
        const auto killLater = [delay](pid_t child) {
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            kill(child, SIGKILL);
        };
        KillAndRestart([] {}, killLater);
    }
}

/// A backend that cannot read the account's data version gives it a new one with the first save of the upload, which
/// the device cannot foresee, and a kill as soon as the backend has stored that save still keeps the device's game.
TEST_F(KillingTheStart, WhereTheBackendCannotReadTheVersionKeepsTheDevicesGame) {
    SQLite::Database((Data() / "backend.db").string(), SQLite::OPEN_READWRITE)
        .exec("UPDATE accounts SET data_version = 'abc'");
    KillAndRestart([&] { DieAtSave(1); }, [](pid_t) {});
}

/// The saves that were on their way when the game was killed can have raised the backend's version by as many as they
/// are, and no more. One that has risen past them was raised by someone else, here another device of the account's with
/// a save of its own, and the device downloads that newer game rather than upload its own over it.
TEST_F(KillingTheStart, AfterAKillANewerGameFromElsewhereIsDownloaded) {
    KillTheStart([&] { DieAtSave(1); }, [](pid_t) {});
    SQLite::Database((Data() / "backend.db").string(), SQLite::OPEN_READWRITE)
        .exec("UPDATE entries SET value = json_set(value, '$.MO', 4321) WHERE key = 'Currencies'; "
              "UPDATE accounts SET data_version = data_version + 1");
    Launch();
    ASSERT_TRUE(ReachHome());
    EXPECT_THAT(Progress(), testing::StartsWith("4321 money"));
}

INSTANTIATE_TEST_SUITE_P(
    Kill, KillingAClaim,
    testing::Values(
        Claim{"EventTiers", R"({"CoinRush":{"StartLevel":1,"StartHour":12,"Hours":1,"EveryHours":168,"NewsHours":0}})",
              [](Driver& driver) {
                  Script::FromText("until EventPopup/StartButton\ntap EventPopup/StartButton\nwait 3").Run(driver);
                  PlayerData::Currencies().Money.Add(150);
                  driver.Wait(1);
              },
              "delay ClaimEvents 0.5\nuntil BoardEventPopupItem/StartButton\ntap BoardEventPopupItem/StartButton",
              "until CoinRushButton\ntap CoinRushButton\nuntil BoardEventPopupItem/StartButton\n"
              "tap BoardEventPopupItem/StartButton",
              [] { return 7; }},
        Claim{"Message", "{}", [](Driver& driver) { Script::FromText("until HomePage/PlayButton").Run(driver); },
              std::string("delay ClaimMessage 0.5\n") + OpenMessage + "until CollectButton\ntap CollectButton",
              std::string(OpenMessage) + "until CollectButton 3\ntap CollectButton",
              [] { return 10; }},
        // Bought is what the store has booked, and a purchase that it has not is not made again.
        Claim{"Purchase", "{}", [](Driver& driver) { Script::FromText("until HomePage/PlayButton").Run(driver); },
              "until TopBar/ShopButton\ntap TopBar/ShopButton\nuntil ShopPopup/CloseButton\nwait 0.5\n"
              "tap DiamondShopItem#3/BuyButton\nuntil PurchasePopup/ConfirmButton\ntap PurchasePopup/ConfirmButton",
              "", [] { return PlayerData::Info().IsPurchased ? 240 : 0; }}),
    [](const auto& info) { return info.param.Name; });

} // namespace
} // namespace Korvel::Drive
